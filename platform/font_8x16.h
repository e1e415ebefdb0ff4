// The 8x16 font of console text (VGA cells).
#pragma once

#include "platform/font_tables.h"

namespace plotrin {

const BitmapFont& consoleFont8x16();

}  // namespace plotrin
