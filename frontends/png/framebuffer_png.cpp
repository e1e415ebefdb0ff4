// The framebuffer as a PNG: a colour-mapped image with the framebuffer's 16 colours (libpng
// packs them into 4 bits), written and read through libpng's simplified interface, so no
// setjmp in our code.
#include "frontends/png/framebuffer_png.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "platform/dos_files.h"

namespace plotrin {

namespace {

constexpr int kChannels = 3;  // RGB

png_image emptyImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

// Every pixel repeated `scale` times across and down.
Framebuffer enlarged(const Framebuffer& fb, int scale) {
    Framebuffer big;
    big.width = fb.width * scale;
    big.height = fb.height * scale;
    big.palette = fb.palette;
    big.pixels.reserve(static_cast<size_t>(big.width) * static_cast<size_t>(big.height));
    std::vector<uint8_t> row(static_cast<size_t>(big.width));
    for (int y = 0; y < fb.height; ++y) {
        for (int x = 0; x < big.width; ++x) row[static_cast<size_t>(x)] = fb.at(x / scale, y);
        for (int r = 0; r < scale; ++r) big.pixels.insert(big.pixels.end(), row.begin(), row.end());
    }
    return big;
}

}  // namespace

std::string framebufferToPng(const Framebuffer& fb, int scale) {
    if (scale > 1) return framebufferToPng(enlarged(fb, scale), 1);
    if (fb.width <= 0 || fb.height <= 0) return {};
    std::vector<png_byte> colormap;
    colormap.reserve(fb.palette.size() * kChannels);
    for (const Rgb& c : fb.palette) colormap.insert(colormap.end(), {c.r, c.g, c.b});

    png_image image = emptyImage();
    image.width = static_cast<png_uint_32>(fb.width);
    image.height = static_cast<png_uint_32>(fb.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(fb.palette.size());

    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, fb.pixels.data(), 0, colormap.data())) return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, fb.pixels.data(), 0, colormap.data())) return {};
    bytes.resize(size);
    return bytes;
}

bool writeFramebufferPng(const Framebuffer& fb, const std::string& path) {
    // `path` is the system's name, as libpng reads it; the file functions take the program's.
    const std::optional<std::string> programPath = fromSystemPath(path);
    const std::string bytes = framebufferToPng(fb);
    return programPath && !bytes.empty() && writeFileAtomically(*programPath, bytes);
}

std::optional<Framebuffer> readFramebufferPng(const std::string& path, const Framebuffer& paletteFrom) {
    png_image image = emptyImage();
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }

    Framebuffer fb;
    fb.width = static_cast<int>(image.width);
    fb.height = static_cast<int>(image.height);
    fb.palette = paletteFrom.palette;
    fb.pixels.resize(static_cast<size_t>(fb.width) * static_cast<size_t>(fb.height));
    for (size_t i = 0; i < fb.pixels.size(); ++i) {
        const png_byte* p = &rgb[i * kChannels];
        bool found = false;
        // The first palette entry of the colour, so a palette with repeated colours reads back
        // as its lowest index.
        for (size_t c = 0; c < fb.palette.size() && !found; ++c) {
            const Rgb& colour = fb.palette[c];
            if (colour.r == p[0] && colour.g == p[1] && colour.b == p[2]) {
                fb.pixels[i] = static_cast<uint8_t>(c);
                found = true;
            }
        }
        if (!found) return std::nullopt;  // a colour the palette does not have
    }
    return fb;
}

}  // namespace plotrin
