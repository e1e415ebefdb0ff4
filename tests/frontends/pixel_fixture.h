// Framebuffers to feed the pixel encoders, and readers for what they send to the terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics_device.h"

namespace plotrin::testing {

// The adapter's blank screen with its palette.
Framebuffer blankScreen(int adapter = bgi::kVga);
void setPixel(Framebuffer& fb, int x, int y, int colour);
void fillRect(Framebuffer& fb, int x0, int y0, int x1, int y1, int colour);  // inclusive

// A sixel image as a terminal would paint it: colour register per pixel (-1 where nothing
// was painted) and the registers' colours, converted from percent to 0..255.
struct SixelImage {
    int width = 0;   // from the raster attributes
    int height = 0;
    std::vector<int> registers;  // width * height
    std::vector<Rgb> colours;    // by register
    bool valid = false;
    int at(int x, int y) const { return registers[static_cast<std::size_t>(y * width + x)]; }
};
SixelImage decodeSixel(std::string_view bytes);

// The kitty graphics commands in `bytes`: keys and payload of each ESC _ G ... ESC \.
struct KittyCommand {
    std::string keys;
    std::string payload;
};
std::vector<KittyCommand> kittyCommands(std::string_view bytes);
std::string decodeBase64(std::string_view text);

}  // namespace plotrin::testing
