// The window frontend: one SDL2 window that is the PC screen.
#pragma once

#include <memory>

#include "frontends/window/window_screen.h"
#include "platform/frontend.h"

namespace plotrin {

class WindowFrontend : public Frontend {
public:
    ~WindowFrontend() override;
    WindowFrontend(const WindowFrontend&) = delete;
    WindowFrontend& operator=(const WindowFrontend&) = delete;

    // `interrupted` tells whether a signal asked the program to end; key waits and pauses
    // look at it every tenth of a second.
    void watchSignals(bool (*interrupted)());

    // Throws CloseRequested at the first close of the window (after the keys typed before
    // it), InputExhausted at the next close, at a quit of the session and after a signal.
    Key nextKey(const Plattform& screen) override;
    // Keeps `screen` shown while the program pauses; a close or a signal ends the pause.
    void delay(const Plattform& screen, int milliseconds) override;
    // A short flash of the inverted `screen`.
    void bell(const Plattform& screen) override;
    void setTitle(std::string_view cp437) override;

    // What the window shows now, at its own size in pixels.
    RgbImage screenshot();

private:
    struct Sdl;
    friend std::unique_ptr<WindowFrontend> makeWindowFrontend();
    explicit WindowFrontend(std::unique_ptr<Sdl> sdl);

    void present(const Plattform& screen);

    std::unique_ptr<Sdl> sdl_;
};

// A window frontend, or nothing when no window can be opened (no display).
std::unique_ptr<WindowFrontend> makeWindowFrontend();

}  // namespace plotrin
