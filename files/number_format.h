// The printf number formats the data and configuration files are written with, in the C
// locale whatever the process locale is.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace plotrin {

// "%.<precision>lg" (precision 6 is "%lg").
inline std::string formatG(double value, int precision = 6)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return std::string(buffer, result.ptr);
}

// "%d".
inline std::string formatD(int value)
{
    return std::to_string(value);
}

// Right-aligned in `width` columns, as a printf field width pads.
inline std::string padLeft(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace plotrin
