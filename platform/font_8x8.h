// The 8x8 font of graphics text (outtext).
#pragma once

#include "platform/font_tables.h"

namespace plotrin {

const BitmapFont& graphicsFont8x8();

}  // namespace plotrin
