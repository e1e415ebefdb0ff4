// SDL's keyboard events to the PC's keys: key presses by their USB scan code for the keys
// that type no text, typed text (letters, digits, umlauts) by its code page 437 byte.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace plotrin {

// The PC key of a key press: the cursor and editing keys (the keypad's too while NumLock is
// off), F1 to F12, RETURN, ESC, backspace and TAB; nothing for keys that arrive as text.
// Modifiers are dropped, as the terminal does.
std::optional<Key> keyForScancode(SDL_Scancode scancode, Uint16 modifiers);

// Ctrl with a letter (by the keyboard layout's letter, not its position): the control
// character, as the PC keyboard gave it (Ctrl+Z is 26); nothing for other keys.
std::optional<Key> keyForControl(SDL_Keycode keycode, Uint16 modifiers);

struct TypedKeys {
    std::vector<Key> keys;
    int refused = 0;  // characters without a code page 437 form (the bell sounds)
};

// The keys of a text input event (UTF-8).
TypedKeys keysForText(std::string_view utf8);

}  // namespace plotrin
