// Data files of either kind: the program's own .pld files and column files (CSV, tab or blank
// separated), told apart by their content wherever a data file is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plotrin {

struct Zustand;
class Plattform;

// Reads the bytes of the data file at `pfad` into the curve store: a column file (its first
// rows are numbers) with einlesen's rules for what a refusal leaves, otherwise a .pld file
// with einlesen. After a column file dateir names NAME.pld beside it (empty when that would
// be the column file itself or does not fit), so the column file is never written. False
// when the file is refused; the message has been shown in the prompt rows.
bool dateneinlesen(Zustand& z, Plattform& p, const std::string& pfad, std::string bytes);

// dateneinlesen without showing anything: the refusal's message (code page 437), or nothing
// when the data were taken; the notices dateneinlesen would show go to hinweise when given.
std::optional<std::string> dateneinlesenStill(Zustand& z, const std::string& pfad,
                                              std::string bytes,
                                              std::vector<std::string>* hinweise = nullptr);

}  // namespace plotrin
