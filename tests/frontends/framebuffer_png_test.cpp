// The framebuffer as PNG: written colour-mapped, read back to the same palette indices.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontends/png/framebuffer_png.h"
#include "platform/graphics_device.h"

namespace plotrin {
namespace {

// Each test uses a fixed file name under the temp directory, so a later run overwrites whatever an
// earlier one left.
std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("plotrin_png_test_" + name)).string();
}

// A screen with every colour of the card on it.
GraphicsDevice drawnScreen(int adapter) {
    GraphicsDevice g(adapter);
    int driver = bgi::kDetect, mode = 0;
    g.initgraph(&driver, &mode, "");
    // Colours 0 to 15 each get a circle and a line, so every palette index appears; circle centres
    // step 35 pixels from x=30, so colour 15 sits at x=555 and its radius of 15 reaches x=570.
    for (int c = 0; c <= 15; ++c) {
        g.setcolor(c);
        g.circle(30 + 35 * c, 100, 15);
        g.moveto(0, c);
        g.lineto(g.getmaxx(), 300 + c * 3);
    }
    g.moveto(10, 200);
    g.outtext("Kurve 1");
    return g;
}

uint32_t bigEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // Reads four bytes, most significant first: the bytes 00 00 02 80 give 2×256+128 = 640.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

TEST(FramebufferPng, WrittenAsAColourMappedImageOfTheScreenSize) {
    const std::string png = framebufferToPng(drawnScreen(bgi::kEga).framebuffer());
    // 33 bytes cover the signature (8), the first chunk's length and type (8), the 13 IHDR data
    // bytes and their CRC (4).
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // IHDR data starts at offset 16: width, then height at 20, bit depth at 24, colour type at 25.
    EXPECT_EQ(bigEndian(png, 16), 640u);
    EXPECT_EQ(bigEndian(png, 20), 350u);
    const int depth = png[24];
    EXPECT_TRUE(depth == 4 || depth == 8) << "bit depth " << depth;
    EXPECT_EQ(static_cast<int>(png[25]), 3) << "colour type: palette";
}

TEST(FramebufferPng, RoundTripGivesBackEveryPixel) {
    for (int adapter : {bgi::kVga, bgi::kHercMono}) {
        SCOPED_TRACE(adapter);
        const GraphicsDevice g = drawnScreen(adapter);
        const std::string path = tempPath("round_trip.png");
        ASSERT_TRUE(writeFramebufferPng(g.framebuffer(), path));
        // The second argument supplies the palette that the read-back pixels are mapped onto.
        const std::optional<Framebuffer> back = readFramebufferPng(path, g.framebuffer());
        // The file is removed before the assertions, so a failing check leaves nothing behind.
        std::remove(path.c_str());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->width, g.framebuffer().width);
        EXPECT_EQ(back->height, g.framebuffer().height);
        EXPECT_EQ(back->pixels, g.framebuffer().pixels);
    }
}

TEST(FramebufferPng, UnreadableFilesAndForeignColoursGiveNothing) {
    const GraphicsDevice vga = drawnScreen(bgi::kVga);
    const std::string notPng = tempPath("not.png");
    std::ofstream(notPng) << "plain text";
    EXPECT_FALSE(readFramebufferPng(notPng, vga.framebuffer()).has_value());
    std::remove(notPng.c_str());
    EXPECT_FALSE(readFramebufferPng(tempPath("missing.png"), vga.framebuffer()).has_value());

    // A colour picture read against the black-and-white palette has colours it cannot name.
    const std::string path = tempPath("colours.png");
    ASSERT_TRUE(writeFramebufferPng(vga.framebuffer(), path));
    EXPECT_FALSE(readFramebufferPng(path, GraphicsDevice(bgi::kHercMono).framebuffer()).has_value());
    std::remove(path.c_str());

    // The directory does not exist, so the write cannot open its file and reports failure.
    EXPECT_FALSE(writeFramebufferPng(vga.framebuffer(), tempPath("no_such_dir/x.png")));
}

}  // namespace
}  // namespace plotrin
