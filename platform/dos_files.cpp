// The DOS file operations on Linux: wildcard search, name splitting, the current directory,
// whole-file reads and atomic whole-file writes, converting the program's code page 437
// paths to the system's UTF-8 names at each system call.
#include "platform/dos_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437.h"

namespace plotrin {

namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// "*" matches any run of characters, "?" any one; letters match without regard to case.
bool wildcardMatches(std::string_view pattern, std::string_view name)
{
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

WriteError errorFor(int error)
{
    switch (error) {
    case 0:
        return WriteError::None;
    case EACCES:
    case EPERM:
        return WriteError::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return WriteError::DiskFull;
    case EROFS:
        return WriteError::ReadOnlyFileSystem;
    case EFBIG:
        return WriteError::TooLarge;
    case ENOENT:
    case ENOTDIR:
        return WriteError::NoDirectory;
    case EISDIR:
        return WriteError::IsDirectory;
    case ELOOP:
        return WriteError::SymbolicLink;
    default:
        return WriteError::Other;
    }
}

// Where a save of `path` (a system path) really writes: a symbolic link is followed to its
// target, so the link itself survives the save.
std::optional<std::string> resolvedTarget(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                          &std::free);
        if (!real) {
            return std::nullopt;
        }
        return std::string(real.get());
    }
    return path;
}

// A temporary file beside `target` (same file system, so it can be renamed or linked there)
// holding what `write` puts into it, with the permissions `mode`. Empty, with the reason, when
// that failed; the temporary file is removed then.
struct TempFile {
    std::string path;
    WriteError error = WriteError::None;
};

TempFile writeTempBeside(const std::string& directory, const std::string& fileName,
                         const FileWriter& write, mode_t mode, const struct stat* keepOwner,
                         Durability durability = Durability::Synced)
{
    TempFile temp;
    std::string name = directory + "." + fileName.substr(0, 200) + ".XXXXXX";
    FdCloser file{::mkstemp(name.data())};
    if (file.fd < 0) {
        temp.error = errorFor(errno);
        return temp;
    }
    bool written = ::fchmod(file.fd, mode) == 0;
    if (written && keepOwner != nullptr) {
        // Only root can give a file away; for others this keeps at most the group.
        [[maybe_unused]] const int ignored = ::fchown(file.fd, keepOwner->st_uid, keepOwner->st_gid);
    }
    if (written) {
        errno = 0;  // a writer that fails without a reason is reported as an I/O error
        written = write(file.fd) && (durability == Durability::RenameOnly || ::fsync(file.fd) == 0);
    }
    int error = written ? 0 : errno;
    if (::close(file.fd) != 0 && error == 0) {
        error = errno;
    }
    file.fd = -1;
    if (!written || error != 0) {
        ::unlink(name.c_str());
        temp.error = errorFor(error != 0 ? error : EIO);
        return temp;
    }
    temp.path = std::move(name);
    return temp;
}

// Rewrites `target` in place with `bytes` (its inode, links and owner stay); on a failure
// half-way its old content is put back.
WriteError rewriteInPlace(const std::string& target, const std::string& bytes, Durability durability)
{
    FdCloser file{::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW)};
    if (file.fd < 0) {
        return errorFor(errno);
    }
    std::string old;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(file.fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno != EINTR) {
            return errorFor(errno);
        }
        old.append(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    const auto put = [&](const std::string& content) {
        return ::lseek(file.fd, 0, SEEK_SET) == 0 && writeAll(file.fd, content) &&
               ::ftruncate(file.fd, static_cast<off_t>(content.size())) == 0 &&
               (durability == Durability::RenameOnly || ::fsync(file.fd) == 0);
    };
    if (put(bytes)) {
        return WriteError::None;
    }
    const int error = errno;
    put(old);
    return errorFor(error != 0 ? error : EIO);
}

// The permissions of a new file: 0666 less the umask (mkstemp alone would leave 0600).
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

bool writableByMode(const struct stat& st) { return (st.st_mode & 0222) != 0; }

