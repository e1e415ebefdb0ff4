// scanf's number conversions on one line of a data or configuration file.
#include "files/line_scan.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace plotrin {

namespace {

// Blanks are the characters C's isspace accepts in the C locale. Carriage return and line feed are
// included, so a line that still carries its end scans like one without it.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

void LineScanner::skipBlanks()
{
    while (pos_ < line_.size() && isBlank(line_[pos_])) {
        ++pos_;
    }
}

bool LineScanner::onlyBlanksLeft()
{
    skipBlanks();
    return pos_ == line_.size();
}

bool LineScanner::literal(char c)
{
    if (pos_ < line_.size() && line_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

// The text is only measured here; from_chars converts it later. Worked case: "12.5e" gives 4. The
// 'e' has no digits after it, so it is left unread, as scanf leaves it. With width 3, "-12.5"
// gives 3, which is "-12".
std::size_t LineScanner::numberLength(std::size_t width, bool withFraction) const
{
    const std::size_t rest = line_.size() - pos_;
    const std::size_t limit = width == 0 ? rest : std::min(width, rest);
    const std::string_view s = line_.substr(pos_, limit);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (withFraction && i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or a point without any digit, such as "+" or ".", is no number. The exponent is never
    // looked at then.
    if (digits == 0) {
        return 0;
    }
    if (withFraction && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        // The exponent is taken only when a digit follows its optional sign. Otherwise `i` stays
        // before the 'e'.
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

bool LineScanner::number(double& value, std::size_t width)
{
    skipBlanks();
    const std::size_t length = numberLength(width, true);
    if (length == 0) {
        return false;
    }
    std::string_view text = line_.substr(pos_, length);
    if (text.front() == '+') {  // from_chars takes no plus sign
        text.remove_prefix(1);
    }
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars reports result_out_of_range for a value such as "1e999". The call then fails, and
    // neither the value nor the position changes.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    // The position advances only on success. After a failure the scanner stands just past the
    // skipped blanks, so the caller can try another conversion there.
    pos_ += length;
    value = parsed;
    return true;
}

bool LineScanner::integer(int16_t& value, std::size_t width)
{
    skipBlanks();
    const std::size_t length = numberLength(width, false);
    if (length == 0) {
        return false;
    }
    std::string_view text = line_.substr(pos_, length);
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Text that fits an int but not 16 bits fails here. For example, "40000" fails without being
    // stored, rather than wrapping as a narrowing cast would.
    if (error != std::errc{} || end != text.data() + text.size() ||
        parsed < std::numeric_limits<int16_t>::min() ||
        parsed > std::numeric_limits<int16_t>::max()) {
        return false;
    }
    pos_ += length;
    value = static_cast<int16_t>(parsed);
    return true;
}

}  // namespace plotrin
