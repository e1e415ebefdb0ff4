// The trace after each key: whatever part of it the editor draws again, the screen changes
// exactly as removing the Karo and the whole old trace and drawing the whole new trace and
// the Karo would, and the computed points are those a full computation gives.
#include <cmath>
#include <cstring>
#include <string>

#include "compute/berechnung.h"
#include "editor_fixture.h"
#include "tracer/kurve.h"

namespace plotrin::testing {
namespace {

constexpr int16_t kKaro = -9;
constexpr int16_t kLinienzug = 2;

class SpurTest : public EditorTest {
protected:
    // 40 points on a wave, so that a change in the middle leaves both ends of the curve.
    void anlegen(int16_t verbindung, int16_t punktfrei)
    {
        kapazitaeten(8, 100, 600);
        std::vector<double> xs, ys;
        for (int i = 0; i < 40; ++i) {
            xs.push_back(0.25 * i);
            ys.push_back(30 + 20 * std::sin(0.7 * i));
        }
        kurve(0, xs, ys, verbindung);
        z.punktfrei = punktfrei;
        beiTaste = [this](size_t) { stand.push_back(z.d[0]); };
    }

    // What a key changed on the screen, when it removes the Karo and the whole trace of state
    // `vorher` and draws both for state `nachher`: drawn in XOR onto a screen of its own.
    Pixel erwarteteAenderung(size_t vorher, size_t nachher)
    {
        RecordingFrontend fe2;
        Plattform p2(fe2);
        Zustand z2 = z;
        initgraphik(z2, p2);
        z2.yfak = z.yfak;
        p2.graph().setwritemode(bgi::kXorPut);
        const Pixel leer = p2.graph().framebuffer().pixels;
        for (size_t n : {vorher, nachher}) {
            const Editorzustand& s = zustaende[n];
            z2.d[0] = stand[n];
            const Kurvendaten& kd = z2.d[0];
            double kx = s.karox;
            double ky = s.karoy;
            lines(z2, p2, &kx, &ky, 1, z2.xp, z2.yp, z2.xl, z2.yl, kKaro, 0, 0);
            if (s.linearmodus == kAn) {
                lines(z2, p2, kd.xs.data(), kd.ys.data(), kd.punkte, z2.xp, z2.yp, z2.xl, z2.yl,
                      kLinienzug, 0, 0);
            } else {
                lines(z2, p2, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte, z2.xp, z2.yp, z2.xl,
                      z2.yl, kLinienzug, 0, 0);
            }
        }
        return differenz(leer, p2.graph().framebuffer().pixels);
    }

    static Pixel differenz(const Pixel& a, const Pixel& b)
    {
        Pixel d(a.size());
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            d[i] = static_cast<uint8_t>(a[i] ^ b[i]);
        }
        return d;
    }

    // The computed points of state n, bit for bit those of computing its support points anew.
    bool vollBerechnet(size_t n)
    {
        Zustand z2 = z;
        z2.d[0] = stand[n];
        neuberechnen(z2, 0);
        const Kurvendaten& a = stand[n];
        const Kurvendaten& b = z2.d[0];
        const auto bytes = static_cast<size_t>(a.kurvenpunkte) * sizeof(double);
        return a.kurvenpunkte == b.kurvenpunkte && std::memcmp(a.xk.data(), b.xk.data(), bytes) == 0 &&
               std::memcmp(a.yk.data(), b.yk.data(), bytes) == 0;
    }

    std::vector<Kurvendaten> stand;  // curve 0 at each key request
};

TEST_F(SpurTest, EveryKeyChangesTheScreenAsAWholeRedrawWould)
{
    struct Fall {
        int16_t verbindung;
        int16_t punktfrei;
        const char* vorweg;  // the mode and the Karo's place
    };
    const Fall faelle[] = {
        {kVerbindungSpline, 0, "k"},     {kVerbindungAusgleich, 0, "k"},
        {kVerbindungNatuerlich, 0, "k"}, {kVerbindungLinear, 0, "k"},
        {kVerbindungSpline, 0, ""},      {kVerbindungSpline, 1, "k"},
    };
    // Moves, insertions, deletions, the first and last points, the loaded points again, and
    // the mode switched in between.
    const std::string folge =
        "<ret><ret><ret><ret><ret><ret><ret><ret><ret><ret><ret><ret><ret><ret><ret><ret><ret>"
        "<ret><ret><ret><up><up><up><left><right><right><down>9<up>1e<up><down><del><del><ret>"
        "<right><right><right>k<up>k<down><home><up><down><left><home><home>gk<up>";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.verbindung) + " " + std::to_string(f.punktfrei) + " " + f.vorweg);
        anlegen(f.verbindung, f.punktfrei);
        vergessen();
        stand.clear();
        bilderAufnehmen = true;
        ASSERT_FALSE(lauf(std::string(f.vorweg) + folge));
        ASSERT_EQ(bilder.size(), stand.size());
        int geaendert = 0;
        for (size_t n = 1; n < bilder.size(); ++n) {
            SCOPED_TRACE(n);
            const Pixel gesehen = differenz(bilder[n - 1], bilder[n]);
            EXPECT_TRUE(gleicheBilder(gesehen, erwarteteAenderung(n - 1, n)));
            if (zustaende[n].linearmodus == kAus) {
                EXPECT_TRUE(vollBerechnet(n));
            }
            geaendert += gesehen != Pixel(gesehen.size()) ? 1 : 0;
        }
        EXPECT_GT(geaendert, 40) << "the keys changed the picture";
    }
}

}  // namespace
}  // namespace plotrin::testing
