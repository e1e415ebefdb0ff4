// What to send a terminal so that it shows the platform's current screen: the text rows that
// changed since the last paint, or the graphics frame when it changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/pixel_frame.h"
#include "frontends/terminal/terminal_size.h"
#include "platform/text_screen.h"

namespace plotrin {

class Plattform;

class ScreenPainter {
public:
    static constexpr int kMinColumns = TextScreen::kColumns;
    static constexpr int kMinRows = TextScreen::kRows - 1;  // row 25 stays empty on every screen

    explicit ScreenPainter(PixelProtocol protocol) : protocol_(protocol) {}

    // Escape output from what the terminal shows now to the platform's screen (empty when
    // nothing changed).
    std::string paint(const Plattform& screen, const TerminalSize& size);
    // The terminal lost what it showed (resize, return from a stop): paint everything again.
    void invalidate() { mode_ = Mode::Unknown; }

private:
    enum class Mode { Unknown, Text, Graphics, TooSmall };

    std::string paintText(const TextScreen& text, const TerminalSize& size);

    PixelProtocol protocol_;
    Mode mode_ = Mode::Unknown;
    TerminalSize size_{};
    std::array<std::string, TextScreen::kRows> shownRows_{};
    int cursorColumn_ = 0, cursorRow_ = 0;
    uint64_t frameGeneration_ = 0;
    PixelFrames frames_;
};

// The escape output that gives the terminal back its normal screen and modes: mouse reports
// off, and the title saved at the start taken back from the terminal's title stack.
inline constexpr char kLeaveTerminal[] =
    "\x1b[?1016l\x1b[?1006l\x1b[?1002l\x1b[?7h\x1b[0m\x1b[?25h\x1b[?1049l\x1b[23;0t";
// The title saved on the terminal's title stack; alternate screen, cleared.
inline constexpr char kEnterTerminal[] = "\x1b[22;0t\x1b[?1049h\x1b[H\x1b[2J";

}  // namespace plotrin
