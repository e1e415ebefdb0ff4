// The frontend for a person at a terminal: raw keys, the alternate screen, the text screen
// in UTF-8 and the graphics screen as sixel, kitty or braille pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frontends/terminal/pixel_output.h"
#include "platform/frontend.h"

namespace plotrin {

class TerminalFrontend : public Frontend {
public:
    // Takes over the terminal: raw mode, alternate screen, signal handlers; asks it for its
    // pixel capabilities unless `forced` names the protocol. `inFd` and `outFd` may be equal.
    TerminalFrontend(int inFd, int outFd, std::optional<PixelProtocol> forced);
    // Gives the terminal back as it was.
    ~TerminalFrontend() override;
    TerminalFrontend(const TerminalFrontend&) = delete;
    TerminalFrontend& operator=(const TerminalFrontend&) = delete;

    // The screen to show while the program pauses (delay) without asking for a key.
    void attach(const Plattform& screen) { attached_ = &screen; }

    // Throws InputExhausted after an interrupt, a termination or hang-up signal, or when the
    // terminal is gone.
    Key nextKey(const Plattform& screen) override;
    void delay(int milliseconds) override;
    void bell() override;

    // Gives the terminal back now (idempotent); the destructor does it at the latest.
    void restore();

    PixelProtocol protocol() const { return protocol_; }
    const PixelCapabilities& capabilities() const { return caps_; }

private:
    struct State;

    void present(const Plattform& screen);
    void writeOut(const std::string& bytes);
    void readInput(bool moreMayCome);
    void handleEvents();
    void probe();

    std::unique_ptr<State> state_;
    const Plattform* attached_ = nullptr;
    PixelCapabilities caps_;
    PixelProtocol protocol_ = PixelProtocol::Braille;
};

}  // namespace plotrin
