// Recomputing one curve by its connection mode.
#include "compute/berechnung.h"

#include "compute/spline.h"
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

}  // namespace plotrin
