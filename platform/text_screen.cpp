// The 80 x 25 console model: cells, cursor and window, and how written text moves the cursor.
#include "platform/text_screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace plotrin {
namespace {

constexpr unsigned char kBlank = ' ';
constexpr int kTabWidth = 8;

// Maps 1-based screen coordinates to a row-major offset into cells_, so (1,1) gives 0 and (80,25)
// gives 24*80+79 = 1999; it does no range check, so callers must pass cells inside the screen.
std::size_t index(int column, int row)
{
    return static_cast<std::size_t>((row - 1) * TextScreen::kColumns + (column - 1));
}

}  // namespace

// Counts one change for the operation in whose scope it lives, when the operation changed
// the screen.
class TextScreen::ChangeCount {
public:
    // Copies all 2000 cells and the six geometry values when the operation starts; the destructor
    // compares them so that one operation adds at most 1 to generation_, and adds nothing when it
    // changed nothing.
    explicit ChangeCount(TextScreen& s) : screen_(s), cells_(s.cells_), geometry_(s.geometry()) {}
    ~ChangeCount()
    {
        if (screen_.cells_ != cells_ || screen_.geometry() != geometry_) {
            ++screen_.generation_;
        }
    }
    ChangeCount(const ChangeCount&) = delete;
    ChangeCount& operator=(const ChangeCount&) = delete;

private:
    TextScreen& screen_;
    const std::array<unsigned char, kColumns * kRows> cells_;
    const std::array<int, 6> geometry_;
};

TextScreen::TextScreen()
{
    // The window and cursor start as the whole screen and (1,1) from the member initialisers; only
    // the cells need filling.
    cells_.fill(kBlank);
}

void TextScreen::window(int left, int top, int right, int bottom)
{
    // Declared before the range check, so a refused window is compared too and, having changed
    // nothing, is not counted.
    const ChangeCount count(*this);
    // An impossible window is ignored, as the console does.
    if (left < 1 || top < 1 || right > kColumns || bottom > kRows || left > right || top > bottom) {
        return;
    }
    left_ = left, top_ = top, right_ = right, bottom_ = bottom;
    // An accepted window always homes the cursor to its top-left cell, so setting the same window
    // again still counts as a change when the cursor was elsewhere.
    cursorX_ = left_, cursorY_ = top_;
}

void TextScreen::clrscr()
{
    const ChangeCount count(*this);
    // Clears only the cells inside the current window; the rest of the screen keeps its text.
    for (int row = top_; row <= bottom_; ++row) {
        for (int column = left_; column <= right_; ++column) {
            cells_[index(column, row)] = kBlank;
        }
    }
    cursorX_ = left_, cursorY_ = top_;
}

void TextScreen::gotoxy(int x, int y)
{
    const ChangeCount count(*this);
    // Positions outside the window leave the cursor where it is.
    if (x < 1 || y < 1 || x > right_ - left_ + 1 || y > bottom_ - top_ + 1) {
        return;
    }
    cursorX_ = left_ + x - 1, cursorY_ = top_ + y - 1;
}

int TextScreen::wherex() const { return cursorX_ - left_ + 1; }
int TextScreen::wherey() const { return cursorY_ - top_ + 1; }

void TextScreen::clreol()
{
    const ChangeCount count(*this);
    // Blanks from the cursor to the window's right edge on the cursor's row; the cursor itself
    // does not move.
    for (int column = cursorX_; column <= right_; ++column) {
        cells_[index(column, cursorY_)] = kBlank;
    }
}

void TextScreen::delline()
{
    const ChangeCount count(*this);
    // Rows below the cursor move up by one within the window's columns, and the bottom row is then
    // blanked; cells outside the window stay as they were.
    for (int row = cursorY_; row < bottom_; ++row) {
        for (int column = left_; column <= right_; ++column) {
            cells_[index(column, row)] = cells_[index(column, row + 1)];
        }
    }
    for (int column = left_; column <= right_; ++column) {
        cells_[index(column, bottom_)] = kBlank;
    }
}

