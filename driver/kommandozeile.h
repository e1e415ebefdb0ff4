// The command-line rule: the optional data file named by the first argument.
#pragma once

#include <string>
#include <vector>

namespace plotrin {

struct Zustand;

// A data file named on the command line: ".pld" appended when the name has no '.' at all.
std::string datendateiname(std::string name);

// Takes args[1] (if any) into dateir, with ".pld" appended when it has no '.' at all, and
// tells whether that file can be opened for reading (the start-file flag). args[1] is in the
// system's form (UTF-8) and goes into dateir in code page 437. A name that does not fit
// dateir, or that code page 437 cannot hold, is refused whole: dateir stays empty and the
// flag cleared.
bool kommandozeileauswerten(Zustand& z, const std::vector<std::string>& args);

}  // namespace plotrin
