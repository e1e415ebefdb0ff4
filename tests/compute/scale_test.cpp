// The rounding rule of the axis scales and the automatic pass over all curves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "compute/scale.h"
#include "model/state.h"
#include "kurven_fixture.h"

namespace plotrin::testing {
namespace {

struct Skala {
    double anfang, schritt, schritte;
};

// scale over `werte` in a fresh state; the result as written behind the values.
Skala skaliert(std::vector<double> werte, int16_t parts, Zustand* z = nullptr)
{
    Zustand eigener;
    Zustand& zs = z ? *z : eigener;
    const auto count = static_cast<int16_t>(werte.size());
    werte.resize(werte.size() + kReserve, -99);
    scale(zs, werte.data(), count, parts);
    return {werte[count], werte[count + 1], werte[count + 2]};
}

TEST(Scale, WorkedExamples)
{
    struct Fall {
        std::vector<double> werte;
        int16_t parts;
        Skala erwartet;
    };
    const Fall faelle[] = {
        {{3, 87}, 10, {0, 10, 9}},
        {{12, 17}, 10, {12, 1, 5}},
        {{-3.2, 7.9}, 10, {-4, 2, 6}},
        {{-50, -10}, 10, {-50, 5, 8}},
        {{1, 1000}, 10, {0, 200, 5}},
        {{2, 9}, 6, {2, 2, 4}},
        {{0.12, 0.47}, 10, {0.1, 0.05, 8}},
        // values in any order, several of them
        {{87, 40, 3, 12}, 10, {0, 10, 9}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.werte.front() << " .. " << f.werte.back());
        const Skala s = skaliert(f.werte, f.parts);
        EXPECT_NEAR(s.anfang, f.erwartet.anfang, 1e-12);
        EXPECT_NEAR(s.schritt, f.erwartet.schritt, 1e-12);
        EXPECT_EQ(s.schritte, f.erwartet.schritte);
    }
}

TEST(Scale, CollectsTheExtremesBeforeTheZeroRule)
{
    Zustand z;
    z.zaehler = 4;
    skaliert({40, 3, 87, 12}, 10, &z);
    EXPECT_EQ(z.zaehler, 6);
    EXPECT_EQ(z.abgleich[4], 3);
    EXPECT_EQ(z.abgleich[5], 87);
}

TEST(Scale, MultiplierTruncatedToZeroTakesTheDecadeBelow)
{
    // The raw step lies one bit below 0.1; log10 rounds it up to the decade 0.1, so s / r
    // truncates to 0. The step is then 0.1, as the exact decade 0.01 with k = 9 would give.
    const double mx = std::nextafter(1.0, 0.0);
    const double s = mx / 10;
    ASSERT_EQ(static_cast<int>(s / std::pow(10.0, std::floor(std::log10(s)))), 0)
        << "the fixture no longer truncates to 0";
    const Skala ergebnis = skaliert({0, mx}, 10);
    EXPECT_EQ(ergebnis.anfang, 0);
    EXPECT_EQ(ergebnis.schritt, 0.1);
    EXPECT_EQ(ergebnis.schritte, 10);
}

TEST(Scale, ZeroSpanGetsAStepOfTheValuesDecade)
{
    struct Fall {
        std::vector<double> werte;
        Skala erwartet;
    };
    const Fall faelle[] = {
        {{5}, {4, 0.5, 4}},
        {{7, 7, 7}, {6, 0.5, 4}},
        {{0}, {-1, 0.5, 4}},
        {{-3}, {-4, 0.5, 4}},
        {{1e6}, {0, 5e5, 4}},
        {{0.003}, {0.002, 5e-4, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.werte.front());
        for (int16_t parts : {int16_t{10}, int16_t{6}}) {
            const Skala s = skaliert(f.werte, parts);
            if (parts == 10) {
                EXPECT_NEAR(s.anfang, f.erwartet.anfang, 1e-15);
                EXPECT_NEAR(s.schritt, f.erwartet.schritt, 1e-15);
                EXPECT_EQ(s.schritte, f.erwartet.schritte);
            }
            EXPECT_GT(s.schritt, 0);
            EXPECT_GE(s.schritte, 1);
            EXPECT_LE(s.anfang, f.werte.front());
            EXPECT_GE(s.anfang + s.schritte * s.schritt, f.werte.front());
        }
    }
}

TEST(Scale, RangesTheRuleCannotRoundStillGiveAUsableScale)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> faelle{
        {1e20, 1e20 + 16384},  // the step vanishes in the start value's last bit
        {0, 5e-324},           // the raw step underflows to 0
        {0, 1e-310},
        {NAN, 1},
        {1, inf},
        {-1e308, 1e308},
    };
    for (const auto& werte : faelle) {
        SCOPED_TRACE(::testing::Message() << werte[0] << " .. " << werte[1]);
        const Skala s = skaliert(werte, 10);
        EXPECT_TRUE(std::isfinite(s.anfang));
        EXPECT_TRUE(std::isfinite(s.schritt) && s.schritt > 0);
        EXPECT_TRUE(std::isfinite(s.schritte) && s.schritte >= 1);
    }
}

TEST(Scale, CollectionNeverOverflows)
{
    Zustand z;
    z.abgleichx = {1, 2, 3};
    for (int i = 0; i < 40; ++i) {
        skaliert({double(i), double(i + 5)}, 10, &z);
    }
    EXPECT_EQ(z.zaehler, kAbgleichGroesse);
    EXPECT_EQ(z.abgleichx, (std::array<double, 3>{1, 2, 3}));
}

class AutomatischeSkalierung : public ::testing::Test {
protected:
    void SetUp() override
    {
        z.maxdaten = 3;
        z.scal = 1;
        z.d[0] = kurve({.xs = {1, 9}, .ys = {2, 3}});
        setzeBerechnet(z.d[0], {1, 5, 9}, {2, 8, 3});
        z.d[1] = kurve({.xs = {3, 12}, .ys = {-1, 4}});
        setzeBerechnet(z.d[1], {3, 12}, {-1, 4});
        // A curve whose loaded points are gone: its arrays still hold old values.
        z.d[2] = kurve({.xs = {1000}, .ys = {-1000}});
        z.d[2].punkteorig = 0;
        setzeBerechnet(z.d[2], {2, 4}, {0, 1});
        // Records beyond maxdaten are not looked at.
        z.d[3] = kurve({.xs = {-500, 500}, .ys = {-500, 500}});
        setzeBerechnet(z.d[3], {-500, 500}, {-500, 500});
    }

