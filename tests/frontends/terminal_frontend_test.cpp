// The terminal frontend on a pseudo-terminal: raw mode in and out, the ESC timeout, the probe,
// interrupts, crashes, suspension and size changes.
#include "frontends/terminal/terminal_frontend.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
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
    // On failure both descriptors stay -1 and the test is marked failed.
    Pty()
    {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 24;
        if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) {
            ADD_FAILURE() << "openpty failed";
        }
    }
    // Goes through closeMaster so that a master a test already closed is not closed twice.
    ~Pty()
    {
        closeMaster();
        close(slave_);
    }
    // Setting master_ to -1 makes later calls and the destructor do nothing.
    void closeMaster()
    {
        if (master_ >= 0) {
            close(master_);
            master_ = -1;
        }
    }
    int master() const { return master_; }
    int slave() const { return slave_; }

    // Bytes written to the master reach the slave as typed input.
    void type(const std::string& bytes) const
    {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // What the program wrote, read until `until` appears (after `from`) or a second has passed.
    std::string output(const std::string& until, std::size_t from = 0)
    {
        // The deadline makes a missing sequence fail the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // Keeps reading while `from` lies past what has been read or `until` does not appear after
        // it. Each poll waits at most 20 ms.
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
        // Returns everything read so far, not only the part after `from`. seen_ grows across
        // calls, so later searches pass an offset to skip older output.
        return seen_;
    }
    void resize(int columns, int rows) const
    {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(columns);
        ws.ws_row = static_cast<unsigned short>(rows);
        // The size is set on the master; the tests then raise SIGWINCH themselves.
        ioctl(master_, TIOCSWINSZ, &ws);
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string seen_;
};

// Inside the block, the slave has ICANON and ECHO off with ISIG kept, and the alternate screen is
// entered. Leaving the block must restore all three flag sets and leave that screen.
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
    // A right arrow as a CSI sequence, ä in UTF-8, then CR.
    pty.type("\x1b[C\xc3\xa4\r");
    // The arrow arrives as 0 followed by scan code 77, and the two UTF-8 bytes of ä as the single
    // code 0x84.
    EXPECT_EQ(p.getch(), 0);
    EXPECT_EQ(p.getch(), 77);
    EXPECT_EQ(p.getch(), 0x84);
    EXPECT_EQ(p.getch(), 13);
    // Row 6 is painted from column 1, including the blanks before column 3.
    EXPECT_NE(pty.output("Wählen Sie").find("\x1b[6;1H  Wählen Sie"), std::string::npos);

    // A lone ESC is the ESC key once the rest of a sequence has not come.
    pty.type("\x1b");
    // getch must wait at least 40 ms for further bytes before giving a lone ESC as 27.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(p.getch(), 27);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
}

// With no switch, the constructor probes: it sends a device attributes query and reads the replies
// before returning. The thread answers once that query appears.
TEST(TerminalFrontend, ProbeReadsTheTerminalsReplies)
{
    Pty pty;
    // The "terminal": answers the query like a kitty-capable one, then a key is typed.
    std::thread answer([&pty] {
        // Blocks for up to a second until the query has been written.
        pty.output("\x1b[c");
        // A kitty graphics reply, the device attributes reply, then the key q.
        pty.type("\x1b_Gi=31;OK\x1b\\\x1b[?62;22c" "q");
    });
    TerminalFrontend terminal(pty.slave(), pty.slave(), std::nullopt);
    answer.join();
    EXPECT_TRUE(terminal.capabilities().kittyGraphicsReply);
    EXPECT_EQ(terminal.capabilities().primaryDeviceAttributes, "\x1b[?62;22c");
    Plattform p(terminal);
    // The constructor consumed the replies, so the first key is the q typed after them.
    EXPECT_EQ(p.getch(), 'q');  // the replies are no keys
}

