// The emulated graphics adapter: a framebuffer of palette indices and the BGI drawing rules
// (current position, copy/XOR write mode, line patterns, 8x8 bitmap text, justification).
#include "platform/graphics_device.h"

#include <algorithm>
#include <cstdlib>

#include "platform/font_8x14.h"
#include "platform/font_8x16.h"
#include "platform/font_8x8.h"

namespace plotrin {

namespace {

struct AdapterGeometry {
    int adapter;
    int driver;
    int mode;  // the one mode the emulated card offers (the one detection picks)
    int width, height;
    int maxColor;
    int xasp, yasp;
    int cellHeight;  // console text cell in graphics mode
};

constexpr int kVgaHi = 2;
constexpr int kEgaHi = 1;
constexpr int kHercMonoHi = 0;

constexpr AdapterGeometry kAdapters[] = {
    {bgi::kVga, bgi::kVga, kVgaHi, 640, 480, 15, 10000, 10000, 16},
    {bgi::kEga, bgi::kEga, kEgaHi, 640, 350, 15, 7750, 10000, 14},
    {bgi::kHercMono, bgi::kHercMono, kHercMonoHi, 720, 348, 1, 7500, 10000, 14},
};

// The 16 standard colours and the EGA palette register values that select them.
constexpr Rgb kStandardColours[16] = {
    {0, 0, 0},       {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},   {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
};
constexpr uint8_t kEgaPaletteRegisters[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
constexpr Rgb kMonoBlack{0, 0, 0};
constexpr Rgb kMonoWhite{255, 255, 255};

// Bit i of a line pattern, counted from the most significant bit, decides pixel i of a line.
constexpr unsigned kPatternLength = 16;
constexpr unsigned kPatternTopBit = 0x8000;
constexpr unsigned kSolidPattern = 0xFFFF;
constexpr unsigned kDottedPattern = 0xCCCC;
constexpr unsigned kCenterPattern = 0xFC78;
constexpr unsigned kDashedPattern = 0xF8F8;

constexpr int kGlyphSize = 8;    // graphics text cell, pixels at character size 1
constexpr int kMaxCharSize = 10;
constexpr int kLastFont = 10;    // the stroked fonts 1..10 exist only as files on a real system
// BGI coordinates are 16-bit: larger radii are nonsense and would overflow the arithmetic.
constexpr int kMaxRadius = 32767;

const AdapterGeometry* geometryOf(int adapter) {
    for (const AdapterGeometry& g : kAdapters) {
        if (g.adapter == adapter) return &g;
    }
    return nullptr;
}

}  // namespace

GraphicsDevice::GraphicsDevice(int adapter) : adapter_(adapter) {
    if (const AdapterGeometry* g = geometryOf(adapter)) {
        driver_ = g->driver;
        mode_ = g->mode;
        maxColor_ = g->maxColor;
        xasp_ = g->xasp;
        yasp_ = g->yasp;
        cellHeight_ = g->cellHeight;
        fb_.width = g->width;
        fb_.height = g->height;
        fb_.pixels.assign(static_cast<size_t>(g->width) * static_cast<size_t>(g->height), 0);
    }
    if (maxColor_ == 1) {
        fb_.palette.fill(kMonoWhite);
        fb_.palette[0] = kMonoBlack;
    } else {
        std::copy(std::begin(kStandardColours), std::end(kStandardColours), fb_.palette.begin());
    }
    color_ = maxColor_;
}

// --- Driver and mode ----------------------------------------------------------------------

// Every driver is linked into the emulation, so registering is only checked for a valid code.
int GraphicsDevice::registerbgidriver(int driver) {
    constexpr int kFirstDriver = bgi::kCga, kLastDriver = 10;
    if (driver < kFirstDriver || driver > kLastDriver) {
        error_ = bgi::kGrInvalidDriver;
        return bgi::kGrInvalidDriver;
    }
    return driver;
}

void GraphicsDevice::initgraph(int* graphdriver, int* graphmode, const char* /*pathtodriver*/) {
    const auto fail = [&](int code) {
        error_ = code;
        *graphdriver = code;  // as BGI does: the driver variable carries the error
    };
    if (driver_ == 0 || (*graphdriver != bgi::kDetect && *graphdriver != driver_)) {
        fail(bgi::kGrNotDetected);
        return;
    }
    if (*graphdriver == bgi::kDetect) {
        *graphdriver = driver_;
        *graphmode = mode_;
    } else if (*graphmode != mode_) {
        fail(bgi::kGrInvalidMode);
        return;
    }
    initialised_ = true;
    error_ = bgi::kGrOk;
    resetState();
}

int GraphicsDevice::graphresult() {
    const int result = error_;
    error_ = bgi::kGrOk;
    return result;
}

const char* GraphicsDevice::grapherrormsg(int errorcode) const {
    switch (errorcode) {
        case bgi::kGrOk: return "No error";
        case bgi::kGrNoInitGraph: return "Graphics not initialized (use initgraph)";
        case bgi::kGrNotDetected: return "Graphics hardware not detected";
        case bgi::kGrInvalidDriver: return "Invalid device driver";
        case bgi::kGrFontNotFound: return "Font file not found";
        case bgi::kGrInvalidMode: return "Invalid graphics mode for selected driver";
        case bgi::kGrError: return "Graphics error";
        case bgi::kGrInvalidFontNum: return "Invalid font number";
        default: return "Unknown graphics error";
    }
}

void GraphicsDevice::closegraph() {
    initialised_ = false;
    shown_ = false;
}

void GraphicsDevice::setgraphmode(int mode) {
    if (!initialised_) {
        error_ = bgi::kGrNoInitGraph;
        return;
    }
    if (mode != mode_) {
        error_ = bgi::kGrInvalidMode;
        return;
    }
    resetState();
}

void GraphicsDevice::restorecrtmode() { shown_ = false; }

// The defaults of a freshly set graphics mode, on a cleared screen.
void GraphicsDevice::resetState() {
    shown_ = true;
    writeMode_ = bgi::kCopyPut;
    color_ = maxColor_;
    pattern_ = kSolidPattern;
    textDirection_ = bgi::kHorizDir;
    charSize_ = 1;
    justifyH_ = bgi::kLeftText;
    justifyV_ = bgi::kTopText;
    cleardevice();
}

// --- Screen properties --------------------------------------------------------------------

void GraphicsDevice::cleardevice() {
    if (std::any_of(fb_.pixels.begin(), fb_.pixels.end(), [](uint8_t p) { return p != 0; })) {
        std::fill(fb_.pixels.begin(), fb_.pixels.end(), uint8_t{0});
        ++generation_;
    }
    x_ = 0;
    y_ = 0;
}

int GraphicsDevice::getmaxx() const { return fb_.width - 1; }
int GraphicsDevice::getmaxy() const { return fb_.height - 1; }
int GraphicsDevice::getmaxcolor() const { return maxColor_; }

void GraphicsDevice::getpalette(std::array<uint8_t, 17>& palette) const {
    palette.fill(0);
    const int size = maxColor_ + 1;
    palette[0] = static_cast<uint8_t>(size);
    for (int i = 0; i < size; ++i) {
        palette[static_cast<size_t>(i) + 1] = maxColor_ == 1 ? static_cast<uint8_t>(i) : kEgaPaletteRegisters[i];
    }
}

void GraphicsDevice::getaspectratio(int* xasp, int* yasp) const {
    *xasp = xasp_;
    *yasp = yasp_;
}

int GraphicsDevice::textCellHeight() const { return cellHeight_; }

// --- State --------------------------------------------------------------------------------

void GraphicsDevice::setwritemode(int mode) {
    if (mode == bgi::kCopyPut || mode == bgi::kXorPut) writeMode_ = mode;
}

void GraphicsDevice::moveto(int x, int y) {
    x_ = x;
    y_ = y;
}

int GraphicsDevice::getx() const { return x_; }
int GraphicsDevice::gety() const { return y_; }

void GraphicsDevice::settextstyle(int font, int direction, int charsize) {
    if (font != bgi::kDefaultFont) {
        error_ = font > 0 && font <= kLastFont ? bgi::kGrFontNotFound : bgi::kGrInvalidFontNum;
        return;
    }
    if (direction != bgi::kHorizDir && direction != bgi::kVertDir) {
        error_ = bgi::kGrError;
        return;
    }
    textDirection_ = direction;
    charSize_ = std::clamp(charsize, 1, kMaxCharSize);
}

void GraphicsDevice::settextjustify(int horiz, int vert) {
    if (horiz < bgi::kLeftText || horiz > bgi::kRightText || vert < bgi::kBottomText || vert > bgi::kTopText) {
        error_ = bgi::kGrError;
        return;
    }
    justifyH_ = horiz;
    justifyV_ = vert;
}

// Thick lines are not emulated (nothing draws them): asking for them is an error.
void GraphicsDevice::setlinestyle(int linestyle, unsigned upattern, int thickness) {
    constexpr unsigned kPatterns[] = {kSolidPattern, kDottedPattern, kCenterPattern, kDashedPattern};
    if (thickness != bgi::kNormWidth || linestyle < bgi::kSolidLine || linestyle > bgi::kUserBitLine) {
        error_ = bgi::kGrError;
        return;
    }
    pattern_ = linestyle == bgi::kUserBitLine ? (upattern & kSolidPattern) : kPatterns[linestyle];
}

// Colours beyond the card's range wrap as the colour planes do.
void GraphicsDevice::setcolor(int color) { color_ = color & maxColor_; }
int GraphicsDevice::getcolor() const { return color_; }

unsigned GraphicsDevice::getpixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= fb_.width || y >= fb_.height) return 0;
    return fb_.at(x, y);
}

// --- Drawing ------------------------------------------------------------------------------

inline void GraphicsDevice::plot(int x, int y) {
    if (x < 0 || y < 0 || x >= fb_.width || y >= fb_.height) return;
    uint8_t& pixel = fb_.pixels[static_cast<size_t>(y) * static_cast<size_t>(fb_.width) + static_cast<size_t>(x)];
    const auto colour = static_cast<uint8_t>(color_);
    const uint8_t next = writeMode_ == bgi::kXorPut ? static_cast<uint8_t>(pixel ^ colour) : colour;
    if (next != pixel) {
        pixel = next;
        ++generation_;
    }
}

void GraphicsDevice::lineto(int x, int y) {
    line(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

// Bresenham from (x0, y0) to (x1, y1), both ends included, each pixel visited once (so XOR
// drawing twice restores the screen). Pixel i along the major axis lies at minor offset
// round(i * minor / major), halves rounded away from the start; the line pattern is counted
// from the start pixel. Only the stretch over the screen is walked, with the same pixels and
// pattern phase as the whole line, so far-off endpoints cost nothing.
void GraphicsDevice::line(int x0, int y0, int x1, int y1) {
    __extension__ using Wide = __int128;
    const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);  // steps along the major axis
    const int64_t m = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorStart = xMajor ? x0 : y0;
    const int64_t minorStart = xMajor ? y0 : x0;
    const int64_t majorLimit = (xMajor ? fb_.width : fb_.height) - 1;

    // Steps whose major coordinate lies on the screen.
    int64_t first = 0, last = n;
    const auto stepOf = [&](int64_t coordinate) { return (coordinate - majorStart) * majorStep; };
    if (majorStep > 0) {
        first = std::max(first, stepOf(0));
        last = std::min(last, stepOf(majorLimit));
    } else {
        first = std::max(first, stepOf(majorLimit));
        last = std::min(last, stepOf(0));
    }
    if (first > last) return;

    // Minor offset q = (2 i m + n) div 2n, kept with its remainder e; 128 bits only where
    // the line starts off the screen.
    int64_t q = 0, e = n;
    if (first > 0) {
        const Wide twoN = Wide{2} * n;
        const Wide t = Wide{2} * first * m + n;
        q = static_cast<int64_t>(t / twoN);
        e = static_cast<int64_t>(t % twoN);
    }
    const int64_t twoM = 2 * m;
    const int64_t twoNarrow = 2 * n;
    const bool solid = pattern_ == kSolidPattern;
    for (int64_t i = first; i <= last; ++i) {
        if (solid || (pattern_ & (kPatternTopBit >> (static_cast<unsigned>(i) % kPatternLength))) != 0) {
            const int64_t major = majorStart + i * majorStep;
            const int64_t minor = minorStart + q * minorStep;
            if (minor >= 0 && minor <= (xMajor ? fb_.height : fb_.width) - 1) {
                if (xMajor) {
                    plot(static_cast<int>(major), static_cast<int>(minor));
                } else {
                    plot(static_cast<int>(minor), static_cast<int>(major));
                }
            }
        }
        e += twoM;
        if (e >= twoNarrow) {
            e -= twoNarrow;
            ++q;
        }
    }
}

// The circle follows the write mode (so a symbol drawn twice in XOR vanishes) but not the
// line pattern. Its vertical radius is corrected by the aspect ratio. Each pixel of the
// outline is set exactly once: one quadrant is walked as an 8-connected path from the top to
// the right end, always to the neighbour nearest the ellipse, and mirrored without repeating
// the points on the axes. The current position stays where it was.
void GraphicsDevice::circle(int x, int y, int radius) {
    if (radius < 0 || radius > kMaxRadius || yasp_ == 0) return;
    const int64_t rx = radius;
    const int64_t ry = (int64_t{radius} * xasp_ + yasp_ / 2) / yasp_;
    const int64_t a2 = rx * rx, b2 = ry * ry;
    const auto error = [&](int64_t px, int64_t py) { return std::llabs(b2 * px * px + a2 * py * py - a2 * b2); };
    const auto mirror = [&](int64_t px, int64_t py) {
        const int dx = static_cast<int>(px), dy = static_cast<int>(py);
        plot(x + dx, y - dy);
        if (dx != 0) plot(x - dx, y - dy);
        if (dy != 0) plot(x + dx, y + dy);
        if (dx != 0 && dy != 0) plot(x - dx, y + dy);
    };
    int64_t px = 0, py = ry;
    mirror(px, py);
    while (px < rx || py > 0) {
        // Candidates: right, diagonal, down; never past the quadrant's end points.
        int64_t bestX = px, bestY = py - 1;
        int64_t best = py > 0 ? error(px, py - 1) : -1;
        if (px < rx) {
            const int64_t right = error(px + 1, py);
            if (best < 0 || right < best) {
                best = right;
                bestX = px + 1;
                bestY = py;
            }
            if (py > 0) {
                const int64_t diagonal = error(px + 1, py - 1);
                if (diagonal <= best) {
                    best = diagonal;
                    bestX = px + 1;
                    bestY = py - 1;
                }
            }
        }
        px = bestX;
        py = bestY;
        mirror(px, py);
    }
}

// --- Text ---------------------------------------------------------------------------------

// Draws glyph c with its top-left corner at text offset (u, v) from the current position:
// u along the reading direction, v across it (downward for horizontal text). Vertical text is
// the horizontal text turned a quarter counter-clockwise about the current position.
void GraphicsDevice::drawGlyph(unsigned char c, int u, int v, int direction) {
    const BitmapFont& font = graphicsFont8x8();
    const uint8_t* rows = font.glyph(c);
    for (int gy = 0; gy < font.height; ++gy) {
        const unsigned bits = rows[gy];
        if (bits == 0) continue;
        for (int gx = 0; gx < BitmapFont::kWidth; ++gx) {
            if ((bits & (0x80u >> gx)) == 0) continue;
            for (int a = 0; a < charSize_; ++a) {
                for (int b = 0; b < charSize_; ++b) {
                    const int pu = u + gx * charSize_ + a;
                    const int pv = v + gy * charSize_ + b;
                    if (direction == bgi::kHorizDir) {
                        plot(x_ + pu, y_ + pv);
                    } else {
                        plot(x_ + pv, y_ - pu);
                    }
                }
            }
        }
    }
}

// Justification places the text's box against the current position: left / top start at
// it, right / bottom end just before it, centre puts the middle (rounded down) on it. For
// vertical text "left" is the bottom end (the text reads upward from the current position)
// and "top" is its left side. Only horizontal left-justified text moves the position on.
void GraphicsDevice::outtext(std::string_view cp437) {
    const int cell = kGlyphSize * charSize_;
    const int width = cell * static_cast<int>(cp437.size());
    const int u0 = justifyH_ == bgi::kLeftText ? 0 : justifyH_ == bgi::kCenterText ? -width / 2 : -width;
    const int v0 = justifyV_ == bgi::kTopText ? 0 : justifyV_ == bgi::kCenterText ? -cell / 2 : -cell;
    for (size_t i = 0; i < cp437.size(); ++i) {
        drawGlyph(static_cast<unsigned char>(cp437[i]), u0 + static_cast<int>(i) * cell, v0, textDirection_);
    }
    if (textDirection_ == bgi::kHorizDir && justifyH_ == bgi::kLeftText) x_ += width;
}

// Console text in graphics mode is drawn by the video BIOS: the cell is replaced whole.
void GraphicsDevice::drawTextCell(int column, int row, unsigned char c) {
    if (cellHeight_ == 0) return;
    const BitmapFont& font = cellHeight_ == consoleFont8x16().height ? consoleFont8x16() : consoleFont8x14();
    const int left = (column - 1) * BitmapFont::kWidth;
    const int top = (row - 1) * cellHeight_;
    const uint8_t* rows = font.glyph(c);
    for (int gy = 0; gy < font.height; ++gy) {
        const int py = top + gy;
        if (py < 0 || py >= fb_.height) continue;
        for (int gx = 0; gx < BitmapFont::kWidth; ++gx) {
            const int px = left + gx;
            if (px < 0 || px >= fb_.width) continue;
            uint8_t& pixel = fb_.pixels[static_cast<size_t>(py) * static_cast<size_t>(fb_.width) + static_cast<size_t>(px)];
            const auto next = static_cast<uint8_t>((rows[gy] & (0x80u >> gx)) != 0 ? maxColor_ : 0);
            if (next != pixel) {
                pixel = next;
                ++generation_;
            }
        }
    }
}

}  // namespace plotrin
