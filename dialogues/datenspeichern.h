// The end menu's save: the data go to dateir, asking first where a column file's data would
// replace an existing NAME.pld.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// Saves the curves to dateir like abspeichern; when they came from a column file and a file
// of that name exists, only after "j" to "Datei existiert bereits". False when nothing was
// written.
bool datenspeichern(Zustand& z, Plattform& p);

}  // namespace plotrin
