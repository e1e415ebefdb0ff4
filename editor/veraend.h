// The interactive curve editor on the graphics screen.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;

// Runs the editor until the user leaves it with Space or "q"; returns 1.
int veraenderung(Zustand& z, Plattform& p);

}  // namespace plotrin
