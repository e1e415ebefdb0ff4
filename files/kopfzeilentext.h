// The names in the header row of a column file, in whatever the file was written with
// (UTF-8, Windows code page 1252 or the PC's code page 437), as the program's code page 437.
#pragma once

#include <string>
#include <string_view>

namespace plotrin {

// The header row's bytes in code page 437. `utf8Bom` when the file began with the UTF-8
// byte order mark. Without it, valid UTF-8 is read as UTF-8; other bytes as code page 1252
// or 437, whichever reads as more umlauts and other letters of Latin text (1252 on a tie).
// Characters that code page 437 lacks become '?'.
std::string kopfzeileNachCp437(std::string_view bytes, bool utf8Bom);

}  // namespace plotrin
