// Sampling of a piecewise cubic curve and the slope filter, shared by both splines.
// The kept points are what screen and TeX files show and the filter reacts to the last bit, so
// every formula is evaluated as written, left to right (built without contraction).
#include "compute/abtastung.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/state.h"

namespace plotrin {

namespace {

// Slope threshold of the filter: none when the factor is exactly 1.
constexpr double kSchwellenteiler = 250.0;

double wert(const Kubiken& k, int g, double d)
{
    return k.c0[g] + k.c1[g] * d + k.c2[g] * d * d + k.c3[g] * d * d * d;
}

double steigung(const Kubiken& k, int g, double d)
{
    return k.c1[g] + 2 * k.c2[g] * d + 3 * k.c3[g] * d * d;
}

}  // namespace

Steigungstest::Steigungstest(double steigungsfaktor)
    : sf_(steigungsfaktor), grenze_(grenzeFuer(steigungsfaktor))
{
}

double Steigungstest::grenzeFuer(double sf)
{
    constexpr double kGrosserFaktor = 0x1p1000;
    if (std::isnan(sf)) {
        return -1;  // no ratio passes
    }
    if (sf <= 1) {
        return 1;  // every ratio below 1 passes
    }
    if (sf <= kGrosserFaktor) {
        // 1 / sf lies within a step or two of the limit.
        double t = 1 / sf;
        while (1 / std::nextafter(t, 1.0) >= sf) {
            t = std::nextafter(t, 1.0);
        }
        while (!(1 / t >= sf)) {
            t = std::nextafter(t, 0.0);
        }
        return t;
    }
    // Huge factors: bisection over the bit patterns, which the positive doubles keep in order.
    uint64_t ja = 0;  // the ratio 0 would pass: 1 / 0 is infinite
    uint64_t nein = std::bit_cast<uint64_t>(1.0);
    while (nein - ja > 1) {
        const uint64_t mitte = ja + (nein - ja) / 2;
        if (1 / std::bit_cast<double>(mitte) >= sf) {
            ja = mitte;
        } else {
            nein = mitte;
        }
    }
    return std::bit_cast<double>(ja);
}

int16_t abtasten(const double* x, const double* y, int n, const Kubiken& segmente, int K,
                 Probenende ende, double steigungsfaktor, int16_t kurvenfilter, double* xk,
                 double* yk)
{
    const double sf = steigungsfaktor;
    const double a = sf == 1.0 ? 0.0 : (sf - 1) / kSchwellenteiler;
    const int letzteProbe = ende == Probenende::AufLetztemPunkt ? K - 1 : K - 2;
    const int letztesIntervall = n - 2;
    const Steigungstest test(sf);

    xk[0] = x[0];
    yk[0] = y[0];
    const double e = (x[n - 1] - x[0]) / (K - 1);
    int F = 0;
    int j = 0;
    int g = 0;
    double E = 1;
    for (int s = 1; s <= letzteProbe; ++s) {
        const double X = x[0] + s * e;
        // One interval per sample at most, so the counter lags behind close support points.
        // It never passes the last interval: rounding can put X a hair beyond x[n-1].
        if (X > x[g + 1] && g < letztesIntervall) {
            ++g;
        }
        const double d = X - x[g];
        const double S = steigung(segmente, g, d);
        const bool steil = E == 0 ? 1 >= sf : test.steil(std::fabs(S / E));
        if ((steil && std::fabs(S - E) > a) || j == kurvenfilter) {
            ++F;
            j = 0;
            xk[F] = X;
            yk[F] = wert(segmente, g, d);
        } else {
            ++j;
        }
        E = S;
    }
    xk[F + 1] = x[n - 1];
    yk[F + 1] = y[n - 1];
    return static_cast<int16_t>(F + 2);
}

int stuetzpunktzahl(const Kurvendaten& kd)
{
    const auto platz = static_cast<int>(std::min(kd.xs.size(), kd.ys.size()));
    return std::clamp(static_cast<int>(kd.punkte), 0, platz);
}

bool splinefaehig(const Kurvendaten& kd, int n)
{
    constexpr int kMindestpunkte = 3;
    if (n < kMindestpunkte) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(kd.xs[i]) || (i > 0 && !(kd.xs[i] > kd.xs[i - 1]))) {
            return false;
        }
    }
    return true;
}

bool kurvenpunkteEndlich(const Kurvendaten& kd)
{
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(kd.kurvenpunkte, 0)),
                                         std::min(kd.xk.size(), kd.yk.size()));
    const auto endlich = [](double v) { return std::isfinite(v); };
    return std::all_of(kd.xk.begin(), kd.xk.begin() + n, endlich) &&
           std::all_of(kd.yk.begin(), kd.yk.begin() + n, endlich);
}

int probenzahl(const Kurvendaten& kd, int mehr)
{
    // The spare entries behind the points stay free for the scale of the series.
    const int platz = static_cast<int>(std::min(kd.xk.size(), kd.yk.size())) - kReserve - mehr;
    if (platz < 2) {
        return 0;
    }
    return std::clamp(static_cast<int>(kd.kurvenpunkte), 2, platz);
}

}  // namespace plotrin
