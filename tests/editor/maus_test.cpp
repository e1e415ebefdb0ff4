// The mouse in the editor on the VGA picture with the fixture's manual scale: data and pixels
// as a mirrored pair, clicks that choose points and curves, drags under the neighbour rule,
// right clicks that insert on a segment.
#include <cmath>
#include <string>

#include "editor/maus.h"
#include "editor_fixture.h"

namespace plotrin::testing {
namespace {

class MausTest : public EditorTest {
protected:
    void SetUp() override
    {
        kurve(0, {0, 1, 2, 3, 4}, {1, 3, 2, 4, 3});
        kurve(1, {5, 6, 7, 8}, {10, 20, 10, 20});
    }

    Bildpixel pixel(int k, int i) const
    {
        const Kurvendaten& kd = z.d[static_cast<size_t>(k)];
        return datenZuPixel(z, {kd.xs[static_cast<size_t>(i)], kd.ys[static_cast<size_t>(i)]});
    }

    static std::string maus(const char* art, Bildpixel px, int dx = 0, int dy = 0)
    {
        return "<" + std::string(art) + " " + std::to_string(px.spalte + dx) + " " +
               std::to_string(px.zeile + dy) + ">";
    }
};

TEST_F(MausTest, DataAndPixelsAreAMirroredPair)
{
    struct Fall {
        Datenpunkt daten;
        Bildpixel pixel;
    };
    // The origin of the axes, their far corner, two points between.
    const Fall faelle[] = {{{0, 0}, {87, 402}}, {{10, 65}, {585, 79}}, {{2, 2}, {187, 392}}, {{1, 3}, {137, 387}}};
    for (const Fall& f : faelle) {
        const Bildpixel px = datenZuPixel(z, f.daten);
        EXPECT_EQ(px.spalte, f.pixel.spalte);
        EXPECT_EQ(px.zeile, f.pixel.zeile);
    }
    const double pixelBreite = 10.0 / (z.xl * z.xfak);   // data units of one pixel
    const double pixelHoehe = 65.0 / (z.yl * z.yfak);
    for (int spalte = 0; spalte < 640; spalte += 37) {
        for (int zeile = 0; zeile < 480; zeile += 41) {
            const Datenpunkt d = pixelZuDaten(z, {spalte, zeile});
            const Bildpixel zurueck = datenZuPixel(z, d);
            EXPECT_EQ(zurueck.spalte, spalte);
            EXPECT_EQ(zurueck.zeile, zeile);
            const Datenpunkt nochmal = pixelZuDaten(z, zurueck);
            EXPECT_LE(std::fabs(nochmal.x - d.x), pixelBreite / 2);
            EXPECT_LE(std::fabs(nochmal.y - d.y), pixelHoehe / 2);
        }
    }
}

TEST_F(MausTest, ClicksChooseThePointAndTheCurve)
{
    struct Fall {
        std::string skript;
        int16_t kurve;
        int16_t aktpunkt;
    };
    const Fall faelle[] = {
        {maus("press", pixel(0, 2), 3, -4) + maus("release", pixel(0, 2), 3, -4), 0, 2},
        {maus("press", pixel(0, 2), 9, 0), 0, 0},                // beyond the catch radius
        {maus("press", pixel(1, 1), -2, 2), 1, 1},               // another curve becomes current
        {"a" + maus("press", pixel(1, 1)), 0, 0},                // a curve not drawn is not taken
        {"<pgdn>" + maus("press", pixel(0, 3)), 0, 3},
        {maus("rpress", pixel(0, 3)), 0, 0},                     // the right button takes no point
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        kapazitaeten(8, 100, 600);
        SetUp();
        const std::string vorher = datendatei(z);
        ASSERT_TRUE(lauf(f.skript + " "));
        EXPECT_EQ(z.kurve, f.kurve);
        EXPECT_EQ(zuletzt().aktpunkt, f.aktpunkt);
        EXPECT_EQ(zuletzt().linearmodus, kAn);
        EXPECT_EQ(datendatei(z), vorher) << "a click changes no data";
    }
}

TEST_F(MausTest, DragsMoveThePointAsTheCursorKeysWould)
{
    const Bildpixel p2 = pixel(0, 2);
    const Datenpunkt griff = pixelZuDaten(z, {p2.spalte + 2, p2.zeile + 1});
    const auto ziel = [&](int dx, int dy) {
        const Datenpunkt d = pixelZuDaten(z, {p2.spalte + 2 + dx, p2.zeile + 1 + dy});
        return Datenpunkt{2 + d.x - griff.x, 2 + d.y - griff.y};
    };
    struct Fall {
        int dx, dy;   // the drag from the grip
        bool xNimmt;  // the new x is taken
        int toene;
    };
    const Fall faelle[] = {
        {0, -30, true, 0}, {10, 5, true, 0},
        {-60, 0, false, 1},  // onto and past point 1 (50 pixels to the left)
        {60, -10, false, 1}, // past point 3
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.dx) + "," + std::to_string(f.dy));
        kapazitaeten(8, 100, 600);
        SetUp();
        const int vorher = fe.bells();
        const std::string skript = maus("press", p2, 2, 1) + maus("drag", p2, 2 + f.dx / 2, 1 + f.dy / 2) +
                                   maus("drag", p2, 2 + f.dx, 1 + f.dy) +
                                   maus("drag", p2, 2 + f.dx, 1 + f.dy + 1) + maus("release", p2, 2 + f.dx, 1 + f.dy + 1);
        ASSERT_TRUE(lauf(skript + " "));
        const Datenpunkt soll = ziel(f.dx, f.dy + 1);
        EXPECT_DOUBLE_EQ(d(0).ys[2], soll.y) << "y follows the pointer";
        // A refused x stays where the drag halfway put it.
        EXPECT_DOUBLE_EQ(d(0).xs[2], f.xNimmt ? soll.x : ziel(f.dx / 2, 0).x);
        EXPECT_GT(d(0).xs[2], d(0).xs[1]);
        EXPECT_LT(d(0).xs[2], d(0).xs[3]);
        EXPECT_EQ(fe.bells() - vorher, f.toene) << "one tone for crossing, not one per position";
        EXPECT_EQ(zuletzt().karox, d(0).xs[2]);
        EXPECT_EQ(zuletzt().karoy, d(0).ys[2]);
    }
}

