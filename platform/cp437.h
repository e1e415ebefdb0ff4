// Code page 437 at the edges of the program: source literals and terminals speak UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plotrin {

// Converts UTF-8 text to code page 437; characters without a code page 437 form become '?'.
// Bytes that are not UTF-8 pass unchanged, so text that is code page 437 already survives.
std::string toCp437(std::string_view utf8);

// Whether the bytes are valid UTF-8 throughout (plain ASCII is).
bool isValidUtf8(std::string_view text);

// Converts code page 437 bytes to UTF-8 (0x00..0x1F and 0x7F as the usual PC glyphs when
// `glyphs` is set, else as themselves).
std::string fromCp437(std::string_view cp437, bool glyphs = false);

// The code page 437 byte of one Unicode code point, if it has one.
std::optional<unsigned char> cp437Byte(char32_t codepoint);

// The Unicode code point shown for one code page 437 byte (the PC glyph set).
char32_t cp437Glyph(unsigned char byte);

}  // namespace plotrin
