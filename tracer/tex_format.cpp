/*
 * Walks the format one piece at a time: a run of literal text is copied up to the next '%', and
 * each conversion reads an optional ".precision", an optional 'l' before 'g', then g, s, d or %.
 * Numbers are written with std::to_chars; %g without a precision uses 6. Any other conversion, or
 * a precision on s, d or %, trims `out` back to its size at entry and returns false, so the caller
 * can format the whole record another way.
 */
#include "tracer/tex_format.h"

#include <charconv>
#include <cstring>

namespace plotrin {

namespace {

constexpr int kDefaultPrecision = 6;

template <typename T>
void appendChars(std::string& out, T value, auto... how)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, how...);
    out.append(buffer, result.ptr);
}

}  // namespace

bool formatRecord(std::string& out, const char* format, va_list args)
{
    const std::size_t start = out.size();
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            const char* next = std::strchr(p, '%');
            const std::size_t n = next ? static_cast<std::size_t>(next - p) : std::strlen(p);
            out.append(p, n);
            // This leaves p on the last literal character, so the loop's ++p lands on the next '%'
            // or on the terminator.
            p += n - 1;
            continue;
        }
        ++p;
        int precision = kDefaultPrecision;
        const bool precise = *p == '.';
        if (precise) {
            precision = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p) {
                precision = precision * 10 + (*p - '0');
            }
        }
        if (*p == 'l' && p[1] == 'g') {
            ++p;
        }
        if (*p == 'g') {
            appendChars(out, va_arg(args, double), std::chars_format::general, precision);
        } else if (*p == 's' && !precise) {
            out += va_arg(args, const char*);
        } else if (*p == 'd' && !precise) {
            appendChars(out, va_arg(args, int));
        } else if (*p == '%' && !precise) {
            out += '%';
        } else {
            out.resize(start);
            return false;
        }
    }
    return true;
}

}  // namespace plotrin
