// The program from start to exit: configuration, command line, curve store, graphics, and
// the working cycles with their end menu.
#pragma once

#include <string>
#include <vector>

namespace plotrin {

struct Zustand;
class Plattform;

// Runs the program; `args` is the argument vector (args[0] the program's own path).
// Returns the exit status; every end of the program (the Parts' exit calls included) comes
// back here, so the caller restores its terminal or window before it exits.
int plotrinMain(Zustand& z, Plattform& p, const std::vector<std::string>& args);

}  // namespace plotrin
