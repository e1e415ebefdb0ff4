// The device layer: start-up geometry by adapter, the picture-to-pixel mapping, the doubled
// lineto of draw and its XOR joints, the point symbols, and the style primitives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "device/graphik.h"
#include "support/bildschirm.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

using testing::Bildschirm;

// Picture millimetres that map onto the middle of pixel (px, py).
double mmX(const Zustand& z, int px) { return (px + 0.5) / z.xfak; }
// Screen rows grow downward while picture y grows upward, so the row is counted back from
// z.faktor, which holds MaxY. The half pixel makes truncation land inside the intended pixel.
double mmY(const Zustand& z, int py) { return (z.faktor - py - 0.5) / z.yfak; }

struct Geometriefall {
    int adapter;
    int16_t driver, maxX, maxY;
    // Expected factors: the pixel maxima divided by fixed millimetre extents.
    double xfak, xp, yp;
};

TEST(Initgraphik, GeometryFollowsTheDetectedDriver)
{
    // EGA and Hercules divide by 232, 24.5 and 10.8, while VGA divides by 245, 19.0 and 15.8. yfak
    // is MaxY / 190 in every case.
    const Geometriefall faelle[] = {
        {bgi::kEga, 3, 639, 349, 639 / 232.0, 639 / 24.5, 349 / 10.8},
        {bgi::kHercMono, 7, 719, 347, 719 / 232.0, 719 / 24.5, 347 / 10.8},
        {bgi::kVga, 9, 639, 479, 639 / 245.0, 639 / 19.0, 479 / 15.8},
    };
    for (const Geometriefall& f : faelle) {
        SCOPED_TRACE(f.adapter);
        // Each case builds a fresh screen, so no geometry carries over from the previous adapter.
        Bildschirm s(f.adapter);
        EXPECT_EQ(s.z.grafik.GraphDriver, f.driver);
        EXPECT_EQ(s.z.grafik.MaxX, f.maxX);
        EXPECT_EQ(s.z.grafik.MaxY, f.maxY);
        EXPECT_EQ(s.z.faktor, f.maxY);
        EXPECT_DOUBLE_EQ(s.z.xfak, f.xfak);
        EXPECT_DOUBLE_EQ(s.z.xp, f.xp);
        EXPECT_DOUBLE_EQ(s.z.yp, f.yp);
        EXPECT_DOUBLE_EQ(s.z.yfak, f.maxY / 190.0);
    }
}

TEST(Initgraphik, EgaExample)
{
    Bildschirm s(bgi::kEga);
    EXPECT_EQ(s.z.grafik.MaxColors, 16);
    EXPECT_DOUBLE_EQ(s.z.grafik.AspectRatio, 0.775);
    // xp is 639 / 24.5 ≈ 26.08, and yp is 349 / 10.8 ≈ 32.31.
    EXPECT_NEAR(s.z.xp, 26.1, 0.05);
    EXPECT_NEAR(s.z.yp, 32.3, 0.05);
    // Picture origin (0, 0) is the bottom-left corner, so its row is MaxY = 349, not 0.
    move(s.z, s.p, 0, 0);
    EXPECT_EQ(s.p.graph().getx(), 0);
    EXPECT_EQ(s.p.graph().gety(), 349);
}

