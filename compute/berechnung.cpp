// Recomputing one curve by its connection mode, and the curves and scales a picture needs.
#include "compute/berechnung.h"

#include "compute/scale.h"
#include "compute/spline.h"
#include "compute/natuerlicher_spline.h"
#include "compute/verbind.h"
#include "model/state.h"

namespace plotrin {

void neuberechnen(Zustand& z, int16_t k)
{
    Kurvendaten& kd = z.d[k];
    kd.kurvenpunkte = z.MAXF;
    if (kd.verbindung >= kVerbindungAusgleich) {
        spline(kd, z.kurvenfilter);
    } else if (kd.verbindung == kVerbindungLinear) {
        verbind(kd);
    } else {
        splines(kd, z.kurvenfilter);
    }
    z.kurveBerechnet[k] = true;
}

void berechneBeiBedarf(Zustand& z)
{
    if (z.scal == 1) {
        for (int k = 0; k < z.MAXDATEN && k < kKurvenRecords; ++k) {
            z.d[static_cast<size_t>(k)].kurvenpunkte = z.MAXF;
        }
        for (int16_t k = 0; k < kurvenInGebrauch(z); ++k) {
            neuberechnen(z, k);
        }
        automatischeskalierung(z);
        return;
    }
    // A manual scale (e.g. from the data file) keeps the scale records, but curves computed
    // for data loaded before must not be shown: compute them for the data now loaded.
    for (int16_t k = 0; k < kurvenInGebrauch(z); ++k) {
        if (!z.kurveBerechnet[static_cast<size_t>(k)]) {
            neuberechnen(z, k);
        }
    }
}

}  // namespace plotrin
