// The kitty graphics image: a PNG of the picture in chunks, replacing the one shown before,
// with no replies asked for and the cursor kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frontends/png/framebuffer_png.h"
#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/pixel_frame.h"
#include "pixel_fixture.h"

namespace plotrin {
namespace {

using testing::blankScreen;
using testing::fillRect;
using testing::KittyCommand;
using testing::kittyCommands;

// The picture the commands carry, read back through a PNG file.
std::optional<Framebuffer> transmittedPicture(const std::vector<KittyCommand>& commands, const Framebuffer& paletteFrom)
{
    std::string base64;
    for (const KittyCommand& c : commands) {
        if (c.keys.find("a=d") == std::string::npos) {
            base64 += c.payload;
        }
    }
    const auto path = std::filesystem::temp_directory_path() / ("plotrin_kitty_" + std::to_string(::getpid()) + ".png");
    std::ofstream(path, std::ios::binary) << testing::decodeBase64(base64);
    auto fb = readFramebufferPng(path.string(), paletteFrom);
    std::filesystem::remove(path);
    return fb;
}

Framebuffer drawnScreen()
{
    Framebuffer fb = blankScreen();
    for (int c = 1; c < 16; ++c) {
        fillRect(fb, c * 40, c * 10, c * 40 + 20, c * 10 + 200, c);
    }
    fillRect(fb, 0, 479, 639, 479, 15);
    // Scattered points, so that the PNG needs more than one chunk.
    unsigned seed = 1;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1103515245u + 12345u;
        testing::setPixel(fb, static_cast<int>(seed >> 8) % 640, static_cast<int>(seed >> 20) % 470, 1 + i % 15);
    }
    return fb;
}

TEST(PixelKitty, PictureTravelsInChunksAndReplacesTheLastOne)
{
    const Framebuffer fb = drawnScreen();
    // 80 x 30 cells of 8 x 16 pixels: the picture at its own size.
    const std::string out = encodeFrame(fb, PixelProtocol::Kitty, {80, 30, 8, 16});
    EXPECT_EQ(out.rfind("\x1b[H", 0), 0u);
    EXPECT_EQ(out.substr(out.size() - 3), "\x1b[H");
    const std::vector<KittyCommand> commands = kittyCommands(out);
    ASSERT_GE(commands.size(), 3u);  // delete, then a payload of more than one chunk

    EXPECT_NE(commands[0].keys.find("a=d"), std::string::npos);
    EXPECT_NE(commands[0].keys.find("i=1"), std::string::npos);
    const std::string& first = commands[1].keys;
    for (const char* key : {"a=T", "f=100", "i=1", "q=2", "C=1", "m=1"}) {
        EXPECT_NE(first.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(first.find("c="), std::string::npos);  // shown pixel for pixel
    for (std::size_t i = 1; i < commands.size(); ++i) {
        EXPECT_LE(commands[i].payload.size(), 4096u);
        EXPECT_NE(commands[i].keys.find(i + 1 < commands.size() ? "m=1" : "m=0"), std::string::npos);
        if (i > 1) {
            EXPECT_EQ(commands[i].keys.find("a=T"), std::string::npos);  // only the first has keys
        }
    }
    const std::optional<Framebuffer> shown = transmittedPicture(commands, fb);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->width, 640);
    EXPECT_EQ(shown->height, 480);
    EXPECT_EQ(shown->pixels, fb.pixels);
}

TEST(PixelKitty, ScaledToTheTerminalOrIntoItsCells)
{
    const Framebuffer fb = drawnScreen();
    // Cells of 12 x 24 pixels: 960 x 720 pixels of picture in 80 x 30 cells.
    const std::optional<Framebuffer> big = transmittedPicture(
        kittyCommands(encodeFrame(fb, PixelProtocol::Kitty, {80, 31, 12, 24})), fb);
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ(big->width, 960);
    EXPECT_EQ(big->height, 720);
    EXPECT_EQ(big->at(3 * 40 * 3 / 2, 719), 15);  // the bottom line is still there

    // Unknown cell size: the terminal is told the cells, so the picture cannot overflow.
    const std::vector<KittyCommand> commands = kittyCommands(encodeFrame(fb, PixelProtocol::Kitty, {80, 23, 0, 0}));
    ASSERT_GE(commands.size(), 2u);
    EXPECT_NE(commands[1].keys.find("c=62,r=23"), std::string::npos) << commands[1].keys;
}

}  // namespace
}  // namespace plotrin
