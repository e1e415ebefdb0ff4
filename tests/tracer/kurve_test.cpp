// The curve tracer: the four cases of cutting a curve open around its measurement points, in
// every output kind, with the gap edge cases, right-to-left and vertical steps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "tracer/kurve.h"
#include "tracer/tex_stream.h"
#include "support/bildschirm.h"

namespace plotrin {
namespace {

using testing::Bildschirm;

// x and y run in parallel, and callers take the point count from x alone.
struct Punkte {
    std::vector<double> x, y;
};

// The scale records (0, 1, 10) with origin 0 and lengths 10 map data values onto themselves.
Zustand identitaet(const Punkte& mess)
{
    Zustand z;
    // With origin 0, step 1 and count 10, a length of 10 gives the factor 10 / 1 / 10 = 1, so
    // output units equal data values.
    z.abgleichx = {0, 1, 10};
    z.abgleichy = {0, 1, 10};
    z.ltex.breite = 140;
    // The measurement points go into record 0, the k that spur passes to verbkurve.
    Kurvendaten& kd = z.d[0];
    kd.xorig = mess.x;
    kd.yorig = mess.y;
    // Only the first punkteorig entries of xorig and yorig count as measurement points.
    kd.punkteorig = static_cast<int16_t>(mess.x.size());
    return z;
}

struct Spurergebnis {
    std::string text;
    bool offen;
};

// Picks which of the three sinks spur hands to the tracer.
enum class Art { Emline, Punkte, Pictex };

// The dots' diameter comes from the inner picture width `breite`.
Spurergebnis spur(const Punkte& kurve, const Punkte& mess, Art art, double gap, double breite = 140)
{
    const Zustand z = identitaet(mess);
    TexStream lat;
    Emlinespur emline(lat);
    Punktspur punkte(lat, lueckenpunktdurchmesser(breite));
    Pictexspur pictex(lat);
    // All three sinks share the stream lat, and only the chosen one receives the tracer's calls.
    Spur& ziel = art == Art::Emline ? static_cast<Spur&>(emline)
                 : art == Art::Punkte ? static_cast<Spur&>(punkte)
                                      : static_cast<Spur&>(pictex);
    // k 0, origin (0, 0) and lengths 10 so that, with identitaet's scale records, the output
    // carries the data values unchanged.
    verbkurve(z, ziel, kurve.x.data(), kurve.y.data(), static_cast<int16_t>(kurve.x.size()), 0, 0,
              0, 10, 10, gap);
    // offen is read from the PicTeX sink whichever sink was chosen, so it only says something for
    // Art::Pictex.
    return {lat.bytes(), pictex.listeOffen()};
}

// Expected texts are written with \n, but the stream's records end in \r\n, so each \n gets a \r
// before it.
std::string dos(std::string s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') {
            r += '\r';
        }
        r += c;
    }
    return r;
}

Punkte gerade0bis10()
{
    Punkte p;
    for (int i = 0; i <= 10; ++i) {
        p.x.push_back(i);
        p.y.push_back(0);
    }
    return p;
}

// With gap 0.9, 2.5 lies 0.5 from the measurement point 2 and 7.5 lies 0.5 from 8, so both are in
// gaps while 0 and 10 are free.
const Punkte kZweiLuecken{{0, 2.5, 7.5, 10}, {0, 0, 0, 0}};
const Punkte kZweiMesspunkte{{2, 8}, {0, 0}};

// One table row: the curve, its measurement points, the gap and the exact Emline text.
struct Emlinefall {
    const char* name;
    Punkte kurve, mess;
    double gap;
    std::string erwartet;
};

