// An output format named on a command line: its number 1..6, or "tikz" or "pgfplots".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plotrin {

// The format number (ltex.format) of `text`; nothing for a text that names no format.
std::optional<int16_t> formatAusText(std::string_view text);

}  // namespace plotrin
