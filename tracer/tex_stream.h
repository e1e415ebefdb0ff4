// The output stream of a TeX/LaTeX file: fprintf formats whose "\n" ends a DOS line (CR LF),
// collected in memory and written as a whole by the document writer. A record (one printf)
// with a number that is not finite is left out: TeX stops on "nan" and "inf".
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tracer/format_arguments.h"
#include "tracer/tex_format.h"

namespace plotrin {

class TexStream {
public:
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        // Records are short: format once into a stack buffer, and again only when it was too
        // small (the export writes many thousands of them).
        char small[256];
        va_list args;
        va_start(args, format);
        va_list pruefung;
        va_copy(pruefung, args);
        const bool endlich = floatArgumentsFinite(format, pruefung);
        va_end(pruefung);
        if (!endlich) {
            va_end(args);
            return;
        }
        va_list copy;
        va_copy(copy, args);
        record_.clear();
        const bool formatted = formatRecord(record_, format, copy);
        va_end(copy);
        if (formatted) {
            va_end(args);
            append(record_);
            return;
        }
        va_copy(copy, args);
        const int n = std::vsnprintf(small, sizeof small, format, copy);
        va_end(copy);
        if (n < 0) {
            va_end(args);
            return;
        }
        if (static_cast<size_t>(n) < sizeof small) {
            append(std::string_view(small, static_cast<size_t>(n)));
        } else {
            std::vector<char> buffer(static_cast<size_t>(n) + 1);
            std::vsnprintf(buffer.data(), buffer.size(), format, args);
            append(std::string_view(buffer.data(), static_cast<size_t>(n)));
        }
        va_end(args);
    }

    // Bytes as they are, "\n" turned into CR LF.
    void append(std::string_view text)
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
    std::string record_;  // one record before its line ends are made DOS ones
};

}  // namespace plotrin
