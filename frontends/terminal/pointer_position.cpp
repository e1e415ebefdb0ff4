// Mouse reports to screen pixels: the terminal position in its pixels, then scaled from the
// picture's size in the terminal to the graphics screen's.
#include "frontends/terminal/pointer_position.h"

#include <cmath>

namespace plotrin {

namespace {

int screenPixel(int report, bool pixels, int cell, int shown, int screen)
{
    const double terminal = pixels ? report : (report - 0.5) * cell;
    return shown > 0 ? static_cast<int>(std::floor(terminal * screen / shown)) : 0;
}

}  // namespace

PointerEvent pointerOnScreen(PointerEvent report, bool pixels, const FramePlacement& place,
                             int screenWidth, int screenHeight)
{
    report.x = screenPixel(report.x, pixels, place.cellWidth, place.width, screenWidth);
    report.y = screenPixel(report.y, pixels, place.cellHeight, place.height, screenHeight);
    return report;
}

}  // namespace plotrin
