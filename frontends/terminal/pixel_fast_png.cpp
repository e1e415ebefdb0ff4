// The kitty payload as a 4-bit palette PNG deflated at zlib's fastest level: a frame is sent
// on every key, and the default level spent most of a frame's time on compression.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontends/terminal/pixel_fast_png.h"

namespace plotrin {
namespace {

void appendBigEndian(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(v >> shift & 0xff);
    }
}

void appendChunk(std::string& out, const char type[4], const std::string& data)
{
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string fastPalettePng(const Framebuffer& fb)
{
    if (fb.width <= 0 || fb.height <= 0) {
        return {};
    }
    // Rows of two pixels per byte, each after filter type 0 (none).
    const std::size_t rowBytes = 1 + (static_cast<std::size_t>(fb.width) + 1) / 2;
    std::vector<Bytef> raw(rowBytes * static_cast<std::size_t>(fb.height), 0);
    for (int y = 0; y < fb.height; ++y) {
        const uint8_t* source = &fb.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(fb.width)];
        Bytef* target = &raw[static_cast<std::size_t>(y) * rowBytes + 1];
        for (int x = 0; x + 1 < fb.width; x += 2) {
            target[x / 2] = static_cast<Bytef>((source[x] & 15) << 4 | (source[x + 1] & 15));
        }
        if (fb.width % 2 != 0) {
            target[fb.width / 2] = static_cast<Bytef>((source[fb.width - 1] & 15) << 4);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::string header;
    appendBigEndian(header, static_cast<uint32_t>(fb.width));
    appendBigEndian(header, static_cast<uint32_t>(fb.height));
    header += std::string{4, 3, 0, 0, 0};  // bit depth 4, palette, deflate, filters, no interlace
    std::string palette;
    for (const Rgb& c : fb.palette) {
        palette += static_cast<char>(c.r);
        palette += static_cast<char>(c.g);
        palette += static_cast<char>(c.b);
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", palette);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace plotrin
