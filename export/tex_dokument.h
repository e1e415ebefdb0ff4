// The document writer: the whole TeX/LaTeX file of the current picture in one of the six
// formats, as a complete document or as a fragment to include.
#pragma once

#include <string_view>

namespace plotrin {

struct Zustand;
class TexStream;

// Writes preamble, environments, axes, labels, curves, points, legend and caption into `lat`,
// in the order of ltex.format. ltex.breite/hoehe hold the inner picture size while it writes
// (the tracer reads them) and hold the entered size again when it returns, on every path.
// Formats 5 and 6 (TikZ, pgfplots) label their figure with the name of the output file
// `ausgabe`.
void schreibeDokument(Zustand& z, TexStream& lat, std::string_view ausgabe = {});

}  // namespace plotrin
