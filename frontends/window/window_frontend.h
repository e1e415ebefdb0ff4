// The window frontend: one SDL2 window that is the PC screen.
#pragma once

#include <memory>

#include "platform/frontend.h"

namespace plotrin {

// A window frontend, or nothing when no window can be opened (no display).
std::unique_ptr<Frontend> makeWindowFrontend();

}  // namespace plotrin
