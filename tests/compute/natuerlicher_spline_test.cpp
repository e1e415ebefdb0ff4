// The natural cubic spline, the linear connection, the dispatch by connection mode, and the
// answers for support points that no spline can be laid through.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compute/berechnung.h"
#include "compute/spline.h"
#include "compute/natuerlicher_spline.h"
#include "compute/verbind.h"
#include "model/state.h"
#include "kurven_fixture.h"

namespace plotrin::testing {
namespace {

Kurvendaten natuerlich(const Kurvenvorgabe& v, int16_t kurvenfilter)
{
    Kurvendaten kd = kurve(v);
    splines(kd, kurvenfilter);
    return kd;
}

TEST(NatuerlicherSpline, ThreePointsSolveTheSingleEquation)
{
    // sigma[1] = 6 (-1 - 1) / (2 (1 + 1)) = -3, so y(0.5) = 1.5 * 0.5 - 0.5 * 0.5^3 = 0.6875.
    // The sample at x = 2 is kept and the last point appended again: K + 1 points.
    const Kurvendaten kd = natuerlich({.xs = {0, 1, 2}, .ys = {0, 1, 0}, .K = 5}, 0);
    const std::vector<Punkt> erwartet{{0, 0}, {0.5, 0.6875}, {1, 1}, {1.5, 0.6875}, {2, 0}, {2, 0}};
    ASSERT_EQ(kd.kurvenpunkte, 6);
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_DOUBLE_EQ(kd.xk[i], erwartet[i].x) << i;
        EXPECT_NEAR(kd.yk[i], erwartet[i].y, 1e-15) << i;
    }
}

TEST(NatuerlicherSpline, IsTwiceContinuousWithStraightEnds)
{
    // Dense samples (step 0.001, all kept): at every inner support point the one-sided slopes
    // and second differences agree, and the curvature vanishes at both ends.
    const std::vector<double> xs{0, 1, 2.5, 3, 4.5, 6};
    const std::vector<double> ys{1, 3, 2, 5, 4, 0};
    const Kurvendaten kd = natuerlich({.xs = xs, .ys = ys, .K = 6001, .maxf = 6001}, 0);
    ASSERT_EQ(kd.kurvenpunkte, 6002);
    const double h = 0.001;
    auto y = [&](int s) { return kd.yk[static_cast<std::size_t>(s)]; };
    auto zweite = [&](int s) { return (y(s + 1) - 2 * y(s) + y(s - 1)) / (h * h); };
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
        const int knoten = static_cast<int>(std::lround(xs[i] / h));
        SCOPED_TRACE(knoten);
        EXPECT_NEAR(kd.xk[static_cast<std::size_t>(knoten)], xs[i], 1e-12);
        EXPECT_NEAR(y(knoten), ys[i], 1e-9);
        const double links = (y(knoten) - y(knoten - 1)) / h;
        const double rechts = (y(knoten + 1) - y(knoten)) / h;
        EXPECT_NEAR(links, rechts, 0.05);
        EXPECT_NEAR(zweite(knoten - 2), zweite(knoten + 2), 0.1);
    }
    EXPECT_NEAR(zweite(1), 0.0, 0.05);
    EXPECT_NEAR(zweite(5999), 0.0, 0.05);
}

TEST(NatuerlicherSpline, PointsOnALineGiveTheLine)
{
    const Kurvendaten kd = natuerlich({.xs = {0, 0.5, 2, 3, 7}, .ys = {1, 2, 5, 7, 15}}, 0);
    ASSERT_EQ(kd.kurvenpunkte, kMaxf + 1);
    for (const Punkt& p : kurvenpunkte(kd)) {
        EXPECT_NEAR(p.y, 2 * p.x + 1, 1e-12) << "at x = " << p.x;
    }
}

TEST(NatuerlicherSpline, LastSampleBeyondTheLastPointStaysOnTheLastSegment)
{
    // 599 steps of 2.7 / 599 add up to a hair more than 2.7; the interval counter must not
    // move past the last interval onto coefficients that do not exist.
    const std::vector<double> xs{0, 1, 2, 2.7};
    const double e = (xs.back() - xs.front()) / (kMaxf - 1);
    ASSERT_GT(xs.front() + (kMaxf - 1) * e, xs.back()) << "the fixture no longer overshoots";
    const Kurvendaten kd = natuerlich({.xs = xs, .ys = {100, 103, 101, 104}}, 0);
    ASSERT_EQ(kd.kurvenpunkte, kMaxf + 1);
    EXPECT_NEAR(kd.yk[kMaxf - 1], 104, 1e-9);
    EXPECT_EQ(kd.yk[kMaxf], 104);
}

TEST(Verbind, CopiesTheSupportPointsRegardlessOfTheFilter)
{
    Kurvendaten kd = kurve({.xs = {0, 2, 1, 5}, .ys = {3, 1, 4, 1}, .steigungsfaktor = 1e9});
    verbind(kd);
    EXPECT_EQ(kurvenpunkte(kd), (std::vector<Punkt>{{0, 3}, {2, 1}, {1, 4}, {5, 1}}));
}

