// The 8x14 font of console text (EGA and Hercules cells).
#pragma once

#include "platform/font_tables.h"

namespace plotrin {

const BitmapFont& consoleFont8x14();

}  // namespace plotrin
