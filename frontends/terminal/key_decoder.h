// Terminal input bytes to the PC's keys: escape sequences of xterm, VT, the Linux console and
// tmux become extended keys, UTF-8 letters their code page 437 bytes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace plotrin {

struct DecodeResult {
    std::vector<Key> keys;     // the keys at the front of the bytes, in order
    std::size_t consumed = 0;  // bytes used; the rest starts a sequence that is not complete
    int refused = 0;           // characters without a code page 437 form (the bell sounds)
};

// Decodes what the terminal sent. With `moreMayCome` an unfinished sequence at the end (a lone
// ESC, half a UTF-8 letter) is left for the next call; without it, ESC alone is the ESC key and
// the rest is taken as it stands. ESC before a letter is Alt+letter: ESC, then the letter.
// Sequences that name no key (modifiers aside), terminal replies among them, are dropped.
// SGR mouse reports of the left and right button become mouse events at the terminal's
// position (cells from 1, or pixels when the terminal reports pixels); the frontend places
// them on the graphics screen.
DecodeResult decodeKeys(std::string_view bytes, bool moreMayCome);

}  // namespace plotrin
