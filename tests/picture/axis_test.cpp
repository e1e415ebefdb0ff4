// One axis: the scale numbers with their decimals and power of ten, where ticks, numbers,
// label and exponent stand for each side, and scale records that would loop or divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "picture/axis.h"
#include "support/bildschirm.h"

namespace plotrin {
namespace {

constexpr double kChhe = 2.4;
constexpr double kChwe = 1.6;
constexpr double kX0 = 33.6;
constexpr double kY0 = 30.3;
constexpr double kXl = 190.9;
constexpr double kYl = 128.0;

std::vector<Achsenelement> aufbau(double start, double step, double steps, int16_t side = kAchseX)
{
    const double x0 = side == kAchseRechts ? kX0 + kXl : kX0;
    const double laenge = side == kAchseX ? kXl : kYl;
    return achsenaufbau(kChhe, kChwe, x0, kY0, laenge, start, step, steps, side, side, "Label");
}

std::vector<Achsentext> texte(const std::vector<Achsenelement>& elemente)
{
    std::vector<Achsentext> t;
    for (const Achsenelement& e : elemente) {
        if (const auto* text = std::get_if<Achsentext>(&e)) {
            t.push_back(*text);
        }
    }
    return t;
}

std::vector<Achsenstrich> striche(const std::vector<Achsenelement>& elemente)
{
    std::vector<Achsenstrich> s;
    for (const Achsenelement& e : elemente) {
        if (const auto* strich = std::get_if<Achsenstrich>(&e)) {
            s.push_back(*strich);
        }
    }
    return s;
}

// The scale numbers: every text after the label that is neither "*10" nor the exponent.
std::vector<std::string> zahlen(const std::vector<Achsentext>& t, bool mitExponent)
{
    std::vector<std::string> z;
    const size_t ende = t.size() - (mitExponent ? 2 : 0);
    for (size_t i = 1; i < ende; ++i) {
        z.push_back(t[i].text);
    }
    return z;
}

struct Zahlenfall {
    const char* name;
    double start, step, steps;
    std::vector<std::string> zahlen;
    const char* exponent;  // nullptr: no power of ten
};

TEST(Axis, NumbersAndPowerOfTen)
{
    const Zahlenfall faelle[] = {
        {"steps of 10^4", 0, 1e4, 5, {"0", "1", "2", "3", "4", "5"}, "4"},
        {"steps of 10^-4", 0, 1e-4, 5, {"0", "1", "2", "3", "4", "5"}, "-4"},
        {"10000 is printed as it is", 0, 2000, 5, {"0", "2000", "4000", "6000", "8000", "10000"}, nullptr},
        {"whole step", 12, 1, 5, {"12", "13", "14", "15", "16", "17"}, nullptr},
        {"step 0.5: one decimal", 0, 0.5, 4, {"0.0", "0.5", "1.0", "1.5", "2.0"}, nullptr},
        {"step 0.05: two decimals", 0.1, 0.05, 3, {"0.10", "0.15", "0.20", "0.25"}, nullptr},
        {"negative start", -4, 2, 6, {"-4", "-2", "0", "2", "4", "6", "8"}, nullptr},
        {"decimals bounded to nine", 1, 1e-15, 2, {"1.000000000", "1.000000000", "1.000000000"}, nullptr},
        {"large negative values", -50000, 10000, 5, {"-5", "-4", "-3", "-2", "-1", "0"}, "4"},
    };
    for (const Zahlenfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto t = texte(aufbau(f.start, f.step, f.steps));
        ASSERT_GE(t.size(), 1u);
        EXPECT_EQ(t.front().text, "Label");
        const bool mitExponent = f.exponent != nullptr;
        EXPECT_EQ(zahlen(t, mitExponent), f.zahlen);
        if (mitExponent) {
            ASSERT_GE(t.size(), 3u);
            EXPECT_EQ(t[t.size() - 2].text, "*10");
            EXPECT_EQ(t.back().text, f.exponent);
        }
    }
}

struct Lagefall {
    int16_t side;
    Achsenstrich ersterStrich;
    double zahlX, zahlY;            // number "0" (one character wide)
    double labelX, labelY;
    double malX, malY, expX, expY;  // "*10" and the exponent
    int16_t richtung;
};

TEST(Axis, PlacesTicksNumbersLabelAndExponentBySide)
{
    const double yEnde = kY0 + kYl;
    const double xRechts = kX0 + kXl;
    const Lagefall faelle[] = {
        // X axis: ticks down, numbers 4.8 mm below, label 11.4 mm below.
        {kAchseX, {kX0, kY0, kX0, kY0 - 1.2}, kX0 - 0.8, kY0 - 4.8, kX0 + kXl / 2, kY0 - 11.4,
         kX0 + kXl - 16.2, kY0 - 11.4, kX0 + kXl - 5.4, kY0 - 10.2, 0},
        // Left Y axis: ticks into the picture, numbers 2.6 mm left, label 9 mm left.
        {kAchseLinks, {kX0, kY0, kX0 + 1.2, kY0}, kX0 - 2.6, kY0 - 0.8 + 4, kX0 - 9, kY0 + kYl / 2,
         kX0 - 9, yEnde - 11.2, kX0 - 11.8, yEnde - 2.4, 1},
        // Right Y axis: ticks into the picture, numbers 7.4 mm right, label 14 mm right.
        {kAchseRechts, {xRechts, kY0, xRechts - 1.2, kY0}, xRechts + 7.4, kY0 - 0.8 + 4, xRechts + 14,
         kY0 + kYl / 2, xRechts + 14, yEnde - 11.2, xRechts + 10.8, yEnde - 1.4, 1},
    };
    constexpr double eps = 1e-9;
    for (const Lagefall& f : faelle) {
        SCOPED_TRACE(f.side);
        const auto elemente = aufbau(0, 1e4, 5, f.side);
        ASSERT_TRUE(std::holds_alternative<Textrichtung>(elemente[0]));
        EXPECT_EQ(std::get<Textrichtung>(elemente[0]).richtung, f.richtung);

        const auto s = striche(elemente);
        ASSERT_EQ(s.size(), 11u);  // six ticks, five axis segments
        EXPECT_NEAR(s[0].x1, f.ersterStrich.x1, eps);
        EXPECT_NEAR(s[0].y1, f.ersterStrich.y1, eps);
        EXPECT_NEAR(s[0].x2, f.ersterStrich.x2, eps);
        EXPECT_NEAR(s[0].y2, f.ersterStrich.y2, eps);
        // The segments run from the origin to the far end without a gap.
        const double laenge = f.side == kAchseX ? kXl : kYl;
        const Achsenstrich& letztes = s.back();
        if (f.side == kAchseX) {
            EXPECT_NEAR(letztes.x2, kX0 + laenge, eps);
        } else {
            EXPECT_NEAR(letztes.y2, kY0 + laenge, eps);
        }

        const auto t = texte(elemente);
        ASSERT_EQ(t.size(), 9u);  // label, six numbers, "*10", exponent
        EXPECT_NEAR(t[0].x, f.labelX, eps);
        EXPECT_NEAR(t[0].y, f.labelY, eps);
        EXPECT_NEAR(t[1].x, f.zahlX, eps);
        EXPECT_NEAR(t[1].y, f.zahlY, eps);
        EXPECT_NEAR(t[7].x, f.malX, eps);
        EXPECT_NEAR(t[7].y, f.malY, eps);
        EXPECT_NEAR(t[8].x, f.expX, eps);
        EXPECT_NEAR(t[8].y, f.expY, eps);
    }
}

struct Unsinnsfall {
    const char* name;
    double start, step, steps;
};

// Scale records no rule produces but a file or a typed scale could carry: the axis must come
// back, with a bounded number of ticks, and the device must survive drawing it.
TEST(Axis, DegenerateScalesTerminate)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Unsinnsfall faelle[] = {
        {"zero step", 0, 0, 5},
        {"negative step", 0, -1, 5},
        {"negative magnitude", 1, -1, 5},
        {"no step", 0, nan, 5},
        {"infinite step", 0, inf, 5},
        {"no steps", 0, 1, 0},
        {"fractional steps", 0, 1, 2.5},
        {"far too many steps", 0, 1, 1e12},
        {"huge values", 1e300, 1e300, 5},
        {"tiny values", 1e-300, 1e-300, 5},
    };
    for (const Unsinnsfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto elemente = aufbau(f.start, f.step, f.steps);
        EXPECT_LE(texte(elemente).size(), static_cast<size_t>(kMaxAchsenstriche) + 4);
        testing::Bildschirm s;
        axis(s.z, s.p, s.z.xp, s.z.yp, s.z.xl, f.start, f.step, f.steps, kAchseX, kAchseX, "x");
    }
    EXPECT_EQ(zahlen(texte(aufbau(0, 1, 2.5)), false), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(texte(aufbau(1e300, 1e300, 5)).back().text, "300");
}

TEST(Axis, DrawsInTheAxisArea)
{
    testing::Bildschirm s;
    const Zustand& z = s.z;
    axis(z, s.p, z.xp, z.yp, z.xl, 0, 10, 5, kAchseX, kAchseX, "x");
    // The axis line lies on the pixel row of yp, from the column of xp to that of xp + xl.
    const int zeile = static_cast<int>(z.faktor - z.yp * z.yfak);
    const int von = static_cast<int>(z.xp * z.xfak);
    const int bis = static_cast<int>((z.xp + z.xl) * z.xfak);
    for (int x = von; x <= bis; ++x) {
        ASSERT_TRUE(s.gesetzt(x, zeile)) << x;
    }
    EXPECT_FALSE(s.gesetzt(von - 1, zeile));
    EXPECT_FALSE(s.gesetzt(bis + 1, zeile));
}

}  // namespace
}  // namespace plotrin
