// Header names of column files: the text encoding guessed from the bytes, converted to code
// page 437.
#include "files/kopfzeilentext.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"

namespace plotrin {
namespace {

constexpr unsigned char kErsatz = '?';

// Code page 1252 bytes 0x80..0x9F; 0 where the code page has no character. From 0xA0 on it
// is Latin-1, whose bytes are their own code points.
constexpr std::array<char32_t, 32> kCp1252Mitte = {
    U'\u20AC', 0,         U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', 0,         U'\u017D', 0,
    0,         U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', 0,         U'\u017E', U'\u0178',
};

char32_t cp1252Zeichen(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0) {
        return kCp1252Mitte[byte - 0x80];
    }
    return byte;
}

// How much a character speaks for an encoding: the umlauts, sharp s and the unit signs of
// German measurement headers most, other Latin letters and superscripts less, the rest
// (box drawing, typographic signs) not at all.
int gewicht(char32_t c)
{
    constexpr std::u32string_view kDeutsch = U"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF\u00B0\u00B5";
    constexpr std::u32string_view kLatein = U"\u00B1\u00B2\u00B3";
    if (kDeutsch.find(c) != std::u32string_view::npos) {
        return 2;
    }
    const bool buchstabe = c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
    return buchstabe || kLatein.find(c) != std::u32string_view::npos ? 1 : 0;
}

bool alsCp437Lesen(std::string_view bytes)
{
    int fuer437 = 0;
    int fuer1252 = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            fuer437 += gewicht(cp437Glyph(byte));
            fuer1252 += gewicht(cp1252Zeichen(byte));
        }
    }
    return fuer437 > fuer1252;
}

std::string ausCp1252(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const char32_t zeichen = cp1252Zeichen(static_cast<unsigned char>(c));
        if (zeichen != 0 && zeichen < 0x80) {
            text += c;
            continue;
        }
        // Never one of the PC's glyphs for a control code: those bytes are no letters.
        const auto byte = cp437Byte(zeichen);
        text += static_cast<char>(byte && *byte >= 0x80 ? *byte : kErsatz);
    }
    return text;
}

}  // namespace

std::string kopfzeileNachCp437(std::string_view bytes, bool utf8Bom)
{
    const bool nurAscii = std::all_of(bytes.begin(), bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (nurAscii) {
        return std::string(bytes);
    }
    if (utf8Bom || isValidUtf8(bytes)) {
        return toCp437(bytes);
    }
    if (alsCp437Lesen(bytes)) {
        return std::string(bytes);
    }
    return ausCp1252(bytes);
}

}  // namespace plotrin
