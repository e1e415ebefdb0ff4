// Recomputing one curve by its connection mode.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;

// kurvenpunkte = MAXF, then spline, verbind or splines by verbindung; marks the curve's
// computed points as belonging to the data now loaded (kurveBerechnet).
void neuberechnen(Zustand& z, int16_t k);

// What a picture (screen or TeX file) needs computed before it is drawn: with automatic
// scaling due (scal 1) every curve in use and both scales; under a scale already set, the
// curves not yet computed for the data now loaded.
void bildberechnung(Zustand& z);

}  // namespace plotrin
