// The keys that open a text-mode dialogue: text mode, title box, the dialogue, then the
// picture rebuilt in graphics mode with curve, point and switches as they were.
#pragma once

namespace plotrin {

struct Editor;

void hilfeAufrufen(Editor& ed);          // "h", F1
void beschriftungAufrufen(Editor& ed);   // "b": labels, legend and symbol of the current curve
void filterAufrufen(Editor& ed);         // "f": slope filter of the current curve
void optionenAufrufen(Editor& ed);       // "o"
void verbindenAufrufen(Editor& ed);      // "v": connection mode of the current curve
void skalierungAufrufen(Editor& ed);     // "s"
void exportAufrufen(Editor& ed);         // "l": the TeX/LaTeX file

// What "l" does before its dialogue: the current curve computed when it is shown linear.
void exportvorbereitung(Editor& ed);
void hardcopyAufrufen(Editor& ed);       // "d": printed at the following rebuild

}  // namespace plotrin
