// The PC text console in memory: 80 x 25 cells of code page 437 bytes, a cursor and a text
// window, with the DOS console's behaviour for written text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plotrin {

class TextScreen {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    TextScreen();

    // Console operations; coordinates are (column, row) from 1, relative to the window where
    // the DOS console takes them so (gotoxy, wherex, wherey).
    void window(int left, int top, int right, int bottom);
    void clrscr();
    void gotoxy(int x, int y);
    int wherex() const;
    int wherey() const;
    void clreol();
    void delline();
    void insline();

    // Writes bytes at the cursor: "\n" moves to the start of the next row, "\r" to the start
    // of the row, "\b" one column back; printing characters advance the cursor, wrap after the
    // last column of the window, and scroll the window up when they pass its bottom row.
    // Returns the number of bell characters met ("\a"), which are not written.
    int write(std::string_view cp437);

    // One cell, (column, row) from 1 in screen coordinates.
    unsigned char cell(int column, int row) const;
    // One row as its 80 bytes.
    std::string row(int row) const;
    // The screen as 25 lines of UTF-8 (PC glyphs), each without trailing blanks and ended by
    // "\n", for test snapshots.
    std::string snapshot() const;

    // Cursor position in screen coordinates (from 1).
    int cursorColumn() const { return cursorX_; }
    int cursorRow() const { return cursorY_; }

    // Counts the operations that changed a cell, the cursor or the window, so a frontend sees
    // whether it must repaint; an operation that leaves all as it was is no change.
    uint64_t generation() const { return generation_; }

private:
    class ChangeCount;
    std::array<int, 6> geometry() const
    {
        return {left_, top_, right_, bottom_, cursorX_, cursorY_};
    }
    void scrollUp();
    void putCell(int column, int row, unsigned char c);

    std::array<unsigned char, kColumns * kRows> cells_{};
    int left_ = 1, top_ = 1, right_ = kColumns, bottom_ = kRows;
    int cursorX_ = 1, cursorY_ = 1;  // screen coordinates
    uint64_t generation_ = 0;
};

}  // namespace plotrin
