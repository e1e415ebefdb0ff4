// The content of the LaTeX picture environment (formats 2, 3 and 4): axes, grid, labels,
// curves and measurement points, legend.
#pragma once

namespace plotrin {

struct Zustand;
struct Bildgeometrie;
class TexStream;

// Axes with ticks and numbers, the grid, and the two axis labels (formats 2..4).
void latexAchsen(const Zustand& z, const Bildgeometrie& g, TexStream& lat);

// Curves and measurement points of every curve in use (formats 3 and 4).
void latexKurven(const Zustand& z, const Bildgeometrie& g, TexStream& lat);

// The legend box at ltex.legendenpos; nothing for 0 or a position outside 1..4.
void latexLegende(const Zustand& z, const Bildgeometrie& g, TexStream& lat);

}  // namespace plotrin
