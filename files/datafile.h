// The measurement data file (*.pld): reader and writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plotrin {

struct Zustand;
class Plattform;

// Reads a data file's bytes (code page 437, or UTF-8 converted to it) into the curve store and
// checks the curves; false when they are refused (the message has been shown in the prompt
// rows), and the curve store is then as it was. Values a file that ends early does not give
// keep what they held, and the prompt rows say so.
bool einlesen(Zustand& z, Plattform& p, std::string bytes);

// The most bytes a data file can need at the capacities in force; a larger file is none.
std::size_t groessteDatendatei(const Zustand& z);

// einlesen without showing anything: the message of a refusal (code page 437), or nothing
// when the curves are accepted; the notices einlesen would show go to hinweise when given.
std::optional<std::string> einlesenStill(Zustand& z, std::string bytes,
                                         std::vector<std::string>* hinweise = nullptr);

// Writes all curves to the file named by dateir; false (with a message) when nothing could
// be written. The previous file survives a failed write.
bool abspeichern(const Zustand& z, Plattform& p);

// The file's bytes as abspeichern writes them.
std::string datendatei(const Zustand& z);

}  // namespace plotrin
