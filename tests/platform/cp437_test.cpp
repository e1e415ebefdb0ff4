/*
 * Checks conversion between UTF-8 and single code page 437 bytes both ways. It covers a table of
 * fixed pairs, a round trip of every nonzero byte through a distinct glyph, control bytes kept
 * unless glyphs are requested, and the handling of characters without a byte and of input that is
 * not UTF-8.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace plotrin {
namespace {

TEST(Cp437, KnownCharactersBothWays)
{
    struct Case {
        const char* utf8;
        unsigned char byte;
    };
    const Case cases[] = {
        {"Ä", 0x8E}, {"Ö", 0x99}, {"Ü", 0x9A}, {"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81},
        {"ß", 0xE1}, {"µ", 0xE6}, {"°", 0xF8}, {"±", 0xF1}, {"²", 0xFD}, {"é", 0x82},
        {"╔", 0xC9}, {"═", 0xCD}, {"╗", 0xBB}, {"║", 0xBA}, {"╟", 0xC7}, {"─", 0xC4},
        {"╢", 0xB6}, {"╚", 0xC8}, {"╝", 0xBC}, {"█", 0xDB}, {"·", 0xFA}, {"\u00A0", 0xFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toCp437(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.utf8;
        EXPECT_EQ(fromCp437(std::string(1, static_cast<char>(c.byte))), c.utf8) << c.utf8;
    }
}

TEST(Cp437, EveryByteRoundTripsThroughItsGlyph)
{
    std::set<char32_t> glyphs;
    // Byte 0 is left out: with glyphs requested it comes back as a space (see
    // ControlBytesStayUnlessGlyphsAreAsked), so it cannot round trip.
    for (int b = 1; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(toCp437(fromCp437(one, true)), one) << b;
        EXPECT_EQ(cp437Byte(cp437Glyph(byte)), byte) << b;
        glyphs.insert(cp437Glyph(byte));
    }
    EXPECT_EQ(glyphs.size(), 255u);  // no two bytes share a glyph
}

TEST(Cp437, ControlBytesStayUnlessGlyphsAreAsked)
{
    EXPECT_EQ(fromCp437("a\nb\a"), "a\nb\a");
    EXPECT_EQ(fromCp437("\x10\x1B\x7F", true), "►←⌂");
    EXPECT_EQ(fromCp437(std::string(1, '\0'), true), " ");
}

TEST(Cp437, UnknownCharactersAndLooseBytes)
{
    // A character with no byte becomes '?', and cp437Byte reports it as absent.
    EXPECT_EQ(toCp437("a€b"), "a?b");
    EXPECT_EQ(toCp437("μΩβ"), "\xE6\xEA\xE1");  // look-alikes of the PC's letters
    // Text that is code page 437 already is not valid UTF-8 and stays as it is.
    EXPECT_EQ(toCp437("F\x9Ar \x8E"), "F\x9Ar \x8E");
    EXPECT_FALSE(cp437Byte(U'\u20AC').has_value());
}

}  // namespace
}  // namespace plotrin
