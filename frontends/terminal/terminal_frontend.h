// The frontend for a person at a terminal: raw keys, the alternate screen, the text screen
// in UTF-8 and the graphics screen as sixel, kitty or braille pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frontends/terminal/pixel_protocol.h"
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

    // Throws InputExhausted after an interrupt, a termination or hang-up signal, or when the
    // terminal is gone.
    Key nextKey(const Plattform& screen) override;
    // Keeps `screen` shown (and the signals watched) while the program pauses.
    void delay(const Plattform& screen, int milliseconds) override;
    void bell(const Plattform& screen) override;
    // The terminal's title (OSC 2); the one it had is given back at the end.
    void setTitle(std::string_view cp437) override;

    // Gives the terminal back now (idempotent); the destructor does it at the latest.
    void restore();

    PixelProtocol protocol() const { return protocol_; }
    const PixelCapabilities& capabilities() const { return caps_; }

private:
    struct State;

    void present(const Plattform& screen);
    void switchMouse(bool on);
    // A mouse report placed on the graphics screen, or nothing while the text screen is shown.
    std::optional<Key> placePointer(Key report, const Plattform& screen) const;
    void writeOut(const std::string& bytes);
    void ring();
    void readInput(bool moreMayCome);
    void handleEvents();
    void probe();

    std::unique_ptr<State> state_;
    PixelCapabilities caps_;
    PixelProtocol protocol_ = PixelProtocol::Braille;
};

}  // namespace plotrin
