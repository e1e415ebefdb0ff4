// Sampling of a piecewise cubic curve at equidistant abscissae with the slope filter that keeps
// only the samples where the curve bends, shared by both splines; and the checks of the support
// points that decide whether a spline can be computed at all.
#pragma once

#include <cstdint>

namespace plotrin {

struct Kurvendaten;

// Segment i of the curve is c0[i] + c1[i] d + c2[i] d^2 + c3[i] d^3 with d = X - x[i].
struct Kubiken {
    const double* c0;
    const double* c1;
    const double* c2;
    const double* c3;
};

// The filter's test whether the slope changed by the factor sf between two samples: the ratio
// r = |S / E| of the slopes, inverted when below 1 (r = 1 / |S / E|), is at least sf. The
// rounded inverse falls as the ratio grows, so it reaches sf for exactly the ratios up to one
// limit, found once per curve: the test needs no second division and decides as the division
// would, to the last bit.
class Steigungstest {
public:
    explicit Steigungstest(double steigungsfaktor);

    // q = |S / E| with E not 0.
    bool steil(double q) const { return (q < 1) & (q != 0) ? q <= grenze_ : q >= sf_; }
    double faktor() const { return sf_; }
    double grenze() const { return grenze_; }

private:
    static double grenzeFuer(double sf);

    double sf_;
    double grenze_;  // the largest ratio below 1 whose rounded inverse is at least sf
};

// Which samples the two splines take between the end points: the Akima spline stops one step
// before the last support point, the natural spline samples the last support point as well.
enum class Probenende { VorLetztemPunkt, AufLetztemPunkt };

// Puts (x[0], y[0]), the kept samples among the K - 2 (or K - 1) interior positions, and
// (x[n-1], y[n-1]) into xk/yk and returns their number. `steigungsfaktor` sets the filter,
// `kurvenfilter` the longest run of dropped samples. xk/yk need room for K (K + 1) points.
int16_t abtasten(const double* x, const double* y, int n, const Kubiken& segmente, int K,
                 Probenende ende, double steigungsfaktor, int16_t kurvenfilter, double* xk,
                 double* yk);

// The number of support points that the curve's arrays really hold (punkte, within bounds).
int stuetzpunktzahl(const Kurvendaten& kd);

// True when a spline can be laid through the first n support points: at least three of them,
// with finite, strictly increasing abscissae.
bool splinefaehig(const Kurvendaten& kd, int n);

// True when the computed points xk/yk[0 .. kurvenpunkte-1] are all finite. A spline whose
// result is not gives the support points themselves, as verbind does, so that screen, TeX file
// and point count show the polyline instead of a broken curve.
bool kurvenpunkteEndlich(const Kurvendaten& kd);

// K (kurvenpunkte on entry) limited to what the computed-point arrays hold when the result may
// take K + `mehr` places and the three spare entries behind it, and at least 2 (both end
// points); 0 when the arrays cannot hold even the two end points.
int probenzahl(const Kurvendaten& kd, int mehr);

}  // namespace plotrin
