// The emulated graphics adapter with the BGI operations the program uses: VGA 640x480 with
// 16 colours by default, EGA 640x350 and Hercules 720x348 for tests. Pixel-exact and
// deterministic: the same calls always set the same pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framebuffer.h"

namespace plotrin {

namespace bgi {
// Driver codes.
inline constexpr int kDetect = 0;
inline constexpr int kCga = 1;
inline constexpr int kEga = 3;
inline constexpr int kHercMono = 7;
inline constexpr int kVga = 9;
// Write modes.
inline constexpr int kCopyPut = 0;
inline constexpr int kXorPut = 1;
// Line styles.
inline constexpr int kSolidLine = 0;
inline constexpr int kDottedLine = 1;
inline constexpr int kCenterLine = 2;
inline constexpr int kDashedLine = 3;
inline constexpr int kUserBitLine = 4;
inline constexpr int kNormWidth = 1;
// Text.
inline constexpr int kDefaultFont = 0;
inline constexpr int kHorizDir = 0;
inline constexpr int kVertDir = 1;
inline constexpr int kLeftText = 0, kCenterText = 1, kRightText = 2;
inline constexpr int kBottomText = 0, kTopText = 2;
// graphresult codes.
inline constexpr int kGrOk = 0;
inline constexpr int kGrNoInitGraph = -1;
inline constexpr int kGrNotDetected = -2;
inline constexpr int kGrInvalidDriver = -4;
inline constexpr int kGrFontNotFound = -8;
inline constexpr int kGrInvalidMode = -10;
inline constexpr int kGrError = -11;
inline constexpr int kGrInvalidFontNum = -14;
}  // namespace bgi

class GraphicsDevice {
public:
    // `adapter` is the card the emulation has: bgi::kVga, bgi::kEga or bgi::kHercMono; any
    // other code is a machine without a supported card (initgraph reports kGrNotDetected).
    explicit GraphicsDevice(int adapter = bgi::kVga);

    int registerbgidriver(int driver);
    void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
    int graphresult();  // returns and clears the last error
    const char* grapherrormsg(int errorcode) const;
    void closegraph();
    void setgraphmode(int mode);  // shows the graphics screen, resets position, styles, write mode
    void restorecrtmode();        // back to the text screen
    bool graphicsScreenShown() const { return shown_; }

    void cleardevice();
    int getmaxx() const;
    int getmaxy() const;
    int getmaxcolor() const;
    void getpalette(std::array<uint8_t, 17>& palette) const;
    void getaspectratio(int* xasp, int* yasp) const;

    void setwritemode(int mode);
    void moveto(int x, int y);
    void lineto(int x, int y);
    int getx() const;
    int gety() const;
    void circle(int x, int y, int radius);  // corrected by the adapter's aspect ratio
    void outtext(std::string_view cp437);   // 8x8 bitmap font at the current position
    void settextstyle(int font, int direction, int charsize);
    void settextjustify(int horiz, int vert);
    void setlinestyle(int linestyle, unsigned upattern, int thickness);
    void setcolor(int color);
    int getcolor() const;
    unsigned getpixel(int x, int y) const;  // 0 outside the screen

    // Console text written while the graphics screen is shown lands in its text cell:
    // (column, row) from 1 like gotoxy, cells 8 pixels wide and textCellHeight() high, the
    // glyph in the largest colour on an opaque background.
    void drawTextCell(int column, int row, unsigned char c);
    int textCellHeight() const;

    const Framebuffer& framebuffer() const { return fb_; }
    uint64_t generation() const { return generation_; }

private:
    void plot(int x, int y);
    void line(int x0, int y0, int x1, int y1);
    void drawGlyph(unsigned char c, int u, int v, int direction);
    void resetState();

    int adapter_;
    // What the card offers; driver_ is 0 when there is no supported card.
    int driver_ = 0, mode_ = 0, maxColor_ = 0, xasp_ = 0, yasp_ = 0, cellHeight_ = 0;
    Framebuffer fb_;
    bool initialised_ = false;
    bool shown_ = false;
    int error_ = 0;
    int x_ = 0, y_ = 0;
    int writeMode_ = bgi::kCopyPut;
    int color_ = 15;
    unsigned pattern_ = 0xFFFF;
    int textDirection_ = bgi::kHorizDir;
    int charSize_ = 1;
    int justifyH_ = bgi::kLeftText, justifyV_ = bgi::kTopText;
    uint64_t generation_ = 0;
};

}  // namespace plotrin
