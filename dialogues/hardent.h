// The hardcopy menu.
#pragma once

#include <cstdint>

namespace plotrin {

class Plattform;

// The hardcopy menu; returns the printer mode 1..4 or 27 (ESC), as a signed 8-bit value.
int8_t graphent(Plattform& p);

}  // namespace plotrin