// Mouse reports are on while the graphics screen is shown, come as pixels of it, and are off
// again with the text screen and at the end; the title is set and the old one given back.
TEST(TerminalFrontend, MouseModeAndTitleAreGivenBack)
{
    Pty pty;
    termios before{};
    tcgetattr(pty.slave(), &before);
    std::size_t mouseOn = 0;
    {
        TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
        Plattform p(terminal);
        EXPECT_NE(pty.output("\x1b[22;0t").find("\x1b[22;0t"), std::string::npos) << "title saved";
        int driver = bgi::kDetect, mode = 0;
        p.graph().initgraph(&driver, &mode, "");
        // The title holds 0x84 and ends in a bell. The check against shown expects it sent as
        // UTF-8 März inside an OSC 2 sequence closed by one bell.
        p.setTitle("PLOTRIN - M\x84rz.pld\a");
        // Two SGR mouse reports in cells: button 0 pressed at column 1, row 1, and button 2 at
        // column 2, row 3.
        pty.type("\x1b[<0;1;1M\x1b[<2;2;3M");
        const Key press = p.readKey();
        ASSERT_TRUE(press.isPointer());
        EXPECT_EQ(press.pointer().action, PointerAction::Press);
        // Without pixel reports, a cell maps to its middle in screen pixels, so cell 1,1 lands
        // strictly inside 0..10 by 0..20.
        EXPECT_GT(press.pointer().x, 0);  // the middle of the top left cell
        EXPECT_LT(press.pointer().x, 10);
        EXPECT_GT(press.pointer().y, 0);
        EXPECT_LT(press.pointer().y, 20);
        EXPECT_EQ(p.readKey().pointer().button, PointerButton::Right);
        const std::string shown = pty.output("\x1b[?1006h");
        // Later searches start at mouseOn, so each sequence found lies after mouse reporting was
        // switched on.
        mouseOn = shown.find("\x1b[?1002h\x1b[?1006h");
        ASSERT_NE(mouseOn, std::string::npos);
        EXPECT_NE(shown.find("\x1b]2;PLOTRIN - März.pld\a"), std::string::npos);

        p.graph().restorecrtmode();
        pty.type("x");
        EXPECT_EQ(p.getch(), 'x');
        EXPECT_NE(pty.output("\x1b[?1006l", mouseOn).find("\x1b[?1006l", mouseOn), std::string::npos)
            << "off on the text screen";
        // On the text screen a stray report is swallowed, and only the q after it is read.
        pty.type("\x1b[<0;1;1Mq");
        EXPECT_EQ(p.getch(), 'q') << "reports are no keys";
    }
    const std::string all = pty.output("\x1b[23;0t", mouseOn);
    // rfind takes the last mouse-off sequence, written at the end, which must follow the
    // switch-on.
    const std::size_t end = all.rfind("\x1b[?1016l\x1b[?1006l\x1b[?1002l");
    ASSERT_NE(end, std::string::npos);
    EXPECT_GT(end, mouseOn);
    EXPECT_NE(all.find("\x1b[23;0t", end), std::string::npos) << "title given back";
    termios after{};
    tcgetattr(pty.slave(), &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
}

TEST(TerminalFrontend, InterruptEndsTheInput)
{
    Pty pty;
    TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
    Plattform p(terminal);
    // A raised SIGINT stands for Ctrl-C. The test process survives it, and the next read throws
    // InputExhausted.
    std::raise(SIGINT);
    EXPECT_THROW(p.getch(), InputExhausted);
}

// Cooked means both canonical input and echo are on: the state before the frontend exists and
// after it gives the terminal back.
bool cooked(int fd)
{
    termios t{};
    tcgetattr(fd, &t);
    return (t.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
}

// Each crash signal is raised in a forked child so the test survives. The child must still die by
// that same signal, with the alternate screen left and cooked mode back.
TEST(TerminalFrontend, ACrashGivesTheTerminalBackBeforeTheProcessDies)
{
    const int crashes[] = {SIGSEGV, SIGABRT, SIGFPE};
    for (const int sig : crashes) {
        SCOPED_TRACE(sig);
        Pty pty;
        ASSERT_TRUE(cooked(pty.slave()));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
            std::raise(sig);
            _exit(0);  // not reached: the crash ends the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), sig);
        const std::string out = pty.output("\x1b[?1049l");
        // Searching after the enter sequence makes sure the leave sequence was written after it.
        EXPECT_NE(out.find("\x1b[?1049l", out.find("\x1b[?1049h")), std::string::npos);
        EXPECT_TRUE(cooked(pty.slave()));
    }
}

// The child stops itself with SIGTSTP. Before stopping, the frontend must give the terminal back,
// and take it again on SIGCONT.
TEST(TerminalFrontend, SuspendGivesTheTerminalBackAndContinueTakesItAgain)
{
    Pty pty;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setpgid(0, 0);  // a group of its own that a job-control stop may stop
        TerminalFrontend terminal(pty.slave(), pty.slave(), PixelProtocol::Braille);
        Plattform p(terminal);
        std::raise(SIGTSTP);
        const int key = p.getch();
        // Restored by hand because _exit runs no destructors.
        terminal.restore();
        _exit(key == 'x' ? 0 : 1);
    }
    int status = 0;
    // WUNTRACED makes waitpid return when the child stops, not only when it exits.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    const std::string gestoppt = pty.output("\x1b[?1049l");
    EXPECT_NE(gestoppt.find("\x1b[?1049l"), std::string::npos);
    EXPECT_TRUE(cooked(pty.slave()));

    kill(child, SIGCONT);
    // Output seen up to the stop is skipped, so the enter sequence found must be a new one.
    const std::size_t nachStopp = gestoppt.size();
    const std::string weiter = pty.output("\x1b[?1049h", nachStopp);
    EXPECT_NE(weiter.find("\x1b[?1049h", nachStopp), std::string::npos);
    EXPECT_FALSE(cooked(pty.slave()));
    pty.type("x");
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // After the child's restore() the terminal is cooked again.
    EXPECT_TRUE(cooked(pty.slave()));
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

// Relies on delay(1) to let the frontend paint and act on the size change.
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
    // At 60 x 20, the request naming that size replaces the screen.
    const auto request = small.find("zu klein (60 × 20 Zeichen)");
    ASSERT_NE(request, std::string::npos);
    pty.resize(80, 24);
    std::raise(SIGWINCH);
    p.delay(1);
    // Back at 80 x 24, the title is painted again after the request.
    EXPECT_NE(pty.output("Titel", request).find("Titel", request), std::string::npos);
}

}  // namespace
}  // namespace plotrin
