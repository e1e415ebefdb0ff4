// The state with the configuration's default capacities and its point arrays allocated by
// the curve store itself.
#pragma once

#include "model/curve_store.h"
#include "model/state.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"

namespace plotrin::testing {

inline Zustand zustandMitSpeicher(int16_t maxs = 100, int16_t maxf = 600)
{
    Zustand z;
    z.MAXDATEN = kKurvenRecords;
    z.MAXS = maxs;
    z.MAXF = maxf;
    RecordingFrontend frontend;
    Plattform p(frontend);
    speicheranlegen(z, p);
    return z;
}

}  // namespace plotrin::testing
