// The DOS file operations: wildcard search, name splitting, the current directory, and
// whole-file reads and atomic writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/io_support.h"
#include "platform/dos_files.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempWorkDir;
using testing::writeBytes;

std::vector<std::string> entries(const std::string& dir = ".")
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FindFiles, MatchesNormalFilesWithoutRegardToCaseSorted)
{
    TempWorkDir dir;
    for (const char* name :
         {"b.PLD", "a.pld", "Messung.Pld", "c.txt", "x.pldx", ".versteckt.pld"}) {
        writeBytes(name, "1\n");
    }
    fs::create_directory("verzeichnis.pld");
    fs::create_symlink("a.pld", "link.pld");
    fs::create_symlink("fehlt", "tot.pld");

    EXPECT_EQ(findFiles("", "*.pld"),
              (std::vector<std::string>{"Messung.Pld", "a.pld", "b.PLD", "link.pld"}));
    EXPECT_EQ(findFiles("", "?.PLD"), (std::vector<std::string>{"a.pld", "b.PLD"}));
    EXPECT_EQ(findFiles("", "*"), (std::vector<std::string>{"Messung.Pld", "a.pld", "b.PLD",
                                                            "c.txt", "link.pld", "x.pldx"}));
    EXPECT_TRUE(findFiles("", "*.dat").empty());
}

TEST(FindFiles, SearchesTheNamedDirectory)
{
    TempWorkDir dir;
    writeBytes("unter/eins.pld", "");
    writeBytes("zwei.pld", "");
    EXPECT_EQ(findFiles("unter/", "*.pld"), std::vector<std::string>{"eins.pld"});
    EXPECT_EQ(findFiles(dir.str() + "unter", "*.pld"), std::vector<std::string>{"eins.pld"});
    EXPECT_TRUE(findFiles("fehlt/", "*.pld").empty());
}

TEST(NormalFileExists, OnlyForRegularFiles)
{
    TempWorkDir dir;
    writeBytes("da.pld", "");
    fs::create_directory("ordner.pld");
    EXPECT_TRUE(normalFileExists("da.pld"));
    EXPECT_FALSE(normalFileExists("ordner.pld"));
    EXPECT_FALSE(normalFileExists("fehlt.pld"));
    EXPECT_FALSE(normalFileExists(""));
}

TEST(Fnsplit, SplitsDirectoryNameAndExtension)
{
    struct Fall {
        std::string path, directory, name, extension;
    };
    const Fall faelle[] = {
        {"/daten/messung.pld", "/daten/", "messung", ".pld"},
        {"messung.pld", "", "messung", ".pld"},
        {"messung", "", "messung", ""},
        {"a.b/messung", "a.b/", "messung", ""},
        {"../x.tar.gz", "../", "x.tar", ".gz"},
        {"ordner/", "ordner/", "", ""},
        {"..", "", "..", ""},
        {".profil", "", "", ".profil"},
    };
    for (const Fall& f : faelle) {
        const SplitName s = fnsplit(f.path);
        EXPECT_EQ(s.directory, f.directory) << f.path;
        EXPECT_EQ(s.name, f.name) << f.path;
        EXPECT_EQ(s.extension, f.extension) << f.path;
    }
}

TEST(GetcwdLimited, NothingWhenThePathNeedsTheWholeBuffer)
{
    TempWorkDir dir;
    const std::string cwd = fs::current_path().string();
    EXPECT_EQ(getcwdLimited(cwd.size() + 1), cwd);
    EXPECT_EQ(getcwdLimited(cwd.size()), std::nullopt);
    EXPECT_EQ(getcwdLimited(0), std::nullopt);
}