TEST_F(MausTest, RightClickOnASegmentInsertsAPointOnIt)
{
    // The middle of the segment from point 1 (1, 3) to point 2 (2, 2) of curve 0.
    const Bildpixel a = pixel(0, 1);
    const Bildpixel b = pixel(0, 2);
    const Bildpixel mitte{(a.spalte + b.spalte) / 2, (a.zeile + b.zeile) / 2};
    ASSERT_TRUE(lauf(maus("rpress", mitte) + maus("rrelease", mitte) + " "));
    ASSERT_EQ(d(0).punkte, 6);
    EXPECT_EQ(zuletzt().aktpunkt, 2);
    const double x = d(0).xs[2];
    EXPECT_GT(x, 1.0);
    EXPECT_LT(x, 2.0);
    EXPECT_DOUBLE_EQ(d(0).ys[2], 3.0 - (x - 1.0)) << "on the segment";
    EXPECT_EQ(d(0).xs[3], 2.0);

    // A segment of the other curve: it becomes current with the new point.
    kapazitaeten(8, 100, 600);
    SetUp();
    const Bildpixel c = pixel(1, 2);
    const Bildpixel e3 = pixel(1, 3);
    ASSERT_TRUE(lauf(maus("rpress", {(c.spalte + e3.spalte) / 2, (c.zeile + e3.zeile) / 2}) + " "));
    EXPECT_EQ(z.kurve, 1);
    EXPECT_EQ(d(1).punkte, 5);
    EXPECT_EQ(zuletzt().aktpunkt, 3);

    // A full curve refuses with the tone; far from every segment nothing happens.
    kapazitaeten(8, 5, 600);
    SetUp();
    const int vorher = fe.bells();
    ASSERT_TRUE(lauf(maus("rpress", mitte) + maus("rpress", {600, 30}) + " "));
    EXPECT_EQ(d(0).punkte, 5);
    EXPECT_EQ(fe.bells() - vorher, 1);
}

}  // namespace
}  // namespace plotrin::testing