void TextScreen::insline()
{
    const ChangeCount count(*this);
    // Copies from the bottom upwards so that each row is read before it is overwritten; the old
    // bottom row of the window is lost.
    for (int row = bottom_; row > cursorY_; --row) {
        for (int column = left_; column <= right_; ++column) {
            cells_[index(column, row)] = cells_[index(column, row - 1)];
        }
    }
    for (int column = left_; column <= right_; ++column) {
        cells_[index(column, cursorY_)] = kBlank;
    }
}

int TextScreen::write(std::string_view cp437)
{
    const ChangeCount count(*this);
    int bells = 0;
    for (char ch : cp437) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\a':
            ++bells;
            break;
        case '\n':  // a console text stream writes CR LF
            cursorX_ = left_;
            if (++cursorY_ > bottom_) {
                scrollUp();
                cursorY_ = bottom_;
            }
            break;
        case '\r':
            cursorX_ = left_;
            break;
        case '\b':
            // Moves the cursor without erasing anything, and stops at the window's left edge
            // instead of going back to the previous row.
            cursorX_ = std::max(left_, cursorX_ - 1);
            break;
        case '\t':
            // The do-while writes at least one blank, so a tab at a tab stop advances a full 8
            // columns: from offset 3 it blanks offsets 3 to 7 and stops at 8, and from offset 0 it
            // stops at 8. A wrap resets the offset to 0 and ends the loop.
            do {
                putCell(cursorX_, cursorY_, kBlank);
            } while ((cursorX_ - left_) % kTabWidth != 0);
            break;
        default:
            // Every other byte, including the other control codes, is stored as a code page 437
            // glyph.
            putCell(cursorX_, cursorY_, c);
            break;
        }
    }
    return bells;
}

// Writes one cell at the cursor and advances it; after the window's last column the cursor
// goes to the start of the next row, and only moving below the bottom row scrolls.
void TextScreen::putCell(int column, int row, unsigned char c)
{
    // Writes at the given cell but advances the cursor members, so callers pass the cursor
    // position.
    cells_[index(column, row)] = c;
    if (++cursorX_ > right_) {
        cursorX_ = left_;
        // Writing into the bottom-right cell of a full-screen window scrolls once and leaves the
        // cursor at (1,25).
        if (++cursorY_ > bottom_) {
            scrollUp();
            cursorY_ = bottom_;
        }
    }
}

void TextScreen::scrollUp()
{
    // Scrolls only the window: its top row is lost, and cells outside its columns are not moved.
    for (int row = top_; row < bottom_; ++row) {
        for (int column = left_; column <= right_; ++column) {
            cells_[index(column, row)] = cells_[index(column, row + 1)];
        }
    }
    for (int column = left_; column <= right_; ++column) {
        cells_[index(column, bottom_)] = kBlank;
    }
}

unsigned char TextScreen::cell(int column, int row) const
{
    // Out-of-range positions read as blank rather than reaching index.
    if (column < 1 || row < 1 || column > kColumns || row > kRows) {
        return kBlank;
    }
    return cells_[index(column, row)];
}

std::string TextScreen::row(int row) const
{
    if (row < 1 || row > kRows) {
        return std::string(kColumns, static_cast<char>(kBlank));
    }
    const auto* start = cells_.data() + index(1, row);
    // Always returns all 80 columns of the screen row, whatever the window is.
    return std::string(reinterpret_cast<const char*>(start), kColumns);
}

std::string TextScreen::snapshot() const
{
    std::string out;
    for (int r = 1; r <= kRows; ++r) {
        std::string line = row(r);
        // For an all-blank row, find_last_not_of returns npos, and npos + 1 wraps to 0, so erase
        // empties the line.
        line.erase(line.find_last_not_of(static_cast<char>(kBlank)) + 1);
        out += fromCp437(line, true);
        out += '\n';
    }
    return out;
}

}  // namespace plotrin
