// Formatting of a TeX record without printf's general machinery: the conversions the TeX
// writers use (%g with its precision, %s, %d, %%) go straight to std::to_chars, which writes
// the same bytes as printf in the C locale. Any other conversion is left to vsnprintf.
#pragma once

#include <cstdarg>
#include <string>

namespace plotrin {

// Appends `format` with `args` to `out`. False, with `out` as it was, when the format holds
// a conversion this does not handle.
bool formatRecord(std::string& out, const char* format, va_list args);

}  // namespace plotrin
