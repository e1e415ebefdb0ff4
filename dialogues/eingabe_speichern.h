// The save question after the keyboard entry.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// "Sollen die Werte gespeichert werden?": writes the typed curves to a named file, or keeps
// them unsaved on RETURN.
void speicherfrage(Zustand& z, Plattform& p);

}  // namespace plotrin
