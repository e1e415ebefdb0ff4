// Signal handlers and what they may touch. A handler reaches nothing but this file's
// variables, so the terminal's descriptor and modes are kept here for the process.
#include "frontends/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "frontends/terminal/screen_painter.h"

namespace plotrin::terminal_signals {
namespace {

constexpr std::array<int, 4> kTerminationSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Every other signal whose default action ends the process; the real-time signals follow.
// SIGXFSZ is ignored by the program (a write beyond the size limit fails with EFBIG).
constexpr std::array<int, 12> kOtherEndingSignals = {SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                                                     SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP,
                                                     SIGPIPE, SIGIO, SIGPWR, SIGSTKFLT};
constexpr int kHandledMax = 96;  // the lists, SIGTSTP, SIGCONT, SIGWINCH, real-time signals

// Process-wide by necessity: signal handlers have no other way to the terminal.
int gInFd = -1;   // the terminal whose modes are set
int gOutFd = -1;  // where its escape output goes
termios gSaved{};
termios gRaw{};
std::array<int, 2> gWakePipe = {-1, -1};
volatile sig_atomic_t gTermination = 0;
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gContinued = 0;
std::array<int, kHandledMax> gSignals{};
std::array<struct sigaction, kHandledMax> gPrevious{};
int gInstalled = 0;

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void wake()
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gWakePipe[1], &byte, 1);
    errno = saved;
}

void onTermination(int sig)
{
    if (gTermination != 0) {
        // The second request does not wait for the program to ask for a key.
        leaveTerminal();
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    gTermination = sig;
    wake();
}

void onCrash(int sig)
{
    leaveTerminal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void onStop(int)
{
    const int saved = errno;
    leaveTerminal();
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(SIGTSTP);
    // Continued: SIGCONT has taken the terminal again.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    struct sigaction action{};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &action, nullptr);
    errno = saved;
}

void onContinue(int)
{
    const int saved = errno;
    enterTerminal();
    gContinued = 1;
    wake();
    errno = saved;
}

void onResize(int)
{
    gResized = 1;
    wake();
}

void handle(int sig, void (*handler)(int), int flags)
{
    if (gInstalled >= kHandledMax) {
        return;
    }
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    gSignals[static_cast<std::size_t>(gInstalled)] = sig;
    sigaction(sig, &action, &gPrevious[static_cast<std::size_t>(gInstalled)]);
    ++gInstalled;
}

// A signal the parent set to be ignored (SIGPIPE, SIGUSR1 ...) stays ignored.
void handleUnlessIgnored(int sig, void (*handler)(int), int flags)
{
    struct sigaction current{};
    if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
        return;
    }
    handle(sig, handler, flags);
}

}  // namespace

void leaveTerminal()
{
    if (gInFd < 0) {
        return;
    }
    const int saved = errno;
    writeAll(gOutFd, kLeaveTerminal, sizeof kLeaveTerminal - 1);
    tcsetattr(gInFd, TCSAFLUSH, &gSaved);
    errno = saved;
}

void enterTerminal()
{
    if (gInFd < 0) {
        return;
    }
    const int saved = errno;
    tcsetattr(gInFd, TCSAFLUSH, &gRaw);
    writeAll(gOutFd, kEnterTerminal, sizeof kEnterTerminal - 1);
    errno = saved;
}

namespace {

void installTermination()
{
    gTermination = 0;
    gResized = 0;
    gContinued = 0;
    if (gWakePipe[0] < 0 && ::pipe(gWakePipe.data()) == 0) {
        for (int end : gWakePipe) {
            fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
            fcntl(end, F_SETFD, FD_CLOEXEC);
        }
    }
    gInstalled = 0;
    for (int sig : kTerminationSignals) {
        handle(sig, onTermination, SA_RESTART);
    }
}

}  // namespace

void installWithoutTerminal()
{
    gInFd = gOutFd = -1;
    installTermination();
}

void install(int inFd, int outFd, const termios& saved, const termios& raw)
{
    gInFd = inFd;
    gOutFd = outFd;
    gSaved = saved;
    gRaw = raw;
    installTermination();
    for (int sig : kCrashSignals) {
        handle(sig, onCrash, SA_RESETHAND | SA_NODEFER);
    }
    for (int sig : kOtherEndingSignals) {
        handleUnlessIgnored(sig, onCrash, SA_RESETHAND | SA_NODEFER);
    }
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
        handleUnlessIgnored(sig, onCrash, SA_RESETHAND | SA_NODEFER);
    }
    handle(SIGTSTP, onStop, SA_RESTART);
    handle(SIGCONT, onContinue, SA_RESTART);
    handle(SIGWINCH, onResize, SA_RESTART);
}

void uninstall()
{
    for (int i = 0; i < gInstalled; ++i) {
        sigaction(gSignals[static_cast<std::size_t>(i)], &gPrevious[static_cast<std::size_t>(i)], nullptr);
    }
    gInstalled = 0;
    gInFd = gOutFd = -1;
}

int wakeDescriptor() { return gWakePipe[0]; }

void drainWake()
{
    char buffer[64];
    while (::read(gWakePipe[0], buffer, sizeof buffer) > 0) {
    }
}

int terminationSignal() { return gTermination; }

bool takeResized()
{
    const bool resized = gResized != 0;
    gResized = 0;
    return resized;
}

bool takeContinued()
{
    const bool continued = gContinued != 0;
    gContinued = 0;
    return continued;
}

}  // namespace plotrin::terminal_signals
