// The Akima spline of connection modes 1 and 2: local cubic segments through the support points
// (mode 1 first pulls each ordinate toward a weighted mean of its neighbours, at most by the
// point's weight mask), sampled and thinned by the slope filter.
#include "compute/spline.h"
#include "compute/verbind.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "compute/abtastung.h"
#include "model/state.h"

namespace plotrin {

namespace {

// Akima's end rule adds two points before and two after the real ones.
constexpr int kRandplaetze = 2;
constexpr int kZusatzplaetze = 2 * kRandplaetze;
// Mask of the added end points: they may move by up to one unit.
constexpr double kRandmaske = 1.0;

// The ten work arrays, each with the n + 4 places of the end rule, zero-filled.
struct Arbeitsfelder {
    explicit Arbeitsfelder(int n) : plaetze(static_cast<std::size_t>(n + kZusatzplaetze)),
                                    speicher(10 * plaetze)
    {
    }
    double* feld(int nummer) { return speicher.data() + static_cast<std::size_t>(nummer) * plaetze; }

    std::size_t plaetze;
    std::vector<double> speicher;
};

// Akima's end rule on arrays whose first n places hold the points: moves them two places up,
// adds two points at each end, and fills the interval slopes m[0 .. n+2].
void randpunkte(int n, double* x, double* y, double* m)
{
    for (int i = n - 1; i >= 0; --i) {
        x[i + 2] = x[i];
        y[i + 2] = y[i];
    }
    x[1] = x[2] + x[3] - x[4];
    x[0] = x[1] + x[2] - x[3];
    x[n + 2] = x[n + 1] + x[n] - x[n - 1];
    x[n + 3] = x[n + 2] + x[n + 1] - x[n];
    for (int i = 3; i <= n + 1; ++i) {
        m[i - 1] = (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
    }
    y[1] = (x[2] - x[1]) * (m[3] - 2 * m[2]) + y[2];
    m[1] = (y[2] - y[1]) / (x[2] - x[1]);
    y[0] = (m[2] - 2 * m[1]) * (x[1] - x[0]) + y[1];
    m[0] = (y[1] - y[0]) / (x[1] - x[0]);
    y[n + 2] = (2 * m[n] - m[n - 1]) * (x[n + 2] - x[n + 1]) + y[n + 1];
    m[n + 1] = (y[n + 2] - y[n + 1]) / (x[n + 2] - x[n + 1]);
    y[n + 3] = (2 * m[n + 1] - m[n]) * (x[n + 3] - x[n + 2]) + y[n + 2];
    m[n + 2] = (y[n + 3] - y[n + 2]) / (x[n + 3] - x[n + 2]);
}

// Mode 1: replaces y[0 .. n-1] by the weighted moving mean, each value kept within its mask
// of the unsmoothed ordinate. x, y, maske and m are work arrays of n + 4 places.
void ausgleichen(const Kurvendaten& kd, int n, double* x, double* y, double* maske, double* m,
                 double* glatt)
{
    randpunkte(n, x, y, m);
    for (int i = n - 1; i >= 0; --i) {
        maske[i + 2] = maske[i];
    }
    maske[0] = maske[1] = maske[n + 2] = maske[n + 3] = kRandmaske;

    const int N = n + kZusatzplaetze;
    const int intervall = std::max<int>(kd.intervall, 0);  // no window at all when unset
    const double H = (x[N - 1] - x[0]) / (N - 1);
    const double breite = H * intervall;
    for (int p = 0; p < N; ++p) {
        const int D = std::min({intervall, p, N - 1 - p});
        double zaehler = 0;
        double nenner = 0;
        for (int j = p - D; j <= p + D; ++j) {
            double w = 1;
            if (j != p) {
                w = 1 - std::pow(kd.grad, std::fabs(x[p] - x[j]) / breite);
                if (!(w > 0)) {  // negative weights (and a grad outside its range) count 0
                    w = 0;
                }
            }
            zaehler = zaehler + w * y[j];
            nenner = nenner + w;
        }
        double s = zaehler / nenner;
        if (s < y[p] - maske[p]) {
            s = y[p] - maske[p];
        }
        if (s > y[p] + maske[p]) {
            s = y[p] + maske[p];
        }
        glatt[p] = s;
    }
    for (int p = 0; p < n; ++p) {
        x[p] = x[p + 2];
        y[p] = glatt[p + 2];
        maske[p] = maske[p + 2];
    }
}

}  // namespace

void spline(Kurvendaten& kd, int16_t kurvenfilter)
{
    const int n = stuetzpunktzahl(kd);
    const int K = probenzahl(kd, 0);
    if (K == 0) {
        kd.kurvenpunkte = 0;
        return;
    }
    if (!splinefaehig(kd, n)) {
        verbind(kd);  // one or two points, or abscissae out of order: the points themselves
        return;
    }

    Arbeitsfelder felder(n);
    double* x = felder.feld(0);
    double* y = felder.feld(1);
    double* maske = felder.feld(2);
    double* m = felder.feld(3);
    double* t = felder.feld(4);
    double* glatt = felder.feld(5);
    double* c0 = felder.feld(6);
    double* c1 = felder.feld(7);
    double* c2 = felder.feld(8);
    double* c3 = felder.feld(9);

    for (int i = 0; i < n; ++i) {
        x[i] = kd.xs[i];
        y[i] = kd.ys[i];
        maske[i] = static_cast<std::size_t>(i) < kd.gewichtsmaske.size() ? kd.gewichtsmaske[i] : 0.0;
    }
    if (kd.verbindung == kVerbindungAusgleich) {
        ausgleichen(kd, n, x, y, maske, m, glatt);
    }

    randpunkte(n, x, y, m);
    for (int p = 2; p <= n + 1; ++p) {
        const double a1 = m[p - 2];
        const double b1 = m[p - 1];
        const double c = m[p];
        const double d1 = m[p + 1];
        if (a1 == b1 && c == d1) {
            t[p] = (b1 + c) / 2;
        } else {
            t[p] = (std::fabs(d1 - c) * b1 + std::fabs(b1 - a1) * c) /
                   (std::fabs(d1 - c) + std::fabs(b1 - a1));
        }
    }
    for (int p = 0; p < n; ++p) {
        x[p] = x[p + 2];
        y[p] = y[p + 2];
        t[p] = t[p + 2];
    }
    // The interval slopes stay where the end rule put them: interval i has m[i + 2].
    for (int i = 0; i < n - 1; ++i) {
        const double h = x[i + 1] - x[i];
        const double s = m[i + 2];
        c0[i] = y[i];
        c1[i] = t[i];
        c2[i] = (3 * s - 2 * t[i] - t[i + 1]) / h;
        c3[i] = (t[i] + t[i + 1] - 2 * s) / (h * h);
    }

    const Kubiken segmente{c0, c1, c2, c3};
    kd.kurvenpunkte = abtasten(x, y, n, segmente, K, Probenende::VorLetztemPunkt,
                               kd.steigungsfaktor, kurvenfilter, kd.xk.data(), kd.yk.data());
    if (!kurvenpunkteEndlich(kd)) {
        verbind(kd);  // the computation broke down (a zero divisor after rounding): the points
    }
}

}  // namespace plotrin
