// Curve computation speed: curves of 100 support points sampled at 600 positions with the
// slope filter, in each connection mode, and the automatic scaling pass over eight curves.
// Baseline: GSL's Akima interpolation set up on the same points and evaluated at the same
// 600 abscissae. Both take 64 different curves in turn, so that no branch predictor learns one
// curve's pattern of kept and dropped samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "compute/scale.h"
#include "compute/spline.h"
#include "compute/natuerlicher_spline.h"
#include "model/state.h"

#ifdef PLOTRIN_HAVE_GSL
#include <gsl/gsl_interp.h>
#endif

namespace {

using plotrin::Kurvendaten;
using plotrin::Zustand;

// The support point count per curve, the sample count asked of each computation, and the number of
// distinct curves the timed loops cycle through.
constexpr int kMaxs = 100;
constexpr int kMaxf = 600;
// Handed to both spline routines as their filter argument.
constexpr int16_t kKurvenfilter = 9;
constexpr int kVarianten = 64;

// Each x_i is i + 0.3 sin(1.7 i). Neighbours differ by 1 + 0.3 (sin(1.7(i+1)) - sin(1.7 i)), which
// is at least 1 - 0.6 = 0.4, so the abscissae stay strictly increasing. Every variant shares them.
std::vector<double> abszissen()
{
    std::vector<double> x;
    for (int i = 0; i < kMaxs; ++i) {
        x.push_back(i + 0.3 * std::sin(i * 1.7));  // uneven, strictly increasing
    }
    return x;
}

// The variant shifts the frequencies, the phase and the offset, so no two of the 64 curves share a
// pattern. For example, variant 0 at i = 0 gives 10 sin 0 + 0.5 cos 0 + 0 = 0.5.
std::vector<double> ordinaten(int variante)
{
    std::vector<double> y;
    for (int i = 0; i < kMaxs; ++i) {
        y.push_back(10 * std::sin(i * (0.21 + 0.004 * variante) + variante) +
                    0.5 * std::cos(i * (2.3 + 0.05 * variante)) + variante);
    }
    return y;
}

// Builds one curve ready for computation. The support arrays hold kMaxs + kReserve entries, and
// the computed arrays hold kurvenpunktplaetze(kMaxf) entries, all zero beyond the data.
Kurvendaten kurve(int16_t verbindung, int variante = 0)
{
    Kurvendaten kd;
    const auto stuetz = static_cast<std::size_t>(kMaxs + plotrin::kReserve);
    const auto berechnet = plotrin::kurvenpunktplaetze(kMaxf);
    kd.xs = kd.xorig = abszissen();
    kd.ys = kd.yorig = ordinaten(variante);
    // resize pads the four support arrays with zeros behind the 100 real points.
    for (auto* v : {&kd.xs, &kd.ys, &kd.xorig, &kd.yorig}) {
        v->resize(stuetz);
    }
    kd.gewichtsmaske.assign(stuetz, 0.0);
    // Indices 0, 3, ..., 99 get weight 1, which is 34 of the 100 points. All others stay 0.
    for (int i = 0; i < kMaxs; i += 3) {
        kd.gewichtsmaske[static_cast<std::size_t>(i)] = 1.0;
    }
    kd.xk.assign(berechnet, 0.0);
    kd.yk.assign(berechnet, 0.0);
    kd.punkte = kd.punkteorig = kMaxs;
    kd.verbindung = verbindung;
    kd.steigungsfaktor = 1.15;
    kd.grad = 0.5;
    kd.intervall = 3;
    return kd;
}

// Sets the requested count before every call, because the curve objects are used again every 64
// iterations and BM_Kurve reads kd.kurvenpunkte afterwards as the kept count. A negative
// connection mode goes to splines, any other to spline.
void rechnen(Kurvendaten& kd)
{
    kd.kurvenpunkte = kMaxf;
    if (kd.verbindung < 0) {
        plotrin::splines(kd, kKurvenfilter);
    } else {
        plotrin::spline(kd, kKurvenfilter);
    }
}

void BM_Kurve(benchmark::State& state)
{
    // The curves are built before the timed loop, so only the computation is measured.
    std::vector<Kurvendaten> kurven;
    for (int v = 0; v < kVarianten; ++v) {
        kurven.push_back(kurve(static_cast<int16_t>(state.range(0)), v));
    }
    std::size_t naechste = 0;
    long behalten = 0;
    for (auto _ : state) {
        Kurvendaten& kd = kurven[naechste];
        // Round robin over the 64 curves.
        naechste = (naechste + 1) % kurven.size();
        rechnen(kd);
        behalten += kd.kurvenpunkte;
        benchmark::DoNotOptimize(kd.yk.data());
        benchmark::ClobberMemory();
    }
    // kAvgIterations divides the total by the iteration count, which reports the mean kept points
    // per computation.
    state.counters["kept"] = benchmark::Counter(static_cast<double>(behalten), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Kurve)->ArgName("verbindung")->Arg(1)->Arg(2)->Arg(-1);

void BM_AutomatischeSkalierung(benchmark::State& state)
{
    Zustand z;
    z.maxdaten = plotrin::kKurvenRecords;
    for (int i = 0; i < plotrin::kKurvenRecords; ++i) {
        // Each of the curves uses spline mode with its own variant and is computed once, before
        // timing.
        z.d[static_cast<std::size_t>(i)] = kurve(plotrin::kVerbindungSpline, i);
        rechnen(z.d[static_cast<std::size_t>(i)]);
    }
    for (auto _ : state) {
        // Set before each call so every timed pass starts from the same value, whatever the
        // previous pass left in it.
        z.scal = 1;
        plotrin::automatischeskalierung(z);
        benchmark::DoNotOptimize(z.abgleichy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AutomatischeSkalierung);

#ifdef PLOTRIN_HAVE_GSL
// GSL's Akima spline on the same 100 points, evaluated at the 600 positions of the sampling.
void BM_GslAkima(benchmark::State& state)
{
    const std::vector<double> x = abszissen();
    std::vector<std::vector<double>> ys;
    for (int v = 0; v < kVarianten; ++v) {
        ys.push_back(ordinaten(v));
    }
    std::vector<double> stellen;
    // The step is the span divided by 599, giving 600 evenly spaced positions. The last one is set
    // to x.back() exactly, because rounding in x.front() + 599 e could land past the last
    // abscissa, and gsl_interp_eval rejects points outside the range.
    const double e = (x.back() - x.front()) / (kMaxf - 1);
    for (int s = 0; s < kMaxf; ++s) {
        stellen.push_back(x.front() + s * e);
    }
    stellen.back() = x.back();
    // Allocated once. gsl_interp_init runs inside the loop, so each timed pass includes setting up
    // the spline for the next curve as well as its 600 evaluations.
    gsl_interp* interp = gsl_interp_alloc(gsl_interp_akima, kMaxs);
    gsl_interp_accel* accel = gsl_interp_accel_alloc();
    std::vector<double> werte(stellen.size());
    std::size_t naechste = 0;
    for (auto _ : state) {
        const std::vector<double>& y = ys[naechste];
        naechste = (naechste + 1) % ys.size();
        gsl_interp_init(interp, x.data(), y.data(), kMaxs);
        // Clears the accelerator's cached interval left over from the previous curve.
        gsl_interp_accel_reset(accel);
        for (std::size_t i = 0; i < stellen.size(); ++i) {
            werte[i] = gsl_interp_eval(interp, x.data(), y.data(), stellen[i], accel);
        }
        benchmark::DoNotOptimize(werte.data());
        benchmark::ClobberMemory();
    }

    // Cross-check: our mode 2 with every sample kept against GSL at the same abscissae.
    const std::vector<double>& y = ys[0];
    // Set up again on ys[0], since the last timed pass may have left a different curve in interp.
    // kurve's default variant 0 produces the same ordinates.
    gsl_interp_init(interp, x.data(), y.data(), kMaxs);
    Kurvendaten kd = kurve(plotrin::kVerbindungSpline);
    kd.kurvenpunkte = kMaxf;
    plotrin::spline(kd, 0);
    double abweichung = 0;
    for (int i = 0; i < kd.kurvenpunkte; ++i) {
        // Evaluates GSL at the abscissae the spline routine chose, so both are compared point for
        // point.
        const double g = gsl_interp_eval(interp, x.data(), y.data(), kd.xk[static_cast<std::size_t>(i)], accel);
        abweichung = std::fmax(abweichung, std::fabs(g - kd.yk[static_cast<std::size_t>(i)]));
    }
    // The largest absolute difference over all computed points.
    state.counters["max_diff_to_ours"] = abweichung;
    gsl_interp_accel_free(accel);
    gsl_interp_free(interp);
}
BENCHMARK(BM_GslAkima);
#endif

}  // namespace

BENCHMARK_MAIN();
