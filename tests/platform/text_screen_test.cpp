/*
 * Tests TextScreen, an 80 by 25 character grid with a cursor and a window. It covers writing with
 * wrap and scroll, the control characters, window-relative coordinates, clearing, line insertion
 * and deletion, a UTF-8 snapshot and a generation counter. wherex and wherey report the cursor
 * relative to the current window, and cursorColumn and cursorRow report it in screen coordinates.
 * Each test starts from a fresh screen.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace plotrin {
namespace {

// Trailing blanks removed; an all-blank row gives "".
std::string trimmed(const TextScreen& s, int row)
{
    std::string r = s.row(row);
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}

TEST(TextScreen, PrintingCharactersWrapAtTheLastColumn)
{
    TextScreen s;
    // 'a' and 'b' fill columns 79 and 80, then 'c' wraps to column 1 of row 4, leaving the cursor
    // at column 2.
    s.gotoxy(79, 3);
    s.write("abc");
    EXPECT_EQ(s.cell(79, 3), 'a');
    EXPECT_EQ(s.cell(80, 3), 'b');
    EXPECT_EQ(s.cell(1, 4), 'c');
    EXPECT_EQ(s.wherex(), 2);
    EXPECT_EQ(s.wherey(), 4);
}

TEST(TextScreen, LastColumnOfRow24LeavesCursorOnRow25WithoutScrolling)
{
    TextScreen s;
    s.gotoxy(1, 1);
    s.write("top");
    // Filling column 80 of row 24 moves the cursor to column 1 of row 25 with no scroll, so row 1
    // keeps "top".
    s.gotoxy(80, 24);
    s.write("\xBC");  // the frame's bottom right corner
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cursorRow(), 25);
    EXPECT_EQ(trimmed(s, 1), "top");
    EXPECT_EQ(s.cell(80, 24), 0xBC);
}

TEST(TextScreen, WritingTheLastCellOfTheScreenScrolls)
{
    TextScreen s;
    s.write("first");
    s.gotoxy(1, 2);
    s.write("second");
    // Filling cell (80, 25) scrolls the screen up one row: 'z' ends at (80, 24), row 1 holds the
    // old row 2, and row 25 is blank with the cursor at its start.
    s.gotoxy(80, 25);
    s.write("z");
    EXPECT_EQ(trimmed(s, 1), "second");
    EXPECT_EQ(s.cell(80, 24), 'z');
    EXPECT_EQ(trimmed(s, 25), "");
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cursorRow(), 25);
}

TEST(TextScreen, NewlineIsCarriageReturnAndLineFeedAndScrollsAtTheBottom)
{
    TextScreen s;
    s.gotoxy(10, 5);
    // '\n' returns to column 1 of the next row, not to column 10.
    s.write("a\nb");
    EXPECT_EQ(s.cell(10, 5), 'a');
    EXPECT_EQ(s.cell(1, 6), 'b');

    s.gotoxy(1, 1);
    s.write("gone");
    s.gotoxy(5, 25);
    // On the bottom row '\n' scrolls, so "gone" leaves row 1, 'x' moves up to row 24 and the
    // cursor stays on row 25.
    s.write("x\n");
    EXPECT_EQ(trimmed(s, 1), "");  // row 2 moved up
    EXPECT_EQ(s.cell(5, 24), 'x');
    EXPECT_EQ(s.wherey(), 25);
    EXPECT_EQ(s.wherex(), 1);
}

TEST(TextScreen, CarriageReturnBackspaceAndBell)
{
    TextScreen s;
    s.gotoxy(5, 2);
    // "abc" lands in columns 5 to 7, \r returns to column 1, X is written there and the backspaces
    // come back to column 1, so Y overwrites X; the bells put nothing on screen.
    EXPECT_EQ(s.write("abc\rX\b\bY\a\a"), 2);
    EXPECT_EQ(trimmed(s, 2), "Y   abc");  // the second backspace stops at the first column
    EXPECT_EQ(s.wherex(), 2);
}

TEST(TextScreen, WindowMakesCoordinatesRelativeAndScrollsOnlyItself)
{
    TextScreen s;
    s.gotoxy(1, 10);
    s.write("outside");
    // The window spans columns 11 to 20 and rows 3 to 5, and the cursor moves to its top left
    // corner; gotoxy then counts from that corner, so (2, 1) is screen (12, 3).
    s.window(11, 3, 20, 5);
    EXPECT_EQ(s.wherex(), 1);
    EXPECT_EQ(s.wherey(), 1);
    s.gotoxy(2, 1);
    EXPECT_EQ(s.cursorColumn(), 12);
    EXPECT_EQ(s.cursorRow(), 3);
    s.gotoxy(11, 1);  // outside the window: ignored
    EXPECT_EQ(s.cursorColumn(), 12);

    s.gotoxy(1, 1);
    s.write("0123456789ABCDEFGHIJ" "KLMNOPQRST" "UV");
    // Ten columns wide, three rows: the fourth row of text scrolled the first one out.
    EXPECT_EQ(s.row(3).substr(10, 10), "ABCDEFGHIJ");
    EXPECT_EQ(s.row(4).substr(10, 10), "KLMNOPQRST");
    EXPECT_EQ(s.row(5).substr(10, 10), "UV        ");
    EXPECT_EQ(trimmed(s, 10), "outside");
    // After "UV" the cursor stands at window column 3 of the last window row.
    EXPECT_EQ(s.wherex(), 3);
    EXPECT_EQ(s.wherey(), 3);

    // Only the window is blanked; row 10 outside keeps its text.
    s.clrscr();
    EXPECT_EQ(s.row(4).substr(10, 10), std::string(10, ' '));
    EXPECT_EQ(trimmed(s, 10), "outside");
}

TEST(TextScreen, InvalidWindowIsIgnored)
{
    TextScreen s;
    // The right edge is left of the left edge, column 0 and column 81 are each refused, so the
    // full screen stays and (80, 25) is still reachable.
    s.window(5, 5, 4, 10);
    s.window(0, 1, 80, 25);
    s.window(1, 1, 81, 25);
    s.gotoxy(80, 25);
    EXPECT_EQ(s.cursorColumn(), 80);
    EXPECT_EQ(s.cursorRow(), 25);
}

TEST(TextScreen, ClreolClearsFromTheCursorToTheWindowEdge)
{
    TextScreen s;
    s.gotoxy(1, 7);
    s.write(std::string(80, '#'));
    s.window(1, 1, 60, 25);
    s.gotoxy(10, 7);
    // Clearing runs from column 10 to the window's right edge at 60: 9 '#' remain, 51 blanks
    // follow, and the 20 columns outside the window keep theirs; the cursor stays.
    s.clreol();
    EXPECT_EQ(s.row(7), std::string(9, '#') + std::string(51, ' ') + std::string(20, '#'));
    EXPECT_EQ(s.wherex(), 10);
}

TEST(TextScreen, DellineAndInslineMoveOnlyTheWindowRows)
{
    TextScreen s;
    // Row r gets letter 'A' + r - 1, so row 7 holds 'G' and row 20 holds 'T'.
    for (int r = 1; r <= 25; ++r) {
        s.gotoxy(1, r);
        s.write(std::string(1, static_cast<char>('A' + r - 1)));
    }
    s.window(1, 5, 80, 19);
    s.gotoxy(1, 3);  // screen row 7
    // Deleting screen row 7 ('G') pulls rows 8 to 19 up within the window; row 20, outside it,
    // stays 'T'.
    s.delline();
    EXPECT_EQ(trimmed(s, 6), "F");
    EXPECT_EQ(trimmed(s, 7), "H");
    EXPECT_EQ(trimmed(s, 18), "S");
    EXPECT_EQ(trimmed(s, 19), "");  // a blank line enters at the window's bottom
    EXPECT_EQ(trimmed(s, 20), "T");

    s.gotoxy(1, 1);  // screen row 5
    // Inserting at screen row 5 pushes rows 5 to 18 down one, so 'S' moves from 18 to 19; row 4
    // and the cursor's window row are unchanged.
    s.insline();
    EXPECT_EQ(trimmed(s, 5), "");
    EXPECT_EQ(trimmed(s, 6), "E");
    EXPECT_EQ(trimmed(s, 19), "S");  // the window's last row fell out
    EXPECT_EQ(trimmed(s, 20), "T");
    EXPECT_EQ(trimmed(s, 4), "D");
    EXPECT_EQ(s.wherey(), 1);
}

TEST(TextScreen, SnapshotShowsGlyphsAndTrimsRows)
{
    TextScreen s;
    s.write("\xC9\xCD\xBB \x8E\x81\xE1");
    const std::string snap = s.snapshot();
    EXPECT_EQ(snap.substr(0, snap.find('\n')), "╔═╗ Äüß");
    // Every row ends in '\n', and rows 2 to 25 are trimmed to nothing, so the size is the first
    // row's UTF-8 length plus 25.
    EXPECT_EQ(snap.size(), std::string("╔═╗ Äüß").size() + 25);
}

TEST(TextScreen, GenerationCountsChangesOnly)
{
    // Each case holds a setup, the operation and whether generation must change. Only visible
    // changes count: cells, cursor position or window. Rewriting the same character counts because
    // the cursor moves, while "x\b" leaves both the cell and the cursor as they were. Clearing
    // blank areas, a bell, a gotoxy to the current place, the same window and an invalid window
    // leave the counter as it was.
    struct Fall {
        const char* name;
        void (*vorher)(TextScreen&);
        void (*operation)(TextScreen&);
        bool aendert;
    };
    const auto nichts = [](TextScreen&) {};
    const auto xOben = [](TextScreen& s) {
        s.gotoxy(1, 1);
        s.write("x");
        s.gotoxy(1, 1);
    };
    const Fall faelle[] = {
        {"a new character", nichts, [](TextScreen& s) { s.write("x"); }, true},
        {"the same character again", xOben, [](TextScreen& s) { s.write("x"); }, true},  // cursor moves
        {"the same character, cursor back",
         xOben, [](TextScreen& s) { s.write("x\b"); }, false},
        {"an empty write", nichts, [](TextScreen& s) { s.write(""); }, false},
        {"a bell only", nichts, [](TextScreen& s) { s.write("\a"); }, false},
        {"the cursor to where it is", nichts, [](TextScreen& s) { s.gotoxy(1, 1); }, false},
        {"the cursor elsewhere", nichts, [](TextScreen& s) { s.gotoxy(5, 5); }, true},
        {"clearing a clear screen", nichts, [](TextScreen& s) { s.clrscr(); }, false},
        {"clearing a written screen", xOben, [](TextScreen& s) { s.clrscr(); }, true},
        {"clreol on a blank row", nichts, [](TextScreen& s) { s.clreol(); }, false},
        {"delline of a written row", xOben, [](TextScreen& s) { s.delline(); }, true},
        {"the same window again", nichts, [](TextScreen& s) { s.window(1, 1, 80, 25); }, false},
        {"an impossible window", nichts, [](TextScreen& s) { s.window(0, 0, 90, 30); }, false},
        {"a smaller window", nichts, [](TextScreen& s) { s.window(2, 2, 79, 24); }, true},
    };
    for (const Fall& f : faelle) {
        TextScreen s;
        f.vorher(s);
        const auto before = s.generation();
        f.operation(s);
        // Only whether the counter changed is checked, not by how much.
        EXPECT_EQ(s.generation() != before, f.aendert) << f.name;
    }
}

}  // namespace
}  // namespace plotrin
