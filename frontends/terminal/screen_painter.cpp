// Painting the platform's screens into a terminal: text rows as UTF-8 glyphs, only those that
// changed, and the graphics screen through the pixel encoder.
#include "frontends/terminal/screen_painter.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

// Homes the cursor before erasing, so whatever follows starts in the top-left cell.
constexpr char kClearScreen[] = "\x1b[H\x1b[2J";
constexpr char kAutowrapOff[] = "\x1b[?7l";
constexpr char kAutowrapOn[] = "\x1b[?7h";
constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kShowCursor[] = "\x1b[?25h";
// Sent only when leaving the graphics screen under the kitty protocol, to remove every image the
// terminal has placed.
constexpr char kDeleteKittyImages[] = "\x1b_Ga=d,d=A\x1b\\";

// The cursor-position sequence takes the row first and counts from 1: moveTo(1, 3) gives ESC [ 3 ;
// 1 H.
std::string moveTo(int column, int row)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\x1b[%d;%dH", row, column);
    return buffer;
}

// The lines are joined with \r\n because the terminal runs without output processing, so a bare \n
// would not return to column 1.
std::string tooSmallMessage(const TerminalSize& size)
{
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "Das Terminal ist zu klein (%d × %d Zeichen).\r\n"
                  "Bitte auf mindestens %d × %d Zeichen vergrößern.",
                  size.columns, size.rows, ScreenPainter::kMinColumns, ScreenPainter::kMinRows);
    return buffer;
}

}  // namespace

std::string ScreenPainter::paint(const Plattform& screen, const TerminalSize& size)
{
    std::string out;
    // A new size resets the mode, so the branch below repaints everything at the new size.
    if (size != size_) {
        size_ = size;
        mode_ = Mode::Unknown;
    }
    if (size.columns < kMinColumns || size.rows < kMinRows) {
        // The message is written once; later paints at the same too-small size send nothing.
        if (mode_ != Mode::TooSmall) {
            out += kHideCursor;
            out += kClearScreen;
            out += tooSmallMessage(size);
            mode_ = Mode::TooSmall;
        }
        return out;
    }
    const GraphicsDevice& graph = screen.graph();
    if (graph.graphicsScreenShown()) {
        // The frame is encoded again only on entering graphics mode or when the framebuffer's
        // generation has moved on since the last encode.
        if (mode_ != Mode::Graphics || graph.generation() != frameGeneration_) {
            if (mode_ != Mode::Graphics) {
                out += kHideCursor;
                out += kClearScreen;
                // The screen was just cleared, so the frames sent before it are forgotten.
                frames_.forget();
            }
            // The bottom row stays free so that a picture touching it cannot scroll the screen.
            out += frames_.encode(graph.framebuffer(), protocol_, frameArea(size, size.rows - 1));
            frameGeneration_ = graph.generation();
            mode_ = Mode::Graphics;
        }
        return out;
    }
    if (mode_ != Mode::Text) {
        if (mode_ == Mode::Graphics && protocol_ == PixelProtocol::Kitty) {
            out += kDeleteKittyImages;
        }
        out += kClearScreen;
        // Blank rows match the cleared screen, so only non-blank rows are sent next. Cursor 0,0 is
        // no real 1-based position, so the cursor is always placed afterwards.
        shownRows_.fill(std::string(TextScreen::kColumns, ' '));
        cursorColumn_ = cursorRow_ = 0;
        mode_ = Mode::Text;
    }
    out += paintText(screen.text(), size);
    return out;
}

std::string ScreenPainter::paintText(const TextScreen& text, const TerminalSize& size)
{
    std::string out;
    // A terminal of kMinRows rows does not get the last text row.
    const int visibleRows = std::min(TextScreen::kRows, size.rows);
    for (int row = 1; row <= visibleRows; ++row) {
        std::string line = fromCp437(text.row(row), true);
        std::string& shown = shownRows_[static_cast<std::size_t>(row - 1)];
        if (line != shown) {
            out += moveTo(1, row);
            out += line;
            shown = std::move(line);
        }
    }
    const int column = text.cursorColumn();
    const int row = text.cursorRow();
    // Nothing is sent when no row changed and the cursor stayed where it was.
    if (out.empty() && column == cursorColumn_ && row == cursorRow_) {
        return out;
    }
    if (!out.empty()) {
        // Writing the last column must not move the terminal's cursor on to a new row.
        out = kAutowrapOff + out + kAutowrapOn;
    }
    // A cursor on a row the terminal cannot show is hidden instead.
    if (row <= visibleRows) {
        out += moveTo(column, row);
        out += kShowCursor;
    } else {
        out += kHideCursor;
    }
    cursorColumn_ = column, cursorRow_ = row;
    return out;
}

}  // namespace plotrin
