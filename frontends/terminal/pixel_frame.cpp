// One frame of the graphics screen for the terminal: the area it may cover, the picture's
// size there, and the protocol's encoder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frontends/terminal/pixel_braille.h"
#include "frontends/terminal/pixel_frame.h"
#include "frontends/terminal/pixel_kitty.h"
#include "frontends/terminal/pixel_picture.h"
#include "frontends/terminal/pixel_sixel.h"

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

namespace {

// Where and how large the picture is shown in `area`, and by which protocol.
struct Layout {
    PixelProtocol protocol = PixelProtocol::Braille;
    bool cellsKnown = false;
    int cellWidth = 0;
    int cellHeight = 0;
    PictureSize size;
};

Layout layoutFor(PixelProtocol protocol, const FrameArea& area)
{
    Layout l;
    l.protocol = protocol == PixelProtocol::Sixel && !sixelAvailable() ? PixelProtocol::Braille : protocol;
    if (l.protocol == PixelProtocol::Braille) {
        return l;
    }
    l.cellsKnown = area.cellWidth > 0 && area.cellHeight > 0;
    l.cellWidth = l.cellsKnown ? area.cellWidth : kAssumedCellWidth;
    l.cellHeight = l.cellsKnown ? area.cellHeight : kAssumedCellHeight;
    int boxHeight = static_cast<int>(
        std::min<int64_t>(int64_t{area.rows} * l.cellHeight, kMaxPictureHeight));
    const int boxWidth = static_cast<int>(
        std::min<int64_t>(int64_t{area.columns} * l.cellWidth, kMaxPictureWidth));
    if (l.protocol == PixelProtocol::Sixel) {
        // The last band must not reach into the row below the area, or the terminal scrolls.
        boxHeight -= boxHeight % kSixelBand;
    }
    l.size = fitMonitorPicture(boxWidth, boxHeight, 1, 1);
    return l;
}

FrameArea brailleArea(const FrameArea& area)
{
    FrameArea bounded = area;
    bounded.columns = std::min(area.columns, kMaxBrailleColumns);
    bounded.rows = std::min(area.rows, kMaxBrailleRows);
    return bounded;
}

std::string encodePicture(const Framebuffer& picture, const Layout& l)
{
    std::string out = kHome;
    if (l.protocol == PixelProtocol::Sixel) {
        out += encodeSixel(picture);
    } else if (l.cellsKnown) {
        out += encodeKittyImage(picture);
    } else {
        // Scaled by the terminal into the cells, whatever their real size.
        out += encodeKittyImage(picture, cellsFor(l.size.width, l.cellWidth), cellsFor(l.size.height, l.cellHeight));
    }
    out += kHome;
    return out;
}

bool unusable(const Framebuffer& fb, const FrameArea& area)
{
    return area.columns <= 0 || area.rows <= 0 || fb.width <= 0 || fb.height <= 0;
}

bool sameArea(const FrameArea& a, const FrameArea& b)
{
    return a.columns == b.columns && a.rows == b.rows && a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight;
}

bool samePalette(const Framebuffer& a, const Framebuffer& b)
{
    for (std::size_t i = 0; i < a.palette.size(); ++i) {
        if (a.palette[i].r != b.palette[i].r || a.palette[i].g != b.palette[i].g || a.palette[i].b != b.palette[i].b) {
            return false;
        }
    }
    return true;
}

}  // namespace

FramePlacement framePlacement(PixelProtocol protocol, const FrameArea& area)
{
    const Layout l = layoutFor(protocol, area);
    const bool cellsKnown = area.cellWidth > 0 && area.cellHeight > 0;
    FramePlacement place{0, 0, cellsKnown ? area.cellWidth : kAssumedCellWidth,
                         cellsKnown ? area.cellHeight : kAssumedCellHeight};
    if (l.protocol == PixelProtocol::Braille) {
        // Dots are half a cell wide and a quarter high, as encodeBraille places them.
        const FrameArea b = brailleArea(area);
        const PictureSize dots = fitMonitorPicture(b.columns * 2, b.rows * 4,
                                                   cellsKnown ? 2 * area.cellWidth : 1,
                                                   cellsKnown ? area.cellHeight : 1);
        place.width = dots.width * place.cellWidth / 2;
        place.height = dots.height * place.cellHeight / 4;
        return place;
    }
    place.width = l.size.width;
    place.height = l.size.height;
    return place;
}

std::string encodeFrame(const Framebuffer& fb, PixelProtocol protocol, const FrameArea& area)
{
    if (unusable(fb, area)) {
        return kHome;
    }
    const Layout l = layoutFor(protocol, area);
    if (l.protocol == PixelProtocol::Braille) {
        return encodeBraille(fb, brailleArea(area));
    }
    if (l.size.width == 0) {
        return kHome;
    }
    return encodePicture(resamplePicture(fb, l.size.width, l.size.height), l);
}

std::string PixelFrames::encode(const Framebuffer& fb, PixelProtocol protocol, const FrameArea& area)
{
    const Layout l = layoutFor(protocol, area);
    if (unusable(fb, area) || l.protocol == PixelProtocol::Braille || l.size.width == 0) {
        forget();
        return encodeFrame(fb, protocol, area);
    }
    Framebuffer picture = resamplePicture(fb, l.size.width, l.size.height);
    const bool known = protocol == protocol_ && sameArea(area, area_) && shown_.width == picture.width &&
                       shown_.height == picture.height && samePalette(shown_, picture);
    protocol_ = protocol;
    area_ = area;
    if (!known) {
        shown_ = std::move(picture);
        return encodePicture(shown_, l);
    }
    const auto rowBytes = static_cast<std::size_t>(picture.width);
    const auto rowDiffers = [&](int y) {
        const std::size_t at = static_cast<std::size_t>(y) * rowBytes;
        return std::memcmp(&picture.pixels[at], &shown_.pixels[at], rowBytes) != 0;
    };
    int first = 0;
    while (first < picture.height && !rowDiffers(first)) {
        ++first;
    }
    if (first == picture.height) {
        return {};
    }
    if (l.protocol != PixelProtocol::Sixel || !l.cellsKnown) {
        shown_ = std::move(picture);
        return encodePicture(shown_, l);
    }
    int last = picture.height - 1;
    while (!rowDiffers(last)) {
        --last;
    }
    // From the top of the cell row of the first change, whole bands down past the last one.
    const int top = first / l.cellHeight * l.cellHeight;
    const int bands = (last + 1 - top + kSixelBand - 1) / kSixelBand;
    const int bottom = std::min(picture.height, top + bands * kSixelBand);
    Framebuffer part;
    part.width = picture.width;
    part.height = bottom - top;
    part.palette = picture.palette;
    part.pixels.assign(picture.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(top) * rowBytes),
                       picture.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(bottom) * rowBytes));
    shown_ = std::move(picture);
    char moveTo[32];
    std::snprintf(moveTo, sizeof moveTo, "\x1b[%d;1H", top / l.cellHeight + 1);
    return moveTo + encodeSixel(part) + kHome;
}

}  // namespace plotrin
