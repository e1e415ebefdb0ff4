// The platform façade: console output with the warning tone and the graphics text cells,
// keys with the "0, then scan code" rule, line input with echo, and the scanf-style reads.
#include "platform/plattform.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/cp437.h"

namespace plotrin {
namespace {

// The DOS keyboard line buffer holds 127 characters before the RETURN.
constexpr std::size_t kTypedLineMax = 127;
constexpr char kEraseLast[] = "\b \b";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::size_t skipBlanks(std::string_view text, std::size_t pos = 0)
{
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// The longest prefix of `text` that "%lg" takes as a number: sign, digits with an optional
// point, an optional exponent. No "inf", "nan" or hexadecimal forms; 0 when there is none.
std::size_t decimalNumberLength(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t intStart = pos;
    pos = skipDigits(text, pos);
    std::size_t digits = pos - intStart;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fracStart = pos + 1;
        const std::size_t fracEnd = skipDigits(text, fracStart);
        digits += fracEnd - fracStart;
        pos = fracEnd;
    }
    if (digits == 0) {
        return 0;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exp = pos + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) {
            ++exp;
        }
        const std::size_t expEnd = skipDigits(text, exp);
        if (expEnd > exp) {
            pos = expEnd;
        }
    }
    return pos;
}

}  // namespace

Plattform::Plattform(Frontend& frontend, int adapter) : frontend_(frontend), graph_(adapter) {}

void Plattform::clrscr() { text_.clrscr(); }

void Plattform::printf(const char* format, ...)
{
    const std::string cpFormat = toCp437(format);
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::vsnprintf(nullptr, 0, cpFormat.c_str(), copy);
    va_end(copy);
    std::string out;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), cpFormat.c_str(), args);
        out.assign(buffer.data(), static_cast<std::size_t>(length));
    }
#pragma GCC diagnostic pop
    va_end(args);
    write(out);
}

void Plattform::write(std::string_view cp437)
{
    if (!graph_.graphicsScreenShown()) {
        const int bells = text_.write(cp437);
        for (int i = 0; i < bells; ++i) {
            frontend_.bell(*this);
        }
        return;
    }
    // On the graphics screen each written character also lands in its text cell there.
    for (char ch : cp437) {
        const int column = text_.cursorColumn();
        const int row = text_.cursorRow();
        if (text_.write(std::string_view(&ch, 1)) > 0) {
            frontend_.bell(*this);
            continue;
        }
        const auto c = static_cast<unsigned char>(ch);
        if (c != '\n' && c != '\r' && c != '\b' && c != '\t') {
            graph_.drawTextCell(column, row, c);
        }
    }
}

void Plattform::bell() { frontend_.bell(*this); }

int Plattform::getch()
{
    if (pendingScan_) {
        const int scan = *pendingScan_;
        pendingScan_.reset();
        return scan;
    }
    Key key = frontend_.nextKey(*this);
    while (key.isPointer()) {
        key = frontend_.nextKey(*this);  // only the editor reads the mouse
    }
    if (key.extended()) {
        pendingScan_ = key.scan();
        return 0;
    }
    return key.code();
}

int Plattform::getche()
{
    const bool scanHalf = pendingScan_.has_value();
    const int c = getch();
    // The two halves of an extended key have no character to show.
    if (!scanHalf && c != 0) {
        const char echo = static_cast<char>(c);
        write(std::string_view(&echo, 1));
    }
    return c;
}

int Plattform::readKeyCode()
{
    const int c = getch();
    if (c == 0) {
        return keys::kExtended + getch();
    }
    return c;
}

Key Plattform::readKey()
{
    if (pendingScan_) {
        const int scan = *pendingScan_;
        pendingScan_.reset();
        return Key(scan);
    }
    return frontend_.nextKey(*this);
}

void Plattform::flushall()
{
    // The frontend presents the screen whenever a key is asked for; what is left here is the
    // scan code of a half-read extended key, which must not come back as a letter.
    pendingScan_.reset();
}

std::string Plattform::readLine(std::size_t maxChars)
{
    std::string line;
    for (;;) {
        const int code = readKeyCode();
        if (code == keys::kReturn) {
            write("\n");
            return line;
        }
        if (code == keys::kBackspace) {
            if (!line.empty()) {
                line.pop_back();
                write(kEraseLast);
            }
            continue;
        }
        if (code == keys::kEsc) {
            // ESC starts the line afresh, as the DOS line input cancels it.
            for (std::size_t i = 0; i < line.size(); ++i) {
                write(kEraseLast);
            }
            line.clear();
            continue;
        }
        if (code >= keys::kExtended || code < keys::kSpace) {
            continue;  // cursor and function keys and control characters do not edit a line
        }
        if (line.size() >= maxChars) {
            frontend_.bell(*this);
            continue;
        }
        line += static_cast<char>(code);
        write(std::string_view(&line.back(), 1));
    }
}

std::string Plattform::readTypedLine() { return readLine(kTypedLineMax); }

// The scanf reads pass over blank lines until something is typed.
std::string Plattform::readNonBlankLine(std::size_t& start)
{
    std::string line;
    do {
        line = readTypedLine();
        start = skipBlanks(line);
    } while (start == line.size());
    return line;
}

bool Plattform::scanDouble(double& value)
{
    std::size_t start = 0;
    const std::string line = readNonBlankLine(start);
    const std::string_view rest = std::string_view(line).substr(start);
    const std::size_t length = decimalNumberLength(rest);
    if (length == 0) {
        return false;
    }
    const std::string number(rest.substr(0, length));
    errno = 0;
    const double parsed = std::strtod(number.c_str(), nullptr);
    // An overflow to infinity is refused; a value too small to hold becomes what strtod gives.
    if (errno == ERANGE && std::isinf(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool Plattform::scanInt(int16_t& value)
{
    std::size_t start = 0;
    const std::string line = readNonBlankLine(start);
    std::size_t pos = start;
    bool negative = false;
    if (line[pos] == '+' || line[pos] == '-') {
        negative = line[pos] == '-';
        ++pos;
    }
    const std::size_t digitsEnd = skipDigits(line, pos);
    if (digitsEnd == pos) {
        return false;
    }
    // A number beyond the 16-bit range is refused rather than wrapped around.
    long magnitude = 0;
    constexpr long kLimit = 32768;
    for (std::size_t i = pos; i < digitsEnd; ++i) {
        magnitude = magnitude * 10 + (line[i] - '0');
        if (magnitude > kLimit) {
            return false;
        }
    }
    const long result = negative ? -magnitude : magnitude;
    if (result < INT16_MIN || result > INT16_MAX) {
        return false;
    }
    value = static_cast<int16_t>(result);
    return true;
}

std::string Plattform::scanWord(std::size_t maxChars)
{
    std::size_t start = 0;
    const std::string line = readNonBlankLine(start);
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end]) && end - start < maxChars) {
        ++end;
    }
    return line.substr(start, end - start);
}

void Plattform::delay(int milliseconds) { frontend_.delay(*this, milliseconds); }

}  // namespace plotrin
