// The emulated adapter's drawing speed: a full picture's curves (8 curves of 600 points, each
// segment drawn as the graphics layer does, lineto twice in XOR) and a screen of text.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "platform/graphics_device.h"

namespace {

using plotrin::GraphicsDevice;
namespace bgi = plotrin::bgi;

constexpr int kCurves = 8;
constexpr int kPoints = 600;

// A VGA device started with driver detection, returned by value to each benchmark.
GraphicsDevice startedDevice() {
    GraphicsDevice g(bgi::kVga);
    int driver = bgi::kDetect, mode = 0;
    g.initgraph(&driver, &mode, "");
    return g;
}

void BM_EightCurvesOf600Points(benchmark::State& state) {
    GraphicsDevice g = startedDevice();
    g.setwritemode(bgi::kXorPut);
    // Each y is 240 + 200 sin(0.02 (k+1) i), so it stays within 40 to 440. Curve k runs at k+1
    // times the base frequency. The values are computed before timing.
    std::array<std::array<int, kPoints>, kCurves> ys{};
    for (int k = 0; k < kCurves; ++k) {
        for (int i = 0; i < kPoints; ++i) ys[k][i] = 240 + static_cast<int>(200 * std::sin(i * 0.02 * (k + 1)));
    }
    for (auto _ : state) {
        for (int k = 0; k < kCurves; ++k) {
            g.moveto(20, ys[k][0]);
            for (int i = 1; i < kPoints; ++i) {
                g.lineto(20 + i, ys[k][i]);
                // The second lineto goes to the point just reached, giving the two XOR drawings
                // per segment that the graphics layer makes.
                g.lineto(20 + i, ys[k][i]);
            }
        }
        // Passes the device's generation to DoNotOptimize, so the drawing calls stay inside the
        // timed loop.
        benchmark::DoNotOptimize(g.generation());
    }
}
BENCHMARK(BM_EightCurvesOf600Points)->Unit(benchmark::kMicrosecond);

void BM_ScreenOfText(benchmark::State& state) {
    GraphicsDevice g = startedDevice();
    g.setwritemode(bgi::kXorPut);
    for (auto _ : state) {
        // 60 rows 8 pixels apart, from y = 0 to y = 472, each holding the same line of text.
        for (int row = 0; row < 60; ++row) {
            g.moveto(0, row * 8);
            g.outtext("Temperatur T / K  Spannung U / mV  Kurve 1  Kurve 2  *10");
        }
        benchmark::DoNotOptimize(g.generation());
    }
}
BENCHMARK(BM_ScreenOfText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
