// What the dialogues share: typed numbers as atof/atoi read them, with the first comma taken
// as the decimal point, single keys with their echo, and the frame of a scrolled row.
#pragma once

#include <string>
#include <string_view>

namespace plotrin {

class Plattform;

// The text with its first comma replaced by a point ("1,5" is 1.5; later commas stay).
std::string kommaAlsPunkt(std::string text);

// atof: blanks skipped, then sign, digits, decimal point and exponent as far as they go.
// 0 when the text does not begin with a number, and for a number beyond the range of a
// double, so that no infinity reaches the curve store.
double atofWert(std::string_view text);

// atoi: blanks skipped, then sign and digits. 0 when the text does not begin with a number,
// and for a number beyond the range of a long.
long atoiWert(std::string_view text);

// One key read with echo (getche), as the program's key code: 256 + scan code for an
// extended key, so that no scan code is taken for a letter or digit.
int tasteMitEcho(Plattform& p);

// Writes the frame's side lines in `row` again, after delline/insline moved them away.
void rahmenzeile(Plattform& p, int row);

}  // namespace plotrin
