// Bounded reads of regular files: opened without blocking, tested with fstat before a byte is
// read, and read no further than the limit even when the file grows meanwhile.
#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_files.h"

namespace plotrin {

namespace {

struct Fd {
    int fd;
    ~Fd()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

BoundedRead refused(ReadRefusal why)
{
    return BoundedRead{{}, why};
}

}  // namespace

BoundedRead readRegularFile(const std::string& path, std::size_t maxBytes)
{
    if (path.empty()) {
        return refused(ReadRefusal::missing);
    }
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    Fd file{::open(toSystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        return refused(errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG
                           ? ReadRefusal::missing
                           : ReadRefusal::unreadable);
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        return refused(ReadRefusal::unreadable);
    }
    if (S_ISDIR(st.st_mode)) {
        return refused(ReadRefusal::directory);
    }
    if (!S_ISREG(st.st_mode)) {
        return refused(ReadRefusal::notRegular);
    }
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        return refused(ReadRefusal::tooLarge);
    }
    // A regular file never blocks; back to ordinary reads.
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);

    BoundedRead result;
    result.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > maxBytes) {
                return refused(ReadRefusal::tooLarge);
            }
            // Room beyond what fstat told, up to one byte past the limit: the file may have
            // grown since.
            constexpr std::size_t kChunk = 65536;
            result.bytes.resize(filled + std::min(kChunk, maxBytes + 1 - filled));
        }
        const ssize_t n = ::read(file.fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return refused(ReadRefusal::unreadable);
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    result.bytes.resize(filled);
    return result;
}

}  // namespace plotrin
