// The configuration file plotrin.cfg.
#pragma once

#include <string>

#include "platform/file_encoding.h"

namespace plotrin {

struct Zustand;
class Plattform;

// Finds, reads or creates the configuration; ends with status 2 when none can be read or
// created. `programPath` is the program's own path as the system names it (UTF-8).
// `konfigPfad` (UTF-8), when given, is the one file used instead of the search: read, or
// created with the defaults where there is none.
void cfg_einlesen(Zustand& z, Plattform& p, const std::string& programPath,
                  const std::string& konfigPfad = {});

// For runs that write no configuration (batch runs). cfg_ausBytes: the values of a file's
// bytes over the defaults. cfg_nurLesen: the first file of cfg_einlesen's search that can be
// read, or the defaults where none can; nothing is created.
void cfg_ausBytes(Zustand& z, const std::string& bytes);
void cfg_nurLesen(Zustand& z, const std::string& programPath);

// Writes the configuration to dateicfg; false (with a message) when it could not.
bool cfg_abspeichern(const Zustand& z, Plattform& p);

// Labels, legends and symbols in use back to the configured ones.
void initstring(Zustand& z);

// Reads a configuration file's bytes (code page 437, or UTF-8 converted to it) over the
// values in `z`; a value line that is missing leaves its value as it was.
FileTextDecoding cfg_lesen(Zustand& z, std::string bytes);

// Every configurable value to its default.
void cfg_defaults(Zustand& z);

// The file's bytes as cfg_abspeichern writes them.
std::string konfigurationsdatei(const Zustand& z);

}  // namespace plotrin
