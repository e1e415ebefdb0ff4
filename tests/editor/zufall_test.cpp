// Long random key sequences on several curve sets: after every key the support points of
// every curve stay strictly ascending and within 3 .. MAXS, the current point and curve stay
// in range, and the Karo stands on the current point. (The suite also runs under ASan/UBSan,
// which watches for writes outside the arrays.)
#include <random>
#include <string>

#include "editor_fixture.h"
#include "files/datafile.h"

namespace plotrin::testing {
namespace {

// Every editing and display key, the moves and point keys more often than the rest.
std::vector<std::string> tastenvorrat()
{
    // The nine move and point keys go in four times each and the other 26 keys once, giving 62
    // entries, so each move key is drawn with a probability of 4/62 and each other key with 1/62.
    std::vector<std::string> v;
    for (int mal = 0; mal < 4; ++mal) {
        for (const char* t : {"<up>", "<down>", "<left>", "<right>", "<ret>", "<home>", "<del>",
                              "<ins>", "e"}) {
            v.emplace_back(t);
        }
    }
    for (const char* t : {"<f3>", "<end>", "<f4>", "<f5>", "<f6>", "<pgup>", "<pgdn>", "<f7>",
                          "<f8>", "g", "G", "k", "K", "a", "z", "n", "0", "1", "2", "3", "4", "5",
                          "6", "7", "8", "9"}) {
        v.emplace_back(t);
    }
    return v;
}

class ZufallTest : public EditorTest {
protected:
    // Feeds `anzahl` random keys and checks the invariants at every key request.
    void zufallsfolge(unsigned seed, int anzahl)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fixed seed makes each key sequence repeatable, and the seed is named in the trace of
        // any failure.
        std::mt19937 zufall(seed);
        const std::vector<std::string> vorrat = tastenvorrat();
        // uniform_int_distribution takes inclusive bounds, hence size() - 1.
        std::uniform_int_distribution<size_t> wahl(0, vorrat.size() - 1);
        std::string skript;
        for (int i = 0; i < anzahl; ++i) {
            skript += vorrat[wahl(zufall)];
        }
        int fehler = 0;
        // Only the first broken invariant is reported, with at most 400 characters of the script,
        // so a run of 1500 keys does not bury it under follow-on failures.
        beiTaste = [&](size_t n) {
            if (fehler == 0 && !invariantenGelten()) {
                ++fehler;
                ADD_FAILURE() << "after key " << n << " of " << skript.substr(0, 400);
            }
        };
        EXPECT_FALSE(lauf(skript)) << "only the leave keys end the editor";
        // One state is recorded per key request: the first, and one after each of the anzahl keys.
        EXPECT_EQ(zustaende.size(), static_cast<size_t>(anzahl + 1));
    }

    ::testing::AssertionResult invariantenGelten()
    {
        if (z.kurve < 0 || z.kurve >= z.maxdaten) {
            return ::testing::AssertionFailure() << "kurve " << z.kurve;
        }
        for (int k = 0; k < z.maxdaten; ++k) {
            const Kurvendaten& kd = d(k);
            if (kd.punkte < 3 || kd.punkte > z.MAXS) {
                return ::testing::AssertionFailure() << "curve " << k << " holds " << kd.punkte;
            }
            for (int i = 1; i < kd.punkte; ++i) {
                // Written as a negated ">" so that a NaN coordinate also counts as not ascending.
                if (!(kd.xs[static_cast<size_t>(i)] > kd.xs[static_cast<size_t>(i - 1)])) {
                    return ::testing::AssertionFailure() << "curve " << k << " not ascending at " << i;
                }
            }
            if (kd.kurvenpunkte < 0 || kd.kurvenpunkte > z.MAXF + kKurvenpunkteMehr) {
                return ::testing::AssertionFailure() << "kurvenpunkte " << kd.kurvenpunkte;
            }
            // The arrays keep their fixed sizes, MAXS + kReserve and kurvenpunktplaetze(MAXF), so
            // any key that resized them instead of writing into them fails here.
            if (kd.xs.size() != static_cast<size_t>(z.MAXS + kReserve) ||
                kd.xk.size() != kurvenpunktplaetze(z.MAXF)) {
                return ::testing::AssertionFailure() << "arrays resized";
            }
        }
        const Kurvendaten& kd = d(z.kurve);
        if (e.aktpunkt < 0 || e.aktpunkt >= kd.punkte) {
            return ::testing::AssertionFailure() << "aktpunkt " << e.aktpunkt;
        }
        // Exact equality is the check, since the Karo must hold the very coordinates of the
        // current point.
        if (e.karox != kd.xs[static_cast<size_t>(e.aktpunkt)] ||
            e.karoy != kd.ys[static_cast<size_t>(e.aktpunkt)]) {
            return ::testing::AssertionFailure() << "Karo beside the current point";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ZufallTest, FourCurvesOfEveryConnectionMode)
{
    // Curve k has 8 + 2k points at x = 0.5i + k, so the curves overlap in x; y cycles through
    // multiples of 1.5, e.g. k = 0, i = 1 gives (7 % 5) * 1.5 = 3.0.
    for (int k = 0; k < 4; ++k) {
        std::vector<double> x, y;
        for (int i = 0; i < 8 + 2 * k; ++i) {
            x.push_back(i * 0.5 + k);
            y.push_back(((i * 7 + k) % 5) * 1.5);
        }
        const int16_t modus[] = {kVerbindungLinear, kVerbindungAusgleich, kVerbindungSpline,
                                 kVerbindungNatuerlich};
        kurve(k, x, y, modus[k]);
    }
    d(1).grad = 1.0;
    d(1).intervall = 3;
    d(1).gewichtsmaske[2] = 1.0;
    z.scal = 1;
    zufallsfolge(1, 1500);
}

TEST_F(ZufallTest, ASmallCapacityAndPointsCloserThanAStep)
{
    kapazitaeten(8, 8, 40);
    // These support points are 0.05 and 0.01 apart, which the test's name takes as closer than a
    // step.
    kurve(0, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3}, {0, 1, 0, 1, 0, 1, 0}, kVerbindungSpline);
    kurve(1, {0, 0.01, 0.02}, {1, 1, 1});
    zufallsfolge(2, 1500);
}

TEST_F(ZufallTest, ADataFileWithFewerLoadedThanSupportPoints)
{
    const std::string datei =
        "1\r\n"
        "2\r\n"
        "  0,1\r\n"
        "  3,2\r\n"
        "5\r\n"
        "  0,1\r\n"
        "  0.5,3\r\n"
        "  1,2\r\n"
        "  2,4\r\n"
        "  3,2\r\n"
        "-1\r\n"
        "Legende\r\n"
        "Symbol\r\n"
        "1.15\r\n"
        "X\r\n"
        "Y\r\n"
        "B\r\n";
    ASSERT_TRUE(einlesen(z, p, datei));
    // Curve 0 must load with two original points, which the test's name takes as fewer loaded than
    // support points, before the random keys run on it.
    ASSERT_EQ(d(0).punkteorig, 2);
    zufallsfolge(3, 1000);
}

}  // namespace
}  // namespace plotrin::testing
