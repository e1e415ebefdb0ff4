// The printer hardcopy of the graphics screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plotrin {

struct Zustand;
class Plattform;
class GraphicsDevice;

// Prints the graphics screen in `mode` (1..4) as ESC/P bit-image graphics to the printer.
void druck(const Zustand& z, Plattform& p, int16_t mode);

// The bytes druck sends for `mode` (1..4), as they reach the printer file; nothing when the
// screen does not fit that mode.
std::optional<std::string> druckdaten(const Zustand& z, const GraphicsDevice& g, int16_t mode);

}  // namespace plotrin
