// The DOS file operations: wildcard search, name splitting, the current directory, and
// whole-file reads and atomic writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/io_support.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempWorkDir;
using testing::writeBytes;

// Lists every name in a directory, hidden and temporary files included, sorted, so tests can prove
// that no leftover file remains.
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

    // Matching ignores case and needs the whole name: x.pldx fails. Hidden names, the directory
    // verzeichnis.pld and the dangling link tot.pld are left out, while link.pld, which points to
    // a regular file, is kept. Byte order sorts Messung.Pld before a.pld.
    EXPECT_EQ(findFiles("", "*.pld"),
              (std::vector<std::string>{"Messung.Pld", "a.pld", "b.PLD", "link.pld"}));
    // '?' stands for exactly one character, so Messung.Pld does not match.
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
    // The directory part may end in a slash or not; a missing directory gives an empty list rather
    // than an error.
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
        // The extension starts at the last dot of the name part (x.tar.gz gives .gz), a dot in the
        // directory is ignored, the directory keeps its trailing slash, ".." is a name, and a
        // leading-dot name is all extension.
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
    // The limit acts like a buffer with room for a terminator: a path of length L needs L+1, so
    // "/tmp/x" (6) fits in 7 but not in 6.
    EXPECT_EQ(getcwdLimited(cwd.size() + 1), cwd);
    EXPECT_EQ(getcwdLimited(cwd.size()), std::nullopt);
    EXPECT_EQ(getcwdLimited(0), std::nullopt);
}

TEST(ReadWholeFile, BytesAsStoredOrNothing)
{
    TempWorkDir dir;
    // Six bytes with a CR, a NUL and high control bytes must come back unchanged: no line-end
    // translation and no stop at any byte.
    const std::string bytes("a\r\n\0\x81\x1a", 6);
    writeBytes("datei", bytes);
    fs::create_directory("ordner");
    EXPECT_EQ(readWholeFile("datei"), bytes);
    EXPECT_EQ(readWholeFile("fehlt"), std::nullopt);
    EXPECT_EQ(readWholeFile("ordner"), std::nullopt);
    EXPECT_EQ(readWholeFile(""), std::nullopt);
}

