// The graphics screen as Unicode braille: each cell holds 2 x 4 dots, a dot is lit when any
// pixel under it is, and each cell takes the ANSI colour closest to its dots' colour.
#include <array>
#include <cstdint>
#include <cstdio>

#include "frontends/terminal/pixel_braille.h"
#include "frontends/terminal/pixel_picture.h"

namespace plotrin {
namespace {

constexpr int kDotColumns = 2;
constexpr int kDotRows = 4;
constexpr int kColours = 16;
constexpr char32_t kBrailleBlank = 0x2800;

// The bit of each dot in a braille character, by (row, column) within the cell.
constexpr std::array<std::array<uint8_t, kDotColumns>, kDotRows> kDotBits = {{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};

// The terminal's 16 ANSI colours in their usual RGB, by SGR number order (30..37, 90..97).
constexpr std::array<Rgb, kColours> kAnsiColours = {{
    {0, 0, 0},       {170, 0, 0},     {0, 170, 0},     {170, 85, 0},
    {0, 0, 170},     {170, 0, 170},   {0, 170, 170},   {170, 170, 170},
    {85, 85, 85},    {255, 85, 85},   {85, 255, 85},   {255, 255, 85},
    {85, 85, 255},   {255, 85, 255},  {85, 255, 255},  {255, 255, 255},
}};
constexpr int kSgrForeground = 30;
constexpr int kSgrBrightForeground = 90;
constexpr int kAnsiBright = 8;

// The SGR foreground number whose ANSI colour is closest to `c`.
int sgrForeground(Rgb c)
{
    int best = 0;
    int bestDistance = 0;
    for (int i = 0; i < kColours; ++i) {
        const Rgb a = kAnsiColours[static_cast<std::size_t>(i)];
        const int dr = a.r - c.r, dg = a.g - c.g, db = a.b - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best < kAnsiBright ? kSgrForeground + best : kSgrBrightForeground + best - kAnsiBright;
}

void appendUtf8(std::string& out, char32_t c)
{
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string encodeBraille(const Framebuffer& fb, const FrameArea& area)
{
    std::string out;
    // Dots are half a cell wide and a quarter high; cells of unknown size are taken as 1:2.
    const bool cellsKnown = area.cellWidth > 0 && area.cellHeight > 0;
    const int dotWidth = cellsKnown ? 2 * area.cellWidth : 1;
    const int dotHeight = cellsKnown ? area.cellHeight : 1;
    const PictureSize size =
        fitMonitorPicture(area.columns * kDotColumns, area.rows * kDotRows, dotWidth, dotHeight);
    const Framebuffer dots = resamplePicture(fb, size.width, size.height);
    const int cellColumns = (size.width + kDotColumns - 1) / kDotColumns;
    const int cellRows = (size.height + kDotRows - 1) / kDotRows;

    std::array<int, kColours> sgr{};
    for (int i = 0; i < kColours; ++i) {
        sgr[static_cast<std::size_t>(i)] = sgrForeground(fb.palette[static_cast<std::size_t>(i)]);
    }
    out.reserve(static_cast<std::size_t>(cellColumns * cellRows) * 4 + 64);
    out += "\x1b[0;40m";  // the PC's black screen, whatever the terminal's background
    int shownSgr = 0;
    char buffer[32];
    for (int row = 0; row < cellRows; ++row) {
        std::snprintf(buffer, sizeof buffer, "\x1b[%d;1H", row + 1);
        out += buffer;
        for (int column = 0; column < cellColumns; ++column) {
            uint8_t bits = 0;
            std::array<int, kColours> counts{};
            for (int dy = 0; dy < kDotRows; ++dy) {
                const int y = row * kDotRows + dy;
                for (int dx = 0; dx < kDotColumns && y < dots.height; ++dx) {
                    const int x = column * kDotColumns + dx;
                    const uint8_t colour = x < dots.width ? dots.at(x, y) : 0;
                    if (colour != 0) {
                        bits |= kDotBits[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)];
                        ++counts[colour & (kColours - 1)];
                    }
                }
            }
            if (bits == 0) {
                out += ' ';
                continue;
            }
            int colour = 1;
            for (int c = 2; c < kColours; ++c) {
                if (counts[static_cast<std::size_t>(c)] >= counts[static_cast<std::size_t>(colour)]) {
                    colour = c;
                }
            }
            const int wanted = sgr[static_cast<std::size_t>(colour)];
            if (wanted != shownSgr) {
                std::snprintf(buffer, sizeof buffer, "\x1b[%dm", wanted);
                out += buffer;
                shownSgr = wanted;
            }
            appendUtf8(out, kBrailleBlank + bits);
        }
    }
    out += "\x1b[0m\x1b[H";
    return out;
}

}  // namespace plotrin
