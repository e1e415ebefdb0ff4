// The pieces behind encodeFrame: fitting the PC picture into the terminal, resampling it so
// that thin lines survive, and one encoder per protocol.
#pragma once

#include <string>

#include "frontends/terminal/pixel_output.h"
#include "platform/framebuffer.h"

namespace plotrin {

// Every adapter's picture filled the PC monitor's 4:3 screen, square pixels or not.
inline constexpr int kMonitorAspectX = 4;
inline constexpr int kMonitorAspectY = 3;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The largest 4:3 picture of at most maxWidth x maxHeight units, where one unit is
// unitWidth x unitHeight in the terminal's pixels (or any other common measure).
PictureSize fitMonitorPicture(int maxWidth, int maxHeight, int unitWidth, int unitHeight);

// `fb` at width x height. A reduced pixel shows the most frequent non-background colour of the
// source pixels under it (the brighter on a tie), background only where all are background,
// so one-pixel lines survive; an enlarged pixel shows the source pixel under its centre.
Framebuffer resamplePicture(const Framebuffer& fb, int width, int height);

// The picture as one sixel image (DCS ... ST), its 16 colours exact.
std::string encodeSixel(const Framebuffer& picture);
// Whether this build has a sixel encoder (libsixel).
bool sixelAvailable();

// The picture as a PNG of its 16 palette colours, compressed for speed rather than size.
std::string fastPalettePng(const Framebuffer& fb);

// The picture as a kitty graphics image (PNG) placed at the cursor, which does not move;
// with `columns` and `rows` the terminal scales it into that many cells, else it shows it
// pixel for pixel.
std::string encodeKittyImage(const Framebuffer& picture, int columns = 0, int rows = 0);

// The framebuffer as braille dots in `area`, each cell 2 x 4 dots, every row positioned.
std::string encodeBraille(const Framebuffer& fb, const FrameArea& area);

}  // namespace plotrin
