// The kitty graphics encoder.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace plotrin {

// The picture as a kitty graphics image (PNG) placed at the cursor, which does not move;
// with `columns` and `rows` the terminal scales it into that many cells, else it shows it
// pixel for pixel.
std::string encodeKittyImage(const Framebuffer& picture, int columns = 0, int rows = 0);

}  // namespace plotrin
