// The interactive curve editor on the graphics screen.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;
struct Editorzustand;

// Runs the editor until the user leaves it with Space or "q"; returns 1.
int veraenderung(Zustand& z, Plattform& p);

// The same, keeping the editor's state in `e` (set afresh at entry), where a caller can
// watch it while the editor runs.
int veraenderung(Zustand& z, Plattform& p, Editorzustand& e);

}  // namespace plotrin
