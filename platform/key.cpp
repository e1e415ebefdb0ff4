// The text form of key scripts: "<name>" for named keys, "<xNN>" for other bytes, "<sNN>"
// for extended keys without a name, and every other character standing for itself.
#include "platform/key.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/cp437.h"

namespace plotrin {
namespace {

struct KeyName {
    std::string_view name;
    int code;
};

// Each code has at most one name, so formatting and parsing agree. The lookup is linear and exact,
// so names must be lower case to match tokenKey's lowered token. "lt" gives '<' a token form,
// because a bare '<' always opens a token.
constexpr std::array<KeyName, 24> kKeyNames = {{
    {"lt", '<'},          {"esc", keys::kEsc},   {"ret", keys::kReturn},
    {"bs", keys::kBackspace},
    {"f1", keys::kF1},    {"f2", keys::kF2},     {"f3", keys::kF3},     {"f4", keys::kF4},
    {"f5", keys::kF5},    {"f6", keys::kF6},     {"f7", keys::kF7},     {"f8", keys::kF8},
    {"f9", keys::kF9},    {"f10", keys::kF10},
    {"home", keys::kHome}, {"end", keys::kEnd},  {"pgup", keys::kPgUp}, {"pgdn", keys::kPgDn},
    {"ins", keys::kIns},  {"del", keys::kDel},
    {"up", keys::kUp},    {"down", keys::kDown}, {"left", keys::kLeft}, {"right", keys::kRight},
}};

// Bytes and scan codes both fit in 0..255, so "<s255>" gives the highest extended code, 256 + 255
// = 511.
constexpr int kMaxByte = 255;

std::optional<int> namedKey(std::string_view name)
{
    for (const KeyName& k : kKeyNames) {
        if (k.name == name) {
            return k.code;
        }
    }
    return std::nullopt;
}

// The whole view must be digits of `base`. A leading '-' that from_chars accepts is caught by the
// value < 0 test, and "x1g" or "s1a" fail the end check. For example, "1b" in base 16 gives 27.
std::optional<int> parseNumber(std::string_view digits, int base)
{
    int value = 0;
    if (digits.empty()) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0 || value > kMaxByte) {
        return std::nullopt;
    }
    return value;
}

// The code a "<...>" token stands for: a name, "xNN" (a byte in hex) or "sNN" (the scan code
// of an extended key, decimal).
std::optional<int> tokenKey(std::string_view token)
{
    std::string lower(token);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (auto code = namedKey(lower)) {
        return code;
    }
    // Exactly two hex digits follow the 'x'. A plain 0 byte is refused; in toScriptBytes the byte
    // 0 introduces an extended key's scan code.
    if (lower.size() == 3 && lower[0] == 'x') {
        auto byte = parseNumber(std::string_view(lower).substr(1), 16);
        if (byte && *byte != 0) {
            return byte;
        }
        return std::nullopt;
    }
    // For example, "s59" gives 256 + 59 = 315, the code of kF1, which formatKeys prints back as
    // "<f1>".
    if (lower.size() > 1 && lower[0] == 's') {
        if (auto scan = parseNumber(std::string_view(lower).substr(1), 10)) {
            return keys::kExtended + *scan;
        }
    }
    return std::nullopt;
}

struct PointerName {
    std::string_view name;
    PointerAction action;
    PointerButton button;
};

constexpr std::array<PointerName, 6> kPointerNames = {{
    {"press", PointerAction::Press, PointerButton::Left},
    {"drag", PointerAction::Drag, PointerButton::Left},
    {"release", PointerAction::Release, PointerButton::Left},
    {"rpress", PointerAction::Press, PointerButton::Right},
    {"rdrag", PointerAction::Drag, PointerButton::Right},
    {"rrelease", PointerAction::Release, PointerButton::Right},
}};

// Unlike parseNumber, any int is taken here, including a negative one.
std::optional<int> parseCoordinate(std::string_view digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// "press 120 200": a mouse event with its pixel position.
std::optional<PointerEvent> pointerToken(std::string_view token)
{
    // The name ends at the first space and X at the second; the rest must be Y alone. So "press 1
    // 2 3" fails, because "2 3" is not a whole number. The name match is case-sensitive, unlike
    // tokenKey.
    const std::size_t first = token.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : token.find(' ', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = parseCoordinate(token.substr(first + 1, second - first - 1));
    const auto y = parseCoordinate(token.substr(second + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    for (const PointerName& n : kPointerNames) {
        if (n.name == token.substr(0, first)) {
            return PointerEvent{n.action, n.button, *x, *y};
        }
    }
    return std::nullopt;
}

// This is the inverse of pointerToken. An action and button pair not in kPointerNames gives an
// empty string.
std::string pointerText(const PointerEvent& e)
{
    for (const PointerName& n : kPointerNames) {
        if (n.action == e.action && n.button == e.button) {
            return "<" + std::string(n.name) + " " + std::to_string(e.x) + " " + std::to_string(e.y) + ">";
        }
    }
    return {};
}

}  // namespace

// A '<' token is tried as a mouse event first, then as a key. An unclosed '<' or an unknown token
// rejects the whole script. A '>' outside a token is an ordinary character.
std::optional<std::vector<Key>> parseKeys(std::string_view text)
{
    std::vector<Key> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c == '<') {
            const std::size_t close = text.find('>', pos + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view token = text.substr(pos + 1, close - pos - 1);
            if (const auto pointer = pointerToken(token)) {
                result.emplace_back(*pointer);
                pos = close + 1;
                continue;
            }
            auto code = tokenKey(token);
            if (!code) {
                return std::nullopt;
            }
            result.emplace_back(*code);
            pos = close + 1;
        } else if (c < 0x80) {
            result.emplace_back(c);
            ++pos;
        } else {
            // A UTF-8 character in the script is typed as its code page 437 byte.
            std::size_t length = 1;
            // The character runs on over the UTF-8 continuation bytes, those of the form 10xxxxxx.
            // So a two-byte character gets length 2.
            while (pos + length < text.size() &&
                   (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80) {
                ++length;
            }
            const std::string byte = toCp437(text.substr(pos, length));
            // A result of "?" is taken to mean no code page 437 byte exists. A real '?' never
            // reaches here, since it is ASCII.
            if (byte.size() != 1 || byte == "?") {
                return std::nullopt;
            }
            result.emplace_back(static_cast<unsigned char>(byte[0]));
            pos += length;
        }
    }
    return result;
}

std::string formatKeys(const std::vector<Key>& keyList)
{
    std::string out;
    for (Key key : keyList) {
        if (key.isPointer()) {
            out += pointerText(key.pointer());
            continue;
        }
        const int code = key.code();
        bool named = false;
        for (const KeyName& k : kKeyNames) {
            if (k.code == code) {
                out += '<';
                out += k.name;
                out += '>';
                named = true;
                break;
            }
        }
        if (named) {
            continue;
        }
        std::array<char, 16> buffer{};
        if (key.extended()) {
            std::snprintf(buffer.data(), buffer.size(), "<s%d>", key.scan());
            out += buffer.data();
        } else if (code >= 0x20 && code < 0x7F) {
            out += static_cast<char>(code);
        } else {
            std::snprintf(buffer.data(), buffer.size(), "<x%02x>", code & 0xFF);
            out += buffer.data();
        }
    }
    return out;
}

// An extended key becomes two bytes: kF1 (315) gives 0 and 59. Any other key code becomes its
// single low byte.
std::string toScriptBytes(const std::vector<Key>& keyList)
{
    std::string out;
    for (Key key : keyList) {
        if (key.isPointer()) {
            continue;
        }
        if (key.extended()) {
            out += '\0';
            out += static_cast<char>(key.scan());
        } else {
            out += static_cast<char>(key.code());
        }
    }
    return out;
}

}  // namespace plotrin
