// The slope test of the filter decides as the written-out rule with its second division.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "compute/abtastung.h"

namespace plotrin {
namespace {

// The rule as written: r = |S / E|; below 1 and not 0 it is inverted; then r >= sf.
bool woertlich(double q, double sf)
{
    double r = q;
    if (r < 1 && r != 0) {
        r = 1 / r;
    }
    return r >= sf;
}

TEST(Steigungstest, DecidesAsTheInvertedRatio)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double faktoren[] = {1.15, 1.0, std::nextafter(1.0, 2.0), 1.5, 3.0, 7.3e5, 1e300,
                               0x1p1001, inf, 0.5, -2.0, NAN};
    std::mt19937_64 zufall(42);
    std::uniform_real_distribution<double> einheit(0.0, 1.0);
    for (const double sf : faktoren) {
        SCOPED_TRACE(sf);
        std::vector<double> quoten{0.0, 1.0, 5e-324, 1e-310, 0.5, std::nextafter(1.0, 0.0), inf, NAN};
        // Around 1 / sf, where the outcome turns, and around sf itself.
        for (const double mitte : {1 / sf, sf}) {
            double q = mitte;
            for (int i = 0; i < 8; ++i) {
                q = std::nextafter(q, 0.0);
            }
            for (int i = 0; i < 16; ++i) {
                if (!(q < 0)) {  // a ratio of absolute values
                    quoten.push_back(q);
                }
                q = std::nextafter(q, inf);
            }
        }
        for (int i = 0; i < 2000; ++i) {
            quoten.push_back(einheit(zufall));
            quoten.push_back(1 / einheit(zufall));
        }
        const Steigungstest test(sf);
        int unterschiede = 0;
        for (const double q : quoten) {
            if (test.steil(q) != woertlich(q, sf)) {
                ++unterschiede;
                ADD_FAILURE() << "q = " << q;
            }
            if (unterschiede > 5) {
                break;
            }
        }
    }
}

}  // namespace
}  // namespace plotrin
