// Sampling of a piecewise cubic curve and the slope filter, shared by both splines.
// The kept points are what screen and TeX files show and the filter reacts to the last bit, so
// every formula is evaluated as written, left to right (built without contraction).
#include "compute/abtastung.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/state.h"

namespace plotrin {

namespace {

// Slope threshold of the filter: none when the factor is exactly 1.
constexpr double kSchwellenteiler = 250.0;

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

namespace {

// Four samples at once. Each lane does the scalar formula's operations in the scalar order, so
// the lanes' results are those of the scalar code to the last bit (no contraction, see above).
constexpr int kBreite = 4;
using Vd = double __attribute__((vector_size(kBreite * sizeof(double))));
using Vi = int64_t __attribute__((vector_size(kBreite * sizeof(double))));

// The x86 build also carries an AVX2 copy of the kernels, chosen at load time; both compute
// lane by lane with the same correctly rounded operations.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PLOTRIN_VEKTORKERN __attribute__((target_clones("avx2", "default")))
#else
#define PLOTRIN_VEKTORKERN
#endif

// |v| lane by lane (by reference: a vector passed by value would depend on the AVX ABI).
inline __attribute__((always_inline)) void betrag(Vd& v)
{
    v = reinterpret_cast<Vd>(reinterpret_cast<Vi>(v) & ~(Vi{} + INT64_MIN));
}

// Scratch of one sampling: per sample s = 0 .. L rounded up to whole vectors.
struct Proben {
    std::vector<int32_t> intervall;  // the interval each sample falls in
    std::vector<double> X, S, Y;     // abscissa, slope and value
    std::vector<int64_t> markiert;   // all bits set where the filter keeps the sample

