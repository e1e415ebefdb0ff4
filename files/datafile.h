// The measurement data file (*.pld): reader and writer.
#pragma once

#include <optional>
#include <string>

namespace plotrin {

struct Zustand;
class Plattform;

// Reads a data file's bytes into the curve store and checks the curves; false when they are
// refused (the message has been shown in the prompt rows).
bool einlesen(Zustand& z, Plattform& p, const std::string& bytes);

// einlesen without showing anything: the message of a refusal (code page 437), or nothing
// when the curves are accepted.
std::optional<std::string> einlesenStill(Zustand& z, const std::string& bytes);

// Writes all curves to the file named by dateir; false (with a message) when nothing could
// be written. The previous file survives a failed write.
bool abspeichern(const Zustand& z, Plattform& p);

// The file's bytes as abspeichern writes them.
std::string datendatei(const Zustand& z);

}  // namespace plotrin
