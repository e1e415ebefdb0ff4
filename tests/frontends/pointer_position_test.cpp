// Terminal mouse reports placed on the graphics screen, by cells or by pixels.
#include "frontends/terminal/pointer_position.h"

#include <gtest/gtest.h>

namespace plotrin {
namespace {

TEST(PointerPosition, CellsAndPixelsOfThePictureToScreenPixels)
{
    struct Case {
        PixelProtocol protocol;
        TerminalSize size;
        bool pixels;
        int x, y;          // the report
        int sollX, sollY;  // on a 640 x 480 screen
    };
    const Case cases[] = {
        // 80 x 31 cells of 8 x 16 pixels, 30 rows for the picture: 640 x 480, pixel for pixel.
        {PixelProtocol::Kitty, {80, 31, 640, 496}, true, 100, 50, 100, 50},
        {PixelProtocol::Kitty, {80, 31, 640, 496}, false, 1, 1, 4, 8},     // the middle of cell 1
        {PixelProtocol::Kitty, {80, 31, 640, 496}, false, 80, 30, 636, 472},
        // Cells of 16 x 32 pixels: a 1600 x 1200 picture, 2.5 times the screen.
        {PixelProtocol::Kitty, {100, 40, 1600, 1280}, true, 200, 100, 80, 40},
        {PixelProtocol::Kitty, {100, 40, 1600, 1280}, false, 13, 4, 80, 44},
        // Unknown cell size: taken as 8 x 16.
        {PixelProtocol::Kitty, {80, 31, 0, 0}, false, 41, 13, 324, 200},
        // Braille: 2 x 4 dots a cell, the picture as large as the cells allow.
        {PixelProtocol::Braille, {80, 31, 640, 496}, false, 1, 1, 4, 8},
        {PixelProtocol::Braille, {80, 31, 640, 496}, false, 40, 12, 316, 184},
    };
    for (const Case& c : cases) {
        const FramePlacement place = framePlacement(c.protocol, frameArea(c.size, c.size.rows - 1));
        const PointerEvent e = pointerOnScreen({PointerAction::Press, PointerButton::Left, c.x, c.y}, c.pixels,
                                               place, 640, 480);
        EXPECT_EQ(e.x, c.sollX) << c.size.columns << "x" << c.size.rows << " at " << c.x << "," << c.y;
        EXPECT_EQ(e.y, c.sollY) << c.size.columns << "x" << c.size.rows << " at " << c.x << "," << c.y;
        EXPECT_EQ(e.action, PointerAction::Press);
    }
}

}  // namespace
}  // namespace plotrin