// First case: 4, 5 and 6 lie within 1.5 of 5 and the step is 1.5 / 40 = 0.0375. Fourteen steps
// bring 4 back to 3.475 and 6 on to 6.525, and the steps 4 to 5 and 5 to 6 reach their bound
// inside the gap and write nothing.
TEST(Verbkurve, EmlineRecordsForTheFourCases)
{
    // For the two-gap case the step is 0.9 / 40 = 0.0225. Going back from 2.5, the distance to 2
    // reaches 0.9 after 63 steps at 1.0825, and 63 steps forward from 7.5 end at 8.9175. The free
    // stretch 2.905 to 7.095 takes 18 steps from each end.
    const Emlinefall faelle[] = {
        {"one gap over three points: B, D without a stretch twice, C", gerade0bis10(), {{5}, {0}}, 1.5,
         "\\emline{0}{0}{1}{1}{0}{1}\n\\emline{1}{0}{1}{2}{0}{1}\n\\emline{2}{0}{1}{3}{0}{1}\n"
         "\\emline{3}{0}{1}{3.475}{0}{1}\n"
         "\\emline{6.525}{0}{1}{7}{0}{1}\n\\emline{7}{0}{1}{8}{0}{1}\n\\emline{8}{0}{1}{9}{0}{1}\n"
         "\\emline{9}{0}{1}{10}{0}{1}\n"},
        {"two gaps with a free stretch between: B, D, C", kZweiLuecken, kZweiMesspunkte, 0.9,
         "\\emline{0}{0}{1}{1.0825}{0}{1}\n\\emline{2.905}{0}{1}{7.095}{0}{1}\n"
         "\\emline{8.9175}{0}{1}{10}{0}{1}\n"},
        {"negative gap: every point free", kZweiLuecken, kZweiMesspunkte, -1,
         "\\emline{0}{0}{1}{2.5}{0}{1}\n\\emline{2.5}{0}{1}{7.5}{0}{1}\n\\emline{7.5}{0}{1}{10}{0}{1}\n"},
        {"gap 0: only a coinciding point is in a gap, searches stop where they start",
         {{0, 1, 2}, {0, 0, 0}}, {{1}, {0}}, 0,
         "\\emline{0}{0}{1}{1}{0}{1}\n\\emline{1}{0}{1}{2}{0}{1}\n"},
        {"first point in a gap: the first record starts at its exit point",
         {{0, 1, 2, 3}, {0, 0, 0, 0}}, {{0.1}, {0}}, 0.47,
         "\\emline{0.57575}{0}{1}{1}{0}{1}\n\\emline{1}{0}{1}{2}{0}{1}\n\\emline{2}{0}{1}{3}{0}{1}\n"},
        {"right to left: each search stops after one step", {{10, 7.5, 2.5, 0}, {0, 0, 0, 0}},
         kZweiMesspunkte, 0.9, "\\emline{10}{0}{1}{7.4775}{0}{1}\n\\emline{2.5225}{0}{1}{0}{0}{1}\n"},
        {"sloped line: slope 1, steps of gap / 41", {{0, 4}, {0, 4}}, {{4}, {4}}, 1,
         "\\emline{0}{0}{1}{3.29268}{3.29268}{1}\n"},
        {"vertical steps upward are walked along Y", {{5, 5, 5, 5}, {0, 4.93, 5.07, 10}}, {{5}, {5}}, 2,
         "\\emline{5}{0}{1}{5}{2.98}{1}\n\\emline{5}{7.02}{1}{5}{10}{1}\n"},
        {"vertical steps downward are walked along Y", {{5, 5, 5, 5}, {10, 5.07, 4.93, 0}}, {{5}, {5}}, 2,
         "\\emline{5}{10}{1}{5}{7.02}{1}\n\\emline{5}{2.98}{1}{5}{0}{1}\n"},
        {"nearly vertical step whose X steps vanish in rounding", {{100, std::nextafter(100.0, 200.0)}, {0, 50}},
         {{100}, {50.03}}, 2, "\\emline{100}{0}{1}{100}{48}{1}\n"},
        {"no measurement points", {{0, 1}, {0, 1}}, {}, 5, "\\emline{0}{0}{1}{1}{1}{1}\n"},
    };
    // Right to left, the backward search from 7.5 runs with X decreasing toward 10, so its first
    // step already passes the bound and the record ends inside the gap at 7.4775. Vertical steps
    // use 2 / 40 = 0.05, and 39 of them take 4.93 down to 2.98.
    for (const Emlinefall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(spur(f.kurve, f.mess, Art::Emline, f.gap).text, dos(f.erwartet));
    }
}

TEST(Verbkurve, PictexListsBreakLinesAndReopenAfterGaps)
{
    Punkte zwoelf;
    for (int i = 0; i < 12; ++i) {
        zwoelf.x.push_back(i);
        zwoelf.y.push_back(0);
    }
    // Twelve free points: the list is broken across lines and left open after the last pair for
    // the caller.
    const Spurergebnis frei = spur(zwoelf, {}, Art::Pictex, 1);
    EXPECT_EQ(frei.text, dos("\\plot 0 0 1 0 2 0 3 0 4 0 5 0 \n6 0 7 0 8 0 9 0 10 0 \n11 0 "));
    EXPECT_TRUE(frei.offen);

    // The gap ends the first list with " /" at 3.475 and opens a new \plot at 6.525, the same
    // edges as the Emline case.
    const Spurergebnis luecke = spur(gerade0bis10(), {{5}, {0}}, Art::Pictex, 1.5);
    EXPECT_EQ(luecke.text, dos("\\plot 0 0 1 0 2 0 3 0 3.475 0 /\n\\plot 6.525 0 7 0 8 0 9 0 10 0 \n"));
    EXPECT_TRUE(luecke.offen);

    // Point 0 lies 0.1 from the measurement point, inside 0.47, so the list opens at the exit
    // point, 49 steps of 0.01175 = 0.57575.
    const Spurergebnis ersterInLuecke = spur({{0, 1, 2}, {0, 0, 0}}, {{0.1}, {0}}, Art::Pictex, 0.47);
    EXPECT_EQ(ersterInLuecke.text, dos("\\plot 0.57575 0 1 0 2 0 "));
}