void syncDirectory(const std::string& directory)
{
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<std::string> fromSystemPath(std::string_view systemPath)
{
    std::string cp437 = toCp437(systemPath);
    if (fromCp437(cp437) != systemPath) {
        return std::nullopt;
    }
    return cp437;
}

std::string toSystemPath(std::string_view programPath)
{
    return fromCp437(programPath);
}

std::vector<std::string> findFiles(const std::string& directory, const std::string& pattern)
{
    std::vector<std::string> found;
    const std::string dirPath = directory.empty() ? "." : toSystemPath(directory);
    std::unique_ptr<DIR, DirCloser> dir(::opendir(dirPath.c_str()));
    if (!dir) {
        return found;
    }
    const std::string prefix = dirPath.back() == '/' ? dirPath : dirPath + "/";
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string systemName = entry->d_name;
        // Names beginning with a dot are hidden, as a DOS search for normal files skips them.
        if (systemName.empty() || systemName[0] == '.') {
            continue;
        }
        std::optional<std::string> name = fromSystemPath(systemName);
        if (name && wildcardMatches(pattern, *name) && isRegularFile(prefix + systemName)) {
            found.push_back(std::move(*name));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool normalFileExists(const std::string& path)
{
    return !path.empty() && isRegularFile(toSystemPath(path));
}

bool fileReadable(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    FdCloser file{::open(toSystemPath(path).c_str(), O_RDONLY | O_CLOEXEC)};
    return file.fd >= 0;
}

SplitName fnsplit(const std::string& path)
{
    SplitName parts;
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.directory = path.substr(0, nameStart);
    const std::string file = path.substr(nameStart);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || file == "." || file == "..") {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.extension = file.substr(dot);
    }
    return parts;
}

std::optional<std::string> getcwdLimited(std::size_t bufferSize)
{
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    if (!cwd) {
        return std::nullopt;
    }
    // Counted in code page 437 characters, one byte each, as the program shows the path.
    std::optional<std::string> path = fromSystemPath(cwd.get());
    if (!path || path->size() >= bufferSize) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    if (path.empty()) {
        return std::nullopt;
    }
    FileContents contents = readRegularFile(toSystemPath(path));
    if (contents.problem != ReadProblem::none) {
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

FileContents readRegularFile(const std::string& systemPath)
{
    FileContents contents;
    const auto fail = [&contents](ReadProblem problem, int error) {
        contents.problem = problem;
        contents.error = error;
        contents.bytes.clear();
        return contents;
    };
    // The type is looked at before the open, so a device is never opened and a FIFO never
    // waited on; the open itself does not wait either, and its file is checked once more.
    struct stat st {};
    if (::stat(systemPath.c_str(), &st) != 0) {
        const int error = errno;
        return fail(error == ENOENT || error == ENOTDIR ? ReadProblem::missing
                    : error == EACCES                  ? ReadProblem::denied
                                                        : ReadProblem::failed,
                    error);
    }
    if (S_ISDIR(st.st_mode)) {
        return fail(ReadProblem::directory, EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(ReadProblem::notRegular, 0);
    }
    FdCloser file{::open(systemPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        return fail(error == EACCES ? ReadProblem::denied : ReadProblem::failed, error);
    }
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return fail(ReadProblem::notRegular, 0);
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(ReadProblem::failed, errno);
        }
        if (n == 0) {
            break;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return contents;
}

std::string writeErrorText(WriteError error)
{
    switch (error) {
    case WriteError::None:
        return {};
    case WriteError::NoName:
        return toCp437("kein Dateiname");
    case WriteError::WriteProtected:
        return toCp437("Datei ist schreibgeschützt");
    case WriteError::NoPermission:
        return toCp437("keine Schreibberechtigung");
    case WriteError::DiskFull:
        return toCp437("Datenträger voll");
    case WriteError::ReadOnlyFileSystem:
        return toCp437("Dateisystem nur lesbar");
    case WriteError::TooLarge:
        return toCp437("Datei zu groß");
    case WriteError::NoDirectory:
        return toCp437("Verzeichnis fehlt");
    case WriteError::IsDirectory:
        return toCp437("ist ein Verzeichnis");
    case WriteError::BrokenLink:
        return toCp437("Verweis ohne Ziel");
    case WriteError::SymbolicLink:
        return toCp437("ist ein symbolischer Verweis");
    case WriteError::Exists:
        return toCp437("Datei existiert bereits");
    case WriteError::Other:
        break;
    }
    return toCp437("Schreibfehler");
}

bool writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

WriteError replaceFile(const std::string& path, const std::string& bytes, Durability durability)
{
    return replaceSystemFile(path.empty() ? path : toSystemPath(path), bytes, durability);
}

WriteError replaceSystemFile(const std::string& systemPath, const std::string& bytes,
                             Durability durability)
{
    return replaceSystemFileWith(
        systemPath, [&bytes](int fd) { return writeAll(fd, bytes); }, durability);
}

WriteError replaceFileWith(const std::string& path, const FileWriter& write, Durability durability)
{
    return replaceSystemFileWith(path.empty() ? path : toSystemPath(path), write, durability);
}

WriteError replaceSystemFileWith(const std::string& systemPath, const FileWriter& write,
                                 Durability durability)
{
    if (systemPath.empty() || systemPath.back() == '/') {
        return WriteError::NoName;
    }
    const std::optional<std::string> resolved = resolvedTarget(systemPath);
    if (!resolved) {
        return WriteError::BrokenLink;
    }
    const std::string& target = *resolved;
    const SplitName parts = fnsplit(target);
    const std::string directory = parts.directory.empty() ? "./" : parts.directory;
    struct stat dirStat {};
    if (::stat(directory.c_str(), &dirStat) != 0 || !S_ISDIR(dirStat.st_mode)) {
        return WriteError::NoDirectory;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            return WriteError::IsDirectory;
        }
        // A file protected on purpose is refused also where the system would let it be
        // replaced (by root, or through a writable directory).
        if (!writableByMode(old)) {
            return WriteError::WriteProtected;
        }
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            return errorFor(errno);
        }
    }
    const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode();
    const TempFile temp = writeTempBeside(directory, parts.name + parts.extension, write, mode,
                                          exists ? &old : nullptr, durability);
    if (temp.error != WriteError::None) {
        return temp.error;
    }
    // The new content is complete beside the file. Renaming would break hard links and give
    // the file to whoever saves it; then the file is rewritten in place instead.
    struct stat made {};
    const bool inPlace = exists && (old.st_nlink > 1 || ::stat(temp.path.c_str(), &made) != 0 ||
                                    made.st_uid != old.st_uid || made.st_gid != old.st_gid);
    WriteError result = WriteError::None;
    if (inPlace) {
        // The complete content is read back from beside the file (a rare case: hard links or
        // another owner).
        const FileContents neu = readRegularFile(temp.path);
        result = neu.problem == ReadProblem::none ? rewriteInPlace(target, neu.bytes, durability)
                                                  : errorFor(neu.error != 0 ? neu.error : EIO);
        ::unlink(temp.path.c_str());
    } else if (::rename(temp.path.c_str(), target.c_str()) != 0) {
        result = errorFor(errno);
        ::unlink(temp.path.c_str());
    }
    if (durability == Durability::Synced) {
        syncDirectory(directory);
    }
    return result;
}

WriteError createFileExclusively(const std::string& path, const std::string& bytes)
{
    if (path.empty() || path.back() == '/') {
        return WriteError::NoName;
    }
    const std::string target = toSystemPath(path);
    const SplitName parts = fnsplit(target);
    const std::string directory = parts.directory.empty() ? "./" : parts.directory;
    const TempFile temp =
        writeTempBeside(directory, parts.name + parts.extension,
                        [&bytes](int fd) { return writeAll(fd, bytes); }, newFileMode(), nullptr);
    if (temp.error != WriteError::None) {
        return temp.error;
    }
    // link() never replaces an existing name, dangling symbolic links included.
    const int linked = ::link(temp.path.c_str(), target.c_str());
    const int error = linked == 0 ? 0 : errno;
    ::unlink(temp.path.c_str());
    if (linked != 0) {
        return error == EEXIST ? WriteError::Exists : errorFor(error);
    }
    syncDirectory(directory);
    return WriteError::None;
}

WriteError writePrinterFile(const std::string& path, const std::string& bytes)
{
    if (path.empty()) {
        return WriteError::NoName;
    }
    FdCloser file{::open(toSystemPath(path).c_str(),
                         O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)};
    if (file.fd < 0) {
        return errorFor(errno);
    }
    if (!writeAll(file.fd, bytes)) {
        return errorFor(errno);
    }
    const int closed = ::close(file.fd);
    file.fd = -1;
    return closed == 0 ? WriteError::None : errorFor(errno);
}

std::string toDosText(const std::string& text)
{
    std::string dos;
    dos.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') {
            dos += '\r';
        }
        dos += c;
    }
    return dos;
}

std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool hasEnd = end != std::string::npos;
        if (!hasEnd) {
            end = bytes.size();
        }
        std::size_t stop = end;
        if (hasEnd && stop > start && bytes[stop - 1] == '\r') {
            --stop;
        }
        lines.push_back(bytes.substr(start, stop - start));
        start = hasEnd ? end + 1 : end;
    }
    return lines;
}

}  // namespace plotrin
