// Presenting one frame: encodeFrame for each terminal protocol at three terminal sizes (the
// bytes a frame costs as a counter), and the window's rendering of the graphics and text
// screens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/pixel_frame.h"
#include "platform/frontend.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#ifdef PLOTRIN_HAVE_WINDOW
#include "frontends/window/window_screen.h"
#endif

namespace {

using namespace plotrin;

class NoKeys : public Frontend {
public:
    Key nextKey(const Plattform&) override { throw InputExhausted{"benchmark"}; }
    void delay(const Plattform&, int) override {}
    void bell(const Plattform&) override {}
};

// A picture like the editor's: axes with ticks and numbers, eight curves of 600 points with
// their measurement symbols, a legend and the point counts.
struct Picture {
    NoKeys keys;
    Plattform p{keys, bgi::kVga};

    Picture()
    {
        GraphicsDevice& g = p.graph();
        int driver = bgi::kDetect, mode = 0;
        g.initgraph(&driver, &mode, "");
        g.moveto(80, 40);
        g.lineto(80, 420);
        g.lineto(620, 420);
        for (int i = 0; i <= 10; ++i) {
            g.moveto(80 + i * 54, 420);
            g.lineto(80 + i * 54, 426);
            g.moveto(74 + i * 54, 432);
            g.outtext(std::to_string(i * 2));
        }
        g.setwritemode(bgi::kXorPut);
        for (int k = 0; k < 8; ++k) {
            g.setcolor(k + 7);
            auto y = [k](int i) { return 230 - static_cast<int>(150 * std::sin(i * (0.01 + 0.002 * k) + k)); };
            g.moveto(80, y(0));
            for (int i = 1; i < 600; ++i) {
                g.lineto(80 + i * 540 / 600, y(i));
            }
            for (int i = 0; i < 600; i += 25) {
                g.circle(80 + i * 540 / 600, y(i), 5);
            }
            g.moveto(500, 50 + 12 * k);
            g.outtext("Kurve " + std::to_string(k + 1));
        }
        for (int k = 0; k < 8; ++k) {
            p.gotoxy(2, k + 2);
            p.printf("%d. %d", k + 1, 600);
        }
    }
};

// Arguments: protocol, columns, rows, cell width, cell height.
void encode(benchmark::State& state)
{
    const Picture picture;
    const auto protocol = static_cast<PixelProtocol>(state.range(0));
    const FrameArea area{static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                         static_cast<int>(state.range(3)), static_cast<int>(state.range(4))};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = encodeFrame(picture.p.graph().framebuffer(), protocol, area);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void terminals(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"protocol", "columns", "rows", "cellW", "cellH"});
    for (const int protocol : {static_cast<int>(PixelProtocol::Sixel), static_cast<int>(PixelProtocol::Kitty),
                               static_cast<int>(PixelProtocol::Braille)}) {
        b->Args({protocol, 80, 23, 10, 20});    // 80 x 24 terminal: a 613 x 460 picture
        b->Args({protocol, 80, 30, 8, 16});     // the picture at its own 640 x 480
        b->Args({protocol, 192, 53, 10, 20});   // a full-HD terminal: 1413 x 1060
    }
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(encode)->Apply(terminals);

// A key in the editor: one measurement symbol moves (drawn in XOR, as the editor does), and
// the terminal gets the next frame from what it was sent before.
void keyFrame(benchmark::State& state)
{
    Picture picture;
    GraphicsDevice& g = picture.p.graph();
    const auto protocol = static_cast<PixelProtocol>(state.range(0));
    const FrameArea area{static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                         static_cast<int>(state.range(3)), static_cast<int>(state.range(4))};
    PixelFrames frames;
    frames.encode(g.framebuffer(), protocol, area);
    std::size_t bytes = 0;
    int schritt = 0;
    for (auto _ : state) {
        g.circle(300 + schritt % 2 * 6, 200, 5);  // the symbol leaves one place, lands on the next
        ++schritt;
        const std::string out = frames.encode(g.framebuffer(), protocol, area);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(keyFrame)->Apply(terminals);

#ifdef PLOTRIN_HAVE_WINDOW
void windowGraphics(benchmark::State& state)
{
    const Picture picture;
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderScreen(picture.p).rgb.data());
    }
}
BENCHMARK(windowGraphics)->Unit(benchmark::kMillisecond);

void windowText(benchmark::State& state)
{
    NoKeys keys;
    Plattform p(keys);
    for (int row = 1; row <= 24; ++row) {
        p.gotoxy(1, row);
        p.printf("║ Zeile %2d: Messdaten für Kurve %d — Größe ÄÖÜ äöü ß ══════════════════════║", row, row % 8);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderScreen(p).rgb.data());
    }
}
BENCHMARK(windowText)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
