// The program as a process ended from outside: a signal while it waits for a key writes an
// emergency copy of changed data (and nothing else), every other ending signal gives the
// terminal back; a save beyond the file size limit fails and the program goes on.
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "frontends/terminal/screen_painter.h"
#include "frontends/terminal/terminal_frontend.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;

const std::string kProgramm = PLOTRIN_BINARY_DIR "/frontends/plotrin";
const std::string kBeispiel = PLOTRIN_SOURCE_DIR "/examples/messung.pld";

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names of the hidden (temporary) files in `dir`.
std::string versteckteDateien(const fs::path& dir)
{
    std::string namen;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string()[0] == '.') {
            namen += e.path().filename().string() + " ";
        }
    }
    return namen;
}

// A fresh directory holding a copy of the example data file.
class Arbeitsordner {
public:
    Arbeitsordner()
    {
        path_ = fs::temp_directory_path() /
                ("plotrin_ende_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
        fs::copy_file(kBeispiel, path_ / "messung.pld");
    }
    ~Arbeitsordner() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The program reading its keys from a pipe that stays open, so it waits for the next key.
class Prozess {
public:
    Prozess(const fs::path& dir, const std::string& keys)
    {
        int pipeFds[2];
        EXPECT_EQ(::pipe(pipeFds), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeFds[0], STDIN_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            const std::string err = (dir / "err").string();
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(errFd, STDERR_FILENO);
            const int nullFd = ::open("/dev/null", O_WRONLY);
            ::dup2(nullFd, STDOUT_FILENO);
            if (::chdir(dir.c_str()) != 0) {
                ::_exit(127);
            }
            ::execl(kProgramm.c_str(), kProgramm.c_str(), "messung.pld", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[0]);
        keys_ = pipeFds[1];
        EXPECT_EQ(::write(keys_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    ~Prozess()
    {
        ::close(keys_);
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Waits until every key was read and the program sleeps waiting for the next one.
    bool wartetAufTaste() const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const std::string stat = "/proc/" + std::to_string(pid_) + "/stat";
        int ruhig = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            int ungelesen = 0;
            ::ioctl(keys_, FIONREAD, &ungelesen);
            const std::string s = slurp(stat);
            const std::size_t close = s.rfind(')');
            const bool schlaeft = close != std::string::npos && s.size() > close + 2 && s[close + 2] == 'S';
            ruhig = (ungelesen == 0 && schlaeft) ? ruhig + 1 : 0;
            if (ruhig >= 5) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Sends `sig` and waits for the end; the exit status, or -1 after a death by signal.
    int beenden(int sig)
    {
        ::kill(pid_, sig);
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int keys_ = -1;
    int status_ = -1;
};

// The bytes "save and quit" writes after the same edit: what the emergency copy must hold.
std::string gespeichertNach(const std::string& edit)
{
    Arbeitsordner dir;
    const std::string command = "cd '" + dir.path().string() + "' && printf '" + edit +
                                "q2n' | '" + kProgramm + "' messung.pld >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    return slurp(dir.path() / "messung.pld");
}

TEST(EndeVonAussen, ChangedDataGoToAnEmergencyFileUnchangedDataNowhere)
{
    const std::string edit = "\\0H";  // cursor up: the first point of curve 1 moves
    const std::string bearbeitet = gespeichertNach(edit);
    const std::string original = slurp(kBeispiel);
    ASSERT_NE(bearbeitet, original);
    const std::string hoch("\0H", 2);
    struct Fall {
        int sig;
        std::string keys;
        bool kopie;
    };
    const Fall faelle[] = {
        {SIGTERM, hoch, true}, {SIGHUP, hoch, true}, {SIGINT, hoch, true},
        {SIGTERM, "", false},  {SIGHUP, "", false},
        {SIGTERM, hoch + "q", true},    // in the end menu
        {SIGTERM, hoch + "q4", false},  // given up: the configuration question waits
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.sig) + " " + ::testing::PrintToString(f.keys));
        Arbeitsordner dir;
        Prozess prozess(dir.path(), f.keys);
        ASSERT_TRUE(prozess.wartetAufTaste());
        EXPECT_EQ(prozess.beenden(f.sig), kExitInputExhausted);
        const std::string err = slurp(dir.path() / "err");
        EXPECT_EQ(slurp(dir.path() / "messung.pld"), original);
        EXPECT_NE(err.find("Programm durch ein Signal unterbrochen"), std::string::npos) << err;
        if (f.kopie) {
            EXPECT_NE(err.find("Notkopie der geänderten Daten: messung.pld.save\n"), std::string::npos) << err;
            EXPECT_EQ(slurp(dir.path() / "messung.pld.save"), bearbeitet);
        } else {
            EXPECT_NE(err.find("nichts gespeichert"), std::string::npos) << err;
            EXPECT_FALSE(fs::exists(dir.path() / "messung.pld.save"));
        }
        EXPECT_EQ(versteckteDateien(dir.path()), "");
    }
}

// A save beyond the file size limit fails like any failed write: the program stays in the
// end menu, the old file stays and no temporary file is left.
TEST(EndeVonAussen, SaveUnderAFileSizeLimitFailsAndKeepsTheFile)
{
    Arbeitsordner dir;
    const std::string original = slurp(dir.path() / "messung.pld");
    const std::string cd = "cd '" + dir.path().string() + "' && ";
    // A first run finds or creates the configuration without a size limit.
    ASSERT_EQ(WEXITSTATUS(std::system((cd + "printf q4n | '" + kProgramm + "' messung.pld >/dev/null 2>&1").c_str())), 1);
    // Cursor up, save and quit; the save fails, the menu asks again: quit without saving.
    const int raw = std::system((cd + "ulimit -f 2 && printf '\\0Hq24n' | '" + kProgramm +
                                 "' messung.pld >/dev/null 2>err").c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(raw), 1) << slurp(dir.path() / "err");
    EXPECT_EQ(slurp(dir.path() / "messung.pld"), original);
    EXPECT_EQ(versteckteDateien(dir.path()), "");
}

// Every other signal that ends the process gives the terminal back before it ends it.
TEST(EndeVonAussen, EndingSignalsRestoreTheTerminal)
{
    for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP, SIGPIPE}) {
        SCOPED_TRACE(sig);
        int master = -1, slave = -1;
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 24;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
        termios before{};
        tcgetattr(slave, &before);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::signal(sig, SIG_DFL);
            TerminalFrontend terminal(slave, slave, PixelProtocol::Braille);
            ::raise(sig);
            ::_exit(0);
        }
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == sig);
        termios after{};
        tcgetattr(slave, &after);
        EXPECT_EQ(after.c_lflag, before.c_lflag);
        std::string out;
        char buffer[4096];
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) {
            out.append(buffer, static_cast<std::size_t>(n));
        }
        EXPECT_NE(out.rfind(kLeaveTerminal), std::string::npos);
        ::close(master);
        ::close(slave);
    }
}

}  // namespace
}  // namespace plotrin
