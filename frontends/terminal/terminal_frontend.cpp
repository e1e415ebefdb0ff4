// The terminal session: raw mode, the start-up probe, the key wait with its short ESC timeout,
// and the repaint after a resize or a stop.
#include "frontends/terminal/terminal_frontend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "frontends/terminal/key_decoder.h"
#include "frontends/terminal/screen_painter.h"
#include "frontends/terminal/terminal_probe.h"
#include "frontends/terminal/terminal_signals.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long a lone ESC waits for the rest of an escape sequence.
constexpr int kEscapeWaitMs = 50;
// How long the start-up probe waits for the terminal's answers.
constexpr int kProbeWaitMs = 500;
constexpr std::size_t kReadChunk = 4096;

termios rawModes(const termios& saved)
{
    termios raw = saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    // ISIG stays: Ctrl+C, Ctrl+\ and Ctrl+Z come as signals and are handled as such.
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

TerminalSize querySize(int fd)
{
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) {
        return {TextScreen::kColumns, TextScreen::kRows, 0, 0};
    }
    return {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

struct TerminalFrontend::State {
    State(int in, int out) : inFd(in), outFd(out) {}

    int inFd;
    int outFd;
    termios saved{};
    bool active = false;
    std::string input;      // bytes read and not yet decoded
    std::deque<Key> keys;   // keys decoded and not yet handed over
    TerminalSize size{};
    std::optional<ScreenPainter> painter;
};

TerminalFrontend::TerminalFrontend(int inFd, int outFd, std::optional<PixelProtocol> forced)
    : state_(std::make_unique<State>(inFd, outFd))
{
    if (tcgetattr(inFd, &state_->saved) != 0) {
        throw std::runtime_error("standard input is not a terminal");
    }
    const termios raw = rawModes(state_->saved);
    terminal_signals::install(inFd, outFd, state_->saved, raw);
    tcsetattr(inFd, TCSAFLUSH, &raw);
    state_->active = true;
    writeOut(kEnterTerminal);
    state_->size = querySize(outFd);
    caps_.insideTmux = std::getenv("TMUX") != nullptr;
    if (!forced) {
        probe();
    }
    protocol_ = choosePixelProtocol(caps_, forced);
    state_->painter.emplace(protocol_);
}

TerminalFrontend::~TerminalFrontend() { restore(); }

void TerminalFrontend::restore()
{
    if (!state_->active) {
        return;
    }
    state_->active = false;
    terminal_signals::leaveTerminal();
    terminal_signals::uninstall();
}

void TerminalFrontend::probe()
{
    writeOut(kProbeQuery);
    const auto deadline = Clock::now() + milliseconds(kProbeWaitMs);
    ProbeReplies replies;
    while (!replies.complete) {
        pollfd fd{state_->inFd, POLLIN, 0};
        const int ready = poll(&fd, 1, millisecondsUntil(deadline));
        if (ready == 0) {
            break;
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        char buffer[kReadChunk];
        const ssize_t n = ::read(state_->inFd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        state_->input.append(buffer, static_cast<std::size_t>(n));
        replies = parseProbeReplies(state_->input);
    }
    caps_.primaryDeviceAttributes = replies.primaryDeviceAttributes;
    caps_.kittyGraphicsReply = replies.kittyGraphicsReply;
    // The replies stay in the input; the key decoder drops them with any other reply.
}

Key TerminalFrontend::nextKey(const Plattform& screen)
{
    if (attached_ == nullptr) {
        attached_ = &screen;
    }
    for (;;) {
        handleEvents();
        if (!state_->keys.empty()) {
            const Key key = state_->keys.front();
            state_->keys.pop_front();
            return key;
        }
        present(screen);
        readInput(true);
    }
}

void TerminalFrontend::readInput(bool moreMayCome)
{
    pollfd fds[2] = {{state_->inFd, POLLIN, 0}, {terminal_signals::wakeDescriptor(), POLLIN, 0}};
    const bool waitingForSequence = !state_->input.empty();
    const int ready = poll(fds, 2, waitingForSequence ? kEscapeWaitMs : -1);
    if (ready < 0) {
        if (errno == EINTR) {
            return;
        }
        throw InputExhausted{"Terminal nicht lesbar"};
    }
    if (fds[1].revents != 0) {
        terminal_signals::drainWake();
    }
    if (ready == 0) {
        moreMayCome = false;  // the rest of an escape sequence did not come: a lone ESC
    } else if (fds[0].revents != 0) {
        char buffer[kReadChunk];
        const ssize_t n = ::read(state_->inFd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            throw InputExhausted{"Terminal geschlossen"};
        }
        if (n > 0) {
            state_->input.append(buffer, static_cast<std::size_t>(n));
        }
    } else {
        return;
    }
    const DecodeResult decoded = decodeKeys(state_->input, moreMayCome);
    state_->input.erase(0, decoded.consumed);
    state_->keys.insert(state_->keys.end(), decoded.keys.begin(), decoded.keys.end());
    if (decoded.refused > 0) {
        bell();
    }
}

void TerminalFrontend::handleEvents()
{
    if (terminal_signals::terminationSignal() != 0) {
        throw InputExhausted{"Programm durch ein Signal unterbrochen"};
    }
    if (terminal_signals::takeResized()) {
        state_->size = querySize(state_->outFd);
        state_->painter->invalidate();
    }
    if (terminal_signals::takeContinued()) {
        state_->size = querySize(state_->outFd);
        state_->painter->invalidate();
    }
}

void TerminalFrontend::present(const Plattform& screen)
{
    writeOut(state_->painter->paint(screen, state_->size));
}

void TerminalFrontend::delay(int ms)
{
    const auto deadline = Clock::now() + milliseconds(ms);
    for (;;) {
        handleEvents();
        if (attached_ != nullptr) {
            present(*attached_);
        }
        const int left = millisecondsUntil(deadline);
        if (left == 0) {
            return;
        }
        pollfd fd{terminal_signals::wakeDescriptor(), POLLIN, 0};
        if (poll(&fd, 1, left) > 0) {
            terminal_signals::drainWake();
        }
    }
}

void TerminalFrontend::bell() { writeOut("\a"); }

void TerminalFrontend::writeOut(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(state_->outFd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return;  // the terminal is gone; the next read says so
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace plotrin
