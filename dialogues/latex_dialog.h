// The export dialogue.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// The export settings dialogue; Enter goes on to the file dialogue and writes the file.
// Returns 27 (ESC) or 1 (a file was written).
int latexentscheidung(Zustand& z, Plattform& p);

}  // namespace plotrin
