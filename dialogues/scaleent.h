// The scaling dialogue.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// The scaling dialogue; returns 27 (ESC), 1 (automatic) or -1 (manual scale entered).
int scaleent(Zustand& z, Plattform& p);

}  // namespace plotrin
