// The terminal frontend on a pseudo-terminal: raw mode in and out, the ESC timeout, the probe,
// interrupts and size changes.
#include "frontends/terminal/terminal_frontend.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

// Both ends of a pseudo-terminal of 80 x 24 cells.
class Pty {
public:
    Pty()
    {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 24;
        if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) {
            ADD_FAILURE() << "openpty failed";
        }
    }
    ~Pty()
    {
        closeMaster();
        close(slave_);
    }
    void closeMaster()
    {
        if (master_ >= 0) {
            close(master_);
            master_ = -1;
        }
    }
    int master() const { return master_; }
    int slave() const { return slave_; }

    void type(const std::string& bytes) const
    {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // What the program wrote, read until `until` appears (after `from`) or a second has passed.
    std::string output(const std::string& until, std::size_t from = 0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while ((seen_.size() < from || seen_.find(until, from) == std::string::npos) &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, 20) > 0) {
                char buffer[4096];
                const ssize_t n = read(master_, buffer, sizeof buffer);
                if (n > 0) {
                    seen_.append(buffer, static_cast<std::size_t>(n));
                }
            }
        }
        return seen_;
    }
    void resize(int columns, int rows) const
    {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(columns);
        ws.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &ws);
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string seen_;
};

TEST(TerminalFrontend, RawModeWhileRunningAndTheTerminalGivenBack)
{
    Pty pty;
    termios before{};
    tcgetattr(pty.slave(), &before);
    {
        TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
        termios during{};
        tcgetattr(pty.slave(), &during);
        EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_NE(during.c_lflag & ISIG, 0u);
        EXPECT_NE(pty.output("\x1b[?1049h").find("\x1b[?1049h"), std::string::npos);
    }
    termios after{};
    tcgetattr(pty.slave(), &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_NE(pty.output("\x1b[?1049l").find("\x1b[?1049l"), std::string::npos);
}

TEST(TerminalFrontend, KeysArriveAsPcCodesAndTheScreenIsPainted)
{
    Pty pty;
    TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
    Plattform p(terminal);
    p.gotoxy(3, 6);
    p.printf("Wählen Sie");
    pty.type("\x1b[C\xc3\xa4\r");
    EXPECT_EQ(p.getch(), 0);
    EXPECT_EQ(p.getch(), 77);
    EXPECT_EQ(p.getch(), 0x84);
    EXPECT_EQ(p.getch(), 13);
    EXPECT_NE(pty.output("Wählen Sie").find("\x1b[6;1H  Wählen Sie"), std::string::npos);

    // A lone ESC is the ESC key once the rest of a sequence has not come.
    pty.type("\x1b");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(p.getch(), 27);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
}

TEST(TerminalFrontend, ProbeReadsTheTerminalsReplies)
{
    Pty pty;
    // The "terminal": answers the query like a kitty-capable one, then a key is typed.
    std::thread answer([&pty] {
        pty.output("\x1b[c");
        pty.type("\x1b_Gi=31;OK\x1b\\\x1b[?62;22c" "q");
    });
    TerminalFrontend terminal(pty.slave(), pty.slave(), std::nullopt);
    answer.join();
    EXPECT_TRUE(terminal.capabilities().kittyGraphicsReply);
    EXPECT_EQ(terminal.capabilities().primaryDeviceAttributes, "\x1b[?62;22c");
    Plattform p(terminal);
    EXPECT_EQ(p.getch(), 'q');  // the replies are no keys
}

TEST(TerminalFrontend, InterruptEndsTheInput)
{
    Pty pty;
    TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
    Plattform p(terminal);
    std::raise(SIGINT);
    EXPECT_THROW(p.getch(), InputExhausted);
}

TEST(TerminalFrontend, ClosedTerminalEndsTheInput)
{
    Pty pty;
    TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
    Plattform p(terminal);
    pty.type("\x04");  // in raw mode: a key, not the end
    EXPECT_EQ(p.getch(), 4);
    pty.closeMaster();  // hang-up: the slave reads fail
    EXPECT_THROW(p.getch(), InputExhausted);
}

TEST(TerminalFrontend, ResizeRepaints)
{
    Pty pty;
    TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
    Plattform p(terminal);
    p.printf("Titel");
    p.delay(1);
    EXPECT_NE(pty.output("Titel").find("Titel"), std::string::npos);
    pty.resize(60, 20);
    std::raise(SIGWINCH);
    p.delay(1);
    const std::string small = pty.output("zu klein");
    const auto request = small.find("zu klein (60 × 20 Zeichen)");
    ASSERT_NE(request, std::string::npos);
    pty.resize(80, 24);
    std::raise(SIGWINCH);
    p.delay(1);
    EXPECT_NE(pty.output("Titel", request).find("Titel", request), std::string::npos);
}

}  // namespace
}  // namespace plotrin
