// The editor's status as one line of text, shown as the window's or terminal's title: the
// program, the data file, the current curve and point with its coordinates, the mode, the
// step digit, and whether the data differ from the file.
#pragma once

#include <string>

namespace plotrin {

struct Zustand;
struct Editorzustand;

// The title outside the editor: the program and the data file (code page 437).
std::string programmtitel(const Zustand& z);

// The title in the editor (code page 437), a pure function of the state.
std::string statuszeile(const Zustand& z, const Editorzustand& e, bool geaendert);

}  // namespace plotrin
