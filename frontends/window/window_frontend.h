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

    // The screen to show while the program pauses (delay) or rings the bell without asking
    // for a key; the screen of the last key asked for otherwise.
    void attach(const Plattform& screen) { attached_ = &screen; }

    // Throws InputExhausted when the window is closed.
    Key nextKey(const Plattform& screen) override;
    void delay(int milliseconds) override;
    // A short flash of the inverted screen.
    void bell() override;

    // What the window shows now, at its own size in pixels.
    RgbImage screenshot();

private:
    struct Sdl;
    friend std::unique_ptr<WindowFrontend> makeWindowFrontend();
    explicit WindowFrontend(std::unique_ptr<Sdl> sdl);

    void present(const Plattform& screen);

    std::unique_ptr<Sdl> sdl_;
    const Plattform* attached_ = nullptr;
};

// A window frontend, or nothing when no window can be opened (no display).
std::unique_ptr<WindowFrontend> makeWindowFrontend();

}  // namespace plotrin
