// Whether the floating-point arguments of a printf call are all finite: the TeX stream leaves
// out a record that would carry "nan" or "inf", on which TeX stops.
#pragma once

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace plotrin {

// Walks the conversions of `format` and takes each argument from `args` by its type, as printf
// would; true when no floating-point conversion meets a value that is not finite.
inline bool floatArgumentsFinite(const char* format, va_list args)
{
    for (const char* c = format; *c != '\0'; ++c) {
        if (*c != '%') {
            continue;
        }
        ++c;
        if (*c == '%') {
            continue;
        }
        while (*c != '\0' && std::strchr("-+ #0", *c) != nullptr) {
            ++c;
        }
        for (int field = 0; field < 2; ++field) {  // width, then precision after a '.'
            if (field == 1) {
                if (*c != '.') {
                    break;
                }
                ++c;
            }
            if (*c == '*') {
                (void)va_arg(args, int);
                ++c;
            }
            while (*c >= '0' && *c <= '9') {
                ++c;
            }
        }
        int longs = 0;  // how many times 'l' stands
        char length = '\0';
        while (*c != '\0' && std::strchr("hlLqjzt", *c) != nullptr) {
            length = *c;
            longs += *c == 'l' ? 1 : 0;
            ++c;
        }
        if (*c == '\0') {
            return true;
        }
        if (std::strchr("eEfFgGaA", *c) != nullptr) {
            const long double value =
                length == 'L' ? va_arg(args, long double) : va_arg(args, double);
            if (!std::isfinite(value)) {
                return false;
            }
        } else if (std::strchr("diouxXc", *c) != nullptr) {
            if (*c == 'c') {
                (void)va_arg(args, int);
            } else if (longs >= 2 || length == 'q') {
                (void)va_arg(args, long long);
            } else if (longs == 1) {
                (void)va_arg(args, long);
            } else if (length == 'j') {
                (void)va_arg(args, intmax_t);
            } else if (length == 'z') {
                (void)va_arg(args, size_t);
            } else if (length == 't') {
                (void)va_arg(args, ptrdiff_t);
            } else {
                (void)va_arg(args, int);
            }
        } else {
            (void)va_arg(args, const void*);  // s, p, n
        }
    }
    return true;
}

}  // namespace plotrin