TEST(ReadWholeFile, BytesAsStoredOrNothing)
{
    TempWorkDir dir;
    const std::string bytes("a\r\n\0\x81\x1a", 6);
    writeBytes("datei", bytes);
    fs::create_directory("ordner");
    EXPECT_EQ(readWholeFile("datei"), bytes);
    EXPECT_EQ(readWholeFile("fehlt"), std::nullopt);
    EXPECT_EQ(readWholeFile("ordner"), std::nullopt);
    EXPECT_EQ(readWholeFile(""), std::nullopt);
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    TempWorkDir dir;
    writeBytes("ziel.pld", "alt und laenger");
    ::chmod("ziel.pld", 0640);
    ASSERT_TRUE(writeFileAtomically("ziel.pld", "neu"));  // no directory part
    EXPECT_EQ(readBytes("ziel.pld"), "neu");
    struct stat st {};
    ASSERT_EQ(::stat("ziel.pld", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's permissions are kept";

    EXPECT_EQ(entries(), (std::vector<std::string>{"ziel.pld"}));
}

TEST(WriteFileAtomically, NewFileInAnotherDirectory)
{
    TempWorkDir dir;
    fs::create_directory("unter");
    ASSERT_TRUE(writeFileAtomically(dir.str() + "unter/neu.pld", "inhalt"));
    EXPECT_EQ(readBytes("unter/neu.pld"), "inhalt");
    EXPECT_EQ(entries("unter"), std::vector<std::string>{"neu.pld"});
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink)
{
    TempWorkDir dir;
    writeBytes("echt.cfg", "alt");
    fs::create_symlink("echt.cfg", "link.cfg");
    ASSERT_TRUE(writeFileAtomically("link.cfg", "neu"));
    EXPECT_TRUE(fs::is_symlink("link.cfg"));
    EXPECT_EQ(readBytes("echt.cfg"), "neu");
}

TEST(WriteFileAtomically, FailsWithoutTouchingAnything)
{
    TempWorkDir dir;
    writeBytes("datei", "alt");
    fs::create_directory("ordner");
    EXPECT_FALSE(writeFileAtomically("", "x"));
    EXPECT_FALSE(writeFileAtomically("fehlt/neu.pld", "x"));
    EXPECT_FALSE(writeFileAtomically("datei/neu.pld", "x"));  // a file as directory
    EXPECT_FALSE(writeFileAtomically("ordner", "x"));         // a directory as target
    EXPECT_FALSE(writeFileAtomically("ordner/", "x"));
    EXPECT_EQ(readBytes("datei"), "alt");
    EXPECT_TRUE(fs::is_directory("ordner"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"datei", "ordner"}));
    EXPECT_TRUE(fs::is_empty("ordner"));
}

// A write that breaks off half-way (here: the file size limit) keeps the old file whole.
TEST(WriteFileAtomically, AFailedWriteKeepsTheOldFile)
{
    TempWorkDir dir;
    writeBytes("daten.pld", "die alten Daten");
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit klein = alt;
    klein.rlim_cur = 8;
    auto* signalVorher = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    const bool ok = writeFileAtomically("daten.pld", std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &alt);
    ::signal(SIGXFSZ, signalVorher);

    EXPECT_FALSE(ok);
    EXPECT_EQ(readBytes("daten.pld"), "die alten Daten");
    EXPECT_EQ(entries(), std::vector<std::string>{"daten.pld"});
}

// Names on disk are UTF-8; the program names them, and gets them listed, in code page 437.
TEST(SystemNames, UmlautFilesFoundReadAndWrittenThroughCodePage437Paths)
{
    TempWorkDir dir;
    struct Fall {
        std::string utf8, cp437;
    };
    const Fall faelle[] = {
        {"Öl.pld", "\x99l.pld"},
        {"Maß.pld", "Ma\xE1.pld"},
        {"Zürich/Süd.pld", "Z\x81rich/S\x81" "d.pld"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.utf8);
        writeBytes(f.utf8, "alt");
        EXPECT_EQ(fromSystemPath(f.utf8), f.cp437);
        EXPECT_EQ(toSystemPath(f.cp437), f.utf8);
        EXPECT_TRUE(normalFileExists(f.cp437));
        EXPECT_TRUE(fileReadable(f.cp437));
        EXPECT_EQ(readWholeFile(f.cp437), "alt");
        ASSERT_TRUE(writeFileAtomically(f.cp437, "neu"));
        EXPECT_EQ(readBytes(f.utf8), "neu");
    }
    ASSERT_TRUE(writeFileAtomically(dir.str() + "Z\x81rich/\x8Erger.pld", "neu angelegt"));
    EXPECT_EQ(readBytes("Zürich/Ärger.pld"), "neu angelegt");

    EXPECT_EQ(findFiles("", "*.pld"), (std::vector<std::string>{"Ma\xE1.pld", "\x99l.pld"}));
    EXPECT_EQ(findFiles("Z\x81rich/", "*.PLD"),
              (std::vector<std::string>{"S\x81" "d.pld", "\x8Erger.pld"}));
    EXPECT_EQ(findFiles("", "?l.pld"), std::vector<std::string>{"\x99l.pld"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"Maß.pld", "Zürich", "Öl.pld"}));
    EXPECT_EQ(entries("Zürich"), (std::vector<std::string>{"Süd.pld", "Ärger.pld"}));
}

// A name code page 437 cannot hold exactly has no program form: listed with a '?' it would
// name another file. Non-UTF-8 bytes and the look-alike beta (read back as sharp s) alike.
TEST(SystemNames, NamesWithoutAProgramFormAreNotListed)
{
    TempWorkDir dir;
    writeBytes("?ód?.pld", "ein anderer");  // what a '?' for each missing character names
    for (const std::string name : {"Łódź.pld", "\xD6l.pld", "β.pld"}) {
        SCOPED_TRACE(name);
        writeBytes(name, "");
        EXPECT_EQ(fromSystemPath(name), std::nullopt);
    }
    EXPECT_EQ(findFiles("", "*.pld"), std::vector<std::string>{"?\xA2" "d?.pld"});
    EXPECT_FALSE(normalFileExists("\xE1.pld"));
}

// The length rule counts the characters the program shows, not the UTF-8 bytes.
TEST(GetcwdLimited, CountsCodePage437Characters)
{
    TempWorkDir dir;
    const std::string basis = fs::current_path().string();
    fs::create_directories("ÄÖÜ");
    fs::create_directories("Łódź");
    fs::current_path("ÄÖÜ");
    const std::string cwd = basis + "/\x8E\x99\x9A";
    EXPECT_EQ(getcwdLimited(cwd.size() + 1), cwd);
    EXPECT_EQ(getcwdLimited(cwd.size()), std::nullopt);
    fs::current_path("../Łódź");
    EXPECT_EQ(getcwdLimited(4096), std::nullopt);
}

TEST(DosText, LineEndsBothWays)
{
    EXPECT_EQ(toDosText("a\nb\n\n"), "a\r\nb\r\n\r\n");
    EXPECT_EQ(toDosText("ohne"), "ohne");

    struct Fall {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Fall faelle[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\r\n\n", {"", ""}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"mit\rCR\r\n", {"mit\rCR"}},
        {" blanks \r\n", {" blanks "}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(splitLines(f.bytes), f.lines) << ::testing::PrintToString(f.bytes);
    }
}

}  // namespace
}  // namespace plotrin
