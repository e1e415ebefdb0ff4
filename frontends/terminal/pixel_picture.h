// Fitting the PC picture into the terminal and resampling it so that thin lines survive.
#pragma once

#include "platform/framebuffer.h"

namespace plotrin {

// Every adapter's picture filled the PC monitor's 4:3 screen, square pixels or not.
inline constexpr int kMonitorAspectX = 4;
inline constexpr int kMonitorAspectY = 3;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The largest 4:3 picture of at most maxWidth x maxHeight units, where one unit is
// unitWidth x unitHeight in the terminal's pixels (or any other common measure).
PictureSize fitMonitorPicture(int maxWidth, int maxHeight, int unitWidth, int unitHeight);

// `fb` at width x height. A reduced pixel shows the most frequent non-background colour of the
// source pixels under it (the brighter on a tie), background only where all are background,
// so one-pixel lines survive; an enlarged pixel shows the source pixel under its centre.
Framebuffer resamplePicture(const Framebuffer& fb, int width, int height);

}  // namespace plotrin
