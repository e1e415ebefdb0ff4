// The axis screen of the export dialogue: the sixteen axis flags shown in two columns and
// edited in place.
#pragma once

namespace plotrin {

struct Latexdaten;
class Plattform;

// Shows and edits the flags of the four axes until the user answers "j".
void achsenDialog(Latexdaten& ltex, Plattform& p);

}  // namespace plotrin
