// The program as a process: command line, the frontend chosen for piped input, exit status.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/program_exit.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program in a fresh directory with `input` piped to it.
ProgramRun runProgram(const std::string& args, const std::string& input,
                      const std::string& environment = "")
{
    const fs::path dir = fs::temp_directory_path() /
                         ("plotrin_main_test_" + std::to_string(::getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "keys", std::ios::binary) << input;
    const std::string command = "cd '" + dir.string() + "' && " + environment + " '" +
                                PLOTRIN_BINARY_DIR "/frontends/plotrin' " + args +
                                " <keys >out 2>err";
    ProgramRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(dir / "out");
    run.err = slurp(dir / "err");
    fs::remove_all(dir);
    return run;
}

TEST(Main, HelpAndRefusedOptions)
{
    const ProgramRun help = runProgram("--help", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Aufruf: plotrin [--grafik=sixel|kitty|braille] [--fenster]"), std::string::npos);

    const ProgramRun kurz = runProgram("-h", "");
    EXPECT_EQ(kurz.status, 0);
    EXPECT_EQ(kurz.out, help.out);

    const ProgramRun unknown = runProgram("--farbe", "");
    EXPECT_EQ(unknown.status, 64);
    EXPECT_NE(unknown.err.find("Unbekannte Option: --farbe"), std::string::npos);

    const ProgramRun protocol = runProgram("--grafik=vga", "");
    EXPECT_EQ(protocol.status, 64);
    EXPECT_NE(protocol.err.find("Unbekannte Grafikart: vga"), std::string::npos);
}

// A window asked for without a display ends at once with a status of its own, rather than
// running elsewhere or on SDL's invisible offscreen driver.
TEST(Main, WindowWithoutADisplayEnds)
{
    const ProgramRun ohne = runProgram("--fenster", "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(ohne.status, 69) << ohne.err;
    EXPECT_NE(ohne.err.find("Kein Fenster möglich"), std::string::npos) << ohne.err;
    EXPECT_EQ(ohne.out, "");
}

// The window lives in a program of its own: the program that runs in the terminal, on a key
// script or in batch maps none of the display and sound libraries a window brings along.
TEST(Main, ProgramLoadsNoWindowLibraries)
{
    const ProgramRun ldd = runProgram("", "", "ldd");
    ASSERT_EQ(ldd.status, 0) << ldd.err;
    ASSERT_NE(ldd.out.find("libc.so"), std::string::npos) << ldd.out;
    for (const char* library : {"libSDL2", "libX11", "libxcb", "libwayland", "libpulse", "libasound",
                                "libdbus", "libsystemd"}) {
        EXPECT_EQ(ldd.out.find(library), std::string::npos) << library << " in\n" << ldd.out;
    }
}

TEST(Main, EndOfPipedInputEndsWithItsOwnStatus)
{
    const ProgramRun run = runProgram("", "");
    EXPECT_EQ(run.status, kExitInputExhausted) << run.err;
    EXPECT_NE(run.err.find("Eingabe zu Ende"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");  // the script frontend draws nothing
}

}  // namespace
}  // namespace plotrin