TEST(Verbkurve, ShortAndSwallowedTraces)
{
    // One free point opens a list the caller closes; no points, or a point in a gap, open none.
    for (const Art art : {Art::Emline, Art::Punkte, Art::Pictex}) {
        SCOPED_TRACE(static_cast<int>(art));
        const Spurergebnis keiner = spur({}, {{3}, {4}}, art, 1);
        EXPECT_EQ(keiner.text, "");
        EXPECT_FALSE(keiner.offen);
        const Spurergebnis inLuecke = spur({{3}, {4}}, {{3}, {4}}, art, 1);
        EXPECT_EQ(inLuecke.text, "");
        EXPECT_FALSE(inLuecke.offen);
    }
    // A single free point gives Emline no segment to write.
    EXPECT_EQ(spur({{3}, {4}}, {}, Art::Emline, 1).text, "");
    const Spurergebnis einer = spur({{3}, {4}}, {}, Art::Pictex, 1);
    EXPECT_EQ(einer.text, "\\plot 3 4 ");
    EXPECT_TRUE(einer.offen);

    // Neighbouring points in the same gap: nothing at all.
    const Spurergebnis verschluckt = spur({{4.5, 5, 5.5}, {0, 0, 0}}, {{5}, {0}}, Art::Pictex, 1);
    // 4.5, 5 and 5.5 all lie within 1 of 5, so each forward search reaches its bound without
    // leaving the gap.
    EXPECT_EQ(verschluckt.text, "");
    EXPECT_FALSE(verschluckt.offen);
}

TEST(Verbkurve, DotsAndTheirDiameter)
{
    // The dots are those of the two-gap case, each with diameter (ceil(140 / 20 + 7) × 2 + 140) ×
    // 0.003214286 = 168 × 0.003214286 = 0.54.
    EXPECT_EQ(spur(kZweiLuecken, kZweiMesspunkte, Art::Punkte, 0.9).text,
              dos("\\put(0,0){\\circle*{0.54}}\n\\put(1.0825,0){\\circle*{0.54}}\n"
                  "\\put(2.905,0){\\circle*{0.54}}\n\\put(7.095,0){\\circle*{0.54}}\n"
                  "\\put(10,0){\\circle*{0.54}}\n"));
    // (ceil(W / 20 + 7) x 2 + W) x 0.003214286
    EXPECT_EQ(spur({{1}, {2}}, {}, Art::Punkte, 1, 100).text, dos("\\put(1,2){\\circle*{0.3986}}\n"));
    // Width 100 gives ceil(12) = 12 and 124 × 0.003214286 = 0.3986, while 101 gives ceil(12.05) =
    // 13 and 127 × 0.003214286 = 0.4082: the ceiling makes the jump.
    EXPECT_EQ(spur({{1}, {2}}, {}, Art::Punkte, 1, 101).text, dos("\\put(1,2){\\circle*{0.4082}}\n"));
}

// The screen trace in picture millimetres: origin (20, 50), ten data units on 100 mm.
struct Bildschirmspur {
    Bildschirm s;

    Bildschirmspur(const Punkte& mess, int16_t punktfrei, double punktweite)
    {
        s.z.abgleichx = {0, 1, 10};
        s.z.abgleichy = {0, 1, 10};
        Kurvendaten& kd = s.z.d[0];
        // The points are stored by index, so kd.xorig and kd.yorig must already hold at least
        // mess.x.size() entries.
        for (size_t i = 0; i < mess.x.size(); ++i) {
            kd.xorig[i] = mess.x[i];
            kd.yorig[i] = mess.y[i];
        }
        kd.punkteorig = static_cast<int16_t>(mess.x.size());
        s.z.punktfrei = punktfrei;
        s.z.punktweite = punktweite;
        // XOR drawing makes a second identical call erase the trace, which
        // GapSwitchSelectsTheTrace checks.
        s.p.graph().setwritemode(bgi::kXorPut);
    }

