// Recomputing one curve by its connection mode.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;

// kurvenpunkte = MAXF, then spline, verbind or splines by verbindung; marks the curve's
// computed points as belonging to the data now loaded (kurveBerechnet).
void neuberechnen(Zustand& z, int16_t k);

// Brings the computed points up to date before a picture is drawn. Under the automatic scale
// (scal 1) every curve is computed anew and the scales follow; under a manual scale only the
// curves whose points still belong to data loaded before are computed.
void berechneBeiBedarf(Zustand& z);

}  // namespace plotrin
