// Messages of the file routines in the prompt area of the text screen.
#pragma once

#include <string_view>

namespace plotrin {

class Plattform;

// Shows `cp437` in row 23 from column 3 for two seconds: the row is cleared first and the
// text cut so that it stays inside the frame.
void dateimeldung(Plattform& p, std::string_view cp437);

}  // namespace plotrin
