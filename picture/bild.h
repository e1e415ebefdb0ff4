// The whole screen picture: axes, curves, measurement points, legend, caption, frame.
#pragma once

#include <cstdint>
#include <string_view>

namespace plotrin {

struct Zustand;
class Plattform;

// Draws the state as it is: the caller brings the computed points up to date first
// (berechneBeiBedarf).
void bild(const Zustand& z, Plattform& p, int16_t linearmodus, int16_t allekurven, int16_t druckart,
          int16_t zahlenanzeige);

// One axis with ticks, numbers, label and exponent; side 0 X axis, 1 left Y, 2 right Y.
void axis(const Zustand& z, Plattform& p, double x0, double y0, double length, double start,
          double step, double steps, int16_t side, int16_t shifts, std::string_view label);

}  // namespace plotrin
