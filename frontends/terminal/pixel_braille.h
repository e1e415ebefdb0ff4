// The braille-dot encoder.
#pragma once

#include <string>

#include "frontends/terminal/pixel_frame.h"
#include "platform/framebuffer.h"

namespace plotrin {

// The framebuffer as braille dots in `area`, each cell 2 x 4 dots, every row positioned.
std::string encodeBraille(const Framebuffer& fb, const FrameArea& area);

}  // namespace plotrin
