// What the text screen still shows when the program has ended: a DOS program's last message
// (out of memory, no configuration file) stayed on the screen after it exited; here it is
// written to standard error once the terminal or window is gone.
#pragma once

#include <string>

#include "platform/text_screen.h"

namespace plotrin {

// The screen's rows as UTF-8 lines without trailing blanks, the empty rows before the first
// and after the last written one left out; empty when the screen is blank.
std::string leftOnScreen(const TextScreen& screen);

}  // namespace plotrin
