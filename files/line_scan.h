// The scanf conversions the data and configuration files are read with, applied to one line.
// Files never take a decimal comma; no locale is consulted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plotrin {

class LineScanner {
public:
    explicit LineScanner(std::string_view line) : line_(line) {}

    // "%lg" (width 0) or "%<width>lg": blanks skipped, then sign, digits, point and exponent,
    // at most `width` characters. The value is stored only when a number was read.
    bool number(double& value, std::size_t width = 0);
    // "%d" or "%<width>d"; a number outside the 16-bit range is not read.
    bool integer(int16_t& value, std::size_t width = 0);
    // An ordinary character of the format: it must come next (no blanks skipped).
    bool literal(char c);
    // A blank in the format: passes over any blanks.
    void skipBlanks();
    // Whether nothing but blanks follows.
    bool onlyBlanksLeft();
    // Whether everything of the line has been read.
    bool atEnd() const { return pos_ == line_.size(); }

private:
    // Length of the number's text at the position: the longest prefix of at most `width`
    // characters that has the shape [sign] digits [. digits] [e [sign] digits].
    std::size_t numberLength(std::size_t width, bool withFraction) const;

    std::string_view line_;
    std::size_t pos_ = 0;
};

}  // namespace plotrin
