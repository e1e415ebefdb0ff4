// The curve store: capacities kept within what the records can hold, the point arrays
// allocated once at start-up, and the per-cycle clearing of the weight masks.
#include "model/curve_store.h"

#include <algorithm>
#include <new>

#include "model/state.h"
#include "model/keinspeicher.h"

namespace plotrin {

namespace {

// MAXDATEN 1..8 (the records of d); MAXS 3..10000; MAXF from max(MAXS, 3) to 30000, so that
// MAXF + 1 + 3 still fits the int16 point counts and the linear connection fits into xk/yk.
constexpr int16_t kMaxsGrenze = 10000;
constexpr int16_t kMaxfGrenze = 30000;
constexpr int16_t kMindestpunkte = 3;

constexpr double kSteigungsfaktor = 1.15;

}  // namespace

void kapazitaetenbegrenzen(Zustand& z)
{
    z.MAXDATEN = std::clamp<int16_t>(z.MAXDATEN, 1, kKurvenRecords);
    z.MAXS = std::clamp(z.MAXS, kMindestpunkte, kMaxsGrenze);
    z.MAXF = std::clamp(z.MAXF, z.MAXS, kMaxfGrenze);
}

void speicheranlegen(Zustand& z, Plattform& p)
{
    kapazitaetenbegrenzen(z);
    const std::size_t s = static_cast<std::size_t>(z.MAXS) + kReserve;
    const std::size_t f = kurvenpunktplaetze(z.MAXF);
    for (int16_t i = 0; i < z.MAXDATEN; ++i) {
        Kurvendaten& k = z.d[static_cast<std::size_t>(i)];
        // One array after the other, so the message names the curve whose arrays failed.
        try {
            k.xk.assign(f, 0.0);
            k.yk.assign(f, 0.0);
            k.xs.assign(s, 0.0);
            k.ys.assign(s, 0.0);
            k.xorig.assign(s, 0.0);
            k.yorig.assign(s, 0.0);
            k.gewichtsmaske.assign(s, 0.0);
            k.ohnegewicht.assign(s, 0);
        } catch (const std::bad_alloc&) {
            keinspeicher(p, i);
        }
    }
    for (int16_t i = 0; i < z.MAXDATEN; ++i) {
        z.d[static_cast<std::size_t>(i)].steigungsfaktor = kSteigungsfaktor;
    }
}

void gewichtsmaskenloeschen(Zustand& z)
{
    for (int16_t i = 0; i < z.MAXDATEN; ++i) {
        auto& maske = z.d[static_cast<std::size_t>(i)].gewichtsmaske;
        const auto n = std::min(maske.size(), static_cast<std::size_t>(z.MAXS));
        std::fill_n(maske.begin(), n, 0.0);
    }
}

}  // namespace plotrin
