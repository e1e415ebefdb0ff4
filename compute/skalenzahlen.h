// How the numbers of an axis are printed: a power of ten taken out when they would be too large
// or too small, and as many decimals as the step needs. The screen axes and the TeX formats
// that print a factor share it.
#pragma once

#include <string>

namespace plotrin {

// Scale numbers carry at most this many decimals, however small the step.
inline constexpr int kMaxNachkommastellen = 9;

struct Skalenzahlen {
    double start;   // start and step divided by 10^exponent
    double step;
    int exponent;   // the power of ten printed at the end of the axis; 0 for none
    int stellen;    // decimals of every number
};

// The decimals of the scale numbers for a step between marks: as many as the step needs.
int nachkommastellen(double step);

// The numbers of an axis from `start` in `steps` steps of `step`.
Skalenzahlen skalenzahlen(double start, double step, double steps);

// Number i of the axis (i x step + start, lifted over the rounding edge), printed "%.*f".
std::string skalenzahl(const Skalenzahlen& s, int i);

}  // namespace plotrin
