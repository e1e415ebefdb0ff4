// The emulated graphics adapter: modes, Bresenham lines, patterns, circles, XOR erasing,
// bitmap text, console text cells and the font tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/font_8x14.h"
#include "platform/font_8x16.h"
#include "platform/font_8x8.h"
#include "platform/graphics_device.h"

namespace plotrin {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// A device in its graphics mode, as initgraphik leaves it.
GraphicsDevice started(int adapter = bgi::kVga) {
    // The EXPECT records a failed start without stopping the test, and the device is still
    // returned by value, so every caller gets a device whether or not initgraph succeeded.
    GraphicsDevice g(adapter);
    int driver = bgi::kDetect, mode = 0;
    g.initgraph(&driver, &mode, "");
    EXPECT_EQ(g.graphresult(), bgi::kGrOk);
    return g;
}

// Every framebuffer cell is scanned, and any nonzero colour counts as lit, so colour is ignored.
// The ordered set lets tests compare whole shapes with == and count pixels with size().
Pixels litPixels(const GraphicsDevice& g) {
    Pixels lit;
    const Framebuffer& fb = g.framebuffer();
    for (int y = 0; y < fb.height; ++y) {
        for (int x = 0; x < fb.width; ++x) {
            if (fb.at(x, y) != 0) lit.insert({x, y});
        }
    }
    return lit;
}

bool glyphBit(const BitmapFont& font, unsigned char c, int gx, int gy) {
    // Each glyph row is one byte with the leftmost pixel in the high bit: gx 0 tests 0x80 and gx 7
    // tests 0x01. gy must stay below the font's height.
    return (font.glyph(c)[gy] & (0x80u >> gx)) != 0;
}

// A background that is not blank, so XOR tests see drawing over set pixels too.
void paintBackground(GraphicsDevice& g) {
    // Copy mode makes each line overwrite what lies below it. The 40 colours cycle through 0 to
    // 15, and each line runs from y = i*11 on the left to y = i*7 on the right, e.g. 429 to 273
    // for i = 39, giving many slopes and crossings.
    g.setwritemode(bgi::kCopyPut);
    for (int i = 0; i < 40; ++i) {
        g.setcolor(i % 16);
        g.moveto(0, i * 11);
        g.lineto(g.getmaxx(), i * 7);
    }
}

// --- Modes --------------------------------------------------------------------------------

TEST(GraphicsDevice, DetectionGivesEachAdaptersDriverModeAndGeometry) {
    // The expected driver and mode numbers initgraph writes back, plus geometry, default colour,
    // aspect ratio and console cell height.
    struct Case {
        int adapter, driver, mode, maxx, maxy, maxcolor, xasp, yasp, cell;
    };
    const Case cases[] = {
        {bgi::kVga, 9, 2, 639, 479, 15, 10000, 10000, 16},
        {bgi::kEga, 3, 1, 639, 349, 15, 7750, 10000, 14},
        {bgi::kHercMono, 7, 0, 719, 347, 1, 7500, 10000, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter);
        GraphicsDevice g(c.adapter);
        // mode starts at -1 so the test can see that detection overwrites it.
        int driver = bgi::kDetect, mode = -1;
        g.initgraph(&driver, &mode, "");
        EXPECT_EQ(g.graphresult(), bgi::kGrOk);
        EXPECT_EQ(driver, c.driver);
        EXPECT_EQ(mode, c.mode);
        EXPECT_TRUE(g.graphicsScreenShown());
        EXPECT_EQ(g.getmaxx(), c.maxx);
        EXPECT_EQ(g.getmaxy(), c.maxy);
        EXPECT_EQ(g.getmaxcolor(), c.maxcolor);
        // After initgraph the drawing colour is the highest colour, 15 for colour cards and 1 for
        // Hercules.
        EXPECT_EQ(g.getcolor(), c.maxcolor);
        int xasp = 0, yasp = 0;
        g.getaspectratio(&xasp, &yasp);
        EXPECT_EQ(xasp, c.xasp);
        EXPECT_EQ(yasp, c.yasp);
        EXPECT_EQ(g.textCellHeight(), c.cell);
        std::array<uint8_t, 17> palette{};
        g.getpalette(palette);
        // The first palette byte holds the palette's size: 16 for the colour cards and 2 for
        // Hercules.
        EXPECT_EQ(palette[0], c.maxcolor + 1);

        // The same driver and mode asked for explicitly work; another mode does not.
        GraphicsDevice again(c.adapter);
        // driver and mode now hold the detected values written by the first initgraph, so this is
        // an explicit request for the same pair.
        again.initgraph(&driver, &mode, "");
        EXPECT_EQ(again.graphresult(), bgi::kGrOk);
        // One past the detected mode is rejected for each of the three drivers.
        int wrongMode = c.mode + 1;
        GraphicsDevice wrong(c.adapter);
        wrong.initgraph(&driver, &wrongMode, "");
        EXPECT_EQ(wrong.graphresult(), bgi::kGrInvalidMode);
    }
}

TEST(GraphicsDevice, VgaPaletteIsTheStandardEgaPalette) {
    std::array<uint8_t, 17> palette{};
    started().getpalette(palette);
    // The size, 16, comes first, followed by the 16 palette entries.
    const std::array<uint8_t, 17> expected{16, 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    EXPECT_EQ(palette, expected);
}

TEST(GraphicsDevice, InitgraphFailsWithoutASupportedCard) {
    struct Case {
        int adapter, driver;
    };
    // No card at all; a driver that does not match the card.
    const Case cases[] = {{bgi::kCga, bgi::kDetect}, {bgi::kVga, bgi::kHercMono}, {bgi::kHercMono, bgi::kVga}};
    for (const Case& c : cases) {
        GraphicsDevice g(c.adapter);
        int driver = c.driver, mode = 0;
        g.initgraph(&driver, &mode, "");
        // On failure initgraph writes the error code into driver as well as into graphresult.
        EXPECT_EQ(driver, bgi::kGrNotDetected);
        EXPECT_EQ(g.graphresult(), bgi::kGrNotDetected);
        // Reading graphresult resets it, so the second read returns kGrOk.
        EXPECT_EQ(g.graphresult(), bgi::kGrOk) << "graphresult clears the error";
        EXPECT_FALSE(g.graphicsScreenShown());
    }
    EXPECT_STREQ(GraphicsDevice().grapherrormsg(bgi::kGrNotDetected), "Graphics hardware not detected");
    EXPECT_STREQ(GraphicsDevice().grapherrormsg(bgi::kGrOk), "No error");
}

TEST(GraphicsDevice, RegisteringAcceptsTheBgiDriverCodesOnly) {
    GraphicsDevice g;
    // On success registerbgidriver returns the driver code it was given.
    for (int driver : {bgi::kHercMono, bgi::kEga, bgi::kCga, bgi::kVga}) EXPECT_EQ(g.registerbgidriver(driver), driver);
    EXPECT_EQ(g.graphresult(), bgi::kGrOk);
    // An unknown code gives a negative result and leaves kGrInvalidDriver for graphresult.
    EXPECT_LT(g.registerbgidriver(42), 0);
    EXPECT_EQ(g.graphresult(), bgi::kGrInvalidDriver);
}

TEST(GraphicsDevice, SetgraphmodeRestoresTheDefaultsOnAClearedScreen) {
    GraphicsDevice g;
    int driver = bgi::kDetect, mode = 0;
    g.initgraph(&driver, &mode, "");
    g.setwritemode(bgi::kXorPut);
    g.setcolor(3);
    g.setlinestyle(bgi::kDottedLine, 0, bgi::kNormWidth);
    g.settextstyle(bgi::kDefaultFont, bgi::kVertDir, 1);
    g.settextjustify(bgi::kRightText, bgi::kBottomText);
    g.moveto(100, 100);
    g.lineto(200, 120);
    g.restorecrtmode();
    EXPECT_FALSE(g.graphicsScreenShown());

    // mode still holds what initgraph detected. Every setting changed above must be back at its
    // default: XOR, colour 3, dotted line, vertical right-bottom text, and the position at (200,
    // 120).
    g.setgraphmode(mode);
    EXPECT_EQ(g.graphresult(), bgi::kGrOk);
    EXPECT_TRUE(g.graphicsScreenShown());
    EXPECT_TRUE(litPixels(g).empty());
    EXPECT_EQ(g.getx(), 0);
    EXPECT_EQ(g.gety(), 0);
    EXPECT_EQ(g.getcolor(), 15);

    // Solid line in copy mode: drawn twice it stays.
    g.moveto(0, 5);
    g.lineto(9, 5);
    g.moveto(0, 5);
    g.lineto(9, 5);
    for (int x = 0; x <= 9; ++x) EXPECT_EQ(g.getpixel(x, 5), 15u);
    // Horizontal, left and top justified text: it advances the position, the glyph below it.
    g.moveto(20, 30);
    g.outtext("AB");
    // Two 8-pixel glyphs advance the position by 16, from 20 to 36, while y stays at 30.
    EXPECT_EQ(g.getx(), 36);
    EXPECT_EQ(g.gety(), 30);
    Pixels text;
    // The line's row 5 is excluded, so only text pixels remain. They must fall inside the 16 by 8
    // box whose top-left corner is at the position.
    for (const auto& p : litPixels(g)) {
        if (p.second != 5) text.insert(p);
    }
    ASSERT_FALSE(text.empty());
    for (const auto& [x, y] : text) {
        EXPECT_GE(x, 20);
        EXPECT_LT(x, 36);
        EXPECT_GE(y, 30);
        EXPECT_LT(y, 38);
    }
}

TEST(GraphicsDevice, SetgraphmodeBeforeInitgraphIsAnError) {
    GraphicsDevice g;
    g.setgraphmode(2);
    EXPECT_EQ(g.graphresult(), bgi::kGrNoInitGraph);
    EXPECT_FALSE(g.graphicsScreenShown());
}

TEST(GraphicsDevice, StyleCallsReportInvalidArgumentsAndKeepTheOldStyle) {
    GraphicsDevice g = started();
    struct Case {
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*call)(GraphicsDevice&);
        int error;
    };
    const Case cases[] = {
        {[](GraphicsDevice& d) { d.settextstyle(1, bgi::kHorizDir, 1); }, bgi::kGrFontNotFound},
        {[](GraphicsDevice& d) { d.settextstyle(11, bgi::kHorizDir, 1); }, bgi::kGrInvalidFontNum},
        {[](GraphicsDevice& d) { d.settextstyle(bgi::kDefaultFont, 2, 1); }, bgi::kGrError},
        {[](GraphicsDevice& d) { d.setlinestyle(5, 0, bgi::kNormWidth); }, bgi::kGrError},
        {[](GraphicsDevice& d) { d.setlinestyle(bgi::kDottedLine, 0, 3); }, bgi::kGrError},
        {[](GraphicsDevice& d) { d.settextjustify(3, bgi::kTopText); }, bgi::kGrError},
        {[](GraphicsDevice& d) { d.setlinestyle(bgi::kCenterLine, 0, bgi::kNormWidth); }, bgi::kGrOk},
        {[](GraphicsDevice& d) { d.settextstyle(bgi::kDefaultFont, bgi::kVertDir, 1); }, bgi::kGrOk},
    };
    // Each graphresult read clears the error, so every case sees only the result of its own call.
    for (const Case& c : cases) {
        c.call(g);
        EXPECT_EQ(g.graphresult(), c.error);
    }
    // The rejected dotted thick style left the solid style in force before the centre line.
    GraphicsDevice h = started();
    // Exactly 16 lit pixels for x 0 to 15 rules out the dotted pattern, which sets 8 of every 16,
    // and rules out a thick line, which would light extra rows.
    h.setlinestyle(bgi::kDottedLine, 0, 3);
    h.moveto(0, 0);
    h.lineto(15, 0);
    EXPECT_EQ(litPixels(h).size(), 16u);
}

// --- Lines --------------------------------------------------------------------------------

TEST(GraphicsDevice, LinetoDrawsBresenhamInclusiveOfBothEndsAndMovesThePosition) {
    struct Case {
        int x0, y0, x1, y1;
    };
    // The cases cover a single point, horizontal and vertical lines in both directions, both
    // diagonals, shallow and steep slopes in both directions, and a long line that rises by one
    // pixel over 100.
    const Case cases[] = {
        {10, 10, 10, 10}, {10, 10, 30, 10}, {30, 10, 10, 10}, {10, 10, 10, 40}, {10, 40, 10, 10},
        {10, 10, 40, 40}, {40, 10, 10, 40}, {10, 10, 47, 23}, {47, 23, 10, 10}, {10, 10, 23, 47},
        {23, 47, 10, 10}, {50, 10, 11, 29}, {11, 29, 50, 10}, {20, 60, 21, 5}, {100, 100, 0, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        GraphicsDevice g = started();
        g.moveto(c.x0, c.y0);
        g.lineto(c.x1, c.y1);
        EXPECT_EQ(g.getx(), c.x1);
        EXPECT_EQ(g.gety(), c.y1);
        const Pixels lit = litPixels(g);
        EXPECT_EQ(lit.count({c.x0, c.y0}), 1u);
        EXPECT_EQ(lit.count({c.x1, c.y1}), 1u);
        // The major axis sets the count. (10,10) to (47,23) has max(37, 13) = 37 steps, so 38
        // pixels.
        const int steps = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
        EXPECT_EQ(static_cast<int>(lit.size()), steps + 1) << "one pixel per step of the major axis";
        // Every pixel lies within half a pixel of the ideal line (in the minor direction).
        for (const auto& [x, y] : lit) {
            // The cross product equals the minor-axis offset from the ideal line times the major
            // length. Bounding it by steps/2 therefore allows at most half a pixel. For a
            // horizontal line it is dx*(y-y0), so any pixel off row y0 fails.
            const double cross = static_cast<double>((c.x1 - c.x0) * (y - c.y0) - (c.y1 - c.y0) * (x - c.x0));
            EXPECT_LE(std::abs(cross), steps * 0.5 + 1e-9) << x << "," << y;
        }
    }
}

TEST(GraphicsDevice, LineRoundsHalvesAwayFromTheStart) {
    GraphicsDevice g = started();
    g.moveto(0, 0);
    // The ideal y is 0.5 at x = 1 and 1.5 at x = 3. Both halves go to the larger y, giving (1,1)
    // and (3,2).
    g.lineto(4, 2);
    EXPECT_EQ(litPixels(g), (Pixels{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
}

TEST(GraphicsDevice, LinePatternsRepeatEvery16PixelsFromTheStartOfEachLine) {
    struct Case {
        // user is passed to setlinestyle for every style, but only the kUserBitLine case gives it
        // a nonzero value; pattern is the expected 16-bit mask.
        int style;
        unsigned user;
        unsigned pattern;
    };
    const Case cases[] = {
        {bgi::kSolidLine, 0, 0xFFFF},
        {bgi::kDottedLine, 0, 0xCCCC},
        {bgi::kCenterLine, 0, 0xFC78},
        {bgi::kDashedLine, 0, 0xF8F8},
        {bgi::kUserBitLine, 0x8421, 0x8421},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        GraphicsDevice g = started();
        g.setlinestyle(c.style, c.user, bgi::kNormWidth);
        g.moveto(5, 3);
        g.lineto(44, 3);  // 40 pixels to the right
        g.lineto(44, 42);  // and down: the pattern starts again at its first bit
        // Pixel i uses bit 15 - i%16, so the high bit is the first pixel. With 0xCCCC, pixels 0
        // and 1 are on and 2 and 3 are off. Stopping at 38 keeps the horizontal check off the
        // corner (44,3), which the vertical line redraws as its own pixel 0.
        for (int i = 0; i < 39; ++i) {  // pixel 39 is the first of the second line
            const bool on = (c.pattern & (0x8000u >> (i % 16))) != 0;
            EXPECT_EQ(g.getpixel(5 + i, 3) != 0, on) << "horizontal pixel " << i;
            EXPECT_EQ(g.getpixel(44, 3 + i) != 0, on) << "vertical pixel " << i;
        }
    }
}

TEST(GraphicsDevice, ClippedLinesKeepTheirPixelsAndPatternPhase) {
    // The same line drawn fully on the screen and shifted partly off it: the visible part is
    // the same pixels, shifted.
    struct Case {
        int x0, y0, x1, y1;
    };
    // The cases cover shallow, steep, both descending directions and a horizontal line. Each is
    // drawn at +(200,100), fully on screen, and again moved by (-300,-180), so its start lies off
    // the left or top edge.
    const Case cases[] = {{0, 0, 300, 170}, {0, 0, 170, 300}, {300, 0, 0, 170}, {0, 170, 300, 0}, {0, 200, 300, 200}};
    for (int style : {bgi::kSolidLine, bgi::kCenterLine}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
            constexpr int kShiftX = -100, kShiftY = -60;
            GraphicsDevice whole = started(), clipped = started();
            whole.setlinestyle(style, 0, bgi::kNormWidth);
            clipped.setlinestyle(style, 0, bgi::kNormWidth);
            whole.moveto(c.x0 + 200, c.y0 + 100);
            whole.lineto(c.x1 + 200, c.y1 + 100);
            clipped.moveto(c.x0 + 200 + kShiftX * 3, c.y0 + 100 + kShiftY * 3);
            clipped.lineto(c.x1 + 200 + kShiftX * 3, c.y1 + 100 + kShiftY * 3);
            Pixels expected;
            for (const auto& [x, y] : litPixels(whole)) {
                // The expected image is the whole line moved by the same offset and cut to 640 by
                // 480. Equality shows that clipping changes neither the Bresenham steps nor the
                // pattern phase, which still counts from the off-screen start.
                const int sx = x + kShiftX * 3, sy = y + kShiftY * 3;
                if (sx >= 0 && sy >= 0 && sx <= 639 && sy <= 479) expected.insert({sx, sy});
            }
            // Each case must keep some visible part, or the equality would pass trivially.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(litPixels(clipped), expected);
        }
    }
}

TEST(GraphicsDevice, FarOffLinesAndPixelsAreClipped) {
    GraphicsDevice g = started();
    // The span from -2000000000 to 2000000000 is larger than an int can hold, yet every pixel of
    // row 7 must be lit, and nothing else.
    g.moveto(-2000000000, 7);
    g.lineto(2000000000, 7);  // across the screen: the whole row
    for (int x = 0; x <= 639; x += 31) EXPECT_NE(g.getpixel(x, 7), 0u);
    EXPECT_EQ(litPixels(g).size(), 640u);
    // The first segment keeps x negative and the second keeps y above 479, so neither touches the
    // screen and the count stays 640.
    g.moveto(-5000, -5000);
    g.lineto(-10, 900);  // never on the screen
    g.lineto(700, 481);
    EXPECT_EQ(litPixels(g).size(), 640u);
    // Reading outside the screen returns 0 rather than failing.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {-100000, 100000}}) {
        EXPECT_EQ(g.getpixel(x, y), 0u);
    }
}

// --- Circles ------------------------------------------------------------------------------

TEST(GraphicsDevice, CircleRadiiFollowTheAspectRatio) {
    struct Case {
        int adapter, radius, xRadius, yRadius;
    };
    // The vertical radius is the radius scaled by xasp/yasp. For EGA, 40 * 0.775 = 31 and 5 *
    // 0.775 = 3.875 becomes 4. For Hercules, 40 * 0.75 = 30 and 5 * 0.75 = 3.75 becomes 4. Radius
    // 0 gives one pixel.
    const Case cases[] = {
        {bgi::kVga, 5, 5, 5}, {bgi::kEga, 5, 5, 4}, {bgi::kHercMono, 5, 5, 4},
        {bgi::kVga, 0, 0, 0}, {bgi::kEga, 40, 40, 31}, {bgi::kHercMono, 40, 40, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.adapter << " r=" << c.radius);
        GraphicsDevice g = started(c.adapter);
        g.moveto(3, 4);
        g.circle(100, 100, c.radius);
        // circle leaves the current position where moveto put it.
        EXPECT_EQ(g.getx(), 3);
        EXPECT_EQ(g.gety(), 4);
        int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
        for (const auto& [x, y] : litPixels(g)) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            // The outline must be symmetric about both the vertical line x = 100 and the
            // horizontal line y = 100 through the centre.
            EXPECT_EQ(g.getpixel(200 - x, y), g.getpixel(x, y)) << "mirror symmetric";
            EXPECT_EQ(g.getpixel(x, 200 - y), g.getpixel(x, y)) << "mirror symmetric";
        }
        EXPECT_EQ(maxX - 100, c.xRadius);
        EXPECT_EQ(100 - minX, c.xRadius);
        EXPECT_EQ(maxY - 100, c.yRadius);
        EXPECT_EQ(100 - minY, c.yRadius);
        // The circle uses the default colour, and the extremes on both axes must be set.
        const auto colour = static_cast<unsigned>(g.getmaxcolor());
        EXPECT_EQ(g.getpixel(100 + c.xRadius, 100), colour);
        EXPECT_EQ(g.getpixel(100, 100 - c.yRadius), colour);
    }
}

TEST(GraphicsDevice, CircleOutlineIsClosedAndSetsEachPixelOnce) {
    for (int adapter : {bgi::kVga, bgi::kEga}) {
        for (int r = 1; r <= 30; ++r) {
            SCOPED_TRACE(::testing::Message() << adapter << " r=" << r);
            // XOR flips a pixel back if it is plotted twice. Equal XOR and copy images therefore
            // show that no point, such as one where octants meet, is plotted twice.
            GraphicsDevice copy = started(adapter), xored = started(adapter);
            copy.circle(200, 150, r);
            xored.setwritemode(bgi::kXorPut);
            xored.circle(200, 150, r);
            // A pixel XORed twice would be missing from the XOR drawing.
            const Pixels lit = litPixels(copy);
            EXPECT_EQ(litPixels(xored), lit);
            // Closed: every pixel has an 8-neighbour on the outline on at least two sides.
            for (const auto& [x, y] : lit) {
                // A gap would leave the pixel at its edge with a single neighbour on the outline.
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && lit.count({x + dx, y + dy});
                }
                EXPECT_GE(neighbours, 2) << x << "," << y;
            }
        }
    }
}

// --- XOR erasing --------------------------------------------------------------------------

TEST(GraphicsDevice, DrawingTwiceInXorRestoresTheScreen) {
    GraphicsDevice g = started();
    paintBackground(g);
    const std::vector<uint8_t> before = g.framebuffer().pixels;
    const auto draw = [](GraphicsDevice& d) {
        d.setwritemode(bgi::kXorPut);
        d.setcolor(11);
        d.settextjustify(bgi::kLeftText, bgi::kTopText);
        d.settextstyle(bgi::kDefaultFont, bgi::kHorizDir, 1);
        // Lines of every slope around a centre, some reaching off the screen.
        for (int a = -60; a <= 60; a += 7) {
            d.moveto(320, 240);
            d.lineto(320 + a * 7, 240 + 60);
            d.lineto(320 - 60 * 8, 240 + a * 9);
            d.lineto(320, 240);
        }
        d.setlinestyle(bgi::kCenterLine, 0, bgi::kNormWidth);
        d.moveto(5, 5);
        d.lineto(600, 470);
        d.setlinestyle(bgi::kSolidLine, 0, bgi::kNormWidth);
        // The first circle has radius 0, a single pixel.
        for (int r = 0; r < 12; ++r) d.circle(50 + r * 40, 400, r * 2);
        d.circle(2, 2, 9);  // partly off the screen
        d.moveto(100, 100);
        d.outtext("Gr\x94\xE1" "e 12,5");
        d.settextjustify(bgi::kCenterText, bgi::kCenterText);
        d.settextstyle(bgi::kDefaultFont, bgi::kVertDir, 1);
        d.moveto(30, 240);
        d.outtext("Temperatur");
        d.settextstyle(bgi::kDefaultFont, bgi::kHorizDir, 2);
        d.moveto(630, 20);
        d.outtext("Rand");
    };
    draw(g);
    EXPECT_NE(g.framebuffer().pixels, before);
    // A fresh device given the same background and calls must match exactly, so drawing depends
    // only on the device state and the calls made.
    GraphicsDevice fresh = started();
    paintBackground(fresh);
    draw(fresh);
    EXPECT_EQ(fresh.framebuffer().pixels, g.framebuffer().pixels) << "the same calls set the same pixels";
    // The second pass starts from the same state because draw sets write mode, colour,
    // justification and text style itself, and leaves the solid line style it began with. Each
    // pixel is then XORed twice with the same colour, restoring the background.
    draw(g);
    EXPECT_EQ(g.framebuffer().pixels, before);
}

TEST(GraphicsDevice, GenerationCountsChangesOnly) {
    GraphicsDevice g = started();
    // The generation counter is compared before and after calls that leave every pixel unchanged.
    const uint64_t start = g.generation();
    g.setcolor(0);
    g.moveto(0, 0);
    // Colour 0 on a blank screen changes no pixel, and clearing a blank screen changes none
    // either.
    g.lineto(50, 0);  // black on black
    g.cleardevice();  // already clear
    EXPECT_EQ(g.generation(), start);
    g.setcolor(4);
    g.lineto(50, 20);
    EXPECT_GT(g.generation(), start);
    const uint64_t drawn = g.generation();
    g.cleardevice();
    EXPECT_GT(g.generation(), drawn);
}

// --- Text ---------------------------------------------------------------------------------

TEST(GraphicsDevice, HorizontalTextPlacesTheGlyphsAndJustifiesAgainstThePosition) {
    const BitmapFont& font = graphicsFont8x8();
    struct Case {
        // "Ab" is 16 by 8 pixels. Centring moves the box left by 8 to 92, right justification by
        // 16 to 84; vertical centring moves it up by 4 to 46, bottom justification by 8 to 42.
        // Only left-justified text advances x, to 100 + 16 = 116.
        int horiz, vert, left, top;  // where the text box starts, for "Ab" at (100, 50)
        bool advances;
    };
    const Case cases[] = {
        {bgi::kLeftText, bgi::kTopText, 100, 50, true},
        {bgi::kCenterText, bgi::kTopText, 92, 50, false},
        {bgi::kRightText, bgi::kTopText, 84, 50, false},
        {bgi::kLeftText, bgi::kCenterText, 100, 46, true},
        {bgi::kLeftText, bgi::kBottomText, 100, 42, true},
        {bgi::kCenterText, bgi::kCenterText, 92, 46, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.horiz << "," << c.vert);
        GraphicsDevice g = started();
        g.setcolor(5);
        g.settextjustify(c.horiz, c.vert);
        g.moveto(100, 50);
        g.outtext("Ab");
        EXPECT_EQ(g.getx(), c.advances ? 116 : 100);
        EXPECT_EQ(g.gety(), 50);
        // The scan reaches 2 pixels beyond the box on every side, so stray pixels outside it are
        // caught too.
        for (int y = c.top - 2; y < c.top + 10; ++y) {
            for (int x = c.left - 2; x < c.left + 18; ++x) {
                // Column x - left selects the glyph, 'A' for the first 8 and 'b' after. Pixels
                // outside the box must stay 0.
                const int gx = (x - c.left) % 8, gy = y - c.top;
                const unsigned char ch = x - c.left < 8 ? 'A' : 'b';
                const bool inBox = x >= c.left && x < c.left + 16 && gy >= 0 && gy < 8;
                EXPECT_EQ(g.getpixel(x, y), inBox && glyphBit(font, ch, gx, gy) ? 5u : 0u) << x << "," << y;
            }
        }
    }
}

TEST(GraphicsDevice, VerticalTextIsTurnedCounterClockwiseAndReadsUpward) {
    const BitmapFont& font = graphicsFont8x8();
    struct Case {
        int horiz, vert;
        // Centring shifts the column by 4, half the 8 across, and the start row by 8, half the 16
        // along; right and bottom justification shift them by 8 and 16.
        int left, bottom;  // screen column of the glyph tops, row of the first glyph's start
    };
    // "Ab" at (200, 300): 16 pixels along the reading direction, 8 across.
    const Case cases[] = {
        {bgi::kLeftText, bgi::kTopText, 200, 300},
        {bgi::kCenterText, bgi::kCenterText, 196, 308},
        {bgi::kRightText, bgi::kBottomText, 192, 316},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.horiz << "," << c.vert);
        GraphicsDevice g = started();
        g.settextstyle(bgi::kDefaultFont, bgi::kVertDir, 1);
        g.settextjustify(c.horiz, c.vert);
        g.moveto(200, 300);
        g.outtext("Ab");
        EXPECT_EQ(g.getx(), 200) << "vertical text leaves the position";
        Pixels expected;
        for (int i = 0; i < 2; ++i) {
            for (int gy = 0; gy < 8; ++gy) {
                for (int gx = 0; gx < 8; ++gx) {
                    // Glyph row gy becomes screen column left + gy, and glyph column gx rises from
                    // the start row. Each further character sits 8 pixels higher.
                    if (glyphBit(font, static_cast<unsigned char>("Ab"[i]), gx, gy)) expected.insert({c.left + gy, c.bottom - 8 * i - gx});
                }
            }
        }
        EXPECT_EQ(litPixels(g), expected);
    }
}

