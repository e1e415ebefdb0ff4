// The platform the program runs on: the text console, the keyboard, the graphics adapter and
// the pauses, behind the DOS and BGI words the program uses. A frontend presents it and
// delivers its keys; the program never talks to a terminal or a window itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/frontend.h"
#include "platform/graphics_device.h"
#include "platform/text_screen.h"

namespace plotrin {

class Plattform {
public:
    // `adapter` selects the emulated graphics card (bgi::kVga by default).
    explicit Plattform(Frontend& frontend, int adapter = bgi::kVga);

    TextScreen& text() { return text_; }
    const TextScreen& text() const { return text_; }
    GraphicsDevice& graph() { return graph_; }
    const GraphicsDevice& graph() const { return graph_; }

    // --- Text console -------------------------------------------------------------------
    void window(int left, int top, int right, int bottom) { text_.window(left, top, right, bottom); }
    void clrscr();
    void gotoxy(int x, int y) { text_.gotoxy(x, y); }
    int wherex() const { return text_.wherex(); }
    int wherey() const { return text_.wherey(); }
    void clreol() { text_.clreol(); }
    void delline() { text_.delline(); }
    void insline() { text_.insline(); }

    // printf to the console. The format is UTF-8 source text and is converted to code page
    // 437; the arguments (%s) are code page 437 already. "\a" sounds the warning tone. While
    // the graphics screen is shown, the text is drawn into its text cells.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes code page 437 bytes at the cursor, as printf does with its result.
    void write(std::string_view cp437);
    void bell();

    // --- Keyboard -----------------------------------------------------------------------
    // One key without echo: the character code, or 0 and then the scan code of an extended key.
    int getch();
    // getch with the character echoed at the cursor.
    int getche();
    // One key as the program's code: 256 + scan code for extended keys.
    int readKeyCode();
    // The next key or mouse event, whole; the other reads pass over mouse events.
    Key readKey();
    // Discards pending input: the scan code of a half-read extended key. Keys typed ahead stay,
    // as in the PC's keyboard buffer; the frontend presents the screen when a key is asked for.
    void flushall();

    // A line typed with echo up to RETURN, at most `maxChars` characters (further keys only
    // beep); backspace removes the last character, ESC the whole line; cursor, function and
    // control keys are ignored. RETURN alone gives the empty text; RETURN echoes a line end.
    std::string readLine(std::size_t maxChars);

    // The console reads of scanf, each after its own line input:
    // "%lg" / "%d": blank lines are passed over; a line that does not start with a number
    // leaves the value and returns false, as does a number beyond the type's range (an
    // overflow to infinity, or outside int16). Lines hold up to 127 characters.
    bool scanDouble(double& value);
    bool scanInt(int16_t& value);
    // "%79s": leading blanks and empty lines skipped, one word of at most `maxChars`.
    std::string scanWord(std::size_t maxChars);
    // "%[^\n]": the line as typed, at most `maxChars` characters.
    std::string scanLine(std::size_t maxChars) { return readLine(maxChars); }

    // --- Process ------------------------------------------------------------------------
    void delay(int milliseconds);
    Frontend& frontend() { return frontend_; }
    // The status shown as the window's or terminal's title (code page 437).
    void setTitle(std::string_view cp437) { frontend_.setTitle(cp437); }

    // The printer device "prn": a file of that name in the current directory by default. A
    // code page 437 path, like every path the program holds.
    const std::string& printerPath() const { return printerPath_; }
    void setPrinterPath(std::string path) { printerPath_ = std::move(path); }

private:
    std::string readTypedLine();  // for the scanf reads: no length limit beyond the screen
    std::string readNonBlankLine(std::size_t& start);  // `start`: first non-blank character

    Frontend& frontend_;
    TextScreen text_;
    GraphicsDevice graph_;
    std::optional<int> pendingScan_;
    std::string printerPath_ = "prn";
};

}  // namespace plotrin
