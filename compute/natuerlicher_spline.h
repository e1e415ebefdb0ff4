// The natural cubic spline of a curve.
#pragma once

#include <cstdint>

namespace plotrin {

struct Kurvendaten;

// The natural cubic spline through xs/ys into xk/yk, sampled and thinned as spline does but
// with the last sample on the last support point: at most K + 1 points.
void splines(Kurvendaten& kd, int16_t kurvenfilter);

}  // namespace plotrin
