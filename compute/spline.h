// Akima spline with weighted smoothing, natural cubic spline, and the linear connection,
// each filling a curve's computed points xk/yk from its support points xs/ys.
#pragma once

#include <cstdint>

namespace plotrin {

struct Kurvendaten;

// The Akima spline of verbindung 1 (smoothing first) or 2, sampled at K = kurvenpunkte
// positions (on entry; kept within 2 .. the room of xk) and thinned to at most K points.
// Fewer than three support points, or abscissae not strictly increasing, give the support
// points themselves, as verbind does.
void spline(Kurvendaten& kd, int16_t kurvenfilter);

// The natural cubic spline through xs/ys into xk/yk, sampled and thinned as spline does but
// with the last sample on the last support point: at most K + 1 points.
void splines(Kurvendaten& kd, int16_t kurvenfilter);

// The support points themselves as the computed points.
void verbind(Kurvendaten& kd);

}  // namespace plotrin
