// The frame of every text screen: the title box and the clearing of rows inside it.
#pragma once

namespace plotrin {

class Plattform;

// Where the text screens write inside the frame.
inline constexpr int kTextSpalte = 3;     // texts start in column 3
inline constexpr int kArbeitErste = 6;    // work area
inline constexpr int kArbeitLetzte = 19;
inline constexpr int kPromptErste = 21;   // prompt area; a choice is asked on its first row
inline constexpr int kPromptLetzte = 23;  // file messages stand on its last row

// Draws the frame with the title on a cleared screen (rows 1..24; row 25 stays empty).
void mainmenue(Plattform& p);

// Clears rows `first`..`last` inside the frame and redraws its side lines there.
void zeiloe(Plattform& p, int first, int last);

}  // namespace plotrin
