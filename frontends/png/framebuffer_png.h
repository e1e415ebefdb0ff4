// The framebuffer as a PNG image (tests, debugging, the kitty graphics payload).
#pragma once

#include <optional>
#include <string>

#include "platform/framebuffer.h"

namespace plotrin {

// The PNG bytes of the framebuffer in its palette's colours; `scale` > 1 makes every pixel a
// square of scale x scale pixels.
std::string framebufferToPng(const Framebuffer& fb, int scale = 1);
bool writeFramebufferPng(const Framebuffer& fb, const std::string& path);
// Reads a PNG written by framebufferToPng back (RGB pixels, palette indices recovered by
// colour); nothing when it cannot be read.
std::optional<Framebuffer> readFramebufferPng(const std::string& path, const Framebuffer& paletteFrom);

}  // namespace plotrin
