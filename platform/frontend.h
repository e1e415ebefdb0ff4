// What the platform asks of a frontend: show the screen and hand over the next key, wait,
// and sound the bell. Frontends present the platform's screens; they never change them.
#pragma once

#include "platform/key.h"

namespace plotrin {

class Plattform;

class Frontend {
public:
    virtual ~Frontend() = default;

    // Presents what changed on the current screen (text or graphics), then waits for the next
    // key. Throws InputExhausted when no key will come.
    virtual Key nextKey(const Plattform& screen) = 0;

    // A pause of the program (delay); frontends without a person need not really wait.
    virtual void delay(int milliseconds) = 0;

    // The warning tone.
    virtual void bell() = 0;
};

}  // namespace plotrin
