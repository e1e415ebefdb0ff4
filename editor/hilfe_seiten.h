// The texts of the online help: its menu page and one page per key group of the editor.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace plotrin {

inline constexpr int kHilfeErsteZeile = 6;   // every page starts in this screen row
inline constexpr int kHilfeZeilenMax = 14;   // rows 6 .. 19, the work area
inline constexpr int kHilfeTastenMax = 10;  // the digit keys share one page

// One help page: the keys that show it (letters in lower case, 0 for an unused place) and its
// lines from row 6 down, UTF-8; an empty line leaves its row blank, the page ends after its
// last line that is not empty.
struct Hilfeseite {
    std::array<int, kHilfeTastenMax> tasten;
    std::array<std::string_view, kHilfeZeilenMax> zeilen;
};

// A text at its place on the screen.
struct Hilfezeile {
    int zeile;
    std::string_view text;
};

// The menu page: the work area and the prompt.
std::span<const Hilfezeile> hilfemenue();

// The page of a key code (letters in lower case), nullptr when the key has none.
const Hilfeseite* hilfeseite(int code);

}  // namespace plotrin
