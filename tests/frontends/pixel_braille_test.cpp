// The braille rendering: rows placed explicitly, a dot lit where any pixel under it is, and
// the cell's colour from the PC palette.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/pixel_frame.h"
#include "pixel_fixture.h"

namespace plotrin {
namespace {

using testing::blankScreen;
using testing::fillRect;
using testing::setPixel;

// What a terminal shows after the braille output: per cell the braille bits (-1 for a blank)
// and the SGR foreground in force.
struct BrailleScreen {
    std::map<std::pair<int, int>, int> bits;  // (row, column) from 1
    std::map<std::pair<int, int>, int> sgr;
    std::vector<int> rowsPositioned;
    int cursorRow = 0, cursorColumn = 0;

    // Dots lit in the whole screen.
    int dots() const
    {
        int n = 0;
        for (const auto& [cell, b] : bits) {
            n += __builtin_popcount(static_cast<unsigned>(b));
        }
        return n;
    }
};

BrailleScreen readBraille(const std::string& out)
{
    BrailleScreen s;
    int row = 1, column = 1, sgr = 0;
    for (std::size_t at = 0; at < out.size();) {
        const auto c = static_cast<unsigned char>(out[at]);
        if (c == 0x1b) {
            const std::size_t end = out.find_first_of("Hm", at);
            const std::string params = out.substr(at + 2, end - at - 2);
            if (out[end] == 'H') {
                row = params.empty() ? 1 : std::stoi(params);
                column = params.empty() ? 1 : std::stoi(params.substr(params.find(';') + 1));
                if (!params.empty()) {
                    s.rowsPositioned.push_back(row);
                }
            } else {
                sgr = std::stoi(params.substr(params.rfind(';') == std::string::npos ? 0 : params.rfind(';') + 1));
            }
            at = end + 1;
        } else if (c == ' ') {
            ++column, ++at;
        } else {
            EXPECT_EQ(c, 0xE2);  // U+2800..U+28FF
            const int code = ((c & 0x0F) << 12) | ((out[at + 1] & 0x3F) << 6) | (out[at + 2] & 0x3F);
            s.bits[{row, column}] = code - 0x2800;
            s.sgr[{row, column}] = sgr;
            ++column, at += 3;
        }
    }
    s.cursorRow = row, s.cursorColumn = column;
    return s;
}

// 80 x 24 cells of unknown size: 160 x 96 dots, of which the 4:3 picture takes 128 x 96,
// so each dot stands for 5 x 5 pixels.
constexpr FrameArea kArea{80, 24, 0, 0};

TEST(PixelBraille, EveryRowIsPositionedAndTheCursorGoesHome)
{
    Framebuffer fb = blankScreen();
    fillRect(fb, 0, 0, 639, 479, 7);
    const std::string out = encodeFrame(fb, PixelProtocol::Braille, kArea);
    const BrailleScreen s = readBraille(out);
    std::vector<int> expected;
    for (int r = 1; r <= 24; ++r) {
        expected.push_back(r);
    }
    EXPECT_EQ(s.rowsPositioned, expected);
    EXPECT_EQ(s.dots(), 128 * 96);  // all lit, nothing beyond the picture
    EXPECT_EQ(s.bits.size(), 64u * 24u);
    EXPECT_EQ(s.cursorRow, 1);
    EXPECT_EQ(s.cursorColumn, 1);
    EXPECT_EQ(out.find('\n'), std::string::npos);  // no line feed that could scroll
}

TEST(PixelBraille, ASinglePixelLightsItsDot)
{
    struct Case {
        int x, y;
        int row, column, bits;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0x01},
        {322, 241, 13, 33, 0x01},   // dot (64, 48)
        {327, 241, 13, 33, 0x08},   // dot (65, 48): right column of the cell
        {639, 479, 24, 64, 0x80},   // the last dot
        {4, 19, 1, 1, 0x40},        // dot (0, 3)
    };
    for (const Case& c : cases) {
        Framebuffer fb = blankScreen();
        setPixel(fb, c.x, c.y, 15);
        const BrailleScreen s = readBraille(encodeFrame(fb, PixelProtocol::Braille, kArea));
        EXPECT_EQ(s.dots(), 1) << c.x << "," << c.y;
        const auto it = s.bits.find({c.row, c.column});
        ASSERT_NE(it, s.bits.end()) << c.x << "," << c.y;
        EXPECT_EQ(it->second, c.bits) << c.x << "," << c.y;
    }
}

TEST(PixelBraille, OnePixelLinesSurvive)
{
    Framebuffer fb = blankScreen();
    fillRect(fb, 0, 123, 639, 123, 15);   // dot row 24: the first row of cell row 7
    fillRect(fb, 401, 0, 401, 479, 15);   // dot column 80: the left column of cell column 41
    const BrailleScreen s = readBraille(encodeFrame(fb, PixelProtocol::Braille, kArea));
    EXPECT_EQ(s.dots(), 128 + 96 - 1);
    for (int column = 1; column <= 64; ++column) {
        EXPECT_NE(s.bits.at({7, column}) & 0x09, 0) << column;
    }
    for (int row = 1; row <= 24; ++row) {
        if (row != 7) {
            EXPECT_EQ(s.bits.at({row, 41}) & 0xB8, 0) << row;  // right column unlit
        }
        EXPECT_EQ(s.bits.at({row, 41}) & 0x47, 0x47) << row;  // left column all lit
    }
}

TEST(PixelBraille, CellsTakeTheirColoursFromThePalette)
{
    // PC colour index to the SGR foreground of the same ANSI colour.
    const int expected[16] = {0, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    Framebuffer fb = blankScreen();
    for (int c = 1; c < 16; ++c) {
        fillRect(fb, c * 40, 0, c * 40 + 39, 479, c);
    }
    const BrailleScreen s = readBraille(encodeFrame(fb, PixelProtocol::Braille, kArea));
    for (int c = 1; c < 16; ++c) {
        const int column = c * 4 + 3;  // a cell well inside the stripe of colour c
        EXPECT_EQ(s.sgr.at({10, column}), expected[c]) << "colour " << c;
    }
    // Hercules: every lit pixel is white.
    Framebuffer herc = blankScreen(bgi::kHercMono);
    setPixel(herc, 100, 100, 1);
    const BrailleScreen mono = readBraille(encodeFrame(herc, PixelProtocol::Braille, kArea));
    ASSERT_EQ(mono.sgr.size(), 1u);
    EXPECT_EQ(mono.sgr.begin()->second, 97);
}

TEST(PixelBraille, DotShapeFollowsTheReportedCellSize)
{
    Framebuffer fb = blankScreen();
    fillRect(fb, 0, 0, 639, 479, 1);
    // Cells of 10 x 30 pixels: dots 5 x 7.5, so fewer dot rows than a 1:2 cell would give.
    const BrailleScreen s = readBraille(encodeFrame(fb, PixelProtocol::Braille, {80, 24, 10, 30}));
    int rows = 0, columns = 0;
    for (const auto& [cell, b] : s.bits) {
        rows = std::max(rows, cell.first);
        columns = std::max(columns, cell.second);
    }
    // Height 24 cells = 720 pixels, width 4/3 of it = 960 pixels = 96 columns > 80: width
    // decides, 800 x 600 pixels = 80 columns x 20 rows.
    EXPECT_EQ(columns, 80);
    EXPECT_EQ(rows, 20);
}

}  // namespace
}  // namespace plotrin
