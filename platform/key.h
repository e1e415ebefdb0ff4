// A key as the program reads it: the character code, or 256 + scan code for an extended key;
// or a mouse event, which only the editor reads. Keys have a text form for test scripts
// ("<right><right>j<esc>", "<press 120 200>") that parses and prints back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pointer.h"

namespace plotrin {

class Key {
public:
    // The code a mouse event carries: beyond every key code.
    static constexpr int kPointerCode = 0x10000;

    constexpr explicit Key(int code) : code_(code) {}
    constexpr explicit Key(PointerEvent pointer) : code_(kPointerCode), pointer_(pointer) {}
    constexpr int code() const { return code_; }
    constexpr bool extended() const { return code_ >= 256 && code_ < kPointerCode; }
    constexpr int scan() const { return code_ - 256; }  // only for extended keys
    constexpr bool isPointer() const { return code_ == kPointerCode; }
    constexpr const PointerEvent& pointer() const { return pointer_; }  // only for mouse events
    friend constexpr bool operator==(Key a, Key b)
    {
        return a.code_ == b.code_ && (!a.isPointer() || a.pointer_ == b.pointer_);
    }

private:
    int code_;
    PointerEvent pointer_{};
};

namespace keys {
inline constexpr int kExtended = 256;  // code of an extended key = 256 + scan code
inline constexpr int kBackspace = 8;
inline constexpr int kCtrlY = 25;  // the control characters of Ctrl+Y and Ctrl+Z
inline constexpr int kCtrlZ = 26;
inline constexpr int kReturn = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kF1 = 315, kF2 = 316, kF3 = 317, kF4 = 318, kF5 = 319;
inline constexpr int kF6 = 320, kF7 = 321, kF8 = 322, kF9 = 323, kF10 = 324;
inline constexpr int kHome = 327;   // Pos1
inline constexpr int kUp = 328;
inline constexpr int kPgUp = 329;   // Bild rauf
inline constexpr int kLeft = 331;
inline constexpr int kRight = 333;
inline constexpr int kEnd = 335;    // Ende
inline constexpr int kDown = 336;
inline constexpr int kPgDn = 337;   // Bild runter
inline constexpr int kIns = 338;    // Einf
inline constexpr int kDel = 339;    // Entf
}  // namespace keys

// "<right>", "<f1>", "<esc>", "<ret>", "<bs>", "<lt>" for '<'; other bytes stand for themselves.
// Mouse events: "<press X Y>", "<drag X Y>", "<release X Y>" with the left button, "<rpress X Y>"
// etc. with the right one, X and Y in pixels of the graphics screen.
// Code page 437 bytes above 127 and control bytes are written as "<xNN>" (hex), extended keys
// without a name as "<sNN>" (scan code, decimal); names are read without regard to case, and a
// UTF-8 character in the script stands for its code page 437 byte. Returns nothing on a
// malformed script.
std::optional<std::vector<Key>> parseKeys(std::string_view text);
std::string formatKeys(const std::vector<Key>& keys);

// The byte form the script frontend reads: an extended key is the byte 0 and its scan code;
// mouse events have no byte form and are left out.
std::string toScriptBytes(const std::vector<Key>& keys);

}  // namespace plotrin
