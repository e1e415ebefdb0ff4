// The graphics screen in a terminal: sixel, kitty graphics, or Unicode braille dots.
#pragma once

#include <optional>
#include <string>

#include "platform/framebuffer.h"

namespace plotrin {

enum class PixelProtocol { Sixel, Kitty, Braille };

// What the terminal said about itself when asked at start-up.
struct PixelCapabilities {
    std::string primaryDeviceAttributes;  // the reply to ESC [ c, e.g. "\x1b[?62;4;22c"
    bool kittyGraphicsReply = false;      // the kitty graphics query was answered with OK
    bool insideTmux = false;
};

PixelProtocol choosePixelProtocol(const PixelCapabilities& caps, std::optional<PixelProtocol> forced);

// "sixel", "kitty", "braille" (the command-line switch).
std::optional<PixelProtocol> parsePixelProtocol(const std::string& name);

// Escape output that shows the framebuffer in the top left `columns` x `rows` cells of the
// terminal; pixelWidth/pixelHeight are the terminal's pixel size when it reports one, else 0.
// The cursor is left at the top left cell.
std::string encodeFrame(const Framebuffer& fb, PixelProtocol protocol, int columns, int rows,
                        int pixelWidth, int pixelHeight);

}  // namespace plotrin
