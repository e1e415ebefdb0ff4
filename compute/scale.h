// Axis scaling: the rounding rule, the automatic pass over all curves, and its dialogue.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;

// Appends min and max of values[0..count-1] to abgleich and writes the rounded start, step
// and number of steps into values[count], values[count+1], values[count+2].
void scale(Zustand& z, double* values, int16_t count, int16_t parts);

// The automatic pass: fills abgleichx and abgleichy from all curves in use, scal = 0.
void automatischeskalierung(Zustand& z);

}  // namespace plotrin
