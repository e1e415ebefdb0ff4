// Which pixel protocol a terminal gets: sixel, kitty graphics, or Unicode braille dots.
#pragma once

#include <optional>
#include <string>

namespace plotrin {

enum class PixelProtocol { Sixel, Kitty, Braille };

// What the terminal said about itself when asked at start-up.
struct PixelCapabilities {
    std::string primaryDeviceAttributes;  // the reply to ESC [ c, e.g. "\x1b[?62;4;22c"
    bool kittyGraphicsReply = false;      // the kitty graphics query was answered with OK
    bool insideTmux = false;
    bool sgrPixelMouse = false;           // the terminal reports mouse positions in pixels
};

// A forced choice wins; inside tmux (which swallows sixel and kitty images) braille; else kitty
// when the query was answered, sixel when the device attributes list 4, braille otherwise.
PixelProtocol choosePixelProtocol(const PixelCapabilities& caps, std::optional<PixelProtocol> forced);

// "sixel", "kitty", "braille" (the command-line switch), in any case.
std::optional<PixelProtocol> parsePixelProtocol(const std::string& name);

}  // namespace plotrin
