// The point operations: moves with the neighbour rule, choosing the current point, deleting
// and inserting with their refusals, back to the loaded points, and switching curves.
#include <algorithm>
#include <functional>
#include <string>

#include "editor_fixture.h"

namespace plotrin::testing {
namespace {

using Werte = std::vector<double>;

class PunktTest : public EditorTest {
protected:
    // Point 2 stands exactly one step right of point 1.
    void SetUp() override { kurve(0, {0, 1, 1 + kSchrittX, 2, 4}, {1, 3, 2, 4, 3}); }

    // Marks the computed points of curve k at key request n, to see whether they are computed
    // again after it.
    void xkMarkieren(int k, size_t n)
    {
        beiTaste = [this, k, n](size_t i) {
            if (i == n) {
                d(k).xk.assign(d(k).xk.size(), -99.0);
            }
        };
    }
    bool neuBerechnet(int k) { return d(k).xk[0] != -99.0; }
};

TEST_F(PunktTest, HorizontalMovesNeverReachANeighbour)
{
    struct Fall {
        const char* skript;
        int punkt;
        double x;  // of that point afterwards
        int toene;
    };
    const Fall faelle[] = {
        {"<ret><right>", 1, 1.0, 1},                       // would land on point 2
        {"<ret><ret><left>", 2, 1 + kSchrittX, 1},         // would land on point 1
        {"<ret><ret>9<left>", 2, 1 + kSchrittX, 1},        // would pass point 1
        {"<ret><left>", 1, 1 - kSchrittX, 0},
        {"<ret><ret><right>", 2, 1 + 2 * kSchrittX, 0},
        {"<left>", 0, -kSchrittX, 0},                      // the first point is free to the left
        {"<home><right><right>", 4, 4 + 2 * kSchrittX, 0}, // the last point to the right
        {"<ret><ret><ret>9<right>", 3, 2 + 3 * kSchrittX, 0},
        {"k<ret><right>", 1, 1.0, 1},                      // the same rule in Kurven-Modus
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        kapazitaeten(8, 100, 600);
        SetUp();
        z.streckeeich = 1.0;
        const int vorher = fe.bells();
        ASSERT_TRUE(lauf(std::string(f.skript) + " "));
        EXPECT_EQ(d(0).xs[static_cast<size_t>(f.punkt)], f.x);
        EXPECT_EQ(fe.bells() - vorher, f.toene);
        EXPECT_EQ(zuletzt().karox, f.x);
    }
}

TEST_F(PunktTest, VerticalMovesHaveNoLimit)
{
    ASSERT_TRUE(lauf("<ret>9<up><up><up><up><down> "));
    EXPECT_EQ(d(0).ys[1], 3.0 + 3 * 1.5);
    EXPECT_EQ(zuletzt().karoy, d(0).ys[1]);
    EXPECT_EQ(fe.bells(), 0);
}

TEST_F(PunktTest, KurvenModusRecomputesAfterEveryChangeEvenARefusedMove)
{
    xkMarkieren(0, 2);  // at the refused <right>
    ASSERT_TRUE(lauf("k<ret><right> "));
    EXPECT_EQ(fe.bells(), 1);
    EXPECT_TRUE(neuBerechnet(0));

    vergessen();
    xkMarkieren(0, 1);
    ASSERT_TRUE(lauf("<ret><up> "));  // Linear-Modus: no computation
    EXPECT_FALSE(neuBerechnet(0));
}

TEST_F(PunktTest, ChoosingThePointWrapsAtBothEnds)
{
    ASSERT_TRUE(lauf("<ret><f3><end><ret><ret><home><f4><f4> "));
    std::vector<int> punkte;
    for (const Editorzustand& s : zustaende) {
        punkte.push_back(s.aktpunkt);
        EXPECT_EQ(s.karox, d(0).xs[static_cast<size_t>(s.aktpunkt)]);
    }
    EXPECT_EQ(punkte, (std::vector<int>{0, 1, 2, 3, 4, 0, 4, 3, 2}));
    EXPECT_EQ(xs(0), (Werte{0, 1, 1 + kSchrittX, 2, 4}));
}

TEST_F(PunktTest, DeletingKeepsThreePointsTheFirstAndTheLast)
{
    struct Fall {
        const char* skript;
        Werte xs;
        int toene;
    };
    const Fall faelle[] = {
        {"<del>", {0, 1, 1 + kSchrittX, 2, 4}, 1},
        {"<home><f5>", {0, 1, 1 + kSchrittX, 2, 4}, 1},
        {"<ret><del><del><del><del>", {0, 2, 4}, 2},  // down to three, then refused
        {"<ret><ret><f5>", {0, 1, 2, 4}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        kapazitaeten(8, 100, 600);
        SetUp();
        const int vorher = fe.bells();
        ASSERT_TRUE(lauf(std::string(f.skript) + " "));
        EXPECT_EQ(xs(0), f.xs);
        EXPECT_EQ(fe.bells() - vorher, f.toene);
    }
}

TEST_F(PunktTest, DeletingAMiddlePointMovesItsNeighbourAndTheSpareEntriesDown)
{
    kurve(0, {0, 1, 2, 3}, {5, 6, 7, 8});
    d(0).xs[4] = 40, d(0).xs[5] = 50, d(0).xs[6] = 60;
    ASSERT_TRUE(lauf("<ret><del> "));
    EXPECT_EQ(d(0).punkte, 3);
    EXPECT_EQ(Werte(d(0).xs.begin(), d(0).xs.begin() + 6), (Werte{0, 2, 3, 40, 50, 60}));
    EXPECT_EQ(ys(0), (Werte{5, 7, 8}));
    EXPECT_EQ(zuletzt().aktpunkt, 1);
    EXPECT_EQ(zuletzt().karox, 2.0) << "the Karo marks the former right neighbour";
}

TEST_F(PunktTest, InsertingPutsANewPointOneStepRightAtTheSameHeight)
{
    d(0).xs[5] = 50, d(0).xs[6] = 60, d(0).xs[7] = 70;
    ASSERT_TRUE(lauf("<ret><ret><ret>e<ins><f6> "));
    EXPECT_EQ(xs(0), (Werte{0, 1, 1 + kSchrittX, 2, 2 + kSchrittX, 2 + 2 * kSchrittX,
                            2 + 3 * kSchrittX, 4}));
    EXPECT_EQ(ys(0), (Werte{1, 3, 2, 4, 4, 4, 4, 3}));
    EXPECT_EQ(Werte(d(0).xs.begin() + 8, d(0).xs.begin() + 11), (Werte{50, 60, 70}));
    EXPECT_EQ(zuletzt().aktpunkt, 6);
    EXPECT_EQ(zuletzt().karox, 2 + 3 * kSchrittX);
    EXPECT_EQ(fe.bells(), 0);
}

TEST_F(PunktTest, InsertingIsRefusedBehindTheLastPointAtANeighbourAndInAFullCurve)
{
    struct Fall {
        const char* skript;
        int16_t maxs;
        int toene;
        int punkte;
    };
    const Fall faelle[] = {
        {"<home>e", 100, 1, 5},          // behind the last point
        {"<ret>e", 100, 1, 5},           // the new point would land on point 2
        {"<ret>0e", 100, 0, 6},          // a smaller step leaves room
        {"<ret><ret><ret>e", 6, 0, 6},   // the sixth point fits
        {"<ret><ret><ret>ee", 6, 1, 6},  // a seventh does not
        {"k<home>e", 100, 1, 5},         // the same in Kurven-Modus
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        kapazitaeten(8, f.maxs, 600);
        SetUp();
        const int vorher = fe.bells();
        ASSERT_TRUE(lauf(std::string(f.skript) + " "));
        EXPECT_EQ(fe.bells() - vorher, f.toene);
        EXPECT_EQ(d(0).punkte, f.punkte);
        const Werte x = xs(0);
        EXPECT_TRUE(std::is_sorted(x.begin(), x.end(), std::less_equal<>()));
    }
}

TEST_F(PunktTest, BackToTheLoadedPointsAfterEditsKeepsTheMode)
{
    d(0).xorig[5] = 50, d(0).xorig[6] = 60, d(0).xorig[7] = 70;
    ASSERT_TRUE(lauf("<ret><ret><ret>e<up><ret>k<del><home><left>g "));
    EXPECT_EQ(d(0).punkte, 5);
    EXPECT_EQ(Werte(d(0).xs.begin(), d(0).xs.begin() + 8),
              (Werte{0, 1, 1 + kSchrittX, 2, 4, 50, 60, 70}));
    EXPECT_EQ(ys(0), (Werte{1, 3, 2, 4, 3}));
    EXPECT_EQ(zuletzt().aktpunkt, 0);
    EXPECT_EQ(zuletzt().karox, 0.0);
    EXPECT_EQ(zuletzt().linearmodus, 0);
}

TEST_F(PunktTest, BackToFewerThanThreeLoadedPointsIsRefused)
{
    kurve(0, {0, 1, 2, 3}, {1, 2, 3, 4});
    d(0).punkteorig = 2;  // a data file may hold fewer loaded than support points
    ASSERT_TRUE(lauf("<ret>g "));
    EXPECT_EQ(fe.bells(), 1);
    EXPECT_EQ(d(0).punkte, 4);
    EXPECT_EQ(zuletzt().aktpunkt, 1);
}

// Keyboard input can give a curve of one or two points: it can grow, never shrink.
TEST_F(PunktTest, CurvesOfFewerThanThreeTypedPointsStayInTheirPoints)
{
    struct Fall {
        Werte xs;
        const char* skript;
        int punkte;
        int toene;
    };
    const Fall faelle[] = {
        {{0}, "<ret><home>e<del><left><right><up>g", 1, 3},
        {{0, 1}, "<del>e<ret><del><f5><home><home>", 3, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        kapazitaeten(8, 100, 600);
        kurve(0, f.xs, Werte(f.xs.size(), 1.0));
        const int vorher = fe.bells();
        ASSERT_TRUE(lauf(std::string(f.skript) + " "));
        EXPECT_EQ(d(0).punkte, f.punkte);
        EXPECT_EQ(fe.bells() - vorher, f.toene);
        for (const Editorzustand& s : zustaende) {
            EXPECT_LT(s.aktpunkt, d(0).punkte);
        }
        vergessen();
    }
}

// A manual scale may give a negative or an endless step: the points still keep their order
// and stay finite numbers.
TEST_F(PunktTest, StepsOfAnOddManualScaleNeverBreakTheOrder)
{
    z.abgleichx = {0.0, -1.0, 10.0};  // schrittx = -0.0625: "right" goes left
    ASSERT_TRUE(lauf("<ret><ret><right><ret>e "));
    EXPECT_EQ(xs(0), (Werte{0, 1, 1 + kSchrittX, 2, 4}));
    EXPECT_EQ(fe.bells(), 2) << "onto the left neighbour, and an insertion leftwards";

    kapazitaeten(8, 100, 600);
    SetUp();
    z.abgleichx = {0.0, 1e308, 10.0};
    z.abgleichy = {0.0, 1e308, 13.0};
    ASSERT_TRUE(lauf("<left><up><home><right> "));
    EXPECT_EQ(xs(0), (Werte{0, 1, 1 + kSchrittX, 2, 4}));
    EXPECT_EQ(d(0).ys[0], 1.0);
    EXPECT_EQ(fe.bells(), 2 + 3);
}

TEST_F(PunktTest, SwitchingCurvesWrapsAndStartsOnTheFirstPointInLinearModus)
{
    kurve(1, {0, 1, 2}, {1, 2, 1});
    kurve(2, {0, 1, 2}, {2, 1, 2});
    ASSERT_TRUE(lauf("<ret>k<pgdn><f7><ret><f7><pgup><f8><f8> "));
    EXPECT_EQ(kurven, (std::vector<int16_t>{0, 0, 0, 1, 2, 2, 0, 2, 1, 0}));
    for (size_t i : {3U, 4U, 6U, 7U, 8U, 9U}) {
        EXPECT_EQ(zustaende[i].aktpunkt, 0) << i;
        EXPECT_EQ(zustaende[i].linearmodus, 1) << i;
    }
}

TEST_F(PunktTest, WithOneCurveSwitchingStaysButStillResetsAndRebuilds)
{
    bilderAufnehmen = true;
    ASSERT_TRUE(lauf("<ret>k<pgdn><ret><pgup> "));
    EXPECT_EQ(kurven, (std::vector<int16_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(zustaende[3].aktpunkt, 0);
    EXPECT_EQ(zustaende[3].linearmodus, 1);
    EXPECT_TRUE(gleicheBilder(bilder[3], bilder[0])) << "the picture of the entry, rebuilt";
    EXPECT_TRUE(gleicheBilder(bilder[5], bilder[0]));
}

TEST_F(PunktTest, TheCurveLeftInLinearModusIsComputedAgainLeavingIsNot)
{
    kurve(1, {0, 1, 2}, {1, 2, 1});
    ASSERT_TRUE(lauf("<ret><up><pgdn><ret><up> "));
    EXPECT_EQ(d(0).yk[1], 3.0 + kSchrittY) << "switching computed the curve left";
    EXPECT_EQ(d(1).yk[1], 2.0) << "leaving with Space computes nothing";
    EXPECT_EQ(d(1).ys[1], 2.0 + kSchrittY);
}

}  // namespace
}  // namespace plotrin::testing
