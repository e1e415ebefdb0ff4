// Curves as the whole program computes, scales and exports them: a data file on the command
// line, editor keys, the export, and the .tex file and curve store that result.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>

#include "driver/plotrin.h"
#include "model/state.h"
#include "files/config.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

struct Lauf {
    int status = -1;
    std::size_t tastenUebrig = 0;
    std::string tex;
    Zustand z;
};

// Runs the program on the data file `daten` in export format `format`: `tasten` in the editor,
// then the export into "bild.tex", and the end without saving anything.
Lauf exportieren(const std::string& daten, int16_t format, const std::string& tasten = "")
{
    testing::TempWorkDir dir;
    Zustand konfiguration;
    cfg_defaults(konfiguration);
    konfiguration.ltex.format = format;
    testing::TempWorkDir::write("plotrin.cfg", konfigurationsdatei(konfiguration));
    testing::TempWorkDir::write("kurven.pld", daten);

    testing::RecordingFrontend fe;
    fe.add(tasten + "l<ret>bild<ret>q4n");
    Plattform p{fe};
    Lauf l;
    l.status = plotrinMain(l.z, p, {(dir.path() / "plotrin").string(), "kurven"});
    l.tastenUebrig = fe.keysLeft();
    l.tex = testing::TempWorkDir::read("bild.tex").value_or("");
    return l;
}

// One curve of a data file: the same points loaded and edited, its mode and slope factor.
std::string kurve(const char* punkte, int verbindung, const char* steigungsfaktor)
{
    return std::string("3\n") + punkte + "3\n" + punkte + std::to_string(verbindung) +
           "\nKurve\n\\boldmath$\\odot$\n" + steigungsfaktor + "\n";
}

std::string datei(const std::string& kurve1, const std::string& kurve2)
{
    return "2\n" + kurve1 + kurve2 + "X-Achse\nY-Achse\nBem.\n";
}

TEST(ExportierteKurven, NaturalSplineOfKPlusOnePointsKeepsItsLastPointUnderTheScale)
{
    // Slope factor 1 keeps every sample: the natural spline gives K + 1 = 601 points, and the
    // scale of the series goes into the three places behind them, not onto the last point.
    const std::string daten = datei(kurve("0,0\n1,2\n2,1\n", 0, "1.15"),
                                    kurve("0,0\n1,1\n2,0\n", kVerbindungNatuerlich, "1"));
    const Lauf l = exportieren(daten, kFormatEmlines);
    ASSERT_EQ(l.status, kExitEnde);
    ASSERT_EQ(l.tastenUebrig, 0u);

    const Kurvendaten& kd = l.z.d[1];
    ASSERT_EQ(kd.kurvenpunkte, 601);
    EXPECT_EQ(kd.xk[600], 2.0);
    EXPECT_EQ(kd.yk[600], 0.0);

    // Before, a line ran from the curve's end back to the origin of the axes.
    EXPECT_EQ(l.tex.find("\\emline{126}{12}{1}{14}{12}{1}"), std::string::npos);
    // Every curve runs left to right, so no line record may run back.
    const std::regex emline(R"(\\emline\{([^}]*)\}\{[^}]*\}\{1\}\{([^}]*)\})");
    int linien = 0;
    for (std::sregex_iterator i(l.tex.begin(), l.tex.end(), emline), ende; i != ende; ++i) {
        ++linien;
        EXPECT_LE(std::stod((*i)[1]), std::stod((*i)[2])) << (*i)[0];
    }
    EXPECT_GT(linien, 600);
}

TEST(ExportierteKurven, SplineThatBreaksDownIsExportedAsItsPolylineInEveryFormat)
{
    // Curve 1 spans 2e-10 near 5.4e-9, curve 2 reaches 3e8: one step left moves curve 1's first
    // point by about 1.9e6, and the abscissae that the Akima spline adds at that end coincide
    // after rounding. The curve must come out as the polyline through its support points, as it
    // does in linear mode, and no number in the file may be "nan" or "inf".
    const char* punkte1 = "5.4e-09,1\n5.5e-09,2\n5.6e-09,1\n";
    const std::string kurve2 = kurve("1e8,0\n2e8,10\n3e8,5\n", 0, "1.15");
    const std::string spline = datei(kurve(punkte1, kVerbindungSpline, "1.15"), kurve2);
    const std::string linear = datei(kurve(punkte1, kVerbindungLinear, "1.15"), kurve2);
    const std::regex keineZahl("nan|inf", std::regex::icase);
    for (int16_t format : {kFormatPictex, kFormatLatexPictex, kFormatEmlines, kFormatPunkte}) {
        SCOPED_TRACE(format);
        const Lauf l = exportieren(spline, format, "<left>");
        ASSERT_EQ(l.status, kExitEnde);
        ASSERT_EQ(l.tastenUebrig, 0u);
        ASSERT_FALSE(l.tex.empty());
        EXPECT_FALSE(std::regex_search(l.tex, keineZahl));

        const Kurvendaten& kd = l.z.d[0];
        ASSERT_LT(kd.xs[0], -1e6) << "the step left was taken";
        ASSERT_EQ(kd.kurvenpunkte, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kd.xk[i], kd.xs[i]);
            EXPECT_EQ(kd.yk[i], kd.ys[i]);
        }
        EXPECT_EQ(l.tex, exportieren(linear, format, "<left>").tex);
    }
}

}  // namespace
}  // namespace plotrin
