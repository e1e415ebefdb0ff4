// Format 5: the picture as a TikZ picture in millimetres, laid out as the LaTeX picture of the
// classic formats.
#pragma once

namespace plotrin {

struct Zustand;
struct Bildgeometrie;
class TexStream;

// Writes the tikzpicture environment: frame, axes with ticks, numbers and power of ten, grid,
// labels, curves (cut open around the measurement points when asked), point symbols, legend.
void tikzBild(const Zustand& z, const Bildgeometrie& g, TexStream& lat);

}  // namespace plotrin
