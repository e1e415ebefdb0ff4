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

}  // namespace plotrin
