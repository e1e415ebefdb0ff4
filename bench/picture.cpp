// The picture's speed: a full bild of 8 curves of 600 computed points with their measurement
// point symbols, legend and axes on the VGA device (curves already computed), with and without
// the screen gaps; and the tracer's file kinds over the same curves with gaps on.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "model/state.h"
#include "tracer/kurve.h"
#include "tracer/tex_stream.h"
#include "picture/bild.h"
#include "device/graphik.h"
#include "platform/frontend.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace {

using namespace plotrin;

constexpr int kKurven = 8;
constexpr int kBerechnet = 600;
constexpr int kMesspunkte = 25;

// Any key request throws InputExhausted, so a drawing that asked for input would end the run
// instead of blocking. delay and bell do nothing, so no waits enter the timing.
class OhneTastatur : public Frontend {
public:
    Key nextKey(const Plattform&) override { throw InputExhausted{"benchmark"}; }
    void delay(const Plattform&, int) override {}
    void bell(const Plattform&) override {}
};

// 5 + 4 sin(...), so every value lies between 1 and 9. The curve index k changes both the
// frequency and the phase.
double wert(int k, double x) { return 5 + 4 * std::sin(x * (0.3 + 0.07 * k) + k); }

// frontend must stay declared before p, since p is built with a reference to it and members are
// initialised in declaration order.
struct Bildaufbau {
    OhneTastatur frontend;
    Plattform p{frontend, bgi::kVga};
    Zustand z;

    explicit Bildaufbau(int16_t punktfrei)
    {
        z.MAXDATEN = kKurven;
        z.MAXS = 100;
        z.MAXF = kBerechnet;
        bildmassesetzen(z);
        initgraphik(z, p);
        z.yfak = z.grafik.MaxY / 190.0;
        for (int k = 0; k < kKurven; ++k) {
            Kurvendaten& kd = z.d[static_cast<size_t>(k)];
            // Sized for MAXS + kReserve support points, although each curve fills only 25.
            kd.xs.assign(z.MAXS + kReserve, 0.0);
            kd.ys.assign(z.MAXS + kReserve, 0.0);
            kd.xorig.assign(z.MAXS + kReserve, 0.0);
            kd.yorig.assign(z.MAXS + kReserve, 0.0);
            kd.xk.assign(kurvenpunktplaetze(z.MAXF), 0.0);
            kd.yk.assign(kurvenpunktplaetze(z.MAXF), 0.0);
            for (int i = 0; i < kMesspunkte; ++i) {
                // 25 points from x = 0 to x = 20. For example, i = 24 gives 20 * 24 / 24 = 20.
                const double x = 20.0 * i / (kMesspunkte - 1);
                kd.xs[static_cast<size_t>(i)] = kd.xorig[static_cast<size_t>(i)] = x;
                kd.ys[static_cast<size_t>(i)] = kd.yorig[static_cast<size_t>(i)] = wert(k, x);
            }
            kd.punkte = kd.punkteorig = kMesspunkte;
            // 600 computed points over the same 0 to 20, a step of 20/599, evaluated directly from
            // wert rather than by a spline.
            for (int i = 0; i < kBerechnet; ++i) {
                const double x = 20.0 * i / (kBerechnet - 1);
                kd.xk[static_cast<size_t>(i)] = x;
                kd.yk[static_cast<size_t>(i)] = wert(k, x);
            }
            kd.kurvenpunkte = kBerechnet;
            kd.legende = "Kurve " + std::to_string(k + 1);
            // Each curve is flagged as computed, so the picture draws the points already filled in
            // above.
            z.kurveBerechnet[static_cast<size_t>(k)] = true;
        }
        z.maxdaten = kKurven;
        z.scal = -1;
        z.abgleichx = {0, 2, 10};
        z.abgleichy = {0, 1, 10};
        z.x = "Zeit t [s]";
        z.y = "Spannung U [V]";
        z.b = "Bem.";
        z.punktfrei = punktfrei;
        z.punktweite = 2.0;
        z.ltex.breite = 140;
    }
};

void BM_BildAchtKurven(benchmark::State& state)
{
    // The benchmark argument becomes punktfrei, 0 or 1.
    Bildaufbau a(static_cast<int16_t>(state.range(0)));
    for (auto _ : state) {
        bild(a.z, a.p, 0, 1, 0, 0);
        benchmark::DoNotOptimize(a.p.graph().generation());
    }
}
BENCHMARK(BM_BildAchtKurven)->Arg(0)->Arg(1)->ArgName("punktfrei")->Unit(benchmark::kMicrosecond);

// The export's inner picture of 140 x 90 mm with gaps of 1.5 mm, for each TeX sink.
constexpr int64_t kEmline = 2;
constexpr int64_t kPunkte = 3;
// Any value of art other than 2 or 3 falls through to the PicTeX sink.
constexpr int64_t kPictex = 4;

void BM_VerbkurveDatei(benchmark::State& state)
{
    Bildaufbau a(0);
    const auto art = state.range(0);
    size_t bytes = 0;
    for (auto _ : state) {
        TexStream lat;
        for (int16_t k = 0; k < kKurven; ++k) {
            const Kurvendaten& kd = a.z.d[static_cast<size_t>(k)];
            // All three sinks are built on the same stream for every curve and only one is used,
            // so their construction is part of each timed pass.
            Emlinespur emline(lat);
            // The width of 140 matches the picture width passed to verbkurve below.
            Punktspur punkte(lat, lueckenpunktdurchmesser(140));
            Pictexspur pictex(lat);
            Spur& spur = art == kEmline ? static_cast<Spur&>(emline)
                         : art == kPunkte ? static_cast<Spur&>(punkte)
                                          : static_cast<Spur&>(pictex);
            verbkurve(a.z, spur, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte, k, 0, 0, 140, 90, 1.5);
        }
        // Counted after all eight curves, which gives the bytes of one full picture in the chosen
        // sink.
        bytes = lat.bytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_VerbkurveDatei)->Arg(kEmline)->Arg(kPunkte)->Arg(kPictex)->ArgName("art")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
