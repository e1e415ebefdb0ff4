// The sixel image: every one of the 16 colours exact and distinct, the size fitted to the
// terminal without reaching its bottom row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "frontends/terminal/pixel_sixel.h"
#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/pixel_frame.h"
#include "pixel_fixture.h"

namespace plotrin {
namespace {

using testing::blankScreen;
using testing::decodeSixel;
using testing::fillRect;
using testing::SixelImage;

// Sixel colours are given in percent, so a channel may be off by the rounding.
constexpr int kPercentRounding = 2;

bool sameColour(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= kPercentRounding && std::abs(a.g - b.g) <= kPercentRounding &&
           std::abs(a.b - b.b) <= kPercentRounding;
}

// Every pixel of `image` shows the colour of the same pixel of `picture`.
void expectSamePicture(const SixelImage& image, const Framebuffer& picture)
{
    ASSERT_TRUE(image.valid);
    ASSERT_EQ(image.width, picture.width);
    ASSERT_EQ(image.height, picture.height);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int reg = image.at(x, y);
            const Rgb want = picture.palette[picture.at(x, y)];
            if (reg < 0 || static_cast<std::size_t>(reg) >= image.colours.size() ||
                !sameColour(image.colours[static_cast<std::size_t>(reg)], want)) {
                if (++wrong <= 3) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " register " << reg;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PixelSixel, AllSixteenColoursStayExactAndDistinct)
{
    if (!sixelAvailable()) {
        GTEST_SKIP() << "built without libsixel";
    }
    Framebuffer fb = blankScreen();
    for (int c = 0; c < 16; ++c) {
        fillRect(fb, c * 40, 0, c * 40 + 39, 300, c);
    }
    fillRect(fb, 0, 400, 639, 400, 15);  // one-pixel line
    fillRect(fb, 5, 401, 5, 479, 6);
    const SixelImage image = decodeSixel(encodeSixel(fb));
    expectSamePicture(image, fb);

    std::set<std::tuple<int, int, int>> shown;
    for (int c = 0; c < 16; ++c) {
        const Rgb rgb = image.colours[static_cast<std::size_t>(image.at(c * 40 + 20, 100))];
        shown.insert({rgb.r, rgb.g, rgb.b});
    }
    EXPECT_EQ(shown.size(), 16u);
}

TEST(PixelSixel, FrameFitsTheAreaAboveTheFreeRow)
{
    if (!sixelAvailable()) {
        GTEST_SKIP() << "built without libsixel";
    }
    Framebuffer ega = blankScreen(bgi::kEga);
    fillRect(ega, 0, 174, 639, 174, 15);  // a one-pixel line across the middle
    struct Case {
        FrameArea area;
        int width, height;
    };
    const Case cases[] = {
        {{80, 23, 10, 20}, 608, 456},  // 460 rows of pixels, cut to whole sixel bands
        {{80, 23, 0, 0}, 488, 366},    // cell size unknown: the PC's 8 x 16
        {{200, 60, 9, 18}, 1440, 1080},
    };
    for (const Case& c : cases) {
        const std::string out = encodeFrame(ega, PixelProtocol::Sixel, c.area);
        EXPECT_EQ(out.rfind("\x1b[H", 0), 0u);  // drawn from the top left cell
        EXPECT_EQ(out.substr(out.size() - 3), "\x1b[H");
        const SixelImage image = decodeSixel(out);
        ASSERT_TRUE(image.valid);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.height % 6, 0);
        int lineRows = 0;
        for (int y = 0; y < image.height; ++y) {
            lineRows += image.at(image.width / 2, y) >= 0 &&
                        sameColour(image.colours[static_cast<std::size_t>(image.at(image.width / 2, y))], ega.palette[15]);
        }
        EXPECT_GE(lineRows, 1) << c.width;
        EXPECT_LE(lineRows, (c.height + ega.height - 1) / ega.height) << c.width;
    }
}

}  // namespace
}  // namespace plotrin
