// The output stream of a TeX/LaTeX file: fprintf formats whose "\n" ends a DOS line (CR LF),
// collected in memory, or handed on in chunks to a sink (a file being written) so that a large
// export never holds its whole text. A record (one printf)
// with a number that is not finite is left out: TeX stops on "nan" and "inf".
#pragma once

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tracer/format_arguments.h"
#include "tracer/tex_format.h"

namespace plotrin {

class TexStream {
public:
    // Takes the next bytes of the file; false when they could not be written.
    using Sink = std::function<bool(std::string_view)>;

    TexStream() = default;
    explicit TexStream(Sink sink) : sink_(std::move(sink)) {}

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
        if (sink_ && bytes_.size() >= kChunk) {
            weitergeben();
        }
    }

    // The bytes not yet handed to the sink: all of them for a stream without one.
    const std::string& bytes() const { return bytes_; }

    // Hands the rest to the sink; whether every chunk was written. After a failed chunk the
    // sink gets nothing more.
    bool finish()
    {
        weitergeben();
        return !failed_;
    }

private:
    static constexpr size_t kChunk = 64 * 1024;

    void weitergeben()
    {
        if (!sink_) {
            return;
        }
        if (!failed_ && !bytes_.empty()) {
            failed_ = !sink_(bytes_);
        }
        bytes_.clear();
    }

    Sink sink_;
    bool failed_ = false;
    std::string bytes_;
    std::string record_;  // one record before its line ends are made DOS ones
};

}  // namespace plotrin
