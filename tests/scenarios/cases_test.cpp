// Scenario cases run through the real program, a folder each under cases/:
//   keys     the key script in its text form ("<right>", "<ret>", "<esc>", ...), piped in;
//            its line ends only break long scripts (RETURN is written "<ret>")
//   args     the command-line arguments, one a line (optional)
//   in/      the files of the working directory before the run
//   out/     files the run must leave behind, compared byte for byte
//   status   the exit status
//   stderr   standard error as a whole (the last message of the program), with "{arbeit}"
//            standing for the working directory
// The program runs as a copy in a directory whose path is too long for a configuration file,
// with its user configuration directory inside the working directory (in/benutzer), so that
// only the case's files count.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/key.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(PLOTRIN_SOURCE_DIR) / "tests/scenarios/cases";

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string shellWort(const std::string& text)
{
    std::string q = "'";
    for (char c : text) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCases)) {
        if (!entry.is_directory()) {
            continue;
        }
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, RunsAsRecorded)
{
    const fs::path fall = kCases / GetParam();
    testing::TempWorkDir tmp;
    const fs::path work = tmp.path() / "arbeit";
    fs::create_directories(work);
    if (fs::exists(fall / "in")) {
        fs::copy(fall / "in", work, fs::copy_options::recursive);
    }
    const fs::path programm = tmp.path() / std::string(100, 'p') / "plotrin";
    fs::create_directories(programm.parent_path());
    fs::copy_file(fs::path(PLOTRIN_BINARY_DIR) / "frontends/plotrin", programm);

    std::string skript = slurp(fall / "keys");
    std::erase(skript, '\n');
    std::erase(skript, '\r');
    const auto keys = parseKeys(skript);
    ASSERT_TRUE(keys.has_value()) << "malformed key script";
    std::ofstream(tmp.path() / "keys", std::ios::binary) << toScriptBytes(*keys);

    std::string args;
    std::istringstream argLines(slurp(fall / "args"));
    for (std::string arg; std::getline(argLines, arg);) {
        args += " " + shellWort(arg);
    }
    const std::string command = "cd " + shellWort(work.string()) + " && env HOME=" +
                                shellWort(work.string()) + " XDG_CONFIG_HOME=" +
                                shellWort((work / "benutzer").string()) + " " +
                                shellWort(programm.string()) + args + " <../keys >../out 2>../err";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), std::stoi(slurp(fall / "status")));
    std::string fehler = slurp(tmp.path() / "err");
    for (std::size_t pos; (pos = fehler.find(work.string())) != std::string::npos;) {
        fehler.replace(pos, work.string().size(), "{arbeit}");
    }
    EXPECT_EQ(fehler, slurp(fall / "stderr"));
    EXPECT_EQ(slurp(tmp.path() / "out"), "") << "the script frontend draws nothing";
    if (fs::exists(fall / "out")) {
        for (const auto& entry : fs::recursive_directory_iterator(fall / "out")) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const fs::path relativ = fs::relative(entry.path(), fall / "out");
            ASSERT_TRUE(fs::exists(work / relativ)) << relativ;
            const std::string ist = slurp(work / relativ);
            const std::string soll = slurp(entry.path());
            const auto abweichung = std::mismatch(ist.begin(), ist.end(), soll.begin(), soll.end());
            EXPECT_TRUE(ist == soll) << relativ.string() << " differs from byte "
                                     << abweichung.first - ist.begin() << " on";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Scenario, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& name) { return name.param; });

}  // namespace
}  // namespace plotrin
