// The platform's screen as RGB pixels, and its place in the window.
#include "frontends/window/window_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/font_8x16.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

// Graphics are shown as if on a 4:3 monitor: their shown height is derived from the width,
// whatever the framebuffer height is.
constexpr int kMonitorAspectX = 4;
constexpr int kMonitorAspectY = 3;
// In each glyph row byte, the top bit is the leftmost pixel, so pixel gx tests bit 0x80 >> gx.
constexpr int kGlyphTopBit = 0x80;

// Row-major, three bytes per pixel. x and y must lie inside the image.
void put(RgbImage& image, int x, int y, Rgb c)
{
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
    image.rgb[i] = c.r;
    image.rgb[i + 1] = c.g;
    image.rgb[i + 2] = c.b;
}

// One image pixel per framebuffer pixel. Masking with 0x0F keeps every palette index in the range
// 0 to 15.
RgbImage renderGraphics(const Framebuffer& fb)
{
    RgbImage image{fb.width, fb.height, {}};
    image.rgb.resize(fb.pixels.size() * 3);
    for (std::size_t i = 0; i < fb.pixels.size(); ++i) {
        const Rgb c = fb.palette[fb.pixels[i] & 0x0F];
        image.rgb[i * 3] = c.r;
        image.rgb[i * 3 + 1] = c.g;
        image.rgb[i * 3 + 2] = c.b;
    }
    return image;
}

// Cells are numbered from 1, so column c starts at pixel (c − 1) × the glyph width.
RgbImage renderText(const TextScreen& text)
{
    const BitmapFont& font = consoleFont8x16();
    RgbImage image{TextScreen::kColumns * BitmapFont::kWidth, TextScreen::kRows * font.height, {}};
    image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        for (int column = 1; column <= TextScreen::kColumns; ++column) {
            const uint8_t* glyph = font.glyph(text.cell(column, row));
            const int left = (column - 1) * BitmapFont::kWidth;
            const int top = (row - 1) * font.height;
            for (int gy = 0; gy < font.height; ++gy) {
                for (int gx = 0; gx < BitmapFont::kWidth; ++gx) {
                    const bool on = (glyph[gy] & (kGlyphTopBit >> gx)) != 0;
                    put(image, left + gx, top + gy, on ? kTextForeground : kTextBackground);
                }
            }
        }
    }
    // The cursor is drawn after all cells, as solid rows from kCursorFirstRow to kCursorLastRow
    // over its cell's glyph. A position outside the screen draws no cursor.
    const int column = text.cursorColumn();
    const int row = text.cursorRow();
    if (column >= 1 && column <= TextScreen::kColumns && row >= 1 && row <= TextScreen::kRows) {
        for (int gy = kCursorFirstRow; gy <= kCursorLastRow; ++gy) {
            for (int gx = 0; gx < BitmapFont::kWidth; ++gx) {
                put(image, (column - 1) * BitmapFont::kWidth + gx, (row - 1) * font.height + gy, kTextForeground);
            }
        }
    }
    return image;
}

}  // namespace

RgbImage renderScreen(const Plattform& screen)
{
    if (screen.graph().graphicsScreenShown()) {
        return renderGraphics(screen.graph().framebuffer());
    }
    return renderText(screen.text());
}

void invert(RgbImage& image)
{
    // Each channel becomes 255 minus itself, for example 200 becomes 55.
    for (uint8_t& v : image.rgb) {
        v = static_cast<uint8_t>(255 - v);
    }
}

// A size of zero or less on any side gives the default Placement.
Placement placeScreen(int imageWidth, int imageHeight, bool graphics, int windowWidth, int windowHeight)
{
    if (imageWidth <= 0 || imageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        return {};
    }
    // For a 640-pixel-wide graphics image, the shown height is 640 × 3 / 4 = 480.
    const int shownHeight = graphics ? imageWidth * kMonitorAspectY / kMonitorAspectX : imageHeight;
    // The largest whole scale that fits. For a 640×480 shown screen in a 1600×1000 window, factor
    // = min(2, 2) = 2, giving 1280×960 at (160, 20).
    const int factor = std::min(windowWidth / imageWidth, windowHeight / shownHeight);
    Placement p;
    if (factor >= 1) {
        p.width = imageWidth * factor;
        p.height = shownHeight * factor;
    } else if (static_cast<int64_t>(windowWidth) * shownHeight <= static_cast<int64_t>(windowHeight) * imageWidth) {
        p.width = windowWidth;
        p.height = static_cast<int>(static_cast<int64_t>(windowWidth) * shownHeight / imageWidth);
    } else {
        p.height = windowHeight;
        p.width = static_cast<int>(static_cast<int64_t>(windowHeight) * imageWidth / shownHeight);
    }
    p.x = (windowWidth - p.width) / 2;
    p.y = (windowHeight - p.height) / 2;
    return p;
}

ImagePixel imagePixelAt(const Placement& p, int imageWidth, int imageHeight, double windowX, double windowY)
{
    if (p.width <= 0 || p.height <= 0) {
        return {};
    }
    // The inverse of the placement's scale, with no clamping. floor makes points left of or above
    // the image negative. For example, x = 161.5 with p.x = 160, width 1280 and an image width of
    // 640 gives pixel 0.
    return {static_cast<int>(std::floor((windowX - p.x) * imageWidth / p.width)),
            static_cast<int>(std::floor((windowY - p.y) * imageHeight / p.height))};
}

}  // namespace plotrin
