// Writes tests/compute/fixtures/kurvenpunkte.txt from the curve table: run once to hold the
// points the splines compute today, never to make a failing comparison pass.
//   g++ -std=c++20 -O2 -ffp-contract=off -I. -Itests/compute tools/kurvenpunkte_festhalten.cpp \
//       build/libplotrin_compute.a build/libplotrin_model.a build/libplotrin_platform.a \
//       -o /tmp/festhalten && /tmp/festhalten > tests/compute/fixtures/kurvenpunkte.txt
#include <cinttypes>
#include "kurventabelle.h"
using namespace plotrin::testing;
int main()
{
    std::printf("# name, number of computed points, FNV-1a of their bits; then the points as %%a\n");
    for (const Kurvenfall& f : kurventabelle()) {
        const plotrin::Kurvendaten kd = berechneterFall(f);
        std::printf("%s %d %016" PRIx64 "\n", f.name.c_str(), kd.kurvenpunkte, pruefsumme(kd));
        if (f.punkteZeigen) {
            for (int i = 0; i < kd.kurvenpunkte; ++i) {
                std::printf("  %a %a\n", kd.xk[i], kd.yk[i]);
            }
        }
    }
}
