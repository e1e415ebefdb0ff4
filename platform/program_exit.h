// Ends of the program that unwind to main(), so that frontends restore the terminal and tests
// can run a whole scenario in one process.
#pragma once

namespace plotrin {

// The program ends with this exit status, wherever it decides to end (no memory, no
// graphics, no configuration); the run it ends returns the status.
struct ProgramExit {
    int status;
};

// The key source has no more keys (end of a script, a closed window, an interrupt).
struct InputExhausted {
    const char* reason;
    // Ended from outside (a signal, the terminal or window gone), not by a script running out:
    // changed data are then written to an emergency file.
    bool fromOutside = false;
};

// The window was asked to close while the program waited for a key: the driver shows its end
// menu, as a desktop program asks whether to save; outside the editor it ends the program
// like a second close does.
struct CloseRequested {};

// Exit status when a script ends before the program does; nothing is saved then.
inline constexpr int kExitInputExhausted = 4;

}  // namespace plotrin
