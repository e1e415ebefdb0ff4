// The connection-mode dialogue.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;

// Connection mode of curve k; returns 27 (ESC, nothing changed) or 1.
int verbinden(Zustand& z, Plattform& p, int16_t k);

}  // namespace plotrin
