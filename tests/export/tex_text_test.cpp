// The user's texts in a TeX file: ASCII unchanged, code page 437 letters and symbols as TeX
// commands.
#include <gtest/gtest.h>

#include <string>

#include "export/tex_text.h"
#include "platform/cp437.h"

namespace plotrin {
namespace {

TEST(TexText, AsciiBleibtByteGleich)
{
    const std::string ascii = "\\boldmath$\\odot$ 50% {x_1} & #~^ \"a";
    EXPECT_EQ(ascii, texText(ascii));
}

TEST(TexText, LetterUndZeichenWerdenTexBefehle)
{
    const struct {
        const char* utf8;
        const char* tex;
    } faelle[] = {
        {"Größe", "Gr\\\"o\\ss{}e"},
        {"ÄÖÜäöü", "\\\"A\\\"O\\\"U\\\"a\\\"o\\\"u"},
        {"é à ç ï", "\\'e \\`a \\c{c} \\\"\\i{}"},
        {"µs", "{\\ifmmode \\mu\\else$\\mu$\\fi}s"},
        {"20°C", "20{\\ifmmode ^\\circ\\else$^\\circ$\\fi}C"},
        {"m²", "m{\\ifmmode ^2\\else$^2$\\fi}"},
        {"±", "{\\ifmmode \\pm\\else$\\pm$\\fi}"},
        {"╔═╗", "???"},  // box drawing has no TeX form
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.tex, texText(toCp437(fall.utf8))) << fall.utf8;
    }
}

// Whatever the byte, the output is ASCII, so no engine or input encoding can lose it.
TEST(TexText, JedesByteWirdAscii)
{
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string tex = texText(std::string(1, static_cast<char>(byte)));
        ASSERT_FALSE(tex.empty()) << byte;
        for (const char c : tex) {
            EXPECT_LT(static_cast<unsigned char>(c), 0x80) << byte;
        }
    }
}

}  // namespace
}  // namespace plotrin
