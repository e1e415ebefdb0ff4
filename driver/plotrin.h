// The program from start to exit: configuration, command line, curve store, graphics, and
// the working cycles with their end menu.
#pragma once

#include <string>
#include <vector>

namespace plotrin {

struct Zustand;
class Plattform;

// Runs the program; `args` is the argument vector (args[0] the program's own path).
// Returns the exit status; every end of the program (its exit calls included) comes
// back here, so the caller restores its terminal or window before it exits.
// `konfigPfad` (UTF-8), when given, names the configuration file instead of the search.
int plotrinMain(Zustand& z, Plattform& p, const std::vector<std::string>& args,
                const std::string& konfigPfad = {});

// The start-up after the configuration: the fixed layout values, the curve store and the
// graphics system (back in text mode). Ends through ProgramExit like the program does.
void programmstart(Zustand& z, Plattform& p);

// The start of every working cycle before its data input: weight masks cleared, pixel scale.
void zyklusbeginn(Zustand& z);

}  // namespace plotrin
