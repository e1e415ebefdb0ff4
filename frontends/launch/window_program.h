// The window frontend lives in a program of its own, so that terminal, script and batch runs
// never load SDL and the display and sound libraries it brings along.
#pragma once

namespace plotrin {

// The name of the window program, beside this program's own file.
inline constexpr char kWindowProgram[] = "plotrin-fenster";

// Replaces this process with the window program, given the same arguments. Returns only when
// that program cannot be started (not installed, or built without a window).
void startWindowProgram(char** argv);

}  // namespace plotrin
