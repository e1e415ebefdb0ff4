// The whole picture: the editor's erase-by-redraw contract, the legend's two columns, the
// point counts, the hardcopy hook, and a golden image of an example picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "compute/berechnung.h"
#include "tracer/kurve.h"
#include "frontends/png/framebuffer_png.h"
#include "picture/bild.h"
#include "support/bildschirm.h"
#include "platform/cp437.h"

namespace plotrin {
namespace {

using testing::Bildschirm;

// Parallel coordinate lists; ladeKurve reads p.y by the index of p.x, so both must have the same
// length and fit the curve's point arrays.
struct Punkte {
    std::vector<double> x, y;
};

// Loads a curve as the data input does: support points and measurement points alike.
void ladeKurve(Zustand& z, int k, const Punkte& p, int16_t verbindung, const char* legende)
{
    // Fills the working arrays (xs/ys) and the original arrays (xorig/yorig) with the same values,
    // so redrawing from either copy gives the same points.
    Kurvendaten& kd = z.d[static_cast<size_t>(k)];
    for (size_t i = 0; i < p.x.size(); ++i) {
        kd.xs[i] = kd.xorig[i] = p.x[i];
        kd.ys[i] = kd.yorig[i] = p.y[i];
    }
    // Both counts are set equal; the size is narrowed to int16_t, so a list longer than that type
    // holds would wrap.
    kd.punkte = kd.punkteorig = static_cast<int16_t>(p.x.size());
    kd.verbindung = verbindung;
    kd.legende = legende;
    // Marks the curve as not computed, so the next aufbauen passes it through berechneBeiBedarf
    // before bild draws.
    z.kurveBerechnet[static_cast<size_t>(k)] = false;
}

// The editor's rebuild: computed points brought up to date, then the picture.
void aufbauen(Zustand& z, Plattform& p, int16_t linearmodus, int16_t allekurven,
              int16_t druckart, int16_t zahlenanzeige)
{
    // The computation runs before bild, so the picture is drawn from current computed points and
    // not from stale ones.
    berechneBeiBedarf(z);
    bild(z, p, linearmodus, allekurven, druckart, zahlenanzeige);
}

// Three linear curves under a manual scale, none computed yet (as after a data file with a
// scale of its own).
void dreiKurven(Zustand& z)
{
    // The curves have 5, 4 and 3 points; PointCountsStandInTheTextCells expects exactly these
    // counts.
    ladeKurve(z, 0, {{1, 3, 4.5, 7, 9}, {2, 7, 4, 8.5, 6}}, kVerbindungLinear, "erste");
    ladeKurve(z, 1, {{0.5, 2, 6, 8}, {1, 3, 2.5, 9}}, kVerbindungLinear, "zweite");
    ladeKurve(z, 2, {{2, 5, 9.5}, {9, 5, 1.5}}, kVerbindungLinear, "dritte");
    z.maxdaten = 3;
    // Index 1, the second curve, is the current one; the erase test redraws only this curve when
    // allekurven is not 1.
    z.kurve = 1;
    z.scal = -1;
    z.abgleichx = {0, 2, 5};
    z.abgleichy = {0, 1, 10};
}

// One combination of the bild flags to check; punktfrei is copied into the state before drawing.
struct Loeschfall {
    int16_t linearmodus, allekurven, punktfrei;
};

// The editor removes curves and markers by drawing them again: after that, the picture is
// the one that shows no curve at all (linearmodus 3 with allekurven 0).
TEST(Bild, DrawingTheCurvesAgainLeavesThePictureWithoutCurves)
{
    // Six combinations: current curve only or all curves, linearmodus 0 or 1, with and without
    // cut-open points.
    const Loeschfall faelle[] = {
        {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {1, 0, 1},
    };
    Bildschirm ohneKurven;
    dreiKurven(ohneKurven.z);
    // Reference picture: linearmodus 3 with allekurven 0 draws the frame without any curve.
    aufbauen(ohneKurven.z, ohneKurven.p, 3, 0, 0, 0);

    for (const Loeschfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "linearmodus " << f.linearmodus << " allekurven "
                                          << f.allekurven << " punktfrei " << f.punktfrei);
        Bildschirm s;
        Zustand& z = s.z;
        dreiKurven(z);
        z.punktfrei = f.punktfrei;
        z.punktweite = 4;
        aufbauen(z, s.p, f.linearmodus, f.allekurven, 0, 0);
        // Checks first that the curves changed the picture; otherwise the equality at the end
        // would hold trivially.
        EXPECT_NE(s.pixel(), ohneKurven.pixel());
        for (int16_t i = 0; i < z.maxdaten; ++i) {
            // Redraws exactly the set bild drew: every curve when allekurven is 1, else only
            // z.kurve.
            if (f.allekurven != 1 && i != z.kurve) {
                continue;
            }
            const Kurvendaten& kd = z.d[static_cast<size_t>(i)];
            // The original points are drawn with mode -(i+1), so curve 0 uses -1 and curve 2 uses
            // -3.
            lines(z, s.p, kd.xorig.data(), kd.yorig.data(), kd.punkteorig, z.xp, z.yp, z.xl, z.yl,
                  static_cast<int16_t>(-(i + 1)), 0, i);
            // Under linearmodus 1 the current curve was drawn through its support points xs/ys, so
            // those are the ones redrawn; in every other case the computed points xk/yk.
            if (i == z.kurve && f.linearmodus == 1) {
                lines(z, s.p, kd.xs.data(), kd.ys.data(), kd.punkte, z.xp, z.yp, z.xl, z.yl, 2, 0, i);
            } else {
                lines(z, s.p, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte, z.xp, z.yp, z.xl, z.yl, 2, 0, i);
            }
        }
        // Drawing every line a second time must cancel it, leaving the reference picture.
        EXPECT_EQ(s.pixel(), ohneKurven.pixel());
    }
}

// Pixel of a picture point, as the device layer maps it.
std::pair<int, int> pixelVon(const Zustand& z, double x, double y)
{
    // x is scaled by xfak; y is scaled by yfak and subtracted from faktor, so larger y means a
    // smaller pixel row. With faktor 400 and y·yfak 100 the row is 300.
    return {static_cast<int>(x * z.xfak), static_cast<int>(z.faktor - y * z.yfak)};
}

TEST(Bild, LegendStandsInTwoColumnsOfFour)
{
    struct Versatz {
        double c, r;
    };
    // Column offsets 0 and 90, row offsets stepping by -7; entry 4 opens the second column at the
    // height of entry 0.
    const Versatz eintraege[] = {{0, 0}, {0, -7}, {0, -14}, {0, -21}, {90, 0}, {90, -7}, {90, -14}, {90, -21}};
    // With 8 curves every slot holds a symbol; with 3, slots 3 to 7 must stay blank.
    for (const int16_t anzahl : {int16_t{8}, int16_t{3}}) {
        SCOPED_TRACE(anzahl);
        Bildschirm s;
        Zustand& z = s.z;
        z.maxdaten = anzahl;
        z.scal = -1;
        z.abgleichx = {0, 1, 10};
        z.abgleichy = {0, 1, 10};
        // All curves count as computed and have no points, so only frame and legend are drawn.
        z.kurveBerechnet.fill(true);
        aufbauen(z, s.p, 0, 1, 0, 0);
        for (int16_t i = 0; i < kKurvenRecords; ++i) {
            SCOPED_TRACE(i);
            const auto [cx, cy] = pixelVon(z, z.xp + 10 + eintraege[i].c, z.yp + z.yl + 23 + eintraege[i].r);
            Bildschirm allein;
            // The reference draws symbol i+1 alone in XOR mode; for i at or beyond anzahl nothing
            // is drawn, so that slot must match an empty screen.
            allein.p.graph().setwritemode(bgi::kXorPut);
            if (i < anzahl) {
                allein.p.graph().moveto(cx, cy);
                symbol(allein.p, static_cast<int16_t>(i + 1));
            }
            EXPECT_EQ(s.ausschnitt(cx, cy, 8), allein.ausschnitt(cx, cy, 8));
        }
    }
}

TEST(Bild, PointCountsStandInTheTextCells)
{
    Bildschirm mit;
    dreiKurven(mit.z);
    aufbauen(mit.z, mit.p, 0, 1, 0, 1);
    // With zahlenanzeige 1, text rows 2 to 4 hold the curve number and its point count: 5, 4, 3.
    EXPECT_EQ(mit.p.text().row(2).substr(0, 5), " 1. 5");
    EXPECT_EQ(mit.p.text().row(3).substr(0, 5), " 2. 4");
    EXPECT_EQ(mit.p.text().row(4).substr(0, 5), " 3. 3");

    Bildschirm ohne;
    dreiKurven(ohne.z);
    aufbauen(ohne.z, ohne.p, 0, 1, 0, 0);
    const std::string zeilen[] = {"1. 5", "2. 4", "3. 3"};
    // Drawing the same strings as text cells onto the picture without counts must give identical
    // pixels, so the counts are text cells and nothing else.
    for (int r = 0; r < 3; ++r) {
        for (size_t c = 0; c < zeilen[r].size(); ++c) {
            ohne.p.graph().drawTextCell(2 + static_cast<int>(c), 2 + r, static_cast<unsigned char>(zeilen[r][c]));
        }
    }
    EXPECT_EQ(mit.pixel(), ohne.pixel());
}

TEST(Bild, HardcopyOnlyWhenRequested)
{
    // A directory named after the process id, so concurrent runs do not share printer files.
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("plotrin_bild_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    for (const int16_t druckart : {int16_t{0}, int16_t{-1}, int16_t{1}}) {
        Bildschirm s;
        dreiKurven(s.z);
        // druckart -1, 0 and 1 give prn0, prn1 and prn2, one distinct file per case.
        const auto drucker = ordner / ("prn" + std::to_string(druckart + 1));
        s.p.setPrinterPath(drucker.string());
        aufbauen(s.z, s.p, 0, 1, druckart, 0);
        // Only a positive druckart writes the printer file, and it must exceed 1000 bytes; 0 and
        // -1 must leave no file.
        if (druckart > 0) {
            ASSERT_TRUE(std::filesystem::exists(drucker));
            EXPECT_GT(std::filesystem::file_size(drucker), 1000u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(drucker)) << druckart;
        }
    }
    std::filesystem::remove_all(ordner);
}

// An example picture: three curves under a manual scale, cut open around their points, with
// legend, labels, a caption with an umlaut and the point counts.
void beispielbild(Bildschirm& s)
{
    Zustand& z = s.z;
    // Sampled from 0 to 20 in steps 2, 2.5 and 4, giving 11, 9 and 6 support points; the 1e-9
    // margin keeps the point at 20 against rounding in the summed steps.
    const auto a = [](double x) { return 1.5 * std::sin(x / 3) + 0.5; };
    const auto b = [](double x) { return 2.4 * std::exp(-x / 6) - 0.8; };
    const auto c = [](double x) { return 0.1 * x - 0.8; };
    const struct {
        double (*f)(double);
        double schritt;
        const char* legende;
    } kurven[] = {{+a, 2.0, "Messung A"}, {+b, 2.5, "Messung B"}, {+c, 4.0, "Modell"}};
    for (int k = 0; k < 3; ++k) {
        Punkte p;
        for (double x = 0; x <= 20 + 1e-9; x += kurven[k].schritt) {
            p.x.push_back(x);
            p.y.push_back(kurven[k].f(x));
        }
        ladeKurve(z, k, p, kVerbindungSpline, kurven[k].legende);
        Kurvendaten& kd = z.d[static_cast<size_t>(k)];
        constexpr int kBerechnet = 200;
        // 200 computed points evenly spaced over 0..20 (step 20/199) are set directly and flagged
        // as computed, the reverse of ladeKurve's flag.
        for (int i = 0; i < kBerechnet; ++i) {
            const double x = 20.0 * i / (kBerechnet - 1);
            kd.xk[static_cast<size_t>(i)] = x;
            kd.yk[static_cast<size_t>(i)] = kurven[k].f(x);
        }
        kd.kurvenpunkte = kBerechnet;
        z.kurveBerechnet[static_cast<size_t>(k)] = true;
    }
    z.maxdaten = 3;
    z.kurve = 1;
    z.scal = -1;
    z.abgleichx = {0, 2, 10};
    z.abgleichy = {-1, 0.5, 6};
    z.x = "Zeit t [s]";
    z.y = "Spannung U [V]";
    // The caption with its umlaut is stored in code page 437 form.
    z.b = toCp437("Bem.: Spannungsverläufe (Beispiel)");
    z.punktfrei = 1;
    z.punktweite = 2.0;
    aufbauen(z, s.p, 0, 1, 0, 1);
}

TEST(Bild, ExamplePictureMatchesTheGoldenImage)
{
    Bildschirm s;
    beispielbild(s);
    const Framebuffer& fb = s.p.graph().framebuffer();
    const std::string golden = std::string(PLOTRIN_SOURCE_DIR) + "/tests/picture/golden/bild_vga.png";
    // With PLOTRIN_UPDATE_GOLDEN set, the golden file is rewritten first, so the comparison then
    // runs against the new file.
    if (std::getenv("PLOTRIN_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(writeFramebufferPng(fb, golden));
    }
    const auto erwartet = readFramebufferPng(golden, fb);
    ASSERT_TRUE(erwartet.has_value()) << "no golden image at " << golden;
    ASSERT_EQ(erwartet->width, fb.width);
    ASSERT_EQ(erwartet->height, fb.height);
    // On any pixel difference the actual picture goes into the build directory for inspection
    // before the test fails.
    if (erwartet->pixels != fb.pixels) {
        const std::string ist = std::string(PLOTRIN_BINARY_DIR) + "/bild_vga_actual.png";
        writeFramebufferPng(fb, ist);
        FAIL() << "the picture differs from " << golden << "; written to " << ist;
    }
}

}  // namespace
}  // namespace plotrin
