// One frame of the graphics screen for the terminal: the area it may cover, the picture's
// size there, and the protocol's encoder.
#include <algorithm>
#include <cstdint>

#include "frontends/terminal/pixel_encoders.h"

namespace plotrin {
namespace {

constexpr char kHome[] = "\x1b[H";
// A terminal that does not report its pixels is taken to have the PC's own 8 x 16 cells.
constexpr int kAssumedCellWidth = 8;
constexpr int kAssumedCellHeight = 16;
// A sixel image grows in bands of six rows; a partly used last band still counts.
constexpr int kSixelBand = 6;
// A terminal that reports an absurd size gets a picture of at most this size: more than a
// monitor shows, and small enough to encode at once. Braille, with 2 x 4 dots a cell, gets
// at most twice the PC screen's dots.
constexpr int kMaxPictureWidth = 3840;
constexpr int kMaxPictureHeight = 2880;
constexpr int kMaxBrailleColumns = 640;
constexpr int kMaxBrailleRows = 240;

int cellsFor(int pixels, int cellPixels) { return (pixels + cellPixels - 1) / cellPixels; }

// Sixel without its encoder is shown as braille.
PixelProtocol shownProtocol(PixelProtocol protocol)
{
    return protocol == PixelProtocol::Sixel && !sixelAvailable() ? PixelProtocol::Braille : protocol;
}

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

FramePlacement framePlacement(PixelProtocol protocol, const FrameArea& area)
{
    const bool cellsKnown = area.cellWidth > 0 && area.cellHeight > 0;
    FramePlacement place{0, 0, cellsKnown ? area.cellWidth : kAssumedCellWidth,
                         cellsKnown ? area.cellHeight : kAssumedCellHeight};
    protocol = shownProtocol(protocol);
    if (protocol == PixelProtocol::Braille) {
        // Dots are half a cell wide and a quarter high, as encodeBraille places them.
        const PictureSize dots = fitMonitorPicture(std::min(area.columns, kMaxBrailleColumns) * 2,
                                                   std::min(area.rows, kMaxBrailleRows) * 4,
                                                   cellsKnown ? 2 * area.cellWidth : 1,
                                                   cellsKnown ? area.cellHeight : 1);
        place.width = dots.width * place.cellWidth / 2;
        place.height = dots.height * place.cellHeight / 4;
        return place;
    }
    int boxHeight = static_cast<int>(
        std::min<int64_t>(int64_t{area.rows} * place.cellHeight, kMaxPictureHeight));
    const int boxWidth = static_cast<int>(
        std::min<int64_t>(int64_t{area.columns} * place.cellWidth, kMaxPictureWidth));
    if (protocol == PixelProtocol::Sixel) {
        // The last band must not reach into the row below the area, or the terminal scrolls.
        boxHeight -= boxHeight % kSixelBand;
    }
    const PictureSize size = fitMonitorPicture(boxWidth, boxHeight, 1, 1);
    place.width = size.width;
    place.height = size.height;
    return place;
}

std::string encodeFrame(const Framebuffer& fb, PixelProtocol protocol, const FrameArea& area)
{
    if (area.columns <= 0 || area.rows <= 0 || fb.width <= 0 || fb.height <= 0) {
        return kHome;
    }
    protocol = shownProtocol(protocol);
    if (protocol == PixelProtocol::Braille) {
        FrameArea bounded = area;
        bounded.columns = std::min(area.columns, kMaxBrailleColumns);
        bounded.rows = std::min(area.rows, kMaxBrailleRows);
        return encodeBraille(fb, bounded);
    }
    const bool cellsKnown = area.cellWidth > 0 && area.cellHeight > 0;
    const FramePlacement place = framePlacement(protocol, area);
    const int cellWidth = place.cellWidth;
    const int cellHeight = place.cellHeight;
    const PictureSize size{place.width, place.height};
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
