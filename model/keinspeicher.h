// The end of the program when memory runs out.
#pragma once

#include <cstdint>

namespace plotrin {

class Plattform;

// `curve` >= 0: the 0-based curve whose arrays failed; negative: a curve computation's work
// arrays. Reports it and ends the program with status 1 (throws ProgramExit).
[[noreturn]] void keinspeicher(Plattform& p, int16_t curve);

}  // namespace plotrin
