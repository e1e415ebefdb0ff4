// The frame of every text screen: the title box and the clearing of rows inside it.
#pragma once

namespace plotrin {

class Plattform;

// Draws the frame with the title on a cleared screen (rows 1..24; row 25 stays empty).
void mainmenue(Plattform& p);

// Clears rows `first`..`last` inside the frame and redraws its side lines there.
void zeiloe(Plattform& p, int first, int last);

}  // namespace plotrin
