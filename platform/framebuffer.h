// The pixels of the emulated graphics adapter: one palette index (0..15) per pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plotrin {

struct Rgb {
    uint8_t r, g, b;
};

struct Framebuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row by row, top row first
    std::array<Rgb, 16> palette{};

    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace plotrin
