// The document frame of the TikZ and pgfplots formats: a LaTeX2e document, or a figure to
// include, with caption and a label to refer to.
#pragma once

#include <string>
#include <string_view>

namespace plotrin {

struct Zustand;
class TexStream;

// The figure's label "fig:NAME", NAME the output file's name without directory and extension,
// kept to letters, digits, '-' and '_' (any other character becomes '-'); "fig:plotrin" when
// there is no name.
std::string abbildungsmarke(std::string_view ausgabe);

// Writes the whole file of ltex.format 5 (TikZ) or 6 (pgfplots) for the output file `ausgabe`.
void schreibeLatex2eDokument(const Zustand& z, std::string_view ausgabe, TexStream& lat);

}  // namespace plotrin
