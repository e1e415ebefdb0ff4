// What the fuzz targets share: a platform that never waits, and a state whose point arrays
// are allocated at small capacities, so that inputs reach the limits quickly.
#pragma once

#include <cstdlib>
#include <cstdio>

#include "model/curve_store.h"
#include "model/state.h"
#include "platform/frontend.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin::fuzz {

class SilentFrontend : public Frontend {
public:
    Key nextKey(const Plattform&) override { return Key(27); }
    void delay(const Plattform&, int) override {}
    void bell(const Plattform&) override {}
};

// A state with its point arrays allocated by the curve store, at the fuzzer's capacities.
inline Zustand stateWithArrays(int16_t maxdaten, int16_t maxs, int16_t maxf)
{
    Zustand z;
    z.MAXDATEN = kKurvenRecords;
    z.MAXS = maxs;
    z.MAXF = maxf;
    SilentFrontend frontend;
    Plattform p(frontend);
    speicheranlegen(z, p);
    z.MAXDATEN = maxdaten;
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
