// The graphics screen in a terminal as frames of the chosen pixel protocol.
#pragma once

#include <string>

#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/terminal_size.h"
#include "platform/framebuffer.h"

namespace plotrin {

// The part of the terminal a frame may cover: `columns` x `rows` cells from the top left, and
// the size of one cell in pixels, 0 when the terminal does not report it.
struct FrameArea {
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

// The top `rows` rows of a terminal of `size`, with its cell size when it reports pixels.
FrameArea frameArea(const TerminalSize& size, int rows);

// Where encodeFrame puts the picture: its size in the terminal's pixels from the top left
// corner, and the cell size it reckons with (the reported one, or the PC's 8 x 16).
struct FramePlacement {
    int width = 0;
    int height = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};
FramePlacement framePlacement(PixelProtocol protocol, const FrameArea& area);

// Escape output that shows the framebuffer in `area` as the PC's monitor did: a 4:3 picture,
// as large as fits, at the top left. The cursor is left at the top left cell.
std::string encodeFrame(const Framebuffer& fb, PixelProtocol protocol, const FrameArea& area);

// The frames for one terminal, which keeps what it was sent: the first frame, and any after a
// change of protocol or area, as encodeFrame sends it; later ones only where the picture
// changed. A sixel terminal gets the changed rows again, from the cell row where they begin
// (when it reports its cell size); an unchanged picture costs nothing.
class PixelFrames {
public:
    std::string encode(const Framebuffer& fb, PixelProtocol protocol, const FrameArea& area);
    // The terminal no longer shows the last frame.
    void forget() { shown_ = Framebuffer{}; }

private:
    Framebuffer shown_;  // the picture as the terminal shows it
    PixelProtocol protocol_ = PixelProtocol::Braille;
    FrameArea area_{};
};

}  // namespace plotrin
