// Data input at the start of a working cycle: the choice menu, loading a data file, and the
// message for a file that cannot be read.
#pragma once

#include <string>

#include "platform/regular_file.h"

namespace plotrin {

struct Zustand;
class Plattform;

inline constexpr const char* kDatenMuster = "*.pld";
inline constexpr const char* kDatenErweiterung = ".pld";

// Data input at the start of a working cycle; `startdatei` when dateir names a readable file
// from the command line. Ends the program with status 3 on ESC in its menu.
void eingabe(Zustand& z, Plattform& p, bool startdatei);

// A command-line file that cannot be opened: says why and names it in the prompt rows; dateir
// is emptied unless the name is merely free, so no later save writes over what is there.
void startdateiNichtGeoeffnet(Zustand& z, Plattform& p);

enum class Laden { Angenommen, Abgelehnt, NichtGeoeffnet };

// Reads the data file at `pfad` (a .pld or a column file) into the curve store. A file that is not there
// or cannot be opened is NichtGeoeffnet; a directory, a device or FIFO, a file larger than a
// data file can be, and a file einlesen refuses are Abgelehnt, with their message shown and
// dateir emptied, so no later save writes over them.
Laden dateiLaden(Zustand& z, Plattform& p, const std::string& pfad);

// Why a file was not read, with its name, in the prompt rows.
void lesefehlerMeldung(Plattform& p, ReadRefusal grund, const std::string& pfad);

}  // namespace plotrin