// Only normal files are read; a FIFO without a writer is refused at once instead of waited on.
TEST(ReadRegularFile, TellsWhyAFileCannotBeRead)
{
    TempWorkDir dir;
    writeBytes("datei", "inhalt");
    fs::create_directory("ordner");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    // The fixture is a regular file, a directory, a FIFO with no writer, and a link to the
    // character device /dev/null.
    fs::create_symlink("/dev/null", "geraet");
    struct Fall {
        const char* pfad;
        ReadProblem problem;
    };
    // A path that runs through a regular file ("datei/unter") counts as missing, not as a separate
    // problem.
    for (const Fall& f : {Fall{"datei", ReadProblem::none}, Fall{"fehlt", ReadProblem::missing},
                          Fall{"datei/unter", ReadProblem::missing},
                          Fall{"ordner", ReadProblem::directory},
                          Fall{"fifo", ReadProblem::notRegular},
                          Fall{"geraet", ReadProblem::notRegular}}) {
        const FileContents c = readRegularFile(f.pfad);
        EXPECT_EQ(c.problem, f.problem) << f.pfad;
        // On every refusal the content is empty.
        EXPECT_EQ(c.bytes, f.problem == ReadProblem::none ? "inhalt" : "") << f.pfad;
    }
    // readWholeFile refuses the FIFO too, returning nothing instead of blocking.
    EXPECT_EQ(readWholeFile("fifo"), std::nullopt);
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    TempWorkDir dir;
    writeBytes("ziel.pld", "alt und laenger");
    ::chmod("ziel.pld", 0640);
    ASSERT_TRUE(writeFileAtomically("ziel.pld", "neu"));  // no directory part
    EXPECT_EQ(readBytes("ziel.pld"), "neu");
    // The mode 0640, set before the write, must carry over to the replacing file.
    struct stat st {};
    ASSERT_EQ(::stat("ziel.pld", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's permissions are kept";

    // Only the target remains, so the temporary file was renamed or removed.
    EXPECT_EQ(entries(), (std::vector<std::string>{"ziel.pld"}));
}

TEST(WriteFileAtomically, NewFileInAnotherDirectory)
{
    TempWorkDir dir;
    fs::create_directory("unter");
    ASSERT_TRUE(writeFileAtomically(dir.str() + "unter/neu.pld", "inhalt"));
    EXPECT_EQ(readBytes("unter/neu.pld"), "inhalt");
    // The temporary file is placed beside the target; afterwards "unter" holds only the new file.
    EXPECT_EQ(entries("unter"), std::vector<std::string>{"neu.pld"});
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink)
{
    TempWorkDir dir;
    writeBytes("echt.cfg", "alt");
    fs::create_symlink("echt.cfg", "link.cfg");
    ASSERT_TRUE(writeFileAtomically("link.cfg", "neu"));
    // The link stays a link and its target gets the new content, rather than the link being
    // replaced by a regular file.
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
    // After all five refusals nothing has changed: old content kept, no temporary file, ordner
    // still empty.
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
    // Lowering the soft file-size limit to 8 bytes makes the 4096-byte write fail half-way;
    // SIGXFSZ is ignored, so the process is not killed and the write returns an error. Both
    // settings are restored before any check, so a failing check cannot leave them for later
    // tests.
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

// Runs `write` under a file size limit of `limit` bytes (SIGXFSZ ignored, as the program does).
template <typename Write>
auto underSizeLimit(rlim_t limit, Write write)
{
    rlimit alt{};
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void and this one returns the result.
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit klein = alt;
    klein.rlim_cur = limit;
    auto* signalVorher = ::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    // The result is kept before the limit and the signal handler are restored.
    const auto result = write();
    ::setrlimit(RLIMIT_FSIZE, &alt);
    ::signal(SIGXFSZ, signalVorher);
    return result;
}

TEST(ReplaceFile, RefusalsNameTheirReasonAndChangeNothing)
{
    TempWorkDir dir;
    writeBytes("schreibgeschuetzt.pld", "alt");
    ::chmod("schreibgeschuetzt.pld", 0444);
    fs::create_symlink("fehlt.pld", "tot.pld");
    fs::create_directory("ordner");
    struct Fall {
        const char* pfad;
        WriteError fehler;
        const char* text;  // UTF-8
    };
    // Each refusal has its own WriteError and a message stored in code page 437, compared here as
    // UTF-8.
    const Fall faelle[] = {
        {"schreibgeschuetzt.pld", WriteError::WriteProtected, "Datei ist schreibgeschützt"},
        {"tot.pld", WriteError::BrokenLink, "Verweis ohne Ziel"},
        {"fehlt/neu.pld", WriteError::NoDirectory, "Verzeichnis fehlt"},
        {"ordner", WriteError::IsDirectory, "ist ein Verzeichnis"},
        {"", WriteError::NoName, "kein Dateiname"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(replaceFile(f.pfad, "neu"), f.fehler);
        EXPECT_EQ(fromCp437(writeErrorText(f.fehler)), f.text);
    }
    // Nothing was touched: the read-only file keeps its content, the dangling link is still a
    // link, and its target was not created.
    EXPECT_EQ(readBytes("schreibgeschuetzt.pld"), "alt");
    EXPECT_TRUE(fs::is_symlink("tot.pld"));
    EXPECT_FALSE(fs::exists("fehlt.pld"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"ordner", "schreibgeschuetzt.pld", "tot.pld"}));

    // Beyond the file size limit: "too large", the old file whole, no temporary file left.
    writeBytes("daten.pld", "die alten Daten");
    // With a 64-byte limit a write that runs into it is reported as TooLarge, not Other, and the
    // old content stays whole.
    EXPECT_EQ(underSizeLimit(64, [] { return replaceFile("daten.pld", std::string(4096, 'x')); }),
              WriteError::TooLarge);
    EXPECT_EQ(fromCp437(writeErrorText(WriteError::TooLarge)), "Datei zu groß");
    EXPECT_EQ(readBytes("daten.pld"), "die alten Daten");
    EXPECT_EQ(entries(), (std::vector<std::string>{"daten.pld", "ordner", "schreibgeschuetzt.pld", "tot.pld"}));
}

// A file with several names is rewritten in place: every name shows the new content, the
// permissions stay; a failure half-way leaves the old content under every name.
TEST(ReplaceFile, HardLinkedFileIsRewrittenInPlace)
{
    TempWorkDir dir;
    writeBytes("messung.pld", "die alten Daten");
    ::chmod("messung.pld", 0640);
    fs::create_hard_link("messung.pld", "zweiter_name.pld");
    struct stat vorher {};
    ASSERT_EQ(::stat("messung.pld", &vorher), 0);

    ASSERT_EQ(replaceFile("messung.pld", "neu und viel laenger als vorher"), WriteError::None);
    struct stat nachher {};
    ASSERT_EQ(::stat("messung.pld", &nachher), 0);
    // Same inode and two links prove an in-place rewrite; a rename would give a new inode and
    // split the two names.
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_nlink, 2u);
    EXPECT_EQ(nachher.st_mode & 0777, 0640u);
    EXPECT_EQ(readBytes("zweiter_name.pld"), "neu und viel laenger als vorher");
    // Writing through the second name reaches the first as well.
    ASSERT_EQ(replaceFile("zweiter_name.pld", "kurz"), WriteError::None);
    EXPECT_EQ(readBytes("messung.pld"), "kurz");

    EXPECT_EQ(underSizeLimit(64, [] { return replaceFile("messung.pld", std::string(4096, 'x')); }),
              WriteError::TooLarge);
    // The failed in-place write still leaves the last content, "kurz", under both names.
    EXPECT_EQ(readBytes("messung.pld"), "kurz");
    EXPECT_EQ(readBytes("zweiter_name.pld"), "kurz");
    EXPECT_EQ(entries(), (std::vector<std::string>{"messung.pld", "zweiter_name.pld"}));
}

// Without the wait for the disk (outputs made from the data), a file is still replaced as a
// whole: renamed over, or rewritten in place under several names, the old one kept on failure.
TEST(ReplaceFile, RenameOnlyKeepsTheAtomicReplacement)
{
    TempWorkDir dir;
    const Durability d = Durability::RenameOnly;
    // RenameOnly also creates a file that did not exist yet.
    ASSERT_EQ(replaceFile("bild.tex", "erst", d), WriteError::None);
    ::chmod("bild.tex", 0640);
    ASSERT_EQ(replaceFile("bild.tex", "zweit", d), WriteError::None);
    struct stat st {};
    ASSERT_EQ(::stat("bild.tex", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(readBytes("bild.tex"), "zweit");
    EXPECT_EQ(underSizeLimit(64, [&] { return replaceFile("bild.tex", std::string(4096, 'x'), d); }),
              WriteError::TooLarge);
    EXPECT_EQ(readBytes("bild.tex"), "zweit");

    // With a second name the RenameOnly path rewrites in place as well, and keeps the old content
    // when the write fails.
    fs::create_hard_link("bild.tex", "auch.tex");
    ASSERT_EQ(replaceFile("auch.tex", "dritt", d), WriteError::None);
    EXPECT_EQ(readBytes("bild.tex"), "dritt");
    EXPECT_EQ(underSizeLimit(64, [&] { return replaceFile("bild.tex", std::string(4096, 'x'), d); }),
              WriteError::TooLarge);
    EXPECT_EQ(readBytes("auch.tex"), "dritt");
    EXPECT_EQ(entries(), (std::vector<std::string>{"auch.tex", "bild.tex"}));
}

// Content written as it is produced reaches the file only when the writer finished: a writer
// that fails half-way leaves the old file and no temporary file; under several names (rewritten
// in place) every name shows the whole new content.
TEST(ReplaceFile, ContentWrittenInPiecesReplacesTheFileOnlyWhenComplete)
{
    TempWorkDir dir;
    const Durability d = Durability::RenameOnly;
    writeBytes("bild.tex", "alt");
    // Builds a writer that puts three 70000-byte blocks of 'a', 'b' and 'c' on fd and then reports
    // success or failure; errno is set to EIO so the failure has a cause.
    const auto stuecke = [](bool scheitert) {
        return [scheitert](int fd) {
            for (int i = 0; i < 3; ++i) {
                if (!writeAll(fd, std::string(70000, static_cast<char>('a' + i)))) {
                    return false;
                }
            }
            errno = EIO;
            return !scheitert;
        };
    };
    const std::string ganz = std::string(70000, 'a') + std::string(70000, 'b') + std::string(70000, 'c');
    // A failing writer gives Other; the old file stays and no temporary file is left.
    EXPECT_EQ(replaceFileWith("bild.tex", stuecke(true), d), WriteError::Other);
    EXPECT_EQ(readBytes("bild.tex"), "alt");
    EXPECT_EQ(entries(), (std::vector<std::string>{"bild.tex"}));

    ASSERT_EQ(replaceFileWith("bild.tex", stuecke(false), d), WriteError::None);
    EXPECT_EQ(readBytes("bild.tex"), ganz);

    writeBytes("bild.tex", "alt");
    fs::create_hard_link("bild.tex", "auch.tex");
    // Writing through the hard link shows the full 210000 bytes under the other name too.
    ASSERT_EQ(replaceFileWith("auch.tex", stuecke(false), d), WriteError::None);
    EXPECT_EQ(readBytes("bild.tex"), ganz);
    EXPECT_EQ(entries(), (std::vector<std::string>{"auch.tex", "bild.tex"}));
}

TEST(CreateFileExclusively, NeverReplacesAName)
{
    TempWorkDir dir;
    writeBytes("da.save", "alt");
    fs::create_symlink("ziel", "verweis.save");  // dangling: creating would write "ziel"
    EXPECT_EQ(createFileExclusively("da.save", "neu"), WriteError::Exists);
    // A dangling link also counts as an existing name, so nothing is created through it.
    EXPECT_EQ(createFileExclusively("verweis.save", "neu"), WriteError::Exists);
    EXPECT_EQ(createFileExclusively("fehlt/neu.save", "neu"), WriteError::NoDirectory);
    ASSERT_EQ(createFileExclusively("neu.save", "neu"), WriteError::None);
    EXPECT_EQ(readBytes("da.save"), "alt");
    EXPECT_EQ(readBytes("neu.save"), "neu");
    EXPECT_EQ(entries(), (std::vector<std::string>{"da.save", "neu.save", "verweis.save"}));
}

// The printer file is never reached through a symbolic link (it would overwrite its target).
TEST(WritePrinterFile, RefusesASymbolicLink)
{
    TempWorkDir dir;
    writeBytes("andere.txt", "wichtig");
    fs::create_symlink("andere.txt", "prn");
    // A printer path that is a symbolic link is refused and its target keeps its content; once the
    // link is removed, a plain file receives the bytes exactly.
    EXPECT_EQ(writePrinterFile("prn", "\x1b@"), WriteError::SymbolicLink);
    EXPECT_EQ(readBytes("andere.txt"), "wichtig");
    fs::remove("prn");
    ASSERT_EQ(writePrinterFile("prn", "\x1b@"), WriteError::None);
    EXPECT_EQ(readBytes("prn"), "\x1b@");
}

// Names on disk are UTF-8; the program names them, and gets them listed, in code page 437.
TEST(SystemNames, UmlautFilesFoundReadAndWrittenThroughCodePage437Paths)
{
    TempWorkDir dir;
    struct Fall {
        std::string utf8, cp437;
    };
    // Each pair is the UTF-8 name on disk and its code page 437 form in the program; the third
    // pair converts a directory component as well.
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
    // A new file created through the converted directory name lands in the UTF-8 directory.
    ASSERT_TRUE(writeFileAtomically(dir.str() + "Z\x81rich/\x8Erger.pld", "neu angelegt"));
    EXPECT_EQ(readBytes("Zürich/Ärger.pld"), "neu angelegt");

    // Listings give code page 437 names, sorted by those bytes; the directory Zürich is not
    // listed, and the pattern case is ignored.
    EXPECT_EQ(findFiles("", "*.pld"), (std::vector<std::string>{"Ma\xE1.pld", "\x99l.pld"}));
    EXPECT_EQ(findFiles("Z\x81rich/", "*.PLD"),
              (std::vector<std::string>{"S\x81" "d.pld", "\x8Erger.pld"}));
    // '?' matches one program character, even where its UTF-8 form takes two bytes.
    EXPECT_EQ(findFiles("", "?l.pld"), std::vector<std::string>{"\x99l.pld"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"Maß.pld", "Zürich", "Öl.pld"}));
    EXPECT_EQ(entries("Zürich"), (std::vector<std::string>{"Süd.pld", "Ärger.pld"}));
}

// A name code page 437 cannot hold exactly has no program form: listed with a '?' it would
// name another file. Non-UTF-8 bytes and the look-alike beta (read back as sharp s) alike.
TEST(SystemNames, NamesWithoutAProgramFormAreNotListed)
{
    TempWorkDir dir;
    // The real file that a '?'-for-each-missing-character listing of Łódź.pld would name; only it
    // may be listed.
    writeBytes("?ód?.pld", "ein anderer");  // what a '?' for each missing character names
    for (const std::string name : {"Łódź.pld", "\xD6l.pld", "β.pld"}) {
        SCOPED_TRACE(name);
        writeBytes(name, "");
        EXPECT_EQ(fromSystemPath(name), std::nullopt);
    }
    EXPECT_EQ(findFiles("", "*.pld"), std::vector<std::string>{"?\xA2" "d?.pld"});
    // The look-alike beta file has no program form, so its sharp-s spelling does not find it.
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
    // The three umlauts count as three characters, not as six UTF-8 bytes.
    const std::string cwd = basis + "/\x8E\x99\x9A";
    EXPECT_EQ(getcwdLimited(cwd.size() + 1), cwd);
    EXPECT_EQ(getcwdLimited(cwd.size()), std::nullopt);
    fs::current_path("../Łódź");
    // A directory with no code page 437 form gives nothing, whatever the limit.
    EXPECT_EQ(getcwdLimited(4096), std::nullopt);
}

TEST(DosText, LineEndsBothWays)
{
    // Each LF becomes CR LF; text without LF is unchanged.
    EXPECT_EQ(toDosText("a\nb\n\n"), "a\r\nb\r\n\r\n");
    EXPECT_EQ(toDosText("ohne"), "ohne");

    struct Fall {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Lines end at CR LF or LF, a last line without an end still counts, a final end adds no empty
    // line, a lone CR stays inside its line, blanks stay, and empty input has no lines.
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
