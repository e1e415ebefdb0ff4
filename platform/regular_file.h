// Reading a file the user named, bounded: only regular files, never a blocking open (a FIFO
// or a device at the path would hang the program or fill its memory), and never more bytes
// than the reader can use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace plotrin {

// Why a named file was not read.
enum class ReadRefusal {
    missing,     // nothing of that name
    directory,   // a directory
    notRegular,  // a FIFO, a device, a socket
    unreadable,  // no permission, or a read error
    tooLarge,    // larger than the reader can need
};

struct BoundedRead {
    std::string bytes;                   // the whole file when `refusal` is empty
    std::optional<ReadRefusal> refusal;
};

// Reads the regular file at `path` (code page 437, like every path of the program) when it
// holds at most `maxBytes` bytes. Memory follows the file's size, not its line count.
BoundedRead readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace plotrin
