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
ProgramRun runProgram(const std::string& args, const std::string& input)
{
    const fs::path dir = fs::temp_directory_path() /
                         ("plotrin_main_test_" + std::to_string(::getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "keys", std::ios::binary) << input;
    const std::string command = "cd '" + dir.string() + "' && '" PLOTRIN_BINARY_DIR "/frontends/plotrin' " +
                                args + " <keys >out 2>err";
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

    const ProgramRun unknown = runProgram("--farbe", "");
    EXPECT_EQ(unknown.status, 64);
    EXPECT_NE(unknown.err.find("Unbekannte Option: --farbe"), std::string::npos);

    const ProgramRun protocol = runProgram("--grafik=vga", "");
    EXPECT_EQ(protocol.status, 64);
    EXPECT_NE(protocol.err.find("Unbekannte Grafikart: vga"), std::string::npos);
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
