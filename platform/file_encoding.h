// The text encoding of the data and configuration files: written in code page 437 as always,
// read in code page 437 or in UTF-8, as a modern editor saves a file.
#pragma once

#include <cstddef>
#include <string>

namespace plotrin {

struct FileTextDecoding {
    bool utf8 = false;       // the bytes were read as UTF-8
    std::size_t unmapped = 0;  // characters code page 437 lacks, each now a '?'
};

// Turns a file's bytes into the program's code page 437, in place. Bytes that are valid UTF-8
// and hold at least one character beyond ASCII are UTF-8 (a leading byte order mark is
// dropped): each character becomes its code page 437 byte, or '?' where there is none (a
// control glyph counts as none, so a line never gains a line end). Everything else is code
// page 437 already and stays as it is. A code page 437 text whose every non-ASCII byte pairs
// up as UTF-8 (a box corner before an accented letter) is the one text read the other way.
FileTextDecoding decodeFileText(std::string& bytes);

}  // namespace plotrin
