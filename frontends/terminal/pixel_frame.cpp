// One frame of the graphics screen for the terminal: the area it may cover, the picture's
// size there, and the protocol's encoder.
#include "frontends/terminal/pixel_encoders.h"

namespace plotrin {
namespace {

constexpr char kHome[] = "\x1b[H";
// A terminal that does not report its pixels is taken to have the PC's own 8 x 16 cells.
constexpr int kAssumedCellWidth = 8;
constexpr int kAssumedCellHeight = 16;
// A sixel image grows in bands of six rows; a partly used last band still counts.
constexpr int kSixelBand = 6;

int cellsFor(int pixels, int cellPixels) { return (pixels + cellPixels - 1) / cellPixels; }

}  // namespace

FrameArea frameArea(const TerminalSize& size, int rows)
{
    FrameArea area{size.columns, rows, 0, 0};
    if (size.columns > 0 && size.rows > 0 && size.pixelWidth > 0 && size.pixelHeight > 0) {
        area.cellWidth = size.pixelWidth / size.columns;
        area.cellHeight = size.pixelHeight / size.rows;
    }
    return area;
}

std::string encodeFrame(const Framebuffer& fb, PixelProtocol protocol, const FrameArea& area)
{
    if (area.columns <= 0 || area.rows <= 0 || fb.width <= 0 || fb.height <= 0) {
        return kHome;
    }
    if (protocol == PixelProtocol::Sixel && !sixelAvailable()) {
        protocol = PixelProtocol::Braille;
    }
    if (protocol == PixelProtocol::Braille) {
        return encodeBraille(fb, area);
    }
    const bool cellsKnown = area.cellWidth > 0 && area.cellHeight > 0;
    const int cellWidth = cellsKnown ? area.cellWidth : kAssumedCellWidth;
    const int cellHeight = cellsKnown ? area.cellHeight : kAssumedCellHeight;
    int boxHeight = area.rows * cellHeight;
    if (protocol == PixelProtocol::Sixel) {
        // The last band must not reach into the row below the area, or the terminal scrolls.
        boxHeight -= boxHeight % kSixelBand;
    }
    const PictureSize size = fitMonitorPicture(area.columns * cellWidth, boxHeight, 1, 1);
    if (size.width == 0) {
        return kHome;
    }
    const Framebuffer picture = resamplePicture(fb, size.width, size.height);
    std::string out = kHome;
    if (protocol == PixelProtocol::Sixel) {
        out += encodeSixel(picture);
    } else if (cellsKnown) {
        out += encodeKittyImage(picture);
    } else {
        // Scaled by the terminal into the cells, whatever their real size.
        out += encodeKittyImage(picture, cellsFor(size.width, cellWidth), cellsFor(size.height, cellHeight));
    }
    out += kHome;
    return out;
}

}  // namespace plotrin