    static void setzeBerechnet(Kurvendaten& kd, std::vector<double> xk, std::vector<double> yk)
    {
        std::copy(xk.begin(), xk.end(), kd.xk.begin());
        std::copy(yk.begin(), yk.end(), kd.yk.begin());
        kd.kurvenpunkte = static_cast<int16_t>(xk.size());
    }

    Zustand z;
};

TEST_F(AutomatischeSkalierung, ScalesBothAxesFromAllCurves)
{
    automatischeskalierung(z);
    // X: 1 .. 12 -> 0, step 2, 6 steps; Y: -1 .. 8 -> -1, step 1, 9 steps.
    EXPECT_EQ(z.abgleichx, (std::array<double, 3>{0, 2, 6}));
    EXPECT_EQ(z.abgleichy, (std::array<double, 3>{-1, 1, 9}));
    EXPECT_EQ(z.scal, 0);
    // Five series collected (the empty one passed over), the result behind them.
    EXPECT_EQ(z.zaehler, 12);
    EXPECT_EQ(z.abgleich[10], -1);
    EXPECT_EQ(z.abgleich[11], 1);
}

TEST_F(AutomatischeSkalierung, LeavesEachSeriesOwnScaleBehindIt)
{
    automatischeskalierung(z);
    // Per-curve calls use parts 10 for X and 6 for Y.
    const Kurvendaten& kd = z.d[0];
    EXPECT_EQ((std::array<double, 3>{kd.xk[3], kd.xk[4], kd.xk[5]}), (std::array<double, 3>{0, 1, 9}));
    EXPECT_EQ((std::array<double, 3>{kd.yk[3], kd.yk[4], kd.yk[5]}), (std::array<double, 3>{2, 2, 3}));
    EXPECT_EQ(z.d[2].xorig[0], 1000) << "the empty series is not written to";
}

TEST_F(AutomatischeSkalierung, WithoutAnyValueTheAxesStillHaveAStep)
{
    z.maxdaten = 0;
    automatischeskalierung(z);
    for (const auto& skala : {z.abgleichx, z.abgleichy}) {
        EXPECT_LE(skala[0], 0);
        EXPECT_GT(skala[1], 0);
        EXPECT_GE(skala[0] + skala[1] * skala[2], 0);
    }
    EXPECT_EQ(z.scal, 0);
}

}  // namespace
}  // namespace plotrin::testing
