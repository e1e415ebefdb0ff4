// The steps of the data input, shared by its files: loading a data file, the file choice with
// its directory listing, and the keyboard entry with its save question.
#pragma once

#include <string>

#include "platform/regular_file.h"

namespace plotrin {

struct Zustand;
class Plattform;

inline constexpr const char* kDatenMuster = "*.pld";
inline constexpr const char* kDatenErweiterung = ".pld";

enum class Laden { Angenommen, Abgelehnt, NichtGeoeffnet };

// Reads the data file at `pfad` (a .pld or a column file) into the curve store. A file that is not there
// or cannot be opened is NichtGeoeffnet; a directory, a device or FIFO, a file larger than a
// data file can be, and a file einlesen refuses are Abgelehnt, with their message shown and
// dateir emptied, so no later save writes over them.
Laden dateiLaden(Zustand& z, Plattform& p, const std::string& pfad);

// Why a file was not read, with its name, in the prompt rows.
void lesefehlerMeldung(Plattform& p, ReadRefusal grund, const std::string& pfad);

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
