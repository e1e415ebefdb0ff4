// The labels dialogue.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;

// Labels, caption, and legend and symbol of curve k.
void beschriftung(Zustand& z, Plattform& p, int16_t k);

}  // namespace plotrin
