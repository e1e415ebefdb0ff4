// The PiCTeX content of the pictures: axes, Y label and legend (format 1), curves and
// measurement points (formats 1 and 2).
#pragma once

namespace plotrin {

struct Zustand;
struct Bildgeometrie;
class TexStream;

// Axes with ticks and numbers, the Y label and the legend (format 1).
void pictexAchsen(const Zustand& z, const Bildgeometrie& g, TexStream& lat);

// Curves and measurement points with the origin (ox, oy): (0, 0) in format 1, the margins in
// format 2.
void pictexKurven(const Zustand& z, const Bildgeometrie& g, double ox, double oy, TexStream& lat);

}  // namespace plotrin