TEST(Initgraphik, MissingAdapterEndsWithStatusOne)
{
    testing::RecordingFrontend frontend;
    // Adapter 0 means no graphics hardware is found.
    Plattform p(frontend, /*adapter=*/0);
    Zustand z;
    try {
        // initgraphik does not return in this case. It throws ProgramExit, so reaching the next
        // line means the test has failed.
        initgraphik(z, p);
        FAIL() << "initgraphik returned without a graphics adapter";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_NE(z.grafik.ErrorCode, 0);
    // rfind with position 0 checks that text row 1 begins with the error message.
    EXPECT_EQ(p.text().row(1).rfind(" Graphischer Systemfehler: Graphics hardware not detected", 0), 0u)
        << p.text().row(1);
}

TEST(Move, TruncatesTowardZeroAndHoldsFarPointsToSixteenBits)
{
    Bildschirm s;
    GraphicsDevice& g = s.p.graph();
    move(s.z, s.p, -10.0, 0.0);  // -26.08 pixels: truncated, not floored
    EXPECT_EQ(g.getx(), -26);
    // 0 mm is the bottom edge, which is row 479 on this screen.
    EXPECT_EQ(g.gety(), 479);
    // Huge coordinates are held at 32767. -1e300 also ends there, because y is flipped.
    move(s.z, s.p, 1e300, -1e300);
    EXPECT_EQ(g.getx(), 32767);
    EXPECT_EQ(g.gety(), 32767);
    // NaN in x gives -32768, and 1e300 in y, flipped, also goes below the range.
    move(s.z, s.p, std::numeric_limits<double>::quiet_NaN(), 1e300);
    EXPECT_EQ(g.getx(), -32768);
    EXPECT_EQ(g.gety(), -32768);
    // A line that starts at the held far position must still end on its target pixel.
    draw(s.z, s.p, mmX(s.z, 10), mmY(s.z, 10));  // a line from far off the screen ends here
    EXPECT_TRUE(s.gesetzt(10, 10));
}

TEST(Draw, XorPolylineShowsStartAndJointsButNotItsLastPixel)
{
    Bildschirm s;
    const Zustand& z = s.z;
    // In XOR mode a pixel shows only if it was inverted an odd number of times.
    s.p.graph().setwritemode(bgi::kXorPut);
    move(z, s.p, mmX(z, 10), mmY(z, 10));
    draw(z, s.p, mmX(z, 20), mmY(z, 10));
    draw(z, s.p, mmX(z, 20), mmY(z, 20));
    EXPECT_TRUE(s.gesetzt(10, 10));   // first point
    EXPECT_TRUE(s.gesetzt(15, 10));
    EXPECT_TRUE(s.gesetzt(20, 10));   // joint: inverted three times
    EXPECT_TRUE(s.gesetzt(20, 15));
    // Draw inverts its end pixel twice, so a polyline's last pixel stays clear. The next segment
    // turns it into a joint by inverting it a third time.
    EXPECT_FALSE(s.gesetzt(20, 20));  // last pixel: inverted twice

    draw(z, s.p, mmX(z, 10), mmY(z, 20));
    // Closing the outline makes the start a joint as well, so all four corners are set.
    draw(z, s.p, mmX(z, 10), mmY(z, 10));  // closed outline: every corner shows
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 10}, {20, 10}, {20, 20}, {10, 20}}) {
        EXPECT_TRUE(s.gesetzt(x, y)) << x << "," << y;
    }
}

TEST(Draw, ToTheCurrentPositionSetsInCopyModeAndCancelsInXorMode)
{
    Bildschirm s;
    const Zustand& z = s.z;
    move(z, s.p, mmX(z, 30), mmY(z, 30));
    // A draw of length zero sets the pixel in copy mode.
    draw(z, s.p, mmX(z, 30), mmY(z, 30));
    EXPECT_TRUE(s.gesetzt(30, 30));

    s.p.graph().setwritemode(bgi::kXorPut);
    move(z, s.p, mmX(z, 40), mmY(z, 40));
    // In XOR mode the same zero-length draw inverts the pixel twice, so it stays clear.
    draw(z, s.p, mmX(z, 40), mmY(z, 40));
    EXPECT_FALSE(s.gesetzt(40, 40));
}

// The polygon symbols as they appear in XOR mode (the picture's mode) on a clear screen:
// every corner shows.
struct Symbolbild {
    int16_t type;
    int radius;
    // The expected window around the centre: one row per line, # for a set pixel and . for a clear
    // one, with the side length 2 radius + 1.
    std::string pixel;
};

