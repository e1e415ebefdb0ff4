// Akima spline with weighted smoothing, natural cubic spline, and the linear connection,
// each filling a curve's computed points xk/yk from its support points xs/ys.
#pragma once

#include <cstdint>

namespace plotrin {

struct Kurvendaten;

// verbindung 1 (smoothing first) or 2; K = kurvenpunkte on entry.
void spline(Kurvendaten& kd, int16_t kurvenfilter);

// The natural cubic spline through xs/ys into xk/yk; K = kurvenpunkte on entry.
void splines(Kurvendaten& kd, int16_t kurvenfilter);

// The support points themselves as the computed points.
void verbind(Kurvendaten& kd);

}  // namespace plotrin
