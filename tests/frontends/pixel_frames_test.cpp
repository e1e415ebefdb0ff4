// Frames after the first: only the changed bands for sixel, nothing when nothing changed, and
// the picture the terminal ends up with equal to a full frame of the new screen.
#include <gtest/gtest.h>

#include <string>

#include "frontends/terminal/pixel_sixel.h"
#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/pixel_frame.h"
#include "pixel_fixture.h"

namespace plotrin {
namespace {

using testing::SixelImage;

// Thirty rows of 16-pixel cells and 80 columns of 8-pixel cells give exactly 640 x 480 pixels, so
// no resampling happens.
const FrameArea kArea{80, 30, 8, 16};  // the picture at its own 640 x 480

TEST(PixelFrames, SixelSendsOnlyTheChangedBandsAndEndsAtTheFullFrame)
{
    // Sixel output depends on libsixel, so the test cannot run without it.
    if (!sixelAvailable()) {
        GTEST_SKIP() << "built without libsixel";
    }
    Framebuffer fb = testing::blankScreen();
    testing::fillRect(fb, 10, 10, 600, 20, 14);
    PixelFrames frames;
    SixelImage shown = testing::decodeSixel(frames.encode(fb, PixelProtocol::Sixel, kArea));
    ASSERT_TRUE(shown.valid);

    testing::fillRect(fb, 100, 203, 140, 210, 12);  // within cell row 13 (pixels 192 .. 207) and 14
    const std::string out = frames.encode(fb, PixelProtocol::Sixel, kArea);
    ASSERT_EQ(out.rfind("\x1b[13;1H", 0), 0u) << "placed at the cell row of the first change";
    const SixelImage part = testing::decodeSixel(out);
    ASSERT_TRUE(part.valid);
    EXPECT_EQ(part.height, 24) << "from pixel row 192 down past row 210 in whole bands";
    // Pasting the partial image over rows 192 onward of the first image mimics the terminal
    // painting over what it already shows. The result must match a fresh full frame.
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            shown.registers[static_cast<std::size_t>((192 + y) * shown.width + x)] = part.at(x, y);
        }
    }
    const SixelImage full = testing::decodeSixel(encodeFrame(fb, PixelProtocol::Sixel, kArea));
    EXPECT_EQ(shown.registers, full.registers);

    // A third encode of an unchanged framebuffer must produce no bytes at all.
    EXPECT_EQ(frames.encode(fb, PixelProtocol::Sixel, kArea), "") << "nothing changed";
}

TEST(PixelFrames, FullFrameAfterForgettingOrANewAreaAndForKitty)
{
    Framebuffer fb = testing::blankScreen();
    testing::fillRect(fb, 10, 10, 50, 50, 9);
    struct Fall {
        const char* name;
        PixelProtocol protocol;
    };
    for (const Fall& f : {Fall{"sixel", PixelProtocol::Sixel}, Fall{"kitty", PixelProtocol::Kitty}}) {
        SCOPED_TRACE(f.name);
        if (f.protocol == PixelProtocol::Sixel && !sixelAvailable()) {
            continue;
        }
        PixelFrames frames;
        // A new PixelFrames has nothing remembered, so its first output is the full frame. An
        // immediate repeat is empty, and both forget() and a changed area force a full frame
        // again.
        EXPECT_EQ(frames.encode(fb, f.protocol, kArea), encodeFrame(fb, f.protocol, kArea));
        EXPECT_EQ(frames.encode(fb, f.protocol, kArea), "");
        frames.forget();
        EXPECT_EQ(frames.encode(fb, f.protocol, kArea), encodeFrame(fb, f.protocol, kArea));
        const FrameArea kleiner{60, 20, 8, 16};
        EXPECT_EQ(frames.encode(fb, f.protocol, kleiner), encodeFrame(fb, f.protocol, kleiner));
        // Switching the pixel between 4 and 5 guarantees a change whatever colour it held before.
        testing::setPixel(fb, 300, 300, fb.at(300, 300) == 4 ? 5 : 4);
        if (f.protocol == PixelProtocol::Kitty) {
            EXPECT_EQ(frames.encode(fb, f.protocol, kleiner), encodeFrame(fb, f.protocol, kleiner))
                << "kitty gets the whole changed picture";
        }
    }
}

}  // namespace
}  // namespace plotrin
