// The keyboard entry of the data input.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// Curves typed point by point, each followed by its labels and connection mode, then the
// save question.
void tastatureingabe(Zustand& z, Plattform& p);

}  // namespace plotrin