TEST(Symbol, PolygonSymbolsInXorMode)
{
    const Symbolbild faelle[] = {
        {5, 4,
         "#########\n"
         "#.......#\n"
         "#.......#\n"
         "#.......#\n"
         "#.......#\n"
         "#.......#\n"
         "#.......#\n"
         "#.......#\n"
         "#########\n"},
        {6, 5,
         ".....#.....\n"
         "....#.#....\n"
         "...#...#...\n"
         "..#.....#..\n"
         ".#.......#.\n"
         "#.........#\n"
         ".#.......#.\n"
         "..#.....#..\n"
         "...#...#...\n"
         "....#.#....\n"
         ".....#.....\n"},
        {7, 6,
         ".............\n"
         ".............\n"
         ".............\n"
         "#############\n"
         ".#.........#.\n"
         "..#.......#..\n"
         "...#.....#...\n"
         "....#...#....\n"
         ".....#.#.....\n"
         "......#......\n"
         ".............\n"
         ".............\n"
         ".............\n"},
        {8, 6,
         ".............\n"
         ".............\n"
         ".............\n"
         "......#......\n"
         ".....#.#.....\n"
         "....#...#....\n"
         "...#.....#...\n"
         "..#.......#..\n"
         ".#.........#.\n"
         "#############\n"
         ".............\n"
         ".............\n"
         ".............\n"},
        {9, 8,
         "........#........\n"
         ".......#.#.......\n"
         "......#...#......\n"
         ".....#.....#.....\n"
         "....#.......#....\n"
         "...#.........#...\n"
         "..#...........#..\n"
         ".#.............#.\n"
         "#...............#\n"
         ".#.............#.\n"
         "..#...........#..\n"
         "...#.........#...\n"
         "....#.......#....\n"
         ".....#.....#.....\n"
         "......#...#......\n"
         ".......#.#.......\n"
         "........#........\n"},
    };
    for (const Symbolbild& f : faelle) {
        SCOPED_TRACE(f.type);
        Bildschirm s;
        s.p.graph().setwritemode(bgi::kXorPut);
        // The symbol is drawn around the current position.
        s.p.graph().moveto(100, 100);
        symbol(s.p, f.type);
        EXPECT_EQ(s.ausschnitt(100, 100, f.radius), f.pixel);
        // Symbol must put the current position back at the centre after drawing.
        EXPECT_EQ(s.p.graph().getx(), 100);
        EXPECT_EQ(s.p.graph().gety(), 100);
    }
}

struct Kreissymbol {
    int16_t type;
    std::vector<std::pair<int, int>> gesetzt;
    std::vector<std::pair<int, int>> frei;
};

TEST(Symbol, CircleSymbolsAndTheirStrokes)
{
    std::vector<std::pair<int, int>> plus, kreuz, schraeg;
    for (int k = -5; k <= 5; ++k) {
        plus.push_back({0, k});
        plus.push_back({k, 0});
    }
    for (int k = -4; k <= 4; ++k) {
        kreuz.push_back({k, k});
        kreuz.push_back({k, -k});
        schraeg.push_back({k, -k});  // from (x-4, y+4) up to (x+4, y-4)
    }
    // Types 1 to 4 all draw the circle of radius 5. Its four extreme points are checked for each
    // of them.
    const std::vector<std::pair<int, int>> kreis = {{5, 0}, {-5, 0}, {0, 5}, {0, -5}};
    const Kreissymbol faelle[] = {
        {1, kreis, {{0, 0}, {1, 0}, {0, 1}, {3, 3}}},
        {2, plus, {{1, 1}, {-2, 2}}},
        {3, kreuz, {{0, 1}, {1, 0}}},
        {4, schraeg, {{1, 1}, {2, 2}, {-2, -2}, {0, 1}}},
    };
    for (const Kreissymbol& f : faelle) {
        SCOPED_TRACE(f.type);
        Bildschirm s;
        // Copy mode here, unlike the polygon test, so overlapping strokes do not cancel.
        s.p.graph().moveto(100, 100);
        symbol(s.p, f.type);
        for (const auto& [dx, dy] : kreis) {
            EXPECT_TRUE(s.gesetzt(100 + dx, 100 + dy)) << "circle at " << dx << "," << dy;
        }
        for (const auto& [dx, dy] : f.gesetzt) {
            EXPECT_TRUE(s.gesetzt(100 + dx, 100 + dy)) << dx << "," << dy;
        }
        for (const auto& [dx, dy] : f.frei) {
            // The frei points prove the strokes are only the listed ones: no fill and no other
            // diagonal.
            EXPECT_FALSE(s.gesetzt(100 + dx, 100 + dy)) << dx << "," << dy;
        }
        EXPECT_EQ(s.p.graph().getx(), 100);
        EXPECT_EQ(s.p.graph().gety(), 100);
    }
}