TEST(GraphicsDevice, CharacterSizeMagnifiesEachGlyphPixel) {
    const BitmapFont& font = graphicsFont8x8();
    GraphicsDevice g = started();
    // At size 3, each glyph pixel becomes a 3 by 3 block and the advance is 8 * 3 = 24, from 10 to
    // 34.
    g.settextstyle(bgi::kDefaultFont, bgi::kHorizDir, 3);
    g.moveto(10, 10);
    g.outtext("W");
    EXPECT_EQ(g.getx(), 34);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Dividing by 3 maps each magnified pixel back to the glyph pixel it came from.
            EXPECT_EQ(g.getpixel(10 + x, 10 + y) != 0, glyphBit(font, 'W', x / 3, y / 3)) << x << "," << y;
        }
    }
}

TEST(GraphicsDevice, ConsoleTextFillsItsWholeCell) {
    struct Case {
        int adapter;
        const BitmapFont* font;
        int cellHeight;
    };
    const Case cases[] = {
        {bgi::kVga, &consoleFont8x16(), 16},
        {bgi::kEga, &consoleFont8x14(), 14},
        {bgi::kHercMono, &consoleFont8x14(), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter);
        GraphicsDevice g = started(c.adapter);
        paintBackground(g);
        g.setwritemode(bgi::kCopyPut);
        g.setcolor(1);
        g.moveto(0, 0);
        g.lineto(g.getmaxx(), g.getmaxy());  // through the cell and its neighbours
        const std::vector<uint8_t> before = g.framebuffer().pixels;
        // Columns and rows count from 1. Column 3 starts at x = (3 - 1) * 8 = 16, and row 2 starts
        // at one cell height.
        g.drawTextCell(3, 2, 0x84);  // a-umlaut at column 3, row 2
        const int left = 16, top = c.cellHeight;
        const Framebuffer& fb = g.framebuffer();
        for (int y = 0; y < fb.height; ++y) {
            for (int x = 0; x < fb.width; ++x) {
                // Inside the cell, every pixel is replaced: set glyph bits take the highest colour
                // and clear bits become 0 even over background. Outside the cell, nothing may
                // change, which the diagonal line crossing the cell's neighbours would expose.
                const bool inCell = x >= left && x < left + 8 && y >= top && y < top + c.cellHeight;
                const unsigned expected = !inCell ? before[static_cast<size_t>(y) * fb.width + x]
                                          : glyphBit(*c.font, 0x84, x - left, y - top) ? static_cast<unsigned>(g.getmaxcolor())
                                                                                       : 0u;
                // ASSERT stops at the first mismatch instead of reporting one failure per pixel.
                ASSERT_EQ(g.getpixel(x, y), expected) << x << "," << y;
            }
        }
    }
    // Cells beyond the screen's edge are cut (Hercules: 24 rows and 12 pixel rows of a 25th).
    GraphicsDevice herc = started(bgi::kHercMono);
    // Row 25 starts at y = 24 * 14 = 336, so only 12 of its 14 rows fit in 348. Column 91 starts
    // at x = 720, entirely past the 720-pixel width.
    herc.drawTextCell(1, 25, 0xDB);  // full block
    herc.drawTextCell(91, 1, 0xDB);
    EXPECT_EQ(litPixels(herc).size(), 8u * 12u);
}

