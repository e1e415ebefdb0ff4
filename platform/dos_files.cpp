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

bool writeAll(int fd, const std::string& bytes)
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

// The permissions a newly created file gets: those of the file being replaced, otherwise
// 0666 less the umask (mkstemp alone would leave 0600).
mode_t modeForReplacement(const std::string& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// A symbolic link is replaced through its target, so the link itself survives the save.
std::string resolvedTarget(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                          &std::free);
        if (real) {
            return real.get();
        }
    }
    return path;
}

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

bool writeFileAtomically(const std::string& path, const std::string& bytes)
{
    return !path.empty() && writeSystemFileAtomically(toSystemPath(path), bytes) == 0;
}

int writeSystemFileAtomically(const std::string& systemPath, const std::string& bytes)
{
    if (systemPath.empty() || systemPath.back() == '/') {
        return EISDIR;
    }
    const std::string target = resolvedTarget(systemPath);
    const SplitName parts = fnsplit(target);
    const std::string directory = parts.directory.empty() ? "./" : parts.directory;
    struct stat dirStat {};
    if (::stat(directory.c_str(), &dirStat) != 0) {
        return errno;
    }
    if (!S_ISDIR(dirStat.st_mode)) {
        return ENOTDIR;
    }
    // The temporary file lies beside the target, so the rename stays within one file system.
    std::string fileName = parts.name + parts.extension;
    std::string temp = directory + "." + fileName.substr(0, 200) + ".XXXXXX";
    FdCloser file{::mkstemp(temp.data())};
    if (file.fd < 0) {
        return errno;
    }
    int error = 0;
    if (::fchmod(file.fd, modeForReplacement(target)) != 0 || !writeAll(file.fd, bytes) ||
        ::fsync(file.fd) != 0) {
        error = errno;
    }
    if (::close(file.fd) != 0 && error == 0) {
        error = errno;
    }
    file.fd = -1;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    syncDirectory(directory);
    return 0;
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
