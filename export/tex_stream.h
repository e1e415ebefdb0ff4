// The output stream of a TeX/LaTeX file: fprintf formats whose "\n" ends a DOS line (CR LF),
// collected in memory and written as a whole by the document writer.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace plotrin {

class TexStream {
public:
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        va_list copy;
        va_copy(copy, args);
        const int n = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        std::vector<char> buffer(static_cast<size_t>(n > 0 ? n : 0) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        va_end(args);
        append(std::string(buffer.data(), static_cast<size_t>(n > 0 ? n : 0)));
    }

    // Bytes as they are, "\n" turned into CR LF.
    void append(const std::string& text)
    {
        for (char c : text) {
            if (c == '\n') {
                bytes_ += '\r';
            }
            bytes_ += c;
        }
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace plotrin