TEST(Neuberechnen, DispatchesByConnectionMode)
{
    const std::vector<double> xs{0, 1, 2.5, 3, 4};
    const std::vector<double> ys{2, 0, 1, 3, 3.5};
    struct Fall {
        int16_t verbindung;
        void (*rechnung)(Kurvendaten&, int16_t);
    };
    auto linear = [](Kurvendaten& kd, int16_t) { verbind(kd); };
    const Fall faelle[] = {{0, linear}, {1, spline}, {2, spline}, {3, spline}, {-1, splines}, {-4, splines}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verbindung);
        Zustand z;
        z.MAXF = 300;
        z.kurvenfilter = 5;
        z.d[2] = kurve({.xs = xs, .ys = ys, .verbindung = f.verbindung, .K = 17,
                        .maske = {1, 1, 1, 1, 1}});
        Kurvendaten erwartet = z.d[2];
        erwartet.kurvenpunkte = z.MAXF;
        f.rechnung(erwartet, z.kurvenfilter);

        neuberechnen(z, 2);
        EXPECT_EQ(kurvenpunkte(z.d[2]), kurvenpunkte(erwartet));
        EXPECT_TRUE(z.kurveBerechnet[2]);
        EXPECT_FALSE(z.kurveBerechnet[1]);
    }
}

TEST(Neuberechnen, SmoothsOnlyInModeOne)
{
    Zustand z;
    z.MAXF = kMaxf;
    z.kurvenfilter = 9;
    const Kurvenvorgabe v{.xs = {0, 1, 2, 3, 4, 5}, .ys = {0, 4, 0, 4, 0, 4}, .maske = {1, 1, 1, 1, 1, 1}};
    z.d[0] = kurve(v);
    z.d[0].verbindung = 1;
    z.d[1] = kurve(v);
    z.d[1].verbindung = 2;
    neuberechnen(z, 0);
    neuberechnen(z, 1);
    EXPECT_NE(z.d[0].yk[0], z.d[1].yk[0]);
    EXPECT_EQ(z.d[1].yk[0], 0.0);
}

// One or two points, abscissae out of order, K below 2, too little room: every mode gives a
// sound result within the arrays.
TEST(Sonderfaelle, DegenerateInputGivesTheSupportPointsOrTheEnds)
{
    struct Fall {
        const char* name;
        std::vector<double> xs, ys;
        int K;
        std::vector<Punkt> erwartet;
    };
    const Fall faelle[] = {
        {"no point", {}, {}, kMaxf, {}},
        {"one point is its own curve", {2}, {3}, kMaxf, {{2, 3}}},
        {"two points joined linearly", {1, 4}, {0, 6}, kMaxf, {{1, 0}, {4, 6}}},
        {"equal abscissae", {0, 1, 1, 2}, {0, 5, 6, 0}, kMaxf, {{0, 0}, {1, 5}, {1, 6}, {2, 0}}},
        {"falling abscissae", {3, 2, 1}, {1, 2, 3}, kMaxf, {{3, 1}, {2, 2}, {1, 3}}},
        {"K of 1", {0, 1, 2, 3}, {0, 1, 4, 9}, 1, {{0, 0}, {3, 9}}},
        {"K of 0", {0, 1, 2, 3}, {0, 1, 4, 9}, 0, {{0, 0}, {3, 9}}},
        {"negative K", {0, 1, 2, 3}, {0, 1, 4, 9}, -40, {{0, 0}, {3, 9}}},
    };
    for (int16_t verbindung : {kVerbindungAusgleich, kVerbindungSpline, kVerbindungNatuerlich}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(::testing::Message() << f.name << ", verbindung " << verbindung);
            Kurvendaten kd = kurve({.xs = f.xs, .ys = f.ys, .verbindung = verbindung, .K = f.K,
                                    .steigungsfaktor = 1e6});
            if (verbindung < 0) {
                splines(kd, 1000);
            } else {
                spline(kd, 1000);
            }
            EXPECT_EQ(kurvenpunkte(kd), f.erwartet);
        }
    }
}

// Three points 1e-10 apart beside one far to the left: the abscissae that Akima's end rule adds
// at the left end coincide after rounding, and a division by zero follows. Such a curve is the
// polyline through its support points, as in linear mode.
TEST(Sonderfaelle, AkimaSplineThatBreaksDownGivesTheSupportPoints)
{
    const double links = 5.4e-9 - 1.875e6;
    for (int16_t verbindung : {kVerbindungAusgleich, kVerbindungSpline}) {
        SCOPED_TRACE(verbindung);
        Kurvendaten kd = kurve({.xs = {links, 5.5e-9, 5.6e-9}, .ys = {1, 2, 1},
                                .verbindung = verbindung, .maske = {1, 1, 1}});
        spline(kd, 9);
        EXPECT_EQ(kurvenpunkte(kd), (std::vector<Punkt>{{links, 1}, {5.5e-9, 2}, {5.6e-9, 1}}));
    }
}

TEST(Sonderfaelle, KIsLimitedToTheRoomOfTheComputedPoints)
{
    // kurvenpunkte above the capacity (MAXF + 1 + 3 = 604 places): with every sample kept, both
    // splines fill all places but the three spare entries, which the scale of the series needs.
    const Kurvenvorgabe v{.xs = {0, 1, 2, 3}, .ys = {0, 1, 4, 9}, .K = 5000};
    constexpr int punkte = 601;
    Kurvendaten akima = kurve(v);
    spline(akima, 0);
    EXPECT_EQ(akima.kurvenpunkte, punkte);
    Kurvendaten natur = kurve(v);
    splines(natur, 0);
    EXPECT_EQ(natur.kurvenpunkte, punkte);
    EXPECT_EQ(natur.xk[punkte - 1], 3);
}

}  // namespace
}  // namespace plotrin::testing
