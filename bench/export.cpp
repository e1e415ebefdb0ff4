// Export speed: a format 3 document with cut curves (entfernen = 1) for eight curves of 600
// computed points and 20 measurement points each, written into memory and written as a file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/state.h"
#include "export/tex_dokument.h"
#include "tracer/tex_stream.h"
#include "platform/dos_files.h"

namespace {

using plotrin::Zustand;

constexpr int kMaxs = 100;
constexpr int kMaxf = 600;
constexpr int kMesspunkte = 20;

Zustand exportZustand()
{
    Zustand z;
    z.MAXDATEN = plotrin::kKurvenRecords;
    z.MAXS = kMaxs;
    z.MAXF = kMaxf;
    z.maxdaten = plotrin::kKurvenRecords;
    z.abgleichx = {0, 10, 6};
    z.abgleichy = {-20, 10, 6};
    for (int k = 0; k < plotrin::kKurvenRecords; ++k) {
        plotrin::Kurvendaten& kd = z.d[k];
        // The original arrays get kMaxs + kReserve entries, although only the first 20 are filled.
        kd.xorig.assign(kMaxs + plotrin::kReserve, 0.0);
        kd.yorig.assign(kMaxs + plotrin::kReserve, 0.0);
        kd.xk.assign(plotrin::kurvenpunktplaetze(kMaxf), 0.0);
        kd.yk.assign(plotrin::kurvenpunktplaetze(kMaxf), 0.0);
        kd.kurvenpunkte = kMaxf;
        for (int i = 0; i < kMaxf; ++i) {
            kd.xk[i] = i * 0.1;
            kd.yk[i] = 10 * std::sin(i * 0.02 + k) + k;
        }
        kd.punkteorig = kMesspunkte;
        for (int i = 0; i < kMesspunkte; ++i) {
            // kMaxf / kMesspunkte is 30. For example, i = 19 takes j = 570, so the point lies at x
            // = 57.0.
            const int j = i * (kMaxf / kMesspunkte);
            kd.xorig[i] = kd.xk[j];
            kd.yorig[i] = kd.yk[j];
        }
        kd.legende = std::to_string(k + 1);
        // The legend is the curve number, from 1 to 8, and every curve gets the same symbol
        // string.
        kd.latexsymbol = "\\boldmath$\\odot$";
    }
    z.x = "X-Achse";
    z.y = "Y-Achse";
    z.b = "Bem.";
    plotrin::Latexdaten& l = z.ltex;
    l.links = l.unten = {1, 1, 1, 1};
    l.rechts = l.oben = {1, 1, 1, 0};
    l.breite = 140;
    l.hoehe = 90;
    l.rahmen = 1;
    l.legendenpos = 1;
    l.messpunkte = 1;
    l.kurvenzug = 1;
    l.entfernen = 1;
    l.lauffaehig = 1;
    l.format = plotrin::kFormatEmlines;
    l.abstand = 1.5;
    return z;
}

void BM_Format3GeschnittenImSpeicher(benchmark::State& state)
{
    Zustand z = exportZustand();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh stream per pass, so the byte count is that of one document.
        plotrin::TexStream lat;
        plotrin::schreibeDokument(z, lat);
        bytes = lat.bytes().size();
        benchmark::DoNotOptimize(lat.bytes().data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Format3GeschnittenImSpeicher)->Unit(benchmark::kMillisecond);

void BM_Format3GeschnittenAlsDatei(benchmark::State& state)
{
    Zustand z = exportZustand();
    // The file lives in the system's temporary directory. The same path is converted with
    // fromSystemPath for the program's own file call.
    const std::string pfad =
        (std::filesystem::temp_directory_path() / "plotrin_bench_export.tex").string();
    const std::string programmPfad = plotrin::fromSystemPath(pfad).value_or("");
    for (auto _ : state) {
        plotrin::TexStream lat;
        plotrin::schreibeDokument(z, lat);
        // On a failed write the run is marked with SkipWithError. The loop has to be left by hand,
        // hence the break.
        if (!plotrin::writeFileAtomically(programmPfad, lat.bytes())) {
            state.SkipWithError("cannot write the file");
            break;
        }
    }
    // Removed through the system path after the run, whether or not the writes succeeded.
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_Format3GeschnittenAlsDatei)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
