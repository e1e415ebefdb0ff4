// The Akima spline (modes 1 and 2) and the sampling with its slope filter.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compute/spline.h"
#include "compute/natuerlicher_spline.h"
#include "model/state.h"
#include "kurven_fixture.h"

namespace plotrin::testing {
namespace {

// Akima's curve written out independently: the interval slopes extended linearly by two at each
// end, Akima's weighted point slopes, and each interval as a cubic Hermite polynomial.
double akimaReferenz(const std::vector<double>& x, const std::vector<double>& y, double X)
{
    // The n support points give n - 1 interval slopes, stored from m[2] to m[n], and two more
    // slopes are extrapolated on each side, so m needs n + 3 places.
    const int n = static_cast<int>(x.size());
    std::vector<double> m(static_cast<std::size_t>(n + 3));  // m[k + 2]: slope of interval k
    // A repeated abscissa would divide by zero here, so the reference is only used with strictly
    // rising x.
    for (int k = 0; k <= n - 2; ++k) {
        m[k + 2] = (y[k + 1] - y[k]) / (x[k + 1] - x[k]);
    }
    // Akima's end rule continues the slopes linearly. For example, slopes 2 and -1 in m[2] and
    // m[3] give m[1] = 5 and m[0] = 8.
    m[1] = 2 * m[2] - m[3];
    m[0] = 2 * m[1] - m[2];
    // The right end works the same way: with n = 6, the last real slope m[6] is continued into
    // m[7] and m[8].
    m[n + 1] = 2 * m[n] - m[n - 1];
    m[n + 2] = 2 * m[n + 1] - m[n];
    // t(i) is the slope at support point i. The left interval's slope m[i + 1] is weighted by how
    // much the slopes change on the right side (w1), and the right slope m[i + 2] by how much they
    // change on the left side (w2).
    auto t = [&](int i) {
        const double w1 = std::fabs(m[i + 3] - m[i + 2]);
        const double w2 = std::fabs(m[i + 1] - m[i]);
        // If both weights are 0, as on four points in a row on a line, the mean of the two
        // neighbouring slopes is taken instead of 0 / 0.
        return w1 + w2 == 0 ? (m[i + 1] + m[i + 2]) / 2 : (w1 * m[i + 1] + w2 * m[i + 2]) / (w1 + w2);
    };
    // k stops at n - 2, so X beyond the last point stays in the last interval, and X equal to x[k
    // + 1] stays in the interval that ends there. For the points {0, 1, 2, 4, 5, 7.5} and X = 3, k
    // moves past 0 and 1 and stops at 2.
    int k = 0;
    while (k < n - 2 && X > x[k + 1]) {
        ++k;
    }
    const double h = x[k + 1] - x[k];
    // u runs from 0 at x[k] to 1 at x[k + 1]. The Hermite basis then gives y[k] and y[k + 1] at
    // the ends, and the slopes t(k) and t(k + 1) scaled by h.
    const double u = (X - x[k]) / h;
    return (2 * u * u * u - 3 * u * u + 1) * y[k] + (u * u * u - 2 * u * u + u) * h * t(k) +
           (-2 * u * u * u + 3 * u * u) * y[k + 1] + (u * u * u - u * u) * h * t(k + 1);
}

// Builds the curve from the fixture and samples it with the Akima spline. A kurvenfilter of 0
// keeps every sample.
Kurvendaten berechnet(const Kurvenvorgabe& v, int16_t kurvenfilter)
{
    Kurvendaten kd = kurve(v);
    spline(kd, kurvenfilter);
    return kd;
}

TEST(Akima, FollowsAkimasSlopesAndEndRule)
{
    const Kurvenvorgabe v{.xs = {0, 1, 2, 4, 5, 7.5}, .ys = {0, 2, 1, 3, 0, 0.5}};
    const Kurvendaten kd = berechnet(v, 0);  // kurvenfilter 0: every sample is kept
    // The Akima path gives exactly kMaxf samples. The natural spline gives one more, because it
    // appends the last point again.
    ASSERT_EQ(kd.kurvenpunkte, kMaxf);
    for (const Punkt& p : kurvenpunkte(kd)) {
        EXPECT_NEAR(p.y, akimaReferenz(v.xs, v.ys, p.x), 1e-9) << "at x = " << p.x;
    }
}

// In the sequence 1..4 the interval slopes to both sides are equal, so the weights set t to 1 at
// points 2 and 3.
TEST(Akima, FourPointsOnALineGiveAStraightMiddleSegment)
{
    // Points 1..4 lie on y = x - 1: the segment between points 2 and 3 is straight, while the
    // one toward the off-line point 5 bends.
    const Kurvenvorgabe v{.xs = {0, 1, 2, 3, 4, 5, 6}, .ys = {5, 0, 1, 2, 3, 7, 2}};
    const Kurvendaten kd = berechnet(v, 0);
    int gerade = 0;
    bool gebogen = false;
    for (const Punkt& p : kurvenpunkte(kd)) {
        // Only samples strictly inside (2, 3) are checked, so the support points themselves do not
        // count toward gerade.
        if (p.x > 2 && p.x < 3) {
            EXPECT_NEAR(p.y, p.x - 1, 1e-12) << "at x = " << p.x;
            ++gerade;
        } else if (p.x > 4 && p.x < 5 && std::fabs(p.y - (p.x - 1)) > 0.01) {
            gebogen = true;
        }
    }
    EXPECT_GT(gerade, 50);
    EXPECT_TRUE(gebogen) << "the neighbouring segment reaches an off-line point";
}

TEST(Akima, SmoothingThatCannotMoveAnyPointGivesModeTwo)
{
    const std::vector<double> xs{0, 1, 2.5, 3, 4, 6, 7};
    const std::vector<double> ys{1, 3, 2, 5, 4, 4.5, 1};
    const std::vector<double> eins(xs.size(), 1.0);
    struct Fall {
        const char* name;
        std::vector<double> maske;
        double grad;
    };
    // An empty mask allows no point to move. With a full mask, grad 1 and grad 2 must also leave
    // every point where it is.
    const Fall faelle[] = {
        {"mask of zeros", {}, 0.5},
        {"grad 1", eins, 1.0},
        {"grad 2", eins, 2.0},
    };
    // Plain Akima with filter 9 is the reference. Each smoothing case here must match it exactly,
    // x and y, point for point.
    const Kurvendaten ohne = berechnet({.xs = xs, .ys = ys}, 9);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kurvendaten mit = berechnet({.xs = xs, .ys = ys, .verbindung = kVerbindungAusgleich,
                                           .grad = f.grad, .maske = f.maske},
                                          9);
        EXPECT_EQ(kurvenpunkte(mit), kurvenpunkte(ohne));
    }
}

TEST(Akima, SmoothingMovesAPointByAtMostItsMask)
{
    // The first support point is the first computed point, so its smoothed value shows directly.
    struct Fall {
        double spitze;
        bool begrenzt;  // the weighted mean lies further away than the mask allows
    };
    // Spikes of 10 and ±1000 have a weighted mean more than 1 away, so the move is capped at
    // exactly the mask value 1. The spike 0.3 moves less than that.
    const Fall faelle[] = {{10, true}, {1000, true}, {-1000, true}, {0.3, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spitze);
        const Kurvenvorgabe v{.xs = {0, 1, 2, 3, 4, 5, 6},
                              .ys = {f.spitze, 0, 0, 0, 0, 0, 0.25},
                              .verbindung = kVerbindungAusgleich,
                              .maske = {1, 1, 1, 1, 1, 1, 0}};
        const Kurvendaten kd = berechnet(v, 9);
        const double bewegt = std::fabs(kd.yk[0] - f.spitze);
        if (f.begrenzt) {
            // Exact equality: the cap sets the distance to the mask value itself, with no rounding
            // left over.
            EXPECT_EQ(bewegt, 1.0);
        } else {
            EXPECT_GT(bewegt, 0.01);
            EXPECT_LT(bewegt, 1.0);
        }
        // The last support point has mask 0 and is also the last computed point, so it must keep
        // 0.25 unchanged.
        EXPECT_EQ(kd.yk[kd.kurvenpunkte - 1], 0.25) << "a point with mask 0 stays";
        EXPECT_EQ(kd.ys[0], f.spitze) << "the support points are not changed";
    }
}

TEST(Akima, SmoothingPullsInteriorPointsTowardTheirNeighbours)
{
    // Only the spike at x = 3 may move. Its neighbours all have mask 0 and keep the value 0.
    Kurvenvorgabe glatt{.xs = {0, 1, 2, 3, 4, 5, 6},
                              .ys = {0, 0, 0, 5, 0, 0, 0},
                              .verbindung = kVerbindungAusgleich,
                              .maske = {0, 0, 0, 1, 0, 0, 0}};
    Kurvenvorgabe roh = glatt;
    roh.verbindung = kVerbindungSpline;
    // With K = 601 over [0, 6] the step is 0.01, so sample 300 lands exactly on the spike.
    glatt.K = roh.K = 601;
    const Kurvendaten a = berechnet(glatt, 0);
    const Kurvendaten b = berechnet(roh, 0);
    // Sample 300 of 600 steps lies at x = 3: the spike, lowered by exactly 1 (its mask).
    EXPECT_NEAR(b.yk[300], 5.0, 1e-9);
    EXPECT_NEAR(a.yk[300], 4.0, 1e-9);
}

TEST(Abtastung, EndPointsAlwaysKeptAndNeverMoreThanKPoints)
{
    const std::vector<double> xs{-2, -1, 0.5, 1, 3, 3.5, 8};
    const std::vector<double> ys{4, -1, 2, 2, 0, 6, -3};
    // Every mode, slope factor, filter and K, down to the minimum of 2, must keep both end points
    // and the order of x.
    for (int16_t verbindung : {kVerbindungAusgleich, kVerbindungSpline, kVerbindungNatuerlich}) {
        for (double sf : {1.0, 1.15, 1e9}) {
            for (int16_t filter : {int16_t{0}, int16_t{9}}) {
                for (int K : {2, 3, 10, 600}) {
                    SCOPED_TRACE(::testing::Message() << "verbindung " << verbindung << " sf " << sf
                                                      << " filter " << filter << " K " << K);
                    Kurvendaten kd = kurve({.xs = xs, .ys = ys, .verbindung = verbindung, .K = K,
                                            .steigungsfaktor = sf});
                    // A negative mode goes to the natural spline, and any other mode to spline(),
                    // as in the mode dispatch.
                    if (verbindung < 0) {
                        splines(kd, filter);
                    } else {
                        spline(kd, filter);
                    }
                    // The natural spline may append the last point a second time, which allows one
                    // point more than K.
                    const int hoechstens = verbindung < 0 ? K + 1 : K;
                    ASSERT_GE(kd.kurvenpunkte, 2);
                    ASSERT_LE(kd.kurvenpunkte, hoechstens);
                    const auto p = kurvenpunkte(kd);
                    EXPECT_EQ(p.front(), (Punkt{-2, 4}));
                    EXPECT_EQ(p.back(), (Punkt{8, -3}));
                    for (std::size_t i = 1; i < p.size(); ++i) {
                        // Non-decreasing rather than rising, because the appended last point
                        // repeats its abscissa.
                        EXPECT_LE(p[i - 1].x, p[i].x);
                    }
                }
            }
        }
    }
}

TEST(Abtastung, FactorOneKeepsEverySampleWhoseSlopeChanges)
{
    std::vector<double> xs, ys;
    for (int i = 0; i <= 12; ++i) {
        xs.push_back(i);
        ys.push_back(std::sin(i * 0.7) * 3);
    }
    // With factor 1, every ratio of slopes passes the test after inversion. So any sample whose
    // slope changes at all is kept.
    Kurvendaten kd = kurve({.xs = xs, .ys = ys, .steigungsfaktor = 1.0});
    spline(kd, 9);
    // A few samples may be dropped where consecutive slopes come out exactly equal.
    EXPECT_GE(kd.kurvenpunkte, kMaxf - 3);

    Kurvendaten standard = kurve({.xs = xs, .ys = ys});
    spline(standard, 9);
    EXPECT_LT(standard.kurvenpunkte, kd.kurvenpunkte / 2) << "the default factor thins the curve";
}

TEST(Abtastung, HugeFactorKeepsOnlyTheForcedSamples)
{
    // y = x^2 on [1, 5]: slopes between 2 and 10 never change by a large factor.
    const std::vector<double> xs{1, 2, 3, 4, 5};
    const std::vector<double> ys{1, 4, 9, 16, 25};
    struct Fall {
        int16_t verbindung;
        int16_t filter;
        int erwartet;  // forced samples every (filter + 1)-th, plus both ends
    };
    // With filter 9, every 10th sample is forced, which gives 59 inner samples. Filter 4 forces
    // every 5th, which gives 119. Filter 1000 forces no inner sample, so only the two ends remain.
    const Fall faelle[] = {
        {kVerbindungSpline, 9, 59 + 2},      {kVerbindungAusgleich, 9, 59 + 2},
        {kVerbindungNatuerlich, 9, 59 + 2},  {kVerbindungSpline, 4, 119 + 2},
        {kVerbindungNatuerlich, 4, 119 + 2}, {kVerbindungSpline, 1000, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "verbindung " << f.verbindung << " filter " << f.filter);
        // A factor of 1e6 is never reached by the slope ratios of x² on [1, 5], so only the forced
        // samples are kept.
        Kurvendaten kd = kurve({.xs = xs, .ys = ys, .verbindung = f.verbindung, .steigungsfaktor = 1e6});
        if (f.verbindung < 0) {
            splines(kd, f.filter);
        } else {
            spline(kd, f.filter);
        }
        ASSERT_EQ(kd.kurvenpunkte, f.erwartet);
        const double e = 4.0 / (kMaxf - 1);
        for (int i = 1; i < kd.kurvenpunkte - 1; ++i) {
            // The comparison is exact, so each kept abscissa must equal the start plus its sample
            // index times e, computed in the same way.
            EXPECT_EQ(kd.xk[i], 1 + (i * (f.filter + 1)) * e) << "point " << i;
        }
    }
}

TEST(Abtastung, IntervalCounterLagsBehindCloseSupportPoints)
{
    // Three support points 0.001 apart, sampled with step 1: the counter advances one interval
    // per sample, so the samples at x = 2 and 3 still use the short segments beyond their end.
    const std::vector<double> xs{0, 1, 1.001, 1.002, 4, 5, 6};
    const std::vector<double> ys{0, 1, 1.5, 1.2, 3, 0, 2};
    // K = 7 samples [0, 6] with step 1. The fine curve uses step 0.001 and raises maxf so it has
    // room, so fine sample 1000 j lies at the same x as coarse sample j.
    const Kurvendaten grob = berechnet({.xs = xs, .ys = ys, .K = 7}, 0);
    const Kurvendaten fein = berechnet({.xs = xs, .ys = ys, .K = 6001, .maxf = 6001}, 0);
    ASSERT_EQ(grob.kurvenpunkte, 7);
    ASSERT_EQ(fein.kurvenpunkte, 6001);
    struct Probe {
        int grob;
        int fein;
        bool nachlaufend;
    };
    // At x = 2 and x = 3 the coarse counter has moved only one interval per sample and is still
    // inside the short segments near 1.001. By x = 4 it has caught up.
    for (const Probe& p : {Probe{1, 1000, false}, Probe{2, 2000, true}, Probe{3, 3000, true},
                           Probe{4, 4000, false}, Probe{5, 5000, false}}) {
        SCOPED_TRACE(p.grob);
        ASSERT_NEAR(grob.xk[p.grob], fein.xk[p.fein], 1e-12);
        const double abweichung = std::fabs(grob.yk[p.grob] - fein.yk[p.fein]);
        if (p.nachlaufend) {
            EXPECT_GT(abweichung, 1.0);
        } else {
            // The fine counter keeps up with the points, so where the coarse one does too, both
            // curves agree.
            EXPECT_LT(abweichung, 1e-6);
        }
    }
}

TEST(Akima, UsesTheWholeCapacityOfSupportPoints)
{
    // MAXS points need n + 4 work places, one more than MAXS + 3.
    std::vector<double> xs, ys;
    // kMaxs points with spacing 0.5 fill the whole capacity of support points.
    for (int i = 0; i < kMaxs; ++i) {
        xs.push_back(i * 0.5);
        ys.push_back(std::cos(i * 0.3));
    }
    const Kurvendaten roh = berechnet({.xs = xs, .ys = ys}, 9);
    for (const Punkt& p : kurvenpunkte(roh)) {
        EXPECT_NEAR(p.y, akimaReferenz(xs, ys, p.x), 1e-9) << "at x = " << p.x;
    }
    const Kurvendaten glatt = berechnet(
        {.xs = xs, .ys = ys, .verbindung = kVerbindungAusgleich, .maske = std::vector<double>(kMaxs, 1.0)}, 9);
    // At full capacity, the smoothed curve must still end on the last support point and stay
    // within kMaxf samples.
    EXPECT_EQ(glatt.xk[glatt.kurvenpunkte - 1], xs.back());
    EXPECT_LE(glatt.kurvenpunkte, kMaxf);
}

}  // namespace
}  // namespace plotrin::testing