    void platz(int n)
    {
        const auto m = static_cast<std::size_t>(n);
        intervall.resize(m);
        X.resize(m);
        S.resize(m);
        Y.resize(m);
        markiert.resize(m);
    }
};

// The first sample s in 1 .. L+1 whose abscissa x0 + s e lies beyond `grenze` (L+1: none).
// A division guesses it, the abscissae themselves decide, since X grows with s.
int ersteProbeUeber(double grenze, double x0, double e, int L)
{
    const auto X = [&](int s) { return x0 + s * e; };
    const double q = (grenze - x0) / e;
    int s = q >= 1 ? (q < L ? static_cast<int>(q) : L + 1) : 1;
    while (s > 1 && X(s - 1) > grenze) {
        --s;
    }
    while (s <= L && !(X(s) > grenze)) {
        ++s;
    }
    return s;
}

// X, slope S and value Y of samples [1, bis) (bis a whole number of vectors past 1).
PLOTRIN_VEKTORKERN
void probenwerte(const double* x, const Kubiken& k, const int32_t* intervall, double x0, double e,
                 int bis, double* X, double* S, double* Y)
{
    for (int s = 1; s < bis; s += kBreite) {
        const int32_t* g = intervall + s;
        // By reference: a vector returned by value would depend on the AVX ABI.
        const auto sammeln = [g](const double* c, Vd& v) { v = Vd{c[g[0]], c[g[1]], c[g[2]], c[g[3]]}; };
        Vd c0, c1, c2, c3, xg;
        sammeln(k.c0, c0);
        sammeln(k.c1, c1);
        sammeln(k.c2, c2);
        sammeln(k.c3, c3);
        sammeln(x, xg);
        const Vd sv = Vd{0, 1, 2, 3} + s;
        const Vd Xv = x0 + sv * e;
        const Vd d = Xv - xg;
        const Vd Sv = c1 + 2 * c2 * d + 3 * c3 * d * d;
        const Vd Yv = c0 + c1 * d + c2 * d * d + c3 * d * d * d;
        __builtin_memcpy(X + s, &Xv, sizeof Xv);
        __builtin_memcpy(S + s, &Sv, sizeof Sv);
        __builtin_memcpy(Y + s, &Yv, sizeof Yv);
    }
}

// Marks the samples [1, bis) whose slope changed enough against the one before (S[0] is the
// slope before the first sample): the slope test, and the change beyond the threshold a.
PLOTRIN_VEKTORKERN
void steileProben(const double* S, int bis, double sf, double grenze, double a, int64_t* markiert)
{
    const Vi beiNull = Vi{} - (1 >= sf ? 1 : 0);  // the test when the slope before is 0
    for (int s = 1; s < bis; s += kBreite) {
        Vd Sv, Ev;
        __builtin_memcpy(&Sv, S + s, sizeof Sv);
        __builtin_memcpy(&Ev, S + s - 1, sizeof Ev);
        Vd q = Sv / Ev;
        betrag(q);
        Vd aenderung = Sv - Ev;
        betrag(aenderung);
        const Vi klein = (q < 1) & (q != 0);
        const Vi test = (klein & (q <= grenze)) | (~klein & (q >= sf));
        const Vi nullE = Ev == 0;
        const Vi steil = (nullE & beiNull) | (~nullE & test);
        const Vi m = steil & (aenderung > a);
        __builtin_memcpy(markiert + s, &m, sizeof m);
    }
}

}  // namespace

int16_t abtasten(const double* x, const double* y, int n, const Kubiken& segmente, int K,
                 Probenende ende, double steigungsfaktor, int16_t kurvenfilter, double* xk,
                 double* yk)
{
    const double sf = steigungsfaktor;
    const double a = sf == 1.0 ? 0.0 : (sf - 1) / kSchwellenteiler;
    const int L = ende == Probenende::AufLetztemPunkt ? K - 1 : K - 2;  // samples 1 .. L
    const int letztesIntervall = n - 2;
    const Steigungstest test(sf);

    xk[0] = x[0];
    yk[0] = y[0];
    const double e = (x[n - 1] - x[0]) / (K - 1);
    const int bis = 1 + (std::max(L, 0) + kBreite - 1) / kBreite * kBreite;
    thread_local Proben p;
    p.platz(bis + 1);

    // The interval of each sample. The counter moves on by one interval per sample at most,
    // so it lags behind close support points, and it never passes the last interval:
    // rounding can put X a hair beyond x[n-1]. Interval k begins at the first sample beyond
    // x[k], but at least one sample after interval k-1 began.
    std::fill(p.intervall.begin(), p.intervall.end(), 0);
    int beginn = 0;
    for (int k = 1; k <= letztesIntervall; ++k) {
        beginn = std::max(beginn + 1, ersteProbeUeber(x[k], x[0], e, L));
        if (beginn > L) {
            break;
        }
        p.intervall[static_cast<std::size_t>(beginn)] = 1;
    }
    int g = 0;
    for (int s = 1; s < bis; ++s) {
        g += p.intervall[static_cast<std::size_t>(s)];
        p.intervall[static_cast<std::size_t>(s)] = g;
    }

    probenwerte(x, segmente, p.intervall.data(), x[0], e, bis, p.X.data(), p.S.data(), p.Y.data());
    p.S[0] = 1;  // the slope before the first sample
    steileProben(p.S.data(), bis, sf, test.grenze(), a, p.markiert.data());

    // The kept samples: the marked ones, collected without a branch, and those that a run of
    // kurvenfilter dropped samples forces (the next one after sample p when nothing is marked
    // up to p + kurvenfilter + 1).
    int markierte = 0;
    for (int s = 1; s <= L; ++s) {
        p.intervall[static_cast<std::size_t>(markierte)] = s;
        markierte += static_cast<int>(p.markiert[static_cast<std::size_t>(s)] & 1);
    }
    p.intervall[static_cast<std::size_t>(markierte)] = L + 1;  // stands for the end
    const int abstand = kurvenfilter >= 0 ? kurvenfilter + 1 : L + 1;
    int F = 0;
    int letzte = 0;
    for (int m = 0; m <= markierte; ++m) {
        const int q = p.intervall[static_cast<std::size_t>(m)];
        while (letzte + abstand < q) {
            letzte += abstand;
            ++F;
            xk[F] = p.X[static_cast<std::size_t>(letzte)];
            yk[F] = p.Y[static_cast<std::size_t>(letzte)];
        }
        if (q <= L) {
            letzte = q;
            ++F;
            xk[F] = p.X[static_cast<std::size_t>(q)];
            yk[F] = p.Y[static_cast<std::size_t>(q)];
        }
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
