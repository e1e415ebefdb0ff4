// The natural cubic spline of negative connection modes: second derivatives zero at both ends,
// continuous inside, from a tridiagonal system; sampled and thinned by the slope filter.
#include <cstddef>
#include <vector>

#include "compute/abtastung.h"
#include "compute/natuerlicher_spline.h"
#include "compute/verbind.h"
#include "model/state.h"

namespace plotrin {

void splines(Kurvendaten& kd, int16_t kurvenfilter)
{
    const int n = stuetzpunktzahl(kd);
    // The sample at the last point may be kept, and the point is appended again.
    const int K = probenzahl(kd, kKurvenpunkteMehr);
    if (K == 0) {
        kd.kurvenpunkte = 0;
        return;
    }
    if (!splinefaehig(kd, n)) {
        verbind(kd);  // one or two points, or abscissae out of order: the points themselves
        return;
    }

    // Work arrays, zero-filled: interval widths, diagonal and right-hand side of the system
    // (both eliminated in place), second derivatives, and the four coefficient arrays.
    constexpr int kFelder = 8;
    const auto plaetze = static_cast<std::size_t>(n);
    std::vector<double> speicher(kFelder * plaetze);
    auto feld = [&](int nummer) { return speicher.data() + static_cast<std::size_t>(nummer) * plaetze; };
    double* h = feld(0);
    double* diagonale = feld(1);
    double* rechts = feld(2);
    double* sigma = feld(3);
    double* c0 = feld(4);
    double* c1 = feld(5);
    double* c2 = feld(6);
    double* c3 = feld(7);
    const double* x = kd.xs.data();
    const double* y = kd.ys.data();

    for (int i = 0; i <= n - 2; ++i) {
        h[i] = x[i + 1] - x[i];
    }
    // Row i: h[i-1] sigma[i-1] + 2 (h[i-1] + h[i]) sigma[i] + h[i] sigma[i+1] = rechts[i];
    // sigma[0] = sigma[n-1] = 0. Forward elimination without pivoting, then back substitution.
    for (int i = 1; i <= n - 2; ++i) {
        diagonale[i] = 2 * (h[i - 1] + h[i]);
        rechts[i] = 6 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
    }
    for (int i = 2; i <= n - 2; ++i) {
        const double f = h[i - 1] / diagonale[i - 1];
        diagonale[i] = diagonale[i] - f * h[i - 1];
        rechts[i] = rechts[i] - f * rechts[i - 1];
    }
    sigma[n - 2] = rechts[n - 2] / diagonale[n - 2];
    for (int i = n - 3; i >= 1; --i) {
        sigma[i] = (rechts[i] - h[i] * sigma[i + 1]) / diagonale[i];
    }

    for (int i = 0; i <= n - 2; ++i) {
        c0[i] = y[i];
        c1[i] = (y[i + 1] - y[i]) / h[i] - h[i] * (sigma[i + 1] + 2 * sigma[i]) / 6;
        c2[i] = sigma[i] / 2;
        c3[i] = (sigma[i + 1] - sigma[i]) / (6 * h[i]);
    }

    const Kubiken segmente{c0, c1, c2, c3};
    kd.kurvenpunkte = abtasten(x, y, n, segmente, K, Probenende::AufLetztemPunkt,
                               kd.steigungsfaktor, kurvenfilter, kd.xk.data(), kd.yk.data());
    if (!kurvenpunkteEndlich(kd)) {
        verbind(kd);  // the computation broke down (a zero divisor after rounding): the points
    }
}

}  // namespace plotrin