// --- Fonts --------------------------------------------------------------------------------

TEST(GraphicsDeviceFonts, EveryPrintableCodeHasAVisibleGlyph) {
    struct Case {
        const char* name;
        const BitmapFont* font;
        int height;
    };
    const Case cases[] = {
        {"8x8", &graphicsFont8x8(), 8}, {"8x16", &consoleFont8x16(), 16}, {"8x14", &consoleFont8x14(), 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.font->height, c.height);
        // Codes 1 to 254, except space, must each have at least one nonzero row.
        for (int code = 1; code < 255; ++code) {
            if (code == ' ') continue;
            const uint8_t* rows = c.font->glyph(static_cast<unsigned char>(code));
            bool ink = false;
            for (int r = 0; r < c.height; ++r) ink = ink || rows[r] != 0;
            EXPECT_TRUE(ink) << "code " << code;
        }
        for (int blank : {0x00, 0x20, 0xFF}) {
            const uint8_t* rows = c.font->glyph(static_cast<unsigned char>(blank));
            for (int r = 0; r < c.height; ++r) EXPECT_EQ(rows[r], 0) << "code " << blank;
        }
    }
}

// Box-drawing lines reach the cell edges, so that neighbouring cells join.
TEST(GraphicsDeviceFonts, BoxDrawingLinesJoinTheirNeighbours) {
    constexpr unsigned char kHorizontal = 0xC4, kVertical = 0xB3, kCross = 0xC5;
    for (const BitmapFont* font : {&graphicsFont8x8(), &consoleFont8x16(), &consoleFont8x14()}) {
        SCOPED_TRACE(font->height);
        for (unsigned char c : {kHorizontal, kCross}) {
            const uint8_t* rows = font->glyph(c);
            // A row equal to 0xFF spans all 8 columns, touching the left and right edges.
            EXPECT_NE(std::find(rows, rows + font->height, 0xFF), rows + font->height) << int{c};
        }
        for (unsigned char c : {kVertical, kCross}) {
            // ANDing every row leaves the columns that are set in all of them. A nonzero result
            // means some column runs from the top of the cell to the bottom.
            unsigned common = 0xFF;
            for (int r = 0; r < font->height; ++r) common &= font->glyph(c)[r];
            EXPECT_NE(common, 0u) << int{c};
        }
    }
}

}  // namespace
}  // namespace plotrin
