// The one table from SDL's USB scan codes to the PC's scan codes, and typed text to code
// page 437.
#include "frontends/window/window_keys.h"

#include <array>

#include "platform/cp437.h"

namespace plotrin {
namespace {

// A row of a lookup table, matched by USB scan code. The first row that matches wins, so a scan
// code listed twice would only ever give its first code.
struct ScanMapping {
    SDL_Scancode usb;
    int code;  // the program's code: character, or 256 + PC scan code
};

// F11 and F12 of the enhanced keyboard.
constexpr int kF11 = keys::kExtended + 133;
constexpr int kF12 = keys::kExtended + 134;
// The program's key for TAB is the plain character 9, not an extended code.
constexpr int kTab = 9;

// Checked before the keypad table and whatever NumLock is, so the keypad's ENTER always gives
// RETURN, like the main RETURN key.
constexpr std::array<ScanMapping, 27> kKeys = {{
    {SDL_SCANCODE_UP, keys::kUp},          {SDL_SCANCODE_DOWN, keys::kDown},
    {SDL_SCANCODE_LEFT, keys::kLeft},      {SDL_SCANCODE_RIGHT, keys::kRight},
    {SDL_SCANCODE_HOME, keys::kHome},      {SDL_SCANCODE_END, keys::kEnd},
    {SDL_SCANCODE_PAGEUP, keys::kPgUp},    {SDL_SCANCODE_PAGEDOWN, keys::kPgDn},
    {SDL_SCANCODE_INSERT, keys::kIns},     {SDL_SCANCODE_DELETE, keys::kDel},
    {SDL_SCANCODE_F1, keys::kF1},          {SDL_SCANCODE_F2, keys::kF2},
    {SDL_SCANCODE_F3, keys::kF3},          {SDL_SCANCODE_F4, keys::kF4},
    {SDL_SCANCODE_F5, keys::kF5},          {SDL_SCANCODE_F6, keys::kF6},
    {SDL_SCANCODE_F7, keys::kF7},          {SDL_SCANCODE_F8, keys::kF8},
    {SDL_SCANCODE_F9, keys::kF9},          {SDL_SCANCODE_F10, keys::kF10},
    {SDL_SCANCODE_F11, kF11},              {SDL_SCANCODE_F12, kF12},
    {SDL_SCANCODE_RETURN, keys::kReturn},  {SDL_SCANCODE_KP_ENTER, keys::kReturn},
    {SDL_SCANCODE_ESCAPE, keys::kEsc},     {SDL_SCANCODE_BACKSPACE, keys::kBackspace},
    {SDL_SCANCODE_TAB, kTab},
}};

// The keypad's editing keys, which it is while NumLock is off; with NumLock on it types
// digits, which arrive as text.
constexpr std::array<ScanMapping, 10> kKeypadEditing = {{
    {SDL_SCANCODE_KP_8, keys::kUp},    {SDL_SCANCODE_KP_2, keys::kDown},
    {SDL_SCANCODE_KP_4, keys::kLeft},  {SDL_SCANCODE_KP_6, keys::kRight},
    {SDL_SCANCODE_KP_7, keys::kHome},  {SDL_SCANCODE_KP_1, keys::kEnd},
    {SDL_SCANCODE_KP_9, keys::kPgUp},  {SDL_SCANCODE_KP_3, keys::kPgDn},
    {SDL_SCANCODE_KP_0, keys::kIns},   {SDL_SCANCODE_KP_PERIOD, keys::kDel},
}};

// A linear search through a short table. It returns the row's code wrapped as a Key, or nothing
// when no row has the scan code.
std::optional<Key> find(SDL_Scancode scancode, const auto& table)
{
    for (const ScanMapping& m : table) {
        if (m.usb == scancode) {
            return Key(m.code);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Key> keyForScancode(SDL_Scancode scancode, Uint16 modifiers)
{
    if (const auto key = find(scancode, kKeys)) {
        return key;
    }
    // The keypad's digit keys map only while NumLock is off. With NumLock on they give nothing
    // here, so a digit is not delivered both as a key press and as text.
    if ((modifiers & KMOD_NUM) == 0) {
        return find(scancode, kKeypadEditing);
    }
    return std::nullopt;
}

std::optional<Key> keyForControl(SDL_Keycode keycode, Uint16 modifiers)
{
    // Ctrl with Alt gives nothing, and so does any key outside a to z.
    if ((modifiers & KMOD_CTRL) == 0 || (modifiers & KMOD_ALT) != 0 || keycode < SDLK_a || keycode > SDLK_z) {
        return std::nullopt;
    }
    // SDL letter keycodes are consecutive, so subtracting SDLK_a and adding 1 gives the control
    // character. For example, Ctrl+C gives 3.
    return Key(static_cast<int>(keycode - SDLK_a) + 1);
}

TypedKeys keysForText(std::string_view utf8)
{
    TypedKeys typed;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The length comes from the lead byte's high bits. Continuation bytes and invalid lead
        // bytes count as length 1 and are taken as the code point of the byte itself, so they
        // reach the code page lookup instead of being skipped.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x06 ? 2 : (lead >> 4) == 0x0E ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // The mask keeps the lead byte's payload bits. For "ä" (C3 A4), the length is 2 and the
        // payload is 0xC3 & 0x1F = 3; shifting in 0xA4 & 0x3F = 0x24 then gives 0xE4.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        // A sequence cut off at the end of the string keeps only the bytes it has. `at` may then
        // pass the size, which ends the outer loop.
        for (int i = 1; i < length && at + static_cast<std::size_t>(i) < utf8.size(); ++i) {
            cp = cp << 6 | (static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(i)]) & 0x3F);
        }
        at += static_cast<std::size_t>(length);
        // ASCII becomes the key of the same number. Other code points need a code page 437 byte,
        // and each one without such a byte is counted instead of producing a key.
        if (cp < 0x80) {
            typed.keys.emplace_back(static_cast<int>(cp));
        } else if (const auto byte = cp437Byte(cp)) {
            typed.keys.emplace_back(*byte);
        } else {
            ++typed.refused;
        }
    }
    return typed;
}

}  // namespace plotrin
