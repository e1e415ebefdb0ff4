// Fitting the PC picture into the terminal and resampling it: shape kept, thin lines kept.
#include <gtest/gtest.h>

#include "frontends/terminal/pixel_frame.h"
#include "frontends/terminal/pixel_picture.h"
#include "frontends/terminal/pixel_protocol.h"
#include "pixel_fixture.h"

namespace plotrin {
namespace {

using testing::blankScreen;
using testing::fillRect;
using testing::setPixel;

TEST(PixelPicture, FitsTheMonitorShapeIntoTheArea)
{
    struct Case {
        int maxWidth, maxHeight, unitWidth, unitHeight;
        int width, height;
    };
    const Case cases[] = {
        {640, 480, 1, 1, 640, 480},
        {1000, 480, 1, 1, 640, 480},   // wide area: height decides
        {640, 1000, 1, 1, 640, 480},   // tall area: width decides
        {800, 456, 1, 1, 608, 456},
        {160, 92, 1, 1, 123, 92},      // 122.67 rounds up
        {100, 100, 1, 2, 99, 37},      // units twice as tall as wide
        {160, 96, 20, 20, 128, 96},    // braille dots of a 10 x 20 cell are square
        {0, 480, 1, 1, 0, 0},
        {1, 1, 1, 1, 0, 0},            // too small for any 4:3 picture
    };
    for (const Case& c : cases) {
        const PictureSize size = fitMonitorPicture(c.maxWidth, c.maxHeight, c.unitWidth, c.unitHeight);
        EXPECT_EQ(size.width, c.width) << c.maxWidth << "x" << c.maxHeight;
        EXPECT_EQ(size.height, c.height) << c.maxWidth << "x" << c.maxHeight;
        EXPECT_LE(size.width, c.maxWidth);
        EXPECT_LE(size.height, c.maxHeight);
    }
}

// Counts the non-background pixels of each row and column.
struct Profile {
    std::vector<int> rows, columns;
};
Profile profile(const Framebuffer& fb)
{
    Profile p{std::vector<int>(static_cast<std::size_t>(fb.height)), std::vector<int>(static_cast<std::size_t>(fb.width))};
    for (int y = 0; y < fb.height; ++y) {
        for (int x = 0; x < fb.width; ++x) {
            if (fb.at(x, y) != 0) {
                ++p.rows[static_cast<std::size_t>(y)];
                ++p.columns[static_cast<std::size_t>(x)];
            }
        }
    }
    return p;
}

TEST(PixelPicture, OnePixelLinesSurviveAReduction)
{
    for (const auto& [width, height] : {std::pair{160, 120}, std::pair{123, 92}, std::pair{401, 300}}) {
        Framebuffer fb = blankScreen();
        fillRect(fb, 0, 241, 639, 241, 14);  // horizontal line
        fillRect(fb, 333, 0, 333, 479, 9);   // vertical line
        const Framebuffer small = resamplePicture(fb, width, height);
        ASSERT_EQ(small.width, width);
        ASSERT_EQ(small.height, height);
        const Profile p = profile(small);
        int fullRows = 0, fullColumns = 0, litPixels = 0;
        for (int n : p.rows) {
            fullRows += n == width;
            litPixels += n;
        }
        for (int n : p.columns) {
            fullColumns += n == height;
        }
        // Each line becomes exactly one full row or column, and nothing else is lit.
        EXPECT_EQ(fullRows, 1) << width;
        EXPECT_EQ(fullColumns, 1) << width;
        EXPECT_EQ(litPixels, width + height - 1) << width;
    }
}

TEST(PixelPicture, AReducedPixelTakesTheMostFrequentColour)
{
    Framebuffer fb = blankScreen();
    // Under the first pixel of a 4:1 reduction (4 x 4 source pixels): three of colour 2, one of 14.
    setPixel(fb, 0, 0, 2);
    setPixel(fb, 1, 0, 2);
    setPixel(fb, 2, 1, 2);
    setPixel(fb, 3, 3, 14);
    // Under the second: one of 4 and one of 12, a tie that the brighter colour wins.
    setPixel(fb, 5, 1, 4);
    setPixel(fb, 6, 2, 12);
    const Framebuffer small = resamplePicture(fb, 160, 120);
    EXPECT_EQ(small.at(0, 0), 2);
    EXPECT_EQ(small.at(1, 0), 12);
    EXPECT_EQ(small.at(2, 0), 0);
    EXPECT_EQ(small.palette[12].r, fb.palette[12].r);
}

TEST(PixelPicture, AnEnlargementRepeatsPixelsAndDropsNone)
{
    // EGA rows grow to the 4:3 shape: every source row appears, in order.
    Framebuffer ega = blankScreen(bgi::kEga);
    ASSERT_EQ(ega.height, 350);
    for (int y = 0; y < ega.height; ++y) {
        setPixel(ega, y % 640, y, 1 + y % 15);
    }
    const Framebuffer big = resamplePicture(ega, 640, 480);
    int expectedRow = 0;
    for (int y = 0; y < big.height; ++y) {
        int row = -1;
        for (int x = 0; x < big.width; ++x) {
            if (big.at(x, y) != 0) {
                row = x;
            }
        }
        ASSERT_TRUE(row == expectedRow || row == expectedRow + 1) << "target row " << y;
        expectedRow = row;
        EXPECT_EQ(big.at(row, y), 1 + row % 15);
    }
    EXPECT_EQ(expectedRow, 349);

    // An exact doubling repeats each pixel twice in each direction.
    Framebuffer vga = blankScreen();
    setPixel(vga, 10, 20, 7);
    const Framebuffer twice = resamplePicture(vga, 1280, 960);
    const Profile p = profile(twice);
    EXPECT_EQ(p.rows[40], 2);
    EXPECT_EQ(p.rows[41], 2);
    EXPECT_EQ(twice.at(20, 40), 7);
    EXPECT_EQ(twice.at(21, 41), 7);
}

TEST(PixelPicture, FrameAreaFromTheTerminalsSize)
{
    // The cell size comes from the whole terminal, whatever part of it the frame may cover.
    const FrameArea known = frameArea({100, 40, 1000, 800}, 39);
    EXPECT_EQ(known.columns, 100);
    EXPECT_EQ(known.rows, 39);
    EXPECT_EQ(known.cellWidth, 10);
    EXPECT_EQ(known.cellHeight, 20);
    const FrameArea unknown = frameArea({80, 24, 0, 0}, 23);
    EXPECT_EQ(unknown.cellWidth, 0);
    EXPECT_EQ(unknown.cellHeight, 0);

    // Nothing to show: only the cursor goes home.
    for (const PixelProtocol protocol : {PixelProtocol::Sixel, PixelProtocol::Kitty, PixelProtocol::Braille}) {
        EXPECT_EQ(encodeFrame(blankScreen(), protocol, {0, 0, 0, 0}), "\x1b[H");
        EXPECT_EQ(encodeFrame(Framebuffer{}, protocol, {80, 23, 10, 20}), "\x1b[H");
    }
}

// A terminal that reports 10000 x 9999 cells gets the picture of a sane size: for the pixel
// protocols the largest 4:3 picture of 3840 x 2880 pixels (480 x 180 cells of 8 x 16), for
// braille 640 x 240 cells.
TEST(PixelPicture, AbsurdTerminalSizesAreBounded)
{
    Framebuffer vga = blankScreen();
    setPixel(vga, 10, 20, 7);
    struct Fall {
        PixelProtocol protocol;
        FrameArea grenze;
    };
    for (const Fall& f : {Fall{PixelProtocol::Kitty, {480, 180, 0, 0}},
                          Fall{PixelProtocol::Sixel, {480, 180, 0, 0}},
                          Fall{PixelProtocol::Braille, {640, 240, 0, 0}}}) {
        EXPECT_EQ(encodeFrame(vga, f.protocol, {10000, 9999, 0, 0}), encodeFrame(vga, f.protocol, f.grenze));
    }
    // Reported pixels of absurd cells (100 x 200 pixels each) are bounded alike.
    EXPECT_EQ(encodeFrame(vga, PixelProtocol::Kitty, {10000, 9999, 100, 200}),
              encodeFrame(vga, PixelProtocol::Kitty, {480, 180, 8, 16}));
}

}  // namespace
}  // namespace plotrin
