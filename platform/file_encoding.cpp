// UTF-8 or code page 437 in a file: the whole file is tested first, then converted in place
// (a UTF-8 character of two or more bytes becomes one code page 437 byte).
#include "platform/file_encoding.h"

#include <optional>
#include <string_view>

#include "platform/cp437.h"

namespace plotrin {

namespace {

constexpr char kReplacement = '?';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Decoded {
    char32_t codepoint;
    std::size_t length;
};

bool continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The well-formed UTF-8 character at `pos` (no overlong forms, no surrogates, nothing past
// U+10FFFF), or nothing.
std::optional<Decoded> decodeAt(std::string_view s, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        return Decoded{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (s.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if (!continuation(c)) {
            return std::nullopt;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{cp, length};
}

// Whether the bytes are UTF-8 with at least one character beyond ASCII.
bool utf8BeyondAscii(std::string_view s)
{
    bool beyond = false;
    for (std::size_t pos = 0; pos < s.size();) {
        const auto d = decodeAt(s, pos);
        if (!d) {
            return false;
        }
        beyond = beyond || d->length > 1;
        pos += d->length;
    }
    return beyond;
}

}  // namespace

FileTextDecoding decodeFileText(std::string& bytes)
{
    FileTextDecoding result;
    if (!utf8BeyondAscii(bytes)) {
        return result;
    }
    result.utf8 = true;
    std::size_t in = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0
                         ? kByteOrderMark.size()
                         : 0;
    std::size_t out = 0;
    while (in < bytes.size()) {
        const Decoded d = *decodeAt(bytes, in);
        in += d.length;
        char c = static_cast<char>(d.codepoint);
        if (d.length > 1) {
            const auto byte = cp437Byte(d.codepoint);
            if (byte && *byte >= 0x80) {
                c = static_cast<char>(*byte);
            } else {
                c = kReplacement;  // also for a control glyph: no new line ends in a text
                ++result.unmapped;
            }
        }
        bytes[out++] = c;
    }
    bytes.resize(out);
    return result;
}

}  // namespace plotrin
