// What the window shows, as pure functions: the platform's current screen as RGB pixels at
// scale 1, and where that image goes in a window of a given size.
#pragma once

#include <cstddef>  // framebuffer.h uses size_t without including it
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace plotrin {

class Plattform;

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // row by row, 3 bytes a pixel

    Rgb at(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// The text screen's colours: the PC's light grey on black.
inline constexpr Rgb kTextForeground{170, 170, 170};
inline constexpr Rgb kTextBackground{0, 0, 0};
// The text cursor is an underline over these glyph rows of its 8 x 16 cell.
inline constexpr int kCursorFirstRow = 14;
inline constexpr int kCursorLastRow = 15;

// The graphics screen in its palette's colours while it is shown, else the 80 x 25 text
// screen in the 8 x 16 code page 437 font with its cursor.
RgbImage renderScreen(const Plattform& screen);

// The picture inverted: the visible bell.
void invert(RgbImage& image);

struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where an image goes in a window of windowWidth x windowHeight pixels: centred, scaled by
// the largest whole factor that fits (only when even 1 does not fit, by a fraction). The
// graphics screen fills the PC monitor's 4:3 shape, as EGA's 640 x 350 did; the text screen
// keeps square pixels.
Placement placeScreen(int imageWidth, int imageHeight, bool graphics, int windowWidth, int windowHeight);

struct ImagePixel {
    int x = 0, y = 0;
};

// The other way: the image pixel under a point of the window (its pixels, fractions allowed)
// where the image was placed at `p`; points beside the image map beyond its edges.
ImagePixel imagePixelAt(const Placement& p, int imageWidth, int imageHeight, double windowX, double windowY);

}  // namespace plotrin
