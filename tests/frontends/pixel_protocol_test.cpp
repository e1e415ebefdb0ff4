// Which pixel protocol the terminal gets: its replies, tmux, and the command-line switch.
#include <gtest/gtest.h>

#include "frontends/terminal/pixel_sixel.h"
#include "frontends/terminal/pixel_protocol.h"

namespace plotrin {
namespace {

// With no switch, the choice rests only on the device attributes reply and the kitty and tmux
// flags. The leading class number is not read as an attribute, and 4 must stand as its own
// parameter. A kitty reply beats sixel, and tmux forces braille even when both are offered.
TEST(PixelProtocol, ChosenFromTheTerminalsReplies)
{
    // With the sixel encoder missing from a build, sixel answers become braille.
    const PixelProtocol sixel = sixelAvailable() ? PixelProtocol::Sixel : PixelProtocol::Braille;
    struct Case {
        const char* attributes;
        bool kitty;
        bool tmux;
        PixelProtocol expected;
    };
    const Case cases[] = {
        {"\x1b[?62;4;22c", false, false, sixel},
        {"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28;4c", false, false, sixel},
        {"\x1b[?62;14;22c", false, false, PixelProtocol::Braille},  // 14 is not 4
        {"\x1b[?4;6c", false, false, PixelProtocol::Braille},       // class 4, no attribute 4
        {"\x1b[?62;22c", true, false, PixelProtocol::Kitty},
        {"\x1b[?62;4;22c", true, false, PixelProtocol::Kitty},     // both: kitty
        {"\x1b[?62;4;22c", true, true, PixelProtocol::Braille},    // tmux swallows images
        {"", false, false, PixelProtocol::Braille},                // no reply at all
    };
    for (const Case& c : cases) {
        // Aggregate order: the device attributes reply, whether a kitty graphics reply came, and
        // whether the program runs inside tmux.
        const PixelCapabilities caps{c.attributes, c.kitty, c.tmux};
        EXPECT_EQ(choosePixelProtocol(caps, std::nullopt), c.expected) << c.attributes << " kitty " << c.kitty
                                                                       << " tmux " << c.tmux;
    }
}

// A given switch overrides the replies, tmux included. Sixel alone still falls back to braille
// without the encoder, and an empty PixelCapabilities shows that the switch needs no replies.
TEST(PixelProtocol, TheSwitchWinsEvenInsideTmux)
{
    const PixelCapabilities tmuxWithSixel{"\x1b[?62;4c", false, true};
    EXPECT_EQ(choosePixelProtocol(tmuxWithSixel, PixelProtocol::Kitty), PixelProtocol::Kitty);
    EXPECT_EQ(choosePixelProtocol({}, PixelProtocol::Braille), PixelProtocol::Braille);
    EXPECT_EQ(choosePixelProtocol({}, PixelProtocol::Sixel),
              sixelAvailable() ? PixelProtocol::Sixel : PixelProtocol::Braille);
}

// Names match regardless of case but otherwise exactly: a trailing space, an empty string or an
// unknown name give nullopt, not a default.
TEST(PixelProtocol, SwitchNames)
{
    EXPECT_EQ(parsePixelProtocol("sixel"), PixelProtocol::Sixel);
    EXPECT_EQ(parsePixelProtocol("Kitty"), PixelProtocol::Kitty);
    EXPECT_EQ(parsePixelProtocol("BRAILLE"), PixelProtocol::Braille);
    EXPECT_EQ(parsePixelProtocol("vga"), std::nullopt);
    EXPECT_EQ(parsePixelProtocol(""), std::nullopt);
    EXPECT_EQ(parsePixelProtocol("sixel "), std::nullopt);
}

}  // namespace
}  // namespace plotrin
