/*
 * Builds framebuffers for the pixel encoders to consume, then decodes what those encoders write,
 * so tests can compare the picture a terminal would end up showing. The sixel decoder walks the
 * sixel stream one character at a time. It keeps a column, a band and a selected colour register,
 * and writes register numbers into a per-pixel grid sized by the raster attributes. The kitty
 * reader splits out each graphics command, and the base64 decoder turns the concatenated payloads
 * back into bytes.
 */
#include "pixel_fixture.h"

#include <cstdlib>

namespace plotrin::testing {

Framebuffer blankScreen(int adapter) { return GraphicsDevice(adapter).framebuffer(); }

void setPixel(Framebuffer& fb, int x, int y, int colour)
{
    // Pixels are stored row-major, so (3, 2) on a 640-wide buffer lands at index 2 * 640 + 3 =
    // 1283.
    fb.pixels[static_cast<std::size_t>(y * fb.width + x)] = static_cast<uint8_t>(colour);
}

void fillRect(Framebuffer& fb, int x0, int y0, int x1, int y1, int colour)
{
    // Both corners are included; if x0 > x1 or y0 > y1, nothing is painted.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            setPixel(fb, x, y, colour);
        }
    }
}

namespace {

// Reads a decimal number at `at`, moving past it; 0 when there is none.
int number(std::string_view s, std::size_t& at)
{
    int v = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
        v = v * 10 + (s[at] - '0');
        ++at;
    }
    return v;
}

std::vector<int> parameters(std::string_view s, std::size_t& at)
{
    // The first value is always present, so a bare '#' yields {0}, and ";;" yields a 0 between the
    // separators.
    std::vector<int> values{number(s, at)};
    while (at < s.size() && s[at] == ';') {
        ++at;
        values.push_back(number(s, at));
    }
    return values;
}

// Rounds to the nearest byte: 50 percent gives (12750 + 50) / 100 = 128, and 100 percent gives
// 255.
uint8_t fromPercent(int percent) { return static_cast<uint8_t>((percent * 255 + 50) / 100); }

}  // namespace

SixelImage decodeSixel(std::string_view bytes)
{
    SixelImage image;
    // Without the DCS introducer and its 'q', the image comes back empty with valid false.
    const auto start = bytes.find("\x1bP");
    if (start == std::string_view::npos) {
        return image;
    }
    std::size_t at = bytes.find('q', start);
    if (at == std::string_view::npos) {
        return image;
    }
    ++at;
    // x is the next column to paint, band is the top pixel row of the current six-row band, and
    // current is the register last chosen with '#'.
    int x = 0, band = 0, current = 0;
    auto paint = [&](int bits, int repeat) {
        for (int r = 0; r < repeat; ++r, ++x) {
            for (int i = 0; i < 6; ++i) {
                const int y = band + i;
                // Bits outside the raster size are dropped; before a '"' sets the size, width and
                // height are 0, so nothing is stored.
                if ((bits >> i & 1) != 0 && x < image.width && y < image.height) {
                    image.registers[static_cast<std::size_t>(y * image.width + x)] = current;
                }
            }
        }
    };
    while (at < bytes.size()) {
        const char c = bytes[at];
        if (c == '\x1b') {
            image.valid = bytes.substr(at, 2) == "\x1b\\";
            return image;
        }
        ++at;
        if (c == '"') {
            const std::vector<int> p = parameters(bytes, at);
            if (p.size() >= 4) {
                image.width = p[2];
                image.height = p[3];
                image.registers.assign(static_cast<std::size_t>(image.width * image.height), -1);
            }
        } else if (c == '#') {
            const std::vector<int> p = parameters(bytes, at);
            current = p[0];
            // Five parameters define a register's colour, while a single one only selects it. Any
            // colour space other than 2 stops decoding with valid still false.
            if (p.size() == 5) {
                if (p[1] != 2) {
                    return image;  // only RGB colours are read here
                }
                if (image.colours.size() <= static_cast<std::size_t>(current)) {
                    image.colours.resize(static_cast<std::size_t>(current) + 1);
                }
                image.colours[static_cast<std::size_t>(current)] = {fromPercent(p[2]), fromPercent(p[3]),
                                                                    fromPercent(p[4])};
            }
        } else if (c == '!') {
            const int repeat = number(bytes, at);
            // The repeat count is followed by one sixel character, so "!3~" paints three columns
            // with all six bits lit.
            paint(bytes[at] - '?', repeat);
            ++at;
        } else if (c == '$') {
            // Returns to column 0 of the same band, so the next colour overlays the band just
            // drawn.
            x = 0;
        } else if (c == '-') {
            x = 0;
            band += 6;
        } else if (c >= '?' && c <= '~') {
            paint(c - '?', 1);
        }
    }
    return image;
}

std::vector<KittyCommand> kittyCommands(std::string_view bytes)
{
    std::vector<KittyCommand> commands;
    // Keys are whatever precedes the first ';' and the payload is the rest; a command without ';'
    // gets an empty payload, and an unterminated one ends the scan.
    for (auto at = bytes.find("\x1b_G"); at != std::string_view::npos; at = bytes.find("\x1b_G", at)) {
        const auto end = bytes.find("\x1b\\", at);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view body = bytes.substr(at + 3, end - at - 3);
        const auto semicolon = body.find(';');
        commands.push_back({std::string(body.substr(0, semicolon)),
                            semicolon == std::string_view::npos ? std::string()
                                                                : std::string(body.substr(semicolon + 1))});
        at = end + 2;
    }
    return commands;
}

std::string decodeBase64(std::string_view text)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        // Padding '=', whitespace and any other non-alphabet character map to -1 and are skipped.
        return -1;
    };
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int v = value(c);
        if (v < 0) {
            continue;  // padding
        }
        // Each character adds six bits, and a byte is emitted once eight are pending. For "TWE=":
        // 19, then 1238 with 12 bits gives 'M' (77); adding 4 gives 'a' (97), leaving 2 bits
        // unused.
        buffer = buffer << 6 | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(buffer >> bits & 0xFF);
        }
    }
    return out;
}

}  // namespace plotrin::testing
