// Ends of the program that unwind to main(), so that frontends restore the terminal and tests
// can run a whole scenario in one process.
#pragma once

namespace plotrin {

// The program ends with this exit status (the exit() of the original flow).
struct ProgramExit {
    int status;
};

// The key source has no more keys (end of a script, a closed window, an interrupt).
struct InputExhausted {
    const char* reason;
};

// Exit status when a script ends before the program does; nothing is saved then.
inline constexpr int kExitInputExhausted = 4;

}  // namespace plotrin
