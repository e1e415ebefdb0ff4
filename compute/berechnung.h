// Recomputing one curve by its connection mode.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;

// kurvenpunkte = MAXF, then spline, verbind or splines by verbindung; marks the curve's
// computed points as belonging to the data now loaded (kurveBerechnet).
void neuberechnen(Zustand& z, int16_t k);

}  // namespace plotrin
