// The file dialogue of the export: the output path, the overwrite question, and the writing.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_files.h"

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

// The name the file dialogue makes of a typed path: cut at the first '.' of its file name,
// with ".tex" appended.
std::string texDateiname(std::string_view pfad);

// The TeX/LaTeX file that the file dialogue writes for the current picture, labelled with
// `ausgabename`, handed to `sink` in chunks as it is produced; whether every chunk was taken.
bool texDatei(Zustand& z, const std::string& ausgabename,
              const std::function<bool(std::string_view)>& sink);

// That file written to `systemPfad` (UTF-8) as it is produced: beside it first, renamed over
// an older file only when complete.
WriteError texDateiErsetzen(Zustand& z, const std::string& systemPfad,
                            const std::string& ausgabename);

}  // namespace plotrin
