// The steps of the data input, shared by its files: loading a data file, the file choice with
// its directory listing, and the keyboard entry with its save question.
#pragma once

#include <string>

namespace plotrin {

struct Zustand;
class Plattform;

inline constexpr const char* kDatenMuster = "*.pld";
inline constexpr const char* kDatenErweiterung = ".pld";

enum class Laden { Angenommen, Abgelehnt, NichtGeoeffnet };

// Reads the data file at `pfad` into the curve store with einlesen.
Laden dateiLaden(Zustand& z, Plattform& p, const std::string& pfad);

// The path prompt with the listing after a failed open; true once a file was loaded and its
// curves accepted, false when the choice menu is to be shown again.
bool dateiwahl(Zustand& z, Plattform& p);

// The data files of the directory that `pfad` names (the current one for a bare name), four
// columns of seven names a page, below the message of the failed open.
void verzeichnisliste(Plattform& p, const std::string& pfad);

// Curves typed point by point, each followed by its labels and connection mode, then the
// save question.
void tastatureingabe(Zustand& z, Plattform& p);

// "Sollen die Werte gespeichert werden?": writes the typed curves to a named file, or keeps
// them unsaved on RETURN.
void speicherfrage(Zustand& z, Plattform& p);

}  // namespace plotrin
