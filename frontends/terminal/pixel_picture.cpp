// Fitting the PC picture into the terminal's cells and resampling it to the size shown.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "frontends/terminal/pixel_picture.h"

namespace plotrin {
namespace {

constexpr int kColours = 16;

// Source span [first, last) under each target position along one axis: a partition of the
// source when reducing, the position under the target's centre when enlarging.
struct Span {
    int first;
    int last;
};

std::vector<Span> spans(int source, int target)
{
    std::vector<Span> result(static_cast<std::size_t>(target));
    for (int t = 0; t < target; ++t) {
        const auto s = static_cast<int64_t>(source);
        if (target >= source) {
            const auto centre = static_cast<int>((2 * t + 1) * s / (2 * static_cast<int64_t>(target)));
            result[static_cast<std::size_t>(t)] = {centre, centre + 1};
        } else {
            result[static_cast<std::size_t>(t)] = {static_cast<int>(t * s / target),
                                                   static_cast<int>((t + 1) * s / target)};
        }
    }
    return result;
}

// The colour a target pixel shows for the source pixels under it: most of them are all
// background or of one colour, so the histogram is needed only where colours mix.
uint8_t dominantColour(const Framebuffer& fb, Span columns, Span rows)
{
    uint8_t first = 0;
    bool mixed = false;
    for (int sy = rows.first; sy < rows.last; ++sy) {
        const uint8_t* source = &fb.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(fb.width)];
        for (int sx = columns.first; sx < columns.last; ++sx) {
            const uint8_t c = source[sx];
            if (c != 0) {
                mixed = mixed || (first != 0 && c != first);
                first = first == 0 ? c : first;
            }
        }
    }
    if (!mixed) {
        return first;
    }
    std::array<uint32_t, kColours> counts{};
    for (int sy = rows.first; sy < rows.last; ++sy) {
        const uint8_t* source = &fb.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(fb.width)];
        for (int sx = columns.first; sx < columns.last; ++sx) {
            ++counts[source[sx] & (kColours - 1)];
        }
    }
    uint8_t best = 0;
    uint32_t bestCount = 0;
    for (int c = 1; c < kColours; ++c) {
        if (counts[static_cast<std::size_t>(c)] > 0 && counts[static_cast<std::size_t>(c)] >= bestCount) {
            best = static_cast<uint8_t>(c);
            bestCount = counts[static_cast<std::size_t>(c)];
        }
    }
    return best;
}

}  // namespace

PictureSize fitMonitorPicture(int maxWidth, int maxHeight, int unitWidth, int unitHeight)
{
    if (maxWidth <= 0 || maxHeight <= 0 || unitWidth <= 0 || unitHeight <= 0) {
        return {};
    }
    const int64_t heightForWidth = static_cast<int64_t>(maxWidth) * unitWidth * kMonitorAspectY /
                                   (static_cast<int64_t>(kMonitorAspectX) * unitHeight);
    const int64_t height = std::min<int64_t>(maxHeight, heightForWidth);
    // Rounded to the nearest unit.
    const int64_t width = (2 * height * unitHeight * kMonitorAspectX + kMonitorAspectY * unitWidth) /
                          (2 * static_cast<int64_t>(kMonitorAspectY) * unitWidth);
    if (height <= 0 || width <= 0) {
        return {};
    }
    return {static_cast<int>(std::min<int64_t>(width, maxWidth)), static_cast<int>(height)};
}

Framebuffer resamplePicture(const Framebuffer& fb, int width, int height)
{
    Framebuffer out;
    out.palette = fb.palette;
    if (width <= 0 || height <= 0 || fb.width <= 0 || fb.height <= 0) {
        return out;
    }
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::vector<Span> columns = spans(fb.width, width);
    const std::vector<Span> rows = spans(fb.height, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* target = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        const Span rowSpan = rows[static_cast<std::size_t>(y)];
        if (width >= fb.width && rowSpan.last - rowSpan.first == 1) {
            // An enlargement: one source pixel under each target pixel.
            const uint8_t* source = &fb.pixels[static_cast<std::size_t>(rowSpan.first) * static_cast<std::size_t>(fb.width)];
            for (int x = 0; x < width; ++x) {
                target[x] = source[columns[static_cast<std::size_t>(x)].first];
            }
            continue;
        }
        for (int x = 0; x < width; ++x) {
            target[x] = dominantColour(fb, columns[static_cast<std::size_t>(x)], rowSpan);
        }
    }
    return out;
}

}  // namespace plotrin
