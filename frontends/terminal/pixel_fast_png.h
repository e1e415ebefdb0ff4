// A fast PNG of the framebuffer.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace plotrin {

// The picture as a PNG of its 16 palette colours, compressed for speed rather than size.
std::string fastPalettePng(const Framebuffer& fb);

}  // namespace plotrin
