// The picture as a sixel image through libsixel: the 16 palette colours are given to it as
// they are, so nothing is quantised or dithered.
#include "frontends/terminal/pixel_sixel.h"

#ifdef PLOTRIN_HAVE_SIXEL
#include <sixel.h>

#include <array>
#include <vector>
#endif

namespace plotrin {

#ifdef PLOTRIN_HAVE_SIXEL
namespace {

constexpr int kColours = 16;
constexpr int kChannels = 3;

int appendTo(char* data, int size, void* priv)
{
    static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
    return 0;
}

// Releases what libsixel handed out, on every path.
struct SixelObjects {
    sixel_output_t* output = nullptr;
    sixel_dither_t* dither = nullptr;
    ~SixelObjects()
    {
        if (dither != nullptr) {
            sixel_dither_unref(dither);
        }
        if (output != nullptr) {
            sixel_output_unref(output);
        }
    }
};

}  // namespace

bool sixelAvailable() { return true; }

std::string encodeSixel(const Framebuffer& picture)
{
    std::string out;
    if (picture.width <= 0 || picture.height <= 0) {
        return out;
    }
    SixelObjects s;
    if (SIXEL_FAILED(sixel_output_new(&s.output, appendTo, &out, nullptr)) ||
        SIXEL_FAILED(sixel_dither_new(&s.dither, kColours, nullptr))) {
        return {};
    }
    sixel_output_set_encode_policy(s.output, SIXEL_ENCODEPOLICY_FAST);
    std::array<unsigned char, kColours * kChannels> palette{};
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
        palette[i * kChannels + 0] = picture.palette[i].r;
        palette[i * kChannels + 1] = picture.palette[i].g;
        palette[i * kChannels + 2] = picture.palette[i].b;
    }
    sixel_dither_set_palette(s.dither, palette.data());
    sixel_dither_set_pixelformat(s.dither, SIXEL_PIXELFORMAT_PAL8);
    // libsixel takes the pixels as mutable; it gets a copy.
    std::vector<unsigned char> pixels(picture.pixels.begin(), picture.pixels.end());
    if (SIXEL_FAILED(sixel_encode(pixels.data(), picture.width, picture.height, 0, s.dither, s.output))) {
        return {};
    }
    return out;
}

#else

bool sixelAvailable() { return false; }

std::string encodeSixel(const Framebuffer&) { return {}; }

#endif

}  // namespace plotrin