    void lines(const Punkte& kurve)
    {
        // Mode 2 is not negative, so lines takes the polyline or gap path that punktfrei selects.
        // Lengths 100 on count 10 give 10 mm per data unit.
        plotrin::lines(s.z, s.p, kurve.x.data(), kurve.y.data(), static_cast<int16_t>(kurve.x.size()),
                       20, 50, 100, 100, 2, 0, 0);
    }
};

// The runs of set pixels, (first, last) column, on every row that has any.
std::map<int, std::vector<std::pair<int, int>>> laeufe(const Bildschirm& s)
{
    // Each row is scanned left to right: a set pixel right after the current run's last column
    // extends that run, and any other starts a new one.
    std::map<int, std::vector<std::pair<int, int>>> zeilen;
    for (int y = 0; y <= s.z.grafik.MaxY; ++y) {
        for (int x = 0; x <= s.z.grafik.MaxX; ++x) {
            if (!s.gesetzt(x, y)) {
                continue;
            }
            auto& lauf = zeilen[y];
            if (!lauf.empty() && lauf.back().second == x - 1) {
                lauf.back().second = x;
            } else {
                lauf.push_back({x, x});
            }
        }
    }
    return zeilen;
}

TEST(Lines, ScreenTraceCutsTheSameGapsInMillimetres)
{
    // A horizontal line through a measurement point at 5 with a gap of 15: the gap edges lie at
    // 3.475 and 6.525 data units, i.e. at 54.75 and 85.25 mm (origin 20 mm, 10 mm a unit).
    Bildschirmspur geschnitten({{5}, {0}}, 1, 15);
    geschnitten.lines(gerade0bis10());

    const auto zeilen = laeufe(geschnitten.s);
    ASSERT_EQ(zeilen.size(), 1u) << "one row of pixels";
    const auto& lauf = zeilen.begin()->second;
    ASSERT_EQ(lauf.size(), 2u) << "two stretches with the gap between them";
    const double xfak = geschnitten.s.z.xfak;
    // xfak turns millimetres into pixel columns, rounded to the nearest column.
    const auto spalte = [xfak](double mm) { return static_cast<int>(std::lround(mm * xfak)); };
    // Within two pixels: rounding, and the end pixel of a stretch drawn twice in XOR mode.
    EXPECT_NEAR(lauf[0].first, spalte(20), 2);
    EXPECT_NEAR(lauf[0].second, spalte(54.75), 2);
    EXPECT_NEAR(lauf[1].first, spalte(85.25), 2);
    EXPECT_NEAR(lauf[1].second, spalte(120), 2);
}

// All runs share the curve and points; only punktfrei and punktweite change, and punktweite is
// measured in the output's millimetres.
TEST(Lines, GapSwitchSelectsTheTrace)
{
    const Punkte kurve{{0, 1.3, 2.9, 4.4, 7, 9.5}, {1, 6.2, 3.3, 8, 2, 9}};
    const Punkte mess{{1.3, 7}, {6.2, 2}};
    // punktfrei 0 draws the plain polyline and ignores the gap.
    Bildschirmspur ohne(mess, 0, 15);
    ohne.lines(kurve);
    Bildschirmspur negativ(mess, 1, -1);  // a negative gap cuts nothing
    negativ.lines(kurve);
    EXPECT_EQ(negativ.s.pixel(), ohne.s.pixel());

    Bildschirmspur mit(mess, 1, 15);
    mit.lines(kurve);
    EXPECT_NE(mit.s.pixel(), ohne.s.pixel());
    mit.lines(kurve);  // the same call again erases it
    EXPECT_EQ(mit.s.pixel(), Bildschirm().pixel());

    Bildschirmspur anders(mess, 2, 15);  // neither off nor on: nothing
    anders.lines(kurve);
    EXPECT_EQ(anders.s.pixel(), Bildschirm().pixel());
}

TEST(Lines, SymbolModeDrawsTheSymbolAtEveryPoint)
{
    const Punkte punkte{{1, 4}, {2, 8}};
    Bildschirmspur symbole({}, 0, 0);
    // Mode -5 draws symbol 5 at each point: (1, 2) maps to (20 + 10, 50 + 20) = (30, 70) mm and
    // (4, 8) to (60, 130) mm, where vonHand places them by hand.
    plotrin::lines(symbole.s.z, symbole.s.p, punkte.x.data(), punkte.y.data(), 2, 20, 50, 100, 100, -5, 0, 0);

    Bildschirmspur vonHand({}, 0, 0);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{30, 70}, {60, 130}}) {
        move(vonHand.s.z, vonHand.s.p, x, y);
        symbol(vonHand.s.p, 5);
    }
    EXPECT_EQ(symbole.s.pixel(), vonHand.s.pixel());
}

}  // namespace
}  // namespace plotrin
