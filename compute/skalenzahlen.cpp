// Scale numbers of an axis: the magnitude |start| + steps x step is brought between 0.001 and
// 10000 by a power of ten, and the decimals follow the step.
#include "compute/skalenzahlen.h"

#include <cmath>
#include <cstdio>

namespace plotrin {
namespace {

// Numbers are printed as they are while |start| + steps x step lies in this range.
constexpr double kKleinsterBetrag = 0.001;
constexpr double kGroessterBetrag = 10000.0;
constexpr double kZiel = 10.0;  // large numbers are divided down to this
constexpr double kZehn = 10.0;

// Lifts values such as 0.3 - 1e-17 over the rounding edge of their printed form.
constexpr double kRundungszugabe = 1e-10;

}  // namespace

int nachkommastellen(double step)
{
    const double stellen = -std::floor(std::log10(step + kRundungszugabe));
    if (!(stellen > 0)) {
        return 0;  // also for a step that gives no logarithm
    }
    if (stellen >= kMaxNachkommastellen) {
        return kMaxNachkommastellen;
    }
    return static_cast<int>(stellen);
}

Skalenzahlen skalenzahlen(double start, double step, double steps)
{
    int n = 0;
    const auto betrag = [&] { return std::fabs(start) + steps * step; };
    double m = betrag();
    // Only a positive, finite magnitude can be brought into range; anything else would loop.
    if (m > 0 && std::isfinite(m)) {
        if (m < kKleinsterBetrag) {
            while (m < 1) {
                start *= kZehn;
                step *= kZehn;
                --n;
                m = betrag();
            }
        } else if (m > kGroessterBetrag) {
            while (m > kZiel) {
                start /= kZehn;
                step /= kZehn;
                ++n;
                m = betrag();
            }
        }
    }
    return {start, step, n, nachkommastellen(step)};
}

std::string skalenzahl(const Skalenzahlen& s, int i)
{
    char puffer[512];  // room for the widest double printed with kMaxNachkommastellen
    std::snprintf(puffer, sizeof puffer, "%.*f", s.stellen, i * s.step + (s.start + kRundungszugabe));
    return puffer;
}

}  // namespace plotrin
