// Data files of either kind: the program's own .pld files and column files (CSV, tab or blank
// separated), told apart by their content wherever a data file is read.
#pragma once

#include <string>

namespace plotrin {

struct Zustand;
class Plattform;

// Reads the bytes of the data file at `pfad` into the curve store: a column file (its first
// rows are numbers) with einlesen's rules for what a refusal leaves, otherwise a .pld file
// with einlesen. After a column file dateir names NAME.pld beside it (empty when that would
// be the column file itself or does not fit), so the column file is never written. False
// when the file is refused; the message has been shown in the prompt rows.
bool dateneinlesen(Zustand& z, Plattform& p, const std::string& pfad, const std::string& bytes);

// Saves the curves to dateir like abspeichern; when they came from a column file and a file
// of that name exists, only after "j" to "Datei existiert bereits". False when nothing was
// written.
bool datenspeichern(Zustand& z, Plattform& p);

}  // namespace plotrin
