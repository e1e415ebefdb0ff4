// The bitmap fonts of the emulated adapter, in code page 437 order: the 8x8 font of the
// graphics text (outtext) and the 8x16 / 8x14 fonts of console text (VGA / EGA and Hercules
// cells). The tables are generated once by tools/make_font_tables.py from installed font
// packages; platform/fonts/README.md names their sources and licences.
#pragma once

#include <cstdint>

namespace plotrin {

struct BitmapFont {
    static constexpr int kWidth = 8;  // one byte per glyph row, the leftmost pixel in bit 7
    static constexpr int kGlyphs = 256;

    int height;
    const uint8_t* rows;  // kGlyphs * height bytes, glyph after glyph

    const uint8_t* glyph(unsigned char c) const { return rows + static_cast<int>(c) * height; }
};

}  // namespace plotrin
