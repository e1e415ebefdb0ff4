/*
 * Drives a ScreenPainter with a Plattform over a RecordingFrontend, writes text through gotoxy and
 * printf, and checks the escape strings that paint returns for a given terminal size. paint
 * compares the screen with what it sent last, so a call yields only the rows that changed plus the
 * cursor placement, or an empty string when nothing changed. invalidate, growing from a too-small
 * size to a usable one, and leaving the graphics screen each bring every text row back. Every test
 * therefore depends on the order of the paint calls on one painter.
 */
#include "frontends/terminal/screen_painter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/plattform.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

using testing::RecordingFrontend;

// 80 x 24 cells with the pixel size unknown, the smallest size that gets the screen instead of the
// request.
constexpr TerminalSize k80x24{80, 24, 0, 0};

// Searching resumes one byte after each hit, so overlapping matches count too. With ";1H" it
// counts the rows painted from column 1.
int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(ScreenPainter, OnlyChangedRowsAreRewritten)
{
    RecordingFrontend keys;
    Plattform p(keys);
    ScreenPainter painter(PixelProtocol::Braille);
    p.gotoxy(1, 2);
    p.printf("╔══╗");
    p.gotoxy(3, 6);
    p.printf("Für");
    // First paint: row 2 is written from column 1, and row 6 carries the two blanks that gotoxy(3,
    // 6) left before the text.
    const std::string first = painter.paint(p, k80x24);
    EXPECT_NE(first.find("\x1b[2;1H╔══╗"), std::string::npos);
    EXPECT_NE(first.find("\x1b[6;1H  Für"), std::string::npos);
    EXPECT_EQ(count(first, ";1H"), 2);  // blank rows of a cleared terminal are not sent

    EXPECT_EQ(painter.paint(p, k80x24), "");  // nothing changed, nothing sent

    p.gotoxy(1, 6);
    p.printf("X");
    // Changing one cell rewrites the whole of row 6 from column 1, keeping the earlier text after
    // the new X.
    const std::string second = painter.paint(p, k80x24);
    EXPECT_EQ(count(second, ";1H"), 1);
    EXPECT_NE(second.find("\x1b[6;1HX Für"), std::string::npos);
    EXPECT_NE(second.find("\x1b[6;2H\x1b[?25h"), std::string::npos);  // the cursor follows

    p.gotoxy(5, 5);
    // Only the cursor moved, so the output is just the cursor position followed by the show-cursor
    // sequence.
    EXPECT_EQ(painter.paint(p, k80x24), "\x1b[5;5H\x1b[?25h");
}

// Writing the bottom right cell with autowrap on could scroll the terminal. The row must be sent
// between autowrap off and on, padded with 79 spaces before the glyph.
TEST(ScreenPainter, LastColumnIsPaintedWithAutowrapOff)
{
    RecordingFrontend keys;
    Plattform p(keys);
    ScreenPainter painter(PixelProtocol::Braille);
    p.gotoxy(80, 24);
    p.printf("╝");
    const std::string out = painter.paint(p, k80x24);
    const auto off = out.find("\x1b[?7l");
    const auto row = out.find("\x1b[24;1H");
    const auto on = out.find("\x1b[?7h");
    ASSERT_NE(off, std::string::npos);
    ASSERT_NE(on, std::string::npos);
    EXPECT_LT(off, row);
    EXPECT_LT(row, on);
    EXPECT_NE(out.find(std::string(79, ' ') + "╝"), std::string::npos);
    // The text cursor stands in row 25, which a 24-row terminal does not have.
    EXPECT_EQ(out.find("\x1b[25;"), std::string::npos);
    // With the cursor's row missing from the terminal, the cursor is hidden instead of placed.
    EXPECT_NE(out.find("\x1b[?25l"), std::string::npos);
}

TEST(ScreenPainter, RowTwentyFiveIsShownWhenTheTerminalHasIt)
{
    RecordingFrontend keys;
    Plattform p(keys);
    ScreenPainter painter(PixelProtocol::Braille);
    p.gotoxy(1, 25);
    p.printf("unten");
    // A 24-row terminal leaves row 25 out; on a 40-row one the same unchanged screen paints it.
    EXPECT_EQ(painter.paint(p, k80x24).find("unten"), std::string::npos);
    EXPECT_NE(painter.paint(p, {100, 40, 0, 0}).find("\x1b[25;1Hunten"), std::string::npos);
}

// Below 80 x 24, only the request naming the current size is shown. Painting again at that size
// sends nothing, and the first paint at a usable size clears the terminal and sends the text.
TEST(ScreenPainter, SmallTerminalGetsARequestAndEverythingAfterItGrows)
{
    RecordingFrontend keys;
    Plattform p(keys);
    ScreenPainter painter(PixelProtocol::Braille);
    p.printf("Titel");
    const std::string small = painter.paint(p, {79, 30, 0, 0});
    EXPECT_NE(small.find("zu klein (79 × 30 Zeichen)"), std::string::npos);
    EXPECT_NE(small.find("mindestens 80 × 24"), std::string::npos);
    EXPECT_EQ(small.find("Titel"), std::string::npos);
    EXPECT_EQ(painter.paint(p, {79, 30, 0, 0}), "");
    const std::string grown = painter.paint(p, k80x24);
    EXPECT_NE(grown.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(grown.find("\x1b[1;1HTitel"), std::string::npos);
}

TEST(ScreenPainter, InvalidateRepaintsEveryRow)
{
    RecordingFrontend keys;
    Plattform p(keys);
    ScreenPainter painter(PixelProtocol::Braille);
    p.gotoxy(1, 10);
    p.printf("a");
    painter.paint(p, k80x24);
    // invalidate drops what was sent, so the next paint clears and rewrites every non-blank row
    // although nothing changed.
    painter.invalidate();
    const std::string again = painter.paint(p, k80x24);
    EXPECT_NE(again.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(again.find("\x1b[10;1Ha"), std::string::npos);
}

TEST(ScreenPainter, GraphicsScreenIsSentWhenItChangesAndTextComesBackWhole)
{
    RecordingFrontend keys;
    Plattform p(keys);
    ScreenPainter painter(PixelProtocol::Kitty);
    p.gotoxy(1, 3);
    p.printf("Text");
    painter.paint(p, k80x24);

    int driver = bgi::kDetect, mode = 0;
    p.graph().initgraph(&driver, &mode, "");
    ASSERT_TRUE(p.graph().graphicsScreenShown());
    // While the graphics screen is shown, the frame replaces the text and the cursor is hidden.
    // More than 100 bytes means an encoded image was sent.
    const std::string frame = painter.paint(p, k80x24);
    EXPECT_NE(frame.find("\x1b[?25l"), std::string::npos);
    EXPECT_EQ(frame.find("Text"), std::string::npos);
    EXPECT_GT(frame.size(), 100u);
    EXPECT_EQ(painter.paint(p, k80x24), "");  // same frame: nothing sent

    p.graph().moveto(0, 0);
    p.graph().lineto(100, 100);
    // Drawing a line changes the frame, so it is sent again.
    EXPECT_FALSE(painter.paint(p, k80x24).empty());

    // Back on the text screen, the kitty images are deleted and the text rows, unchanged since the
    // first paint, are sent again.
    p.graph().restorecrtmode();
    const std::string text = painter.paint(p, k80x24);
    EXPECT_NE(text.find("\x1b_Ga=d"), std::string::npos);  // kitty images removed
    EXPECT_NE(text.find("\x1b[3;1HText"), std::string::npos);
}

}  // namespace
}  // namespace plotrin
