// The document writer: the whole TeX/LaTeX file of the current picture in one of the four
// formats, as a complete document or as a fragment to include.
#pragma once

namespace plotrin {

struct Zustand;
class TexStream;

// Writes preamble, environments, axes, labels, curves, points, legend and caption into `lat`,
// in the order of ltex.format. ltex.breite/hoehe hold the inner picture size while it writes
// (the tracer reads them) and hold the entered size again when it returns, on every path.
void schreibeDokument(Zustand& z, TexStream& lat);

}  // namespace plotrin