TEST(Symbol, TypesOutsideOneToNineDrawNothing)
{
    for (const int16_t type : {int16_t{0}, int16_t{10}, int16_t{-1}, int16_t{-9}}) {
        Bildschirm s;
        s.p.graph().moveto(50, 60);
        // A snapshot of the whole framebuffer, to prove that nothing was drawn.
        const std::vector<uint8_t> vorher = s.pixel();
        symbol(s.p, type);
        EXPECT_EQ(s.pixel(), vorher) << type;
        EXPECT_EQ(s.p.graph().getx(), 50);
        EXPECT_EQ(s.p.graph().gety(), 60);
    }
}

TEST(Xor, DrawingEverythingTwiceRestoresTheFramebuffer)
{
    Bildschirm s;
    Zustand& z = s.z;
    // Something underneath, drawn in copy mode, so XOR meets set pixels too.
    move(z, s.p, 20, 40);
    draw(z, s.p, 200, 40);
    draw(z, s.p, 60, 150);
    // XOR is switched on only after the copy-mode lines, so the XOR passes also cross pixels that
    // are already set.
    s.p.graph().setwritemode(bgi::kXorPut);
    const std::vector<uint8_t> vorher = s.pixel();

    // One pass uses every symbol type, fractional coordinates, a closed outline and a dotted line.
    const auto zeichnen = [&] {
        for (int16_t type = 1; type <= 9; ++type) {
            move(z, s.p, 20.0 + 15 * type, 40.0 + 2 * type);
            symbol(s.p, type);
        }
        move(z, s.p, 10, 10);
        draw(z, s.p, 100.3, 170.7);
        draw(z, s.p, 101.0, 20.2);
        draw(z, s.p, 230.0, 171.0);
        draw(z, s.p, 10, 10);
        lineaend(s.p, 1);
        move(z, s.p, 5, 100);
        draw(z, s.p, 240, 110);
        // Resetting to a solid line makes the second pass start in the same style as the first,
        // which the cancelling needs.
        lineaend(s.p, 0);
    };
    zeichnen();
    EXPECT_NE(s.pixel(), vorher);
    zeichnen();
    EXPECT_EQ(s.pixel(), vorher);
}

TEST(Styles, LineStyleAndColourAndInvalidValues)
{
    Bildschirm s;
    GraphicsDevice& g = s.p.graph();
    const auto gesetzteInZeile = [&](int y) {
        int n = 0;
        for (int x = 0; x < 32; ++x) {
            n += s.gesetzt(x, y) ? 1 : 0;
        }
        return n;
    };
    lineaend(s.p, 1);  // dotted
    lineaend(s.p, 7);  // ignored: stays dotted
    g.moveto(0, 5);
    g.lineto(31, 5);
    // A dotted line sets every second pixel: 16 of 32.
    EXPECT_EQ(gesetzteInZeile(5), 16);
    lineaend(s.p, 0);
    g.moveto(0, 6);
    g.lineto(31, 6);
    EXPECT_EQ(gesetzteInZeile(6), 32);

    color(s.z, s.p, 1);
    // Colour argument 1 selects colour 15, and 0 selects colour 14.
    EXPECT_EQ(g.getcolor(), 15);
    color(s.z, s.p, 0);
    EXPECT_EQ(g.getcolor(), 14);

    // Vertical text is taller than wide; a direction other than 0 or 1 keeps it vertical.
    rotate(s.p, 1);
    rotate(s.p, 3);
    g.moveto(300, 300);
    print(s.p, "MMMM");
    int links = 640, rechts = -1, oben = 480, unten = -1;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // Rows 10 and above are skipped because they hold the test lines drawn on rows 5 and
            // 6.
            if (y > 10 && s.gesetzt(x, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    }
    ASSERT_GE(rechts, links);
    // Vertical text must be more than twice as tall as it is wide.
    EXPECT_GT(unten - oben, 2 * (rechts - links));
}

}  // namespace
}  // namespace plotrin
