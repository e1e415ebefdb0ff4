// The DOS file operations the program uses, on Linux: wildcard search (without regard to
// case, as DOS names have none), splitting names, the current directory, and whole-file
// reads and writes. Files that hold the user's work are replaced atomically.
// Paths taken and returned here are code page 437, like every text of the program; the
// system's UTF-8 names appear only inside these functions.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotrin {

// The program's (code page 437) form of a path from the system (UTF-8), or nothing when code
// page 437 cannot hold it exactly: a character it lacks, bytes that are not UTF-8. The
// program could not name such a file again, and a '?' in its place would name another one.
std::optional<std::string> fromSystemPath(std::string_view systemPath);
// The system's form of a path the program holds.
std::string toSystemPath(std::string_view programPath);

// Normal files (no directories) in `directory` ("" for the current one) whose name matches
// `pattern` ("*.pld", "?" and "*" wildcards, case-insensitive), sorted by name. Names that
// have no program form are left out.
std::vector<std::string> findFiles(const std::string& directory, const std::string& pattern);

// Whether a normal file of that path exists (findfirst with attribute 0).
bool normalFileExists(const std::string& path);

// Whether the file opens for reading.
bool fileReadable(const std::string& path);

struct SplitName {
    std::string directory;  // up to and including the last '/'
    std::string name;       // file name without extension
    std::string extension;  // from the last '.' of the file name on, with the dot
};
SplitName fnsplit(const std::string& path);

// The current directory, or nothing when it does not fit `bufferSize` - 1 characters (code
// page 437 ones) or has no program form.
std::optional<std::string> getcwdLimited(std::size_t bufferSize);

// The bytes of a normal file; nothing for a missing or unreadable one, a directory, a FIFO or
// a device (never waited on).
std::optional<std::string> readWholeFile(const std::string& path);

// Why a file could not be read.
enum class ReadProblem { none, missing, denied, directory, notRegular, failed };
struct FileContents {
    std::string bytes;
    ReadProblem problem = ReadProblem::none;
    int error = 0;  // the errno behind `problem`, 0 where there is none
};
// readWholeFile on the system's (UTF-8) path, telling why it failed.
FileContents readRegularFile(const std::string& systemPath);

// Why a file could not be written.
enum class WriteError {
    None,
    NoName,              // an empty path, or one that ends in '/'
    WriteProtected,      // the file has no write permission at all (mode 0444)
    NoPermission,        // the user may not write the file or its directory
    DiskFull,
    ReadOnlyFileSystem,
    TooLarge,            // beyond the file size limit (ulimit -f)
    NoDirectory,         // the directory part does not exist or is no directory
    IsDirectory,
    BrokenLink,          // a symbolic link whose target does not exist
    SymbolicLink,        // a symbolic link where none is followed (the printer file)
    Exists,              // an exclusive creation found the name taken
    Other,
};

// The reason in the program's words (code page 437), for the message that names the file.
std::string writeErrorText(WriteError error);

// Replaces the file at `path` with `bytes` so that a failed write leaves the old file as it
// was: the bytes go to a temporary file beside it, which is renamed over it. A symbolic link
// is written through to its target; a file with several hard links, or one whose owner the
// new file could not keep, is rewritten in place once the new content is complete beside it.
// The new file keeps the old one's permissions. A file without any write permission is
// refused, as is one the user may not write.
// The data file and the configuration are the user's work: they reach the disk (fsync of the
// file and its directory) before the call returns. A TeX file, a picture or printer data is
// made again from them at any time: for these the atomic rename alone is enough.
enum class Durability { Synced, RenameOnly };
WriteError replaceFile(const std::string& path, const std::string& bytes,
                       Durability durability = Durability::Synced);
// replaceFile on the system's (UTF-8) path.
WriteError replaceSystemFile(const std::string& systemPath, const std::string& bytes,
                             Durability durability = Durability::Synced);
// The same with content written as it is produced: `write` gets the open temporary file and
// returns false (errno set) when writing failed; nothing is renamed then.
using FileWriter = std::function<bool(int fd)>;
WriteError replaceFileWith(const std::string& path, const FileWriter& write,
                           Durability durability = Durability::Synced);
WriteError replaceSystemFileWith(const std::string& systemPath, const FileWriter& write,
                                 Durability durability = Durability::Synced);
// All of `bytes` to the descriptor `fd`, continued after interruptions; false (errno set) on
// a failure.
bool writeAll(int fd, std::string_view bytes);

inline bool writeFileAtomically(const std::string& path, const std::string& bytes)
{
    return replaceFile(path, bytes) == WriteError::None;
}

// Creates `path` with `bytes` only where no file of that name exists (also no dangling
// symbolic link): written beside it first and then linked in, so the name never shows a
// partial file and never replaces another one.
WriteError createFileExclusively(const std::string& path, const std::string& bytes);

// Writes the printer byte stream to `path`, created or truncated, never through a symbolic
// link.
WriteError writePrinterFile(const std::string& path, const std::string& bytes);

// DOS text stream: every "\n" becomes CR LF.
std::string toDosText(const std::string& text);
// Lines of a text file read back, CR LF or LF accepted, without their line ends.
std::vector<std::string> splitLines(const std::string& bytes);

}  // namespace plotrin
