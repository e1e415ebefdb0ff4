// Computation before a picture: curves of newly loaded data are computed also under a manual
// scale, computed points that belong to the data stay, and the automatic scale recomputes
// every curve and then scales both axes.
#include <gtest/gtest.h>

#include <algorithm>

#include "compute/berechnung.h"
#include "kurven_fixture.h"
#include "model/state.h"

namespace plotrin {
namespace {

using testing::kurve;

// Three linear curves under a manual scale, none computed yet (as after a data file with a
// scale of its own), with computed points left from the previous data.
Zustand dreiKurven()
{
    Zustand z;
    z.MAXDATEN = kKurvenRecords;
    z.MAXS = testing::kMaxs;
    z.MAXF = testing::kMaxf;
    z.kurvenfilter = 9;
    z.d[0] = kurve({{1, 3, 4.5, 7, 9}, {2, 7, 4, 8.5, 6}, kVerbindungLinear, 7});
    z.d[1] = kurve({{0.5, 2, 6, 8}, {1, 3, 2.5, 9}, kVerbindungLinear, 7});
    z.d[2] = kurve({{2, 5, 9.5}, {9, 5, 1.5}, kVerbindungLinear, 7});
    for (Kurvendaten& kd : z.d) {
        std::fill(kd.xk.begin(), kd.xk.end(), 99.0);
    }
    z.maxdaten = 3;
    z.scal = -1;
    z.abgleichx = {0, 2, 5};
    z.abgleichy = {0, 1, 10};
    return z;
}

void erwarteBerechnet(const Zustand& z)
{
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Kurvendaten& kd = z.d[static_cast<size_t>(k)];
        EXPECT_TRUE(z.kurveBerechnet[static_cast<size_t>(k)]);
        ASSERT_EQ(kd.kurvenpunkte, kd.punkte);
        for (int i = 0; i < kd.punkte; ++i) {
            EXPECT_EQ(kd.xk[static_cast<size_t>(i)], kd.xs[static_cast<size_t>(i)]);
            EXPECT_EQ(kd.yk[static_cast<size_t>(i)], kd.ys[static_cast<size_t>(i)]);
        }
    }
}

TEST(BerechneBeiBedarf, ComputesCurvesOfNewDataUnderAManualScale)
{
    Zustand z = dreiKurven();
    berechneBeiBedarf(z);
    erwarteBerechnet(z);
    EXPECT_EQ(z.scal, -1);  // the manual scale stays in force
    EXPECT_EQ(z.abgleichx, (std::array<double, 3>{0, 2, 5}));
    EXPECT_EQ(z.abgleichy, (std::array<double, 3>{0, 1, 10}));

    // Computed points that belong to the data are left as they are.
    z.d[0].xk[0] = 42.0;
    berechneBeiBedarf(z);
    EXPECT_EQ(z.d[0].xk[0], 42.0);
}

TEST(BerechneBeiBedarf, AutomaticScalingRecomputesAndScales)
{
    Zustand z = dreiKurven();
    z.scal = 1;
    berechneBeiBedarf(z);
    EXPECT_EQ(z.scal, 0);
    erwarteBerechnet(z);
    // Every value lies on the axes.
    EXPECT_LE(z.abgleichx[0], 0.5);
    EXPECT_GE(z.abgleichx[0] + z.abgleichx[1] * z.abgleichx[2], 9.5);
    EXPECT_LE(z.abgleichy[0], 1.0);
    EXPECT_GE(z.abgleichy[0] + z.abgleichy[1] * z.abgleichy[2], 9.0);

    // Under the automatic scale even computed curves are computed anew.
    z.scal = 1;
    z.d[0].xk[0] = 42.0;
    berechneBeiBedarf(z);
    EXPECT_EQ(z.d[0].xk[0], z.d[0].xs[0]);
}

TEST(KurvenInGebrauch, NeverOutsideTheRecordArray)
{
    const struct {
        int16_t maxdaten, erwartet;
    } faelle[] = {{-1, 0}, {0, 0}, {3, 3}, {8, 8}, {9, 8}, {100, 8}};
    for (const auto& f : faelle) {
        Zustand z;
        z.maxdaten = f.maxdaten;
        EXPECT_EQ(kurvenInGebrauch(z), f.erwartet) << f.maxdaten;
    }
}

}  // namespace
}  // namespace plotrin
