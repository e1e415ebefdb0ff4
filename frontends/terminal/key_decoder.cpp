// The one place where terminal escape sequences turn into the PC's key codes.
#include "frontends/terminal/key_decoder.h"

#include <array>
#include <optional>

#include "platform/cp437.h"

namespace plotrin {
namespace {

constexpr char kEsc = '\x1B';
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstHighByte = 0x80;

struct Mapping {
    std::string_view sequence;  // what follows "ESC [" or "ESC O", parameters stripped
    int code;
};

// CSI sequences ending in '~', by their first parameter.
constexpr std::array<Mapping, 18> kTildeKeys = {{
    {"1", keys::kHome},  {"7", keys::kHome},  {"4", keys::kEnd},   {"8", keys::kEnd},
    {"2", keys::kIns},   {"3", keys::kDel},   {"5", keys::kPgUp},  {"6", keys::kPgDn},
    {"11", keys::kF1},   {"12", keys::kF2},   {"13", keys::kF3},   {"14", keys::kF4},
    {"15", keys::kF5},   {"17", keys::kF6},   {"18", keys::kF7},   {"19", keys::kF8},
    {"20", keys::kF9},   {"21", keys::kF10},
}};

// CSI and SS3 sequences by their final letter.
constexpr std::array<Mapping, 10> kLetterKeys = {{
    {"A", keys::kUp},  {"B", keys::kDown}, {"C", keys::kRight}, {"D", keys::kLeft},
    {"H", keys::kHome}, {"F", keys::kEnd}, {"P", keys::kF1},    {"Q", keys::kF2},
    {"R", keys::kF3},  {"S", keys::kF4},
}};

// The Linux console's function keys: "ESC [ [ A" .. "ESC [ [ E".
constexpr std::array<int, 5> kLinuxConsoleF = {keys::kF1, keys::kF2, keys::kF3, keys::kF4, keys::kF5};

std::optional<int> lookup(std::string_view seq, const auto& table)
{
    for (const Mapping& m : table) {
        if (m.sequence == seq) {
            return m.code;
        }
    }
    return std::nullopt;
}

enum class Scan { Complete, Incomplete, NotASequence };

struct Sequence {
    Scan state = Scan::NotASequence;
    std::size_t length = 0;
    std::optional<int> key;
    std::optional<PointerEvent> pointer;
};

// SGR mouse reports: "ESC [ < button ; x ; y M" for a press or a motion with a button held,
// final "m" for a release. Bit 32 of the button marks motion, bits 4, 8, 16 the modifiers,
// 64 and more the wheel, which the program does not use, like the middle button.
constexpr int kMouseButtonBits = 3;
constexpr int kMouseMotion = 32;
constexpr int kMouseWheel = 64;
constexpr int kMouseLeft = 0;
constexpr int kMouseRight = 2;

std::optional<int> decimal(std::string_view digits)
{
    int value = 0;
    if (digits.empty() || digits.size() > 6) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<PointerEvent> sgrMouse(std::string_view params, char final)
{
    const std::size_t first = params.find(';');
    const std::size_t second = first == std::string_view::npos ? first : params.find(';', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto button = decimal(params.substr(0, first));
    const auto x = decimal(params.substr(first + 1, second - first - 1));
    const auto y = decimal(params.substr(second + 1));
    if (!button || !x || !y || *button >= kMouseWheel) {
        return std::nullopt;
    }
    const int which = *button & kMouseButtonBits;
    if (which != kMouseLeft && which != kMouseRight) {
        return std::nullopt;
    }
    PointerEvent e;
    e.button = which == kMouseLeft ? PointerButton::Left : PointerButton::Right;
    e.action = final == 'm' ? PointerAction::Release
               : (*button & kMouseMotion) != 0 ? PointerAction::Drag : PointerAction::Press;
    e.x = *x;
    e.y = *y;
    return e;
}

// "ESC [" parameters intermediates final; the first parameter picks a '~' key, modifiers after
// ';' are dropped.
Sequence scanCsi(std::string_view b)
{
    std::size_t pos = 2;
    if (pos < b.size() && b[pos] == '[') {  // Linux console F1..F5
        if (pos + 1 >= b.size()) {
            return {Scan::Incomplete, 0, {}, {}};
        }
        const char f = b[pos + 1];
        Sequence s{Scan::Complete, pos + 2, {}, {}};
        if (f >= 'A' && f <= 'E') {
            s.key = kLinuxConsoleF[static_cast<std::size_t>(f - 'A')];
        }
        return s;
    }
    const std::size_t paramStart = pos;
    while (pos < b.size() && static_cast<unsigned char>(b[pos]) >= 0x20 &&
           static_cast<unsigned char>(b[pos]) <= 0x3F) {
        ++pos;
    }
    if (pos >= b.size()) {
        return {Scan::Incomplete, 0, {}, {}};
    }
    const auto final = static_cast<unsigned char>(b[pos]);
    if (final < 0x40 || final > 0x7E) {
        return {Scan::Complete, pos, {}, {}};  // broken: drop what came so far
    }
    Sequence s{Scan::Complete, pos + 1, {}, {}};
    const std::string_view params = b.substr(paramStart, pos - paramStart);
    const std::string_view first = params.substr(0, params.find(';'));
    if (!params.empty() && params[0] == '<' && (final == 'M' || final == 'm')) {
        s.pointer = sgrMouse(params.substr(1), static_cast<char>(final));
    } else if (final == '~') {
        s.key = lookup(first, kTildeKeys);
    } else if (first.empty() || first == "1") {
        s.key = lookup(std::string_view(&b[pos], 1), kLetterKeys);
    }
    return s;
}

// "ESC O" and one letter (with an optional modifier digit between).
Sequence scanSs3(std::string_view b)
{
    std::size_t pos = 2;
    while (pos < b.size() && b[pos] >= '0' && b[pos] <= '9') {
        ++pos;
    }
    if (pos >= b.size()) {
        return {Scan::Incomplete, 0, {}, {}};
    }
    Sequence s{Scan::Complete, pos + 1, {}, {}};
    if (b[pos] == 'M') {
        s.key = keys::kReturn;  // keypad Enter in application mode
    } else {
        s.key = lookup(std::string_view(&b[pos], 1), kLetterKeys);
    }
    return s;
}

// Strings ended by ST (ESC \) or BEL: the kitty graphics reply "ESC _ G ...", OSC and DCS.
Sequence scanString(std::string_view b)
{
    for (std::size_t pos = 2; pos < b.size(); ++pos) {
        if (b[pos] == '\a') {
            return {Scan::Complete, pos + 1, {}, {}};
        }
        if (b[pos] == kEsc) {
            if (pos + 1 >= b.size()) {
                return {Scan::Incomplete, 0, {}, {}};
            }
            return {Scan::Complete, b[pos + 1] == '\\' ? pos + 2 : pos, {}, {}};
        }
    }
    return {Scan::Incomplete, 0, {}, {}};
}

Sequence scanEscape(std::string_view b)
{
    if (b.size() < 2) {
        return {Scan::Incomplete, 0, {}, {}};
    }
    switch (b[1]) {
    case '[':
        return scanCsi(b);
    case 'O':
        return scanSs3(b);
    case ']':
    case 'P':
        return scanString(b);
    case '_':
        if (b.size() < 3) {
            return {Scan::Incomplete, 0, {}, {}};
        }
        return b[2] == 'G' ? scanString(b) : Sequence{};
    default:
        return {};
    }
}

// The length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
std::size_t utf8Length(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The code point of one complete UTF-8 sequence (its form checked by the caller).
char32_t decodeUtf8(std::string_view seq)
{
    const auto lead = static_cast<unsigned char>(seq[0]);
    char32_t value = seq.size() == 2 ? (lead & 0x1Fu) : seq.size() == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
    for (std::size_t i = 1; i < seq.size(); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(seq[i]) & 0x3Fu);
    }
    return value;
}

}  // namespace

DecodeResult decodeKeys(std::string_view bytes, bool moreMayCome)
{
    DecodeResult result;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[pos]);
        const std::string_view rest = bytes.substr(pos);
        if (c == kEsc) {
            const Sequence s = scanEscape(rest);
            if (s.state == Scan::Incomplete && moreMayCome) {
                break;
            }
            if (s.state == Scan::Complete) {
                if (s.key) {
                    result.keys.emplace_back(*s.key);
                } else if (s.pointer) {
                    result.keys.emplace_back(*s.pointer);
                }
                pos += s.length;
                continue;
            }
            // ESC alone, or before a character: the ESC key (Alt+letter comes as both).
            result.keys.emplace_back(keys::kEsc);
            ++pos;
            continue;
        }
        if (c == '\r' || c == '\n') {
            result.keys.emplace_back(keys::kReturn);
        } else if (c == kDelete || c == keys::kBackspace) {
            result.keys.emplace_back(keys::kBackspace);
        } else if (c == 0) {
            // Ctrl+Space: no key of its own, and a 0 would start an extended key.
        } else if (c < kFirstHighByte) {
            result.keys.emplace_back(c);
        } else {
            const std::size_t length = utf8Length(c);
            std::size_t valid = 1;
            while (valid < length && valid < rest.size() &&
                   (static_cast<unsigned char>(rest[valid]) & 0xC0) == 0x80) {
                ++valid;
            }
            if (length != 0 && valid == rest.size() && valid < length && moreMayCome) {
                break;
            }
            if (length == 0 || valid < length) {
                ++result.refused;  // not UTF-8: only the broken lead byte is dropped
                ++pos;
                continue;
            }
            const auto byte = cp437Byte(decodeUtf8(rest.substr(0, length)));
            // Only the letters and signs above ASCII are typed; glyphs of control bytes are not.
            if (byte && *byte >= kFirstHighByte) {
                result.keys.emplace_back(*byte);
            } else {
                ++result.refused;
            }
            pos += length;
            continue;
        }
        ++pos;
    }
    result.consumed = pos;
    return result;
}

}  // namespace plotrin
