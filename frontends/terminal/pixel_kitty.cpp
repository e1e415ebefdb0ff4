// The picture as a kitty graphics image: a PNG sent in base64 chunks, replacing the one shown.
#include <cstdio>

#include "frontends/terminal/pixel_fast_png.h"
#include "frontends/terminal/pixel_kitty.h"

namespace plotrin {
namespace {

// The protocol allows 4096 base64 bytes in one escape sequence.
constexpr std::size_t kChunk = 4096;
// The one image this program shows; a new frame replaces it.
constexpr int kImageId = 1;

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const std::string& bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += kDigits[v >> 6 & 63];
        out += kDigits[v & 63];
    }
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u);
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += two ? kDigits[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

std::string encodeKittyImage(const Framebuffer& picture, int columns, int rows)
{
    const std::string png = fastPalettePng(picture);
    if (png.empty()) {
        return {};
    }
    const std::string payload = base64(png);
    char keys[128];
    // q=2: no replies, which would arrive as typed keys; C=1: the cursor stays.
    if (columns > 0 && rows > 0) {
        std::snprintf(keys, sizeof keys, "a=T,f=100,i=%d,q=2,C=1,c=%d,r=%d", kImageId, columns, rows);
    } else {
        std::snprintf(keys, sizeof keys, "a=T,f=100,i=%d,q=2,C=1", kImageId);
    }
    char remove[64];
    std::snprintf(remove, sizeof remove, "\x1b_Ga=d,d=I,i=%d,q=2\x1b\\", kImageId);

    std::string out = remove;
    out.reserve(out.size() + payload.size() + payload.size() / kChunk * 16 + 64);
    for (std::size_t at = 0; at < payload.size(); at += kChunk) {
        const bool more = at + kChunk < payload.size();
        out += "\x1b_G";
        if (at == 0) {
            out += keys;
            out += ',';
        }
        out += more ? "m=1;" : "m=0;";
        out.append(payload, at, kChunk);
        out += "\x1b\\";
    }
    return out;
}

}  // namespace plotrin
