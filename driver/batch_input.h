// What a batch run reads: the configuration and each data file, with a failure that names
// what went wrong and the exit status it leads to.
#pragma once

#include <optional>
#include <string>

namespace plotrin {

struct Zustand;

// A failure of one step of a batch run: its exit status and its message (UTF-8).
struct BatchFehler {
    int status;
    std::string text;
};

// The system's error number as a short German phrase.
std::string systemfehlerText(int error);

// The configuration: from `konfigPfad` (UTF-8) when given, otherwise found as the interactive
// program finds it; the defaults where none exists. Nothing is created or written.
std::optional<BatchFehler> konfigurationLaden(Zustand& z, const std::string& programPath,
                                              const std::string& konfigPfad);

// The one way a batch run loads its data: the file at `pfad` (UTF-8) read into the curve
// store and checked as the data input does; a file without any curve is refused too, since
// the editor offers nothing to export then.
std::optional<BatchFehler> datenLaden(Zustand& z, const std::string& pfad);

}  // namespace plotrin
