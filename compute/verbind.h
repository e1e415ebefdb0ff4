// The linear connection of a curve.
#pragma once

namespace plotrin {

struct Kurvendaten;

// The support points themselves as the computed points.
void verbind(Kurvendaten& kd);

}  // namespace plotrin
