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
#include "frontends/terminal/pointer_position.h"
#include "frontends/terminal/screen_painter.h"
#include "frontends/terminal/terminal_probe.h"
#include "frontends/terminal/terminal_signals.h"
#include "platform/cp437.h"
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

// Mouse reports while the graphics screen is shown: presses, releases and motion with a button
// held (1002), in the SGR form (1006), with pixel positions (1016) where the terminal has them.
constexpr char kMouseOn[] = "\x1b[?1002h\x1b[?1006h";
constexpr char kMousePixels[] = "\x1b[?1016h";
constexpr char kMouseOff[] = "\x1b[?1016l\x1b[?1006l\x1b[?1002l";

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
    bool mouseOn = false;
    std::string title;      // UTF-8, as last set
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
    caps_.sgrPixelMouse = replies.sgrPixelMouse;
    // The replies stay in the input; the key decoder drops them with any other reply.
}

Key TerminalFrontend::nextKey(const Plattform& screen)
{
    for (;;) {
        handleEvents();
        while (!state_->keys.empty()) {
            Key key = state_->keys.front();
            state_->keys.pop_front();
            // Of drags queued one after the other only the last counts: the point follows.
            while (key.isPointer() && key.pointer().action == PointerAction::Drag && !state_->keys.empty() &&
                   state_->keys.front().isPointer() && state_->keys.front().pointer().action == PointerAction::Drag) {
                key = state_->keys.front();
                state_->keys.pop_front();
            }
            if (!key.isPointer()) {
                return key;
            }
            if (const auto placed = placePointer(key, screen)) {
                return *placed;
            }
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
        throw InputExhausted{"Terminal nicht lesbar", true};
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
            throw InputExhausted{"Terminal geschlossen", true};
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
        ring();
    }
}

void TerminalFrontend::handleEvents()
{
    if (terminal_signals::terminationSignal() != 0) {
        throw InputExhausted{"Programm durch ein Signal unterbrochen", true};
    }
    if (terminal_signals::takeResized()) {
        state_->size = querySize(state_->outFd);
        state_->painter->invalidate();
    }
    if (terminal_signals::takeContinued()) {
        state_->size = querySize(state_->outFd);
        state_->painter->invalidate();
        // The stop gave the terminal back its title and switched the mouse off.
        state_->mouseOn = false;
        if (!state_->title.empty()) {
            writeOut("\x1b]2;" + state_->title + "\a");
        }
    }
}

std::optional<Key> TerminalFrontend::placePointer(Key report, const Plattform& screen) const
{
    const GraphicsDevice& graph = screen.graph();
    if (!graph.graphicsScreenShown()) {
        return std::nullopt;
    }
    const TerminalSize& size = state_->size;
    const FramePlacement place = framePlacement(protocol_, frameArea(size, size.rows - 1));
    return Key(pointerOnScreen(report.pointer(), caps_.sgrPixelMouse, place, graph.framebuffer().width,
                               graph.framebuffer().height));
}

void TerminalFrontend::switchMouse(bool on)
{
    if (on == state_->mouseOn) {
        return;
    }
    state_->mouseOn = on;
    writeOut(on ? std::string(kMouseOn) + (caps_.sgrPixelMouse ? kMousePixels : "") : std::string(kMouseOff));
}

void TerminalFrontend::setTitle(std::string_view cp437)
{
    std::string title = fromCp437(cp437, false);
    // Control characters would end the title early or act on the terminal.
    std::erase_if(title, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (title == state_->title) {
        return;
    }
    state_->title = title;
    writeOut("\x1b]2;" + title + "\a");
}

void TerminalFrontend::present(const Plattform& screen)
{
    writeOut(state_->painter->paint(screen, state_->size));
    switchMouse(screen.graph().graphicsScreenShown());
}

void TerminalFrontend::delay(const Plattform& screen, int ms)
{
    const auto deadline = Clock::now() + milliseconds(ms);
    for (;;) {
        handleEvents();
        present(screen);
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

void TerminalFrontend::bell(const Plattform&) { ring(); }

void TerminalFrontend::ring() { writeOut("\a"); }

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
