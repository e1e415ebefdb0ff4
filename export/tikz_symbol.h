// The nine point symbols as TikZ path pieces, in the shapes of the screen's symbols.
#pragma once

#include <string>

namespace plotrin {

// A coordinate "(X,Y)" in millimetres, written with "%lg".
std::string tikzPunkt(double X, double Y);

// The path of symbol `art` (1..9) centred on the TikZ coordinate `mitte` (for instance
// "(12,30)"), in steps of `einheit` mm: the circle has a radius of 5 steps, as the screen's
// has 5 pixels. Empty for any other symbol number.
std::string tikzSymbol(int art, const std::string& mitte, double einheit);

}  // namespace plotrin
