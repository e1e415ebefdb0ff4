// The grid search for the gap centre gives the plain search's answer for every point:
// random curves, points placed exactly one gap away, and gaps the grid leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "tracer/lueckenraster.h"

namespace plotrin {
namespace {

// Every query answered by both searches; the number of queries that found a centre, so a
// case that never meets a gap shows up.
int vergleiche(const std::vector<Lueckenpunkt>& mess, double gap,
               const std::vector<Lueckenpunkt>& fragen)
{
    const Lueckenraster raster(mess, gap);
    int getroffen = 0;
    for (const Lueckenpunkt& p : fragen) {
        const int erwartet = erstesZentrum(mess, gap, p);
        EXPECT_EQ(raster.zentrum(p), erwartet) << "at " << p.X << ", " << p.Y << " gap " << gap;
        getroffen += erwartet != kKeinZentrum ? 1 : 0;
    }
    return getroffen;
}

TEST(Lueckenraster, GibtAufZufallsdatenDieZentrenDerEinfachenSuche)
{
    struct Fall {
        int punkte;
        double breite;  // the points spread over [0, breite)^2
        double gap;
    };
    const Fall faelle[] = {
        {50, 140.0, 1.5}, {2000, 140.0, 0.8}, {2000, 10.0, 0.8},  // dense: overlapping gaps
        {500, 140.0, 40.0}, {300, 1e-3, 1e-5}, {300, 1e6, 3e3},
    };
    std::mt19937_64 zufall(15);
    for (const Fall& f : faelle) {
        std::uniform_real_distribution<double> wert(-0.1 * f.breite, f.breite);
        std::vector<Lueckenpunkt> mess(static_cast<size_t>(f.punkte));
        for (auto& q : mess) {
            q = {wert(zufall), wert(zufall)};
        }
        std::vector<Lueckenpunkt> fragen;
        for (int i = 0; i < 20000; ++i) {
            fragen.push_back({wert(zufall), wert(zufall)});
        }
        // Queries exactly on, and one gap away from, measurement points: the boundary cases.
        std::uniform_real_distribution<double> winkel(0.0, 6.283185307179586);
        for (const auto& q : mess) {
            const double w = winkel(zufall);
            fragen.push_back(q);
            fragen.push_back({q.X + f.gap, q.Y});
            fragen.push_back({q.X, q.Y - f.gap});
            fragen.push_back({q.X + f.gap * std::cos(w), q.Y + f.gap * std::sin(w)});
            fragen.push_back({std::nextafter(q.X + f.gap, 0.0), q.Y});
        }
        EXPECT_GT(vergleiche(mess, f.gap, fragen), 0) << f.punkte << " points, gap " << f.gap;
    }
}

TEST(Lueckenraster, RandfaelleWieDieEinfacheSuche)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Lueckenpunkt> mess = {
        {1.0, 1.0}, {nan, 2.0}, {inf, 0.0}, {1.0, 1.0}, {2.0, 1.0}, {1e30, 1e30}, {0.0, -5.0},
    };
    const std::vector<Lueckenpunkt> fragen = {
        {1.0, 1.0}, {2.0, 1.0}, {1.5, 1.0}, {nan, 1.0}, {inf, 0.0}, {-inf, 1.0},
        {1e30, 1e30}, {1e22, 1.0}, {0.0, -4.0}, {0.0, -5.0}, {3.0, 1.0},
    };
    // Zero, negative, endless and NaN gaps, and gaps so small that the grid cannot hold the
    // coordinates, all answer as the plain search does.
    for (const double gap : {0.0, -1.0, inf, nan, 1e-300, 0.5, 1.0, 1e40}) {
        vergleiche(mess, gap, fragen);
    }
    EXPECT_EQ(Lueckenraster(mess, 1.0).zentrum({1.0, 1.5}), 0);  // the first of two equal points
    EXPECT_EQ(Lueckenraster(mess, 1.0).zentrum({1e30, 1e30}), 5);
    EXPECT_EQ(Lueckenraster({}, 1.0).zentrum({0.0, 0.0}), kKeinZentrum);
}

}  // namespace
}  // namespace plotrin
