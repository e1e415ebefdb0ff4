// Where a terminal's mouse report lies on the graphics screen.
#pragma once

#include "frontends/terminal/pixel_frame.h"
#include "platform/pointer.h"

namespace plotrin {

// The report's position, a cell counted from 1 (its middle is taken) or a pixel of the
// terminal when `pixels`, mapped through the picture's placement to the pixels of a graphics
// screen of screenWidth x screenHeight. Positions beside the picture map beyond its edges.
PointerEvent pointerOnScreen(PointerEvent report, bool pixels, const FramePlacement& place,
                             int screenWidth, int screenHeight);

}  // namespace plotrin
