// What the fuzz targets share: a platform that never waits, and a state whose point arrays
// are allocated at small capacities, so that inputs reach the limits quickly.
#pragma once

#include <cstdlib>
#include <cstdio>

#include "driver/state.h"
#include "platform/frontend.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin::fuzz {

class SilentFrontend : public Frontend {
public:
    Key nextKey(const Plattform&) override { return Key(27); }
    void delay(int) override {}
    void bell() override {}
};

inline Zustand stateWithArrays(int16_t maxdaten, int16_t maxs, int16_t maxf)
{
    Zustand z;
    z.MAXDATEN = maxdaten;
    z.MAXS = maxs;
    z.MAXF = maxf;
    for (Kurvendaten& k : z.d) {
        const auto s = static_cast<std::size_t>(maxs + kReserve);
        const auto f = static_cast<std::size_t>(maxf + kReserve);
        k.xs.assign(s, 0.0);
        k.ys.assign(s, 0.0);
        k.xorig.assign(s, 0.0);
        k.yorig.assign(s, 0.0);
        k.gewichtsmaske.assign(s, 0.0);
        k.ohnegewicht.assign(s, 0);
        k.xk.assign(f, 0.0);
        k.yk.assign(f, 0.0);
    }
    return z;
}

// An invariant that does not hold: the input is a finding.
#define FUZZ_REQUIRE(condition)                                                   \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition,    \
                         __FILE__, __LINE__);                                     \
            std::abort();                                                         \
        }                                                                         \
    } while (false)

}  // namespace plotrin::fuzz
