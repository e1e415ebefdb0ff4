// The whole screen picture: axes, curves, measurement points, legend, caption, frame.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;

// Draws the state as it is: the caller brings the computed points up to date first
// (berechneBeiBedarf).
void bild(const Zustand& z, Plattform& p, int16_t linearmodus, int16_t allekurven, int16_t druckart,
          int16_t zahlenanzeige);

}  // namespace plotrin
