// The picture geometry: margins from the width, the single-precision steps, the PiCTeX plot
// area, and the font tables at their bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "export/tex_geometrie.h"

namespace plotrin {
namespace {

// The expected values fit Wi = W − 2·mx and Hi = H − 2·my (140 − 28 = 112, 90 − 24 = 66), with ux
// = 112 / 5 = 22.4 and uy = 66 / 3 = 22 from the step counts of the two scale records.
TEST(Geometrie, BeispieleW140UndW150)
{
    const Bildgeometrie g140 = bildgeometrie(140, 90, {0, 1, 5}, {0, 10, 3});
    // The expectation rounds the double product to float and widens it back, so exact equality
    // holds only if t is computed through single precision.
    EXPECT_EQ(static_cast<double>(static_cast<float>(10 * 0.0675)), g140.t);
    EXPECT_NE(0.675, g140.t);  // single precision, not the double 0.675
    EXPECT_EQ(14, g140.mx);
    EXPECT_EQ(12, g140.my);
    EXPECT_EQ(112, g140.Wi);
    EXPECT_EQ(66, g140.Hi);
    EXPECT_EQ(112, g140.plotX);
    EXPECT_EQ(66, g140.plotY);
    // Like t, ux is compared exactly against a float value widened to double.
    EXPECT_EQ(static_cast<double>(22.4f), g140.ux);
    EXPECT_EQ(22, g140.uy);

    // W / 20 = 7.5: the margins round it down, the PiCTeX plot area does not.
    const Bildgeometrie g150 = bildgeometrie(150, 100, {0, 1, 5}, {0, 10, 4});
    // With W = 150 the margins still come out as 14 and 12 mm, so Wi is 150 − 28.
    EXPECT_EQ(14, g150.mx);
    EXPECT_EQ(12, g150.my);
    EXPECT_EQ(122, g150.Wi);
    EXPECT_EQ(121, g150.plotX);
    EXPECT_EQ(75, g150.plotY);
}

// Each row gives the command each font table must return for one width; 150.5 against 150 pins the
// upper step, and 50 and below, negative widths included, all give \tiny.
TEST(Geometrie, SchriftgroesseNachBreite)
{
    const struct {
        double W;
        const char* f1;
        const char* f2;
        const char* f3;
        const char* f4;
    } faelle[] = {
        {150.5, "\\large\n", "\\normalsize\n", "\\normalsize\n", "\\normalsize\n"},
        {150, "\\normalsize\n", "\\small\n", "\\footnotesize\n", "\\small\n"},
        {100, "\\small\n", "\\footnotesize\n", "\\scriptsize\n", "\\footnotesize\n"},
        {90, "\\footnotesize\n", "\\scriptsize\n", "\\scriptsize\n", "\\scriptsize\n"},
        {70, "\\scriptsize\n", "\\tiny\n", "\\tiny\n", "\\tiny\n"},
        {50, "\\tiny\n", "\\tiny\n", "\\tiny\n", "\\tiny\n"},
        {-10, "\\tiny\n", "\\tiny\n", "\\tiny\n", "\\tiny\n"},
    };
    // The width is streamed into each message so a failing row can be told apart.
    for (const auto& f : faelle) {
        EXPECT_STREQ(f.f1, schriftgroesse(Schrifttabelle::F1, f.W)) << f.W;
        EXPECT_STREQ(f.f2, schriftgroesse(Schrifttabelle::F2, f.W)) << f.W;
        EXPECT_STREQ(f.f3, schriftgroesse(Schrifttabelle::F3, f.W)) << f.W;
        EXPECT_STREQ(f.f4, schriftgroesse(Schrifttabelle::F4, f.W)) << f.W;
    }
}

// einfach rounds to single precision: 0.1 gives exactly 0.1f's value, and a magnitude beyond the
// float range becomes infinite, keeping its sign.
TEST(Geometrie, EinfachWirdBeiUeberlaufUnendlich)
{
    EXPECT_EQ(static_cast<double>(0.1f), einfach(0.1));
    EXPECT_TRUE(std::isinf(einfach(1e300)));
    EXPECT_LT(einfach(-1e300), 0);
}

}  // namespace
}  // namespace plotrin
