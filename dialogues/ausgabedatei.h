// The file dialogue of the export: the output path, the overwrite question, and the writing.
#pragma once

#include <cstddef>

namespace plotrin {

struct Zustand;
class Plattform;

// The path buffer holds 80 characters: a typed word of 79, and a name of at most 75 before
// ".tex".
inline constexpr std::size_t kPfadWortMax = 79;
inline constexpr std::size_t kPfadNameMax = 75;

// Asks for the output path until the document has been written there (as a whole, replacing
// an older file only when the user agrees).
void ausgabedatei(Zustand& z, Plattform& p);

}  // namespace plotrin
