// The editor's key press: in Kurven-Modus a move recomputes the current curve (the argument's
// support points, 600 samples with the slope filter) and draws Karo and trace twice in XOR; measured
// from one key request to the next, before any presentation. Linear-Modus and the screen gaps
// around the measurement points for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/curve_store.h"
#include "model/state.h"
#include "editor/veraend.h"
#include "device/graphik.h"
#include "platform/frontend.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace {

using namespace plotrin;

constexpr int kBerechnet = 600;

// Keys for the editor: a prefix, then cursor up and down in turn while the benchmark runs,
// then Space. Each timed iteration is the work of one key.
class Tastenfolge : public Frontend {
public:
    Tastenfolge(benchmark::State& state, std::vector<int> vorweg)
        : state_(state), vorweg_(std::move(vorweg))
    {
    }

    Key nextKey(const Plattform&) override
    {
        if (naechste_ < vorweg_.size()) {
            return Key(vorweg_[naechste_++]);
        }
        if (state_.KeepRunning()) {
            hoch_ = !hoch_;
            return Key(hoch_ ? keys::kUp : keys::kDown);
        }
        return Key(keys::kSpace);
    }
    void delay(const Plattform&, int) override {}
    void bell(const Plattform&) override {}

private:
    benchmark::State& state_;
    std::vector<int> vorweg_;
    size_t naechste_ = 0;
    bool hoch_ = false;
};

void tastendruck(benchmark::State& state, int16_t verbindung, int16_t punktfrei, bool kurvenmodus)
{
    const auto kStuetzpunkte = static_cast<int16_t>(state.range(0));
    // Kurven-Modus, and the Karo on a point in the middle of the curve.
    std::vector<int> vorweg;
    if (kurvenmodus) {
        vorweg.push_back('k');
    }
    for (int i = 0; i < kStuetzpunkte / 2; ++i) {
        vorweg.push_back(keys::kReturn);
    }
    Tastenfolge frontend(state, vorweg);
    Plattform p(frontend, bgi::kVga);
    Zustand z;
    z.MAXDATEN = 8;
    z.MAXS = kStuetzpunkte;
    z.MAXF = kBerechnet;
    speicheranlegen(z, p);
    bildmassesetzen(z);
    z.streckeeich = 1.0;
    z.kurvenfilter = 9;
    z.punktfrei = punktfrei;
    z.punktweite = 2.0;
    initgraphik(z, p);
    z.yfak = z.grafik.MaxY / 190.0;
    z.scal = 1;

    Kurvendaten& kd = z.d[0];
    for (int i = 0; i < kStuetzpunkte; ++i) {
        const double x = 0.2 * i;
        kd.xs[static_cast<size_t>(i)] = kd.xorig[static_cast<size_t>(i)] = x;
        kd.ys[static_cast<size_t>(i)] = kd.yorig[static_cast<size_t>(i)] = 5 + 4 * std::sin(x);
    }
    kd.punkte = kd.punkteorig = kStuetzpunkte;
    kd.verbindung = verbindung;
    kd.grad = 1.0;
    kd.intervall = 3;
    z.maxdaten = 1;

    veraenderung(z, p);
    state.counters["kurvenpunkte"] = kd.kurvenpunkte;
}

void BM_TasteKurvenModusSpline(benchmark::State& state)
{
    tastendruck(state, kVerbindungSpline, 0, true);
}
void BM_TasteKurvenModusAusgleich(benchmark::State& state)
{
    tastendruck(state, kVerbindungAusgleich, 0, true);
}
void BM_TasteKurvenModusNatuerlich(benchmark::State& state)
{
    tastendruck(state, kVerbindungNatuerlich, 0, true);
}
void BM_TasteKurvenModusSplineMitLuecken(benchmark::State& state)
{
    tastendruck(state, kVerbindungSpline, 1, true);
}
void BM_TasteLinearModus(benchmark::State& state)
{
    tastendruck(state, kVerbindungSpline, 0, false);
}

// Support points per curve: the usual 100 and the large data sets.
BENCHMARK(BM_TasteKurvenModusSpline)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TasteKurvenModusAusgleich)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TasteKurvenModusNatuerlich)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TasteKurvenModusSplineMitLuecken)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TasteLinearModus)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
