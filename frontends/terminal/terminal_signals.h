// Signals while the terminal is in raw mode: the terminal is given back on every way out
// (every signal that ends the process is caught, the terminal restored, and the signal raised
// again), re-taken after a stop, and the key loop learns of interrupts and size changes.
#pragma once

#include <termios.h>

namespace plotrin::terminal_signals {

// Installs the handlers for the terminal read on `inFd` and written on `outFd`, which shows the
// program with the modes `raw` and is given back with `saved`. Only one terminal at a time.
void install(int inFd, int outFd, const termios& saved, const termios& raw);
// Only the interrupt, termination and hang-up signals, for a frontend without a terminal:
// they are noted and wake the key wait, a second one ends the program at once.
void installWithoutTerminal();
// Puts back the handlers that were there before.
void uninstall();

// Leaves raw mode and the alternate screen (async-signal-safe; safe to repeat).
void leaveTerminal();
// Enters raw mode and the alternate screen again.
void enterTerminal();

// A descriptor that becomes readable when one of the events below happened.
int wakeDescriptor();
void drainWake();
// The interrupt or termination signal received (SIGINT, SIGTERM, SIGHUP, SIGQUIT), or 0.
int terminationSignal();
// Whether the window size changed / the program was continued after a stop, since asked last.
bool takeResized();
bool takeContinued();

}  // namespace plotrin::terminal_signals
