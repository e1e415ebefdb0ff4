// The document writer against expected files written by hand, and the rules that relate the
// formats' complete documents, fragments and settings.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "export/tex_grenzen.h"
#include "export_fixture.h"

namespace plotrin::testing {
namespace {

// Line-wise comparison, so a failure names the first line that differs.
void erwarteGleich(const std::string& erwartet, const std::string& ist)
{
    std::istringstream e(erwartet);
    std::istringstream i(ist);
    std::string le;
    std::string li;
    for (int zeile = 1;; ++zeile) {
        const bool hatE = static_cast<bool>(std::getline(e, le));
        const bool hatI = static_cast<bool>(std::getline(i, li));
        if (!hatE && !hatI) {
            break;
        }
        ASSERT_EQ(hatE, hatI) << "line " << zeile << " only in " << (hatE ? "expected" : "output");
        ASSERT_EQ(le, li) << "line " << zeile;
    }
    EXPECT_EQ(erwartet, ist);
}

// Format 3, complete: frame, grid, all axes with numbers on three, %.3lg tick values, a
// segment of equal x left out, three curves and a legend of three entries.
Zustand format3Voll()
{
    Zustand z = exportZustand();
    Latexdaten& l = z.ltex;
    l.format = kFormatEmlines;
    l.oben = achse(1, 1, 1, 1);
    l.rasterhor = 1;
    l.rastervert = 1;
    l.legendenpos = 1;
    z.abgleichx = {0, 250, 5};
    z.abgleichy = {1.5, 0.75, 3};
    z.x = "Zeit [s]";
    z.y = cp("Länge [mm]");
    z.b = cp("Bem. Größe");
    z.maxdaten = 3;
    setzeKurve(z, 0, {{0, 1.5}, {250, 2.25}, {250, 3}, {1000, 3.75}}, {{0, 1.5}, {1000, 3.75}});
    setzeKurve(z, 1, {{125, 2}, {1250, 3}}, {{125, 2}});
    setzeKurve(z, 2, {{500, 3.75}, {750, 1.5}}, {});
    return z;
}

// Format 4, fragment, W = 150: a fractional number of steps, an axis without big ticks, one
// without small ticks and numbers, dots, and a legend of one entry at the bottom right.
Zustand format4Teil()
{
    Zustand z = exportZustand();
    Latexdaten& l = z.ltex;
    l.format = kFormatPunkte;
    l.lauffaehig = 0;
    l.breite = 150;
    l.hoehe = 100;
    l.rahmen = 0;
    l.legendenpos = 4;
    l.oben = achse(0, 1, 1, 1);
    l.links = achse(1, 0, 1, 1);
    l.rechts = achse(1, 1, 0, 0);
    z.abgleichx = {0, 0.5, 4.5};
    z.abgleichy = {0, 100, 4};
    z.x = "x";
    z.y = "y";
    z.maxdaten = 1;
    setzeKurve(z, 0, {{0, 0}, {1, 150}, {2.25, 400}}, {{1, 100}, {2, 300}});
    return z;
}

// Format 1, complete: numbers without big ticks, ticks without numbers, an axis with neither,
// seven points in one \plot list, a legend of one entry.
Zustand format1Voll()
{
    Zustand z = exportZustand();
    Latexdaten& l = z.ltex;
    l.format = kFormatPictex;
    l.legendenpos = 2;
    l.links = achse(1, 0, 0, 1);
    l.oben = achse(1, 0, 0, 0);
    l.rechts = achse(1, 1, 0, 0);
    z.maxdaten = 1;
    z.d[0].legende = cp("Meßreihe");
    setzeKurve(z, 0, {{0, 0}, {0.5, 5}, {1, 10}, {2, 15}, {3, 20}, {4, 25}, {5, 30}},
               {{1, 10}, {4, 25}});
    return z;
}

// Format 2, fragment, every axis off: the labels stay, the PiCTeX curve carries the margins.
Zustand format2Teil()
{
    Zustand z = exportZustand();
    Latexdaten& l = z.ltex;
    l.format = kFormatLatexPictex;
    l.lauffaehig = 0;
    l.rahmen = 0;
    l.links = l.rechts = l.oben = l.unten = achse(0, 1, 1, 1);
    z.maxdaten = 1;
    setzeKurve(z, 0, {{0, 0}, {2, 10}, {5, 30}}, {{2, 10}});
    return z;
}

TEST(Dokument, SchreibtDieErwartetenDateien)
{
    const struct {
        const char* datei;
        std::function<Zustand()> zustand;
    } faelle[] = {
        {"format3_voll.tex", format3Voll},
        {"format4_teil.tex", format4Teil},
        {"format1_voll.tex", format1Voll},
        {"format2_teil.tex", format2Teil},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        Zustand z = fall.zustand();
        const std::string erwartet = fixture(fall.datei);
        ASSERT_FALSE(erwartet.empty());
        erwarteGleich(erwartet, dokument(z));
    }
}

// A complete document is its fragment with the preamble before and the end after it.
TEST(Dokument, VollstaendigIstTeilMitRahmen)
{
    const std::string latexKopf =
        "\\parindent0.0em \\parskip1ex plus0.5ex minus0.2ex\r\n"
        "\\renewcommand{\\baselinestretch}{1}\r\n"
        "\\oddsidemargin0cm \\evensidemargin0cm \\topmargin-2.0cm\\headheight1.5cm\r\n"
        "\\headsep0.5cm \\topskip0cm \\textheight23cm\\textwidth15.5cm\r\n"
        "\\footheight1.5cm \\footskip2cm\r\n";
    const struct {
        int16_t format;
        std::string vorher;
        std::string nachher;
    } faelle[] = {
        {kFormatPictex,
         "\\magnification=\\magstep1\r\n"
         "\\noindent\\input prepictex \\input pictex \\input postpictex\r\n"
         "\\ifx\\boldmath\\undefined\\font\\tenbsy=cmbsy10 \\font\\tenlasyb=lasyb10 "
         "\\def\\boldmath{\\textfont2=\\tenbsy\\let\\tenlasy=\\tenlasyb}\\fi\r\n"
         "\\ifx\\Box\\undefined\\font\\tenlasy=lasy10 "
         "\\def\\Box{\\mathord{\\hbox{\\tenlasy\\char\"32}}}\\fi\r\n"
         "\\ifx\\Diamond\\undefined\\font\\tenlasy=lasy10 "
         "\\def\\Diamond{\\mathord{\\hbox{\\tenlasy\\char\"33}}}\\fi\r\n",
         "\\bye\r\n"},
        {kFormatLatexPictex,
         "\\documentstyle[12pt,german]{article}\r\n" + latexKopf +
             "\\ifx\\fiverm\\undefined\\font\\fiverm=cmr5 \\fi\r\n"
             "\\input prepictex \\input pictex \\input postpictex\r\n"
             "\\begin{document}\r\n",
         "\\end{document}\r\n"},
        {kFormatEmlines,
         "\\documentstyle[12pt,german,emlines2]{article}\r\n" + latexKopf + "\\begin{document}\r\n",
         "\\end{document}\r\n"},
        {kFormatPunkte,
         "\\documentstyle[12pt,german]{article}\r\n" + latexKopf + "\\begin{document}\r\n",
         "\\end{document}\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.format);
        Zustand z = format3Voll();
        z.ltex.format = fall.format;
        z.ltex.lauffaehig = 0;
        const std::string teil = dokument(z);
        z.ltex.lauffaehig = 1;
        EXPECT_EQ(fall.vorher + teil + fall.nachher, dokument(z));
        // A fragment starts with its picture or its figure.
        const char* anfang =
            fall.format == kFormatPictex ? "\\beginpicture\r\n" : "\\begin{figure}[ht]\r\n";
        EXPECT_EQ(0u, teil.rfind(anfang, 0));
    }
}

// The tracer reads breite while the file is written; it must hold the inner width then, and
// the entered size must be back afterwards.
TEST(Dokument, BreiteUndHoeheHaltenWaehrendDesSchreibensDasInnenmass)
{
    Zustand z = exportZustand();
    z.ltex.format = kFormatPunkte;
    z.ltex.entfernen = 1;
    z.ltex.abstand = -1;  // every point free: a dot at every point
    z.ltex.messpunkte = 0;
    z.maxdaten = 1;
    setzeKurve(z, 0, {{0, 0}, {5, 30}}, {});
    const std::string datei = dokument(z);
    // (ceil(112 / 20 + 7) * 2 + 112) * 0.003214286 for Wi = 112; W = 140 would give 0.54.
    EXPECT_NE(std::string::npos, datei.find("\\put(14,12){\\circle*{0.4436}}\r\n"));
    EXPECT_NE(std::string::npos, datei.find("\\put(126,78){\\circle*{0.4436}}\r\n"));
    EXPECT_EQ(140.0, z.ltex.breite);
    EXPECT_EQ(90.0, z.ltex.hoehe);
}

// Cut curves go through the tracer with the picture's margins and inner size: with every point
// free its line records are the segments of the uncut curve.
TEST(Dokument, GeschnitteneKurveHatDieLageDerUngeschnittenen)
{
    Zustand z = exportZustand();
    z.ltex.format = kFormatEmlines;
    z.ltex.messpunkte = 0;
    z.maxdaten = 1;
    setzeKurve(z, 0, {{0, 0}, {1, 10}, {2.5, 5}, {5, 30}}, {{1, 10}});
    const std::string ungeschnitten = dokument(z);
    z.ltex.entfernen = 1;
    z.ltex.abstand = -1;
    EXPECT_EQ(ungeschnitten, dokument(z));

    // A PiCTeX list of format 2 carries the margins, that of format 1 does not.
    z.ltex.format = kFormatLatexPictex;
    EXPECT_NE(std::string::npos, dokument(z).find("\\plot 14 12 36.4 34 "));
    z.ltex.format = kFormatPictex;
    EXPECT_NE(std::string::npos, dokument(z).find("\\plot 0 0 22.4 22 "));

    // A curve that lies wholly in the gap of its measurement point: the comment, then the
    // "/" that closes the list.
    z.ltex.abstand = 1000;
    EXPECT_NE(std::string::npos,
              dokument(z).find("% Kurvenzug der 1.ten Kurve\r\n/\r\n\\endpicture\r\n"));
}

TEST(Dokument, LegendenpositionAusserhalbSchreibtKeineLegende)
{
    for (const int16_t format :
         {kFormatPictex, kFormatLatexPictex, kFormatEmlines, kFormatPunkte}) {
        SCOPED_TRACE(format);
        Zustand z = format3Voll();
        z.ltex.format = format;
        z.ltex.legendenpos = 0;
        const std::string ohne = dokument(z);
        for (const int16_t pos : {int16_t{-1}, int16_t{5}, int16_t{99}}) {
            z.ltex.legendenpos = pos;
            EXPECT_EQ(ohne, dokument(z)) << "legendenpos " << pos;
        }
        z.ltex.legendenpos = 3;
        EXPECT_NE(ohne, dokument(z));
    }
}

TEST(Dokument, Format1HatWederRahmenRasterUeberschriftNochSchriftgroesse)
{
    Zustand z = format3Voll();
    z.ltex.format = kFormatPictex;
    const std::string datei = dokument(z);
    for (const char* fremd : {"framebox", "\\line(", "caption", "\\normalsize", "\\small",
                              "\\footnotesize", "\\large", "\\tiny", "\\scriptsize"}) {
        EXPECT_EQ(std::string::npos, datei.find(fremd)) << fremd;
    }
}

// A typed manual scale of an absurd number of steps still gives a file: every axis stops
// after kMarkenGrenze + 1 marks.
TEST(Dokument, UnendlichVieleSchritteEndenAnDerMarkengrenze)
{
    const auto zaehle = [](const std::string& text, const std::string& teil) {
        std::size_t n = 0;
        for (std::size_t pos = text.find(teil); pos != std::string::npos;
             pos = text.find(teil, pos + teil.size())) {
            ++n;
        }
        return n;
    };
    Zustand z = exportZustand();
    z.abgleichx = {0, 1, std::numeric_limits<double>::infinity()};
    z.abgleichy = {0, 1, 1e9};
    z.ltex.links.zahlen = 0;
    z.ltex.rastervert = 1;
    z.maxdaten = 0;

    z.ltex.format = kFormatEmlines;
    std::string datei = dokument(z);
    EXPECT_EQ(kMarkenGrenze + 1u, zaehle(datei, "\\makebox(0,0)[]{"));
    // the vertical grid lines and the two Y axes
    EXPECT_EQ(kMarkenGrenze + 2u, zaehle(datei, "{\\line(0,1){66}}"));

    z.ltex.format = kFormatPictex;
    datei = dokument(z);
    const std::size_t werte = datei.find("withvalues ");
    ASSERT_NE(std::string::npos, werte);
    const std::string liste = datei.substr(werte, datei.find('\n', werte) - werte);
    EXPECT_EQ(kMarkenGrenze + 2u, zaehle(liste, " "));  // "withvalues " and one per value
}

// A point that maps beyond the range of doubles (a far outlier under a fine scale): TeX stops
// on "nan" and "inf", so every record that would carry one is left out, cut or not, in every
// format, and the records of the other points stay.
TEST(Dokument, ZahlenAusserhalbDesZahlbereichsWerdenNichtGeschrieben)
{
    struct Fall {
        int16_t format;
        const char* ersteStrecke;  // the uncut curve from (0, 0) to (1, 10)
    };
    const Fall faelle[] = {
        {kFormatPictex, "\\plot 0 0 \r\n22.4 22 "},
        {kFormatLatexPictex, "\\plot 14 12 \r\n36.4 34 "},
        {kFormatEmlines, "\\emline{14}{12}{1}{36.4}{34}{1}"},
        {kFormatPunkte, "\\put(36.4,34){\\circle*{0.45}}"},
    };
    const std::regex keineZahl("nan|inf", std::regex::icase);
    for (const Fall& f : faelle) {
        for (const int16_t entfernen : {int16_t{0}, int16_t{1}}) {
            SCOPED_TRACE(::testing::Message() << "format " << f.format << ", entfernen " << entfernen);
            Zustand z = exportZustand();
            z.ltex.format = f.format;
            z.ltex.entfernen = entfernen;
            z.maxdaten = 1;
            setzeKurve(z, 0, {{0, 0}, {1, 10}, {1e308, 20}, {4, 30}}, {{1, 10}, {-1e308, 5}});
            const std::string datei = dokument(z);
            EXPECT_FALSE(std::regex_search(datei, keineZahl));
            if (entfernen == 0) {
                EXPECT_NE(std::string::npos, datei.find(f.ersteStrecke)) << f.ersteStrecke;
            }
        }
    }
}

}  // namespace
}  // namespace plotrin::testing
