// A key as the program reads it: the character code, or 256 + scan code for an extended key.
// Keys have a text form for test scripts ("<right><right>j<esc>") that parses and prints back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotrin {

class Key {
public:
    constexpr explicit Key(int code) : code_(code) {}
    constexpr int code() const { return code_; }
    constexpr bool extended() const { return code_ >= 256; }
    constexpr int scan() const { return code_ - 256; }  // only for extended keys
    friend constexpr bool operator==(Key a, Key b) { return a.code_ == b.code_; }

private:
    int code_;
};

namespace keys {
inline constexpr int kExtended = 256;  // code of an extended key = 256 + scan code
inline constexpr int kBackspace = 8;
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
// Code page 437 bytes above 127 and control bytes are written as "<xNN>" (hex), extended keys
// without a name as "<sNN>" (scan code, decimal); names are read without regard to case, and a
// UTF-8 character in the script stands for its code page 437 byte. Returns nothing on a
// malformed script.
std::optional<std::vector<Key>> parseKeys(std::string_view text);
std::string formatKeys(const std::vector<Key>& keys);

// The byte form the script frontend reads: an extended key is the byte 0 and its scan code.
std::string toScriptBytes(const std::vector<Key>& keys);

}  // namespace plotrin
