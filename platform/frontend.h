// What the platform asks of a frontend: show the screen and hand over the next key, wait,
// sound the bell, and show a status line as the title. Each call that may show something is
// given the screen to show; frontends present the platform's screens, they never change them.
#pragma once

#include <string_view>

#include "platform/key.h"

namespace plotrin {

class Plattform;

class Frontend {
public:
    virtual ~Frontend() = default;

    // Presents what changed on the current screen (text or graphics), then waits for the next
    // key. Throws InputExhausted when no key will come.
    virtual Key nextKey(const Plattform& screen) = 0;

    // A pause of the program (delay) with `screen` shown; frontends without a person need not
    // really wait.
    virtual void delay(const Plattform& screen, int milliseconds) = 0;

    // The warning tone, heard or seen on `screen`.
    virtual void bell(const Plattform& screen) = 0;

    // The window's or terminal's title (code page 437 text); frontends without one ignore it.
    virtual void setTitle(std::string_view /*cp437*/) {}
};

}  // namespace plotrin
