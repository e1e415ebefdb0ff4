// The sixel encoder.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace plotrin {

// The picture as one sixel image (DCS ... ST), its 16 colours exact.
std::string encodeSixel(const Framebuffer& picture);
// Whether this build has a sixel encoder (libsixel).
bool sixelAvailable();

}  // namespace plotrin
