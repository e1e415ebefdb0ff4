// The TikZ and pgfplots formats without a TeX run: texts printed as typed, the figure label,
// the format names, the runs of a cut curve, and the numbers the files carry read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "compute/skalenzahlen.h"
#include "tracer/kurve.h"
#include "export/latex2e_dokument.h"
#include "export/tex_geometrie.h"
#include "export/tex_text.h"
#include "latex2e_fixture.h"

namespace plotrin::testing {
namespace {

// Specials get a backslash, ~ and ^ an empty group after them, backslash and < > | become text
// commands, umlauts become TeX accents, ° and µ switch on \ifmmode to work in text and math, and
// tab and DEL become spaces.
TEST(TexTextWoertlich, SonderzeichenUmlauteUndSteuerzeichen)
{
    const struct {
        const char* utf8;
        const char* tex;
    } faelle[] = {
        {"Kosten in $ & 50% #1", "Kosten in \\$ \\& 50\\% \\#1"},
        {"a_b{c}~d^e\\f", "a\\_b\\{c\\}\\~{}d\\^{}e\\textbackslash{}f"},
        {"U < 5 | V > 2", "U \\textless{} 5 \\textbar{} V \\textgreater{} 2"},
        {"Größe über", "Gr\\\"o\\ss{}e \\\"uber"},
        {"20°C in µs", "20{\\ifmmode ^\\circ\\else$^\\circ$\\fi}C in "
                       "{\\ifmmode \\mu\\else$\\mu$\\fi}s"},
        {"a\tb\x7F" "c", "a b c"},
        {"", ""},
    };
    // The input goes through cp first because texTextWoertlich takes code page 437 bytes, not
    // UTF-8.
    for (const auto& f : faelle) {
        EXPECT_EQ(f.tex, texTextWoertlich(cp(f.utf8))) << f.utf8;
    }
}

// The directory and everything from the first dot are dropped ("a.b.tex" gives "fig:a"), space and
// # become '-', and an empty stem falls back to "fig:plotrin".
TEST(Abbildungsmarke, AusDemNamenDerAusgabedatei)
{
    const struct {
        const char* ausgabe;
        const char* marke;
    } faelle[] = {
        {"messung.tex", "fig:messung"},   {"../bilder/kurve_2.tex", "fig:kurve_2"},
        {"a.b.tex", "fig:a"},             {"mess daten#1.tex", "fig:mess-daten-1"},
        {"", "fig:plotrin"},              {"dir/.tex", "fig:plotrin"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.marke, abbildungsmarke(f.ausgabe)) << f.ausgabe;
    }
}

// Formats with "%lg", six significant digits, so the expected \emline text can be compared byte
// for byte with the tracer's output.
std::string lg(double v)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%lg", v);
    return puffer;
}

// The runs of a cut curve are exactly the segments the format 3 tracer writes.
TEST(Kurvenstuecke, DieSegmenteDerEmlineSpur)
{
    // Two positive gaps, zero, and a negative gap; each recomputes the picture afresh.
    for (const double gap : {1.5, 4.0, 0.0, -1.0}) {
        Zustand z = berechnetesBild(kFormatEmlines);
        // The geometry of the 140 x 90 mm picture of the fixture's default state.
        const Bildgeometrie g = bildgeometrie(140, 90, z.abgleichx, z.abgleichy);
        for (int16_t k = 0; k < z.maxdaten; ++k) {
            const Kurvendaten& kd = z.d[k];
            TexStream lat;
            Emlinespur emline(lat);
            // The format 3 tracer writes its \emline lines through the Emlinespur into lat.
            verbkurve(z, emline, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte, k, g.mx, g.my, g.Wi,
                      g.Hi, gap);
            std::string segmente;
            // The same curve and gap, but as runs of picture points instead of text.
            const auto stuecke = kurvenstuecke(z, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte, k,
                                               g.mx, g.my, g.Wi, g.Hi, gap);
            for (const auto& stueck : stuecke) {
                // A run needs at least two points, since each \emline joins two neighbours.
                ASSERT_GE(stueck.size(), 2u);
                for (std::size_t i = 1; i < stueck.size(); ++i) {
                    // Each pair of neighbouring points in a run becomes one \emline with width 1,
                    // ending in CRLF; no line joins the end of one run to the start of the next.
                    segmente += "\\emline{" + lg(stueck[i - 1].X) + "}{" + lg(stueck[i - 1].Y) +
                                "}{1}{" + lg(stueck[i].X) + "}{" + lg(stueck[i].Y) + "}{1}\r\n";
                }
            }
            // Byte-exact: same segments, same order, same number formatting.
            EXPECT_EQ(lat.bytes(), segmente) << "gap " << gap << ", curve " << k;
            // Gaps cut the curve into runs; a negative gap leaves it whole (with gap 0 only the
            // points that hit a measured point exactly cut it).
            if (gap > 0) {
                EXPECT_GT(stuecke.size(), 1u) << "gap " << gap << ", curve " << k;
            } else if (gap < 0) {
                EXPECT_EQ(1u, stuecke.size()) << "gap " << gap << ", curve " << k;
            }
        }
    }
}

// One parsed \addplot: its option text and its coordinate pairs in file order.
struct Punktliste {
    std::string optionen;
    std::vector<std::pair<double, double>> punkte;
};

// Every "\addplot[options] coordinates {...};" of a pgfplots file.
std::vector<Punktliste> addplots(const std::string& datei)
{
    std::vector<Punktliste> listen;
    // Options run up to the first ']' and coordinates up to the first '}', so an \addplot whose
    // options contain ']' is not found.
    const std::regex plot(R"(\\addplot\[([^\]]*)\] coordinates \{([^}]*)\};)");
    // A pair is two fields without comma or parentheses inside one pair of parentheses.
    const std::regex paar(R"(\(([^,()]+),([^,()]+)\))");
    for (auto it = std::sregex_iterator(datei.begin(), datei.end(), plot);
         it != std::sregex_iterator(); ++it) {
        Punktliste liste{(*it)[1].str(), {}};
        const std::string koordinaten = (*it)[2].str();
        for (auto p = std::sregex_iterator(koordinaten.begin(), koordinaten.end(), paar);
             p != std::sregex_iterator(); ++p) {
            // std::stod throws if a field does not start with a number.
            liste.punkte.emplace_back(std::stod((*p)[1].str()), std::stod((*p)[2].str()));
        }
        listen.push_back(liste);
    }
    return listen;
}

// Compares the count first; the ASSERT returns from this helper only, so the caller goes on with
// the next list.
void erwartePunkte(const std::vector<std::pair<double, double>>& gelesen, const double* xw,
                   const double* yw, int anzahl, const std::string& was)
{
    ASSERT_EQ(static_cast<std::size_t>(anzahl), gelesen.size()) << was;
    for (int i = 0; i < anzahl; ++i) {
        // The tolerance is relative: 1e-9 times one plus the magnitude of the expected value.
        EXPECT_NEAR(xw[i], gelesen[i].first, 1e-9 * (1 + std::fabs(xw[i]))) << was << " " << i;
        EXPECT_NEAR(yw[i], gelesen[i].second, 1e-9 * (1 + std::fabs(yw[i]))) << was << " " << i;
    }
}

// Each curve gives two \addplot lists in order: the computed curve, then its measured points.
TEST(Pgfplots, KoordinatenSindDieBerechnetenPunkte)
{
    Zustand z = berechnetesBild(kFormatPgfplots);
    const std::string datei = dokument(z);
    const auto listen = addplots(datei);
    // Two lists per curve, none for anything else in the file.
    ASSERT_EQ(2u * z.maxdaten, listen.size());
    for (int k = 0; k < z.maxdaten; ++k) {
        const Kurvendaten& kd = z.d[k];
        const std::string nummer = std::to_string(k + 1);
        const Punktliste& kurve = listen[2 * k];
        const Punktliste& mess = listen[2 * k + 1];
        // The curve's options carry the style key "plotrin kurve N/.try", which a document may
        // define to restyle curve N.
        EXPECT_NE(std::string::npos, kurve.optionen.find("plotrin kurve " + nummer + "/.try"));
        EXPECT_NE(std::string::npos, kurve.optionen.find("mark=none"));
        EXPECT_NE(std::string::npos, mess.optionen.find("only marks"));
        // For spline curves the computed list must be longer than the measured one, so the check
        // cannot pass by the file repeating the measured points.
        if (kd.verbindung != 0) {  // the spline curves are really computed
            EXPECT_GT(kd.kurvenpunkte, kd.punkteorig) << "curve " << k;
        }
        erwartePunkte(kurve.punkte, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte,
                      "curve " + nummer);
        erwartePunkte(mess.punkte, kd.xorig.data(), kd.yorig.data(), kd.punkteorig,
                      "points " + nummer);
    }
    // The scale: limits and ticks of the scale records.
    const auto& [sx, wx, nx] = z.abgleichx;
    std::string ticks;
    for (int i = 0; i <= nx; ++i) {
        char wert[64];
        // With start 0, step 1 and count 5 this gives "0,1,2,3,4,5"; "%.10lg" is the format the
        // file must use.
        std::snprintf(wert, sizeof wert, "%s%.10lg", i > 0 ? "," : "", sx + i * wx);
        ticks += wert;
    }
    EXPECT_NE(std::string::npos, datei.find("  xtick={" + ticks + "},\r\n")) << datei;
    char grenzen[128];
    // xmax is start plus step times count, the last tick.
    std::snprintf(grenzen, sizeof grenzen, "  xmin=%.10lg, xmax=%.10lg,\r\n", sx, sx + wx * nx);
    EXPECT_NE(std::string::npos, datei.find(grenzen)) << datei;
}

// Coordinates "(X,Y)" of the \draw lines of one curve in a TikZ file.
std::vector<std::vector<std::pair<double, double>>> tikzZuege(const std::string& datei, int k)
{
    // The \draw lines of curve k follow directly after its heading comment; a missing heading
    // gives no lines.
    std::vector<std::vector<std::pair<double, double>>> zuege;
    const std::string kopf = "% Kurvenzug der " + std::to_string(k + 1) + ". Kurve\r\n";
    std::size_t pos = datei.find(kopf);
    if (pos == std::string::npos) {
        return zuege;
    }
    pos += kopf.size();
    // Numbers are read only from digits, signs, dots and 'e'.
    const std::regex paar(R"(\(([-0-9.e+]+),([-0-9.e+]+)\))");
    // Reading stops at the first line after the heading that is not a \draw.
    while (datei.compare(pos, 6, "\\draw[") == 0) {
        const std::size_t ende = datei.find(";\r\n", pos);
        const std::string zug = datei.substr(pos, ende - pos);
        zuege.emplace_back();
        for (auto p = std::sregex_iterator(zug.begin(), zug.end(), paar);
             p != std::sregex_iterator(); ++p) {
            zuege.back().emplace_back(std::stod((*p)[1].str()), std::stod((*p)[2].str()));
        }
        // Skips the ";\r\n" that ends the \draw.
        pos = ende + 3;
    }
    return zuege;
}

// With entfernen 0 a curve is one \draw through all computed points; with 1 it is cut into the
// runs of kurvenstuecke at the gap abstand.
TEST(Tikz, EinDrawJeKurvenstueckAusDenBerechnetenPunkten)
{
    for (const int entfernen : {0, 1}) {
        Zustand z = berechnetesBild(kFormatTikz);
        z.ltex.entfernen = static_cast<int16_t>(entfernen);
        // This gap must match the 2.5 passed to kurvenstuecke below.
        z.ltex.abstand = 2.5;
        const std::string datei = dokument(z);
        const Bildgeometrie g = bildgeometrie(140, 90, z.abgleichx, z.abgleichy);
        for (int k = 0; k < z.maxdaten; ++k) {
            const Kurvendaten& kd = z.d[k];
            const auto zuege = tikzZuege(datei, k);
            std::vector<std::vector<Spurpunkt>> erwartet;
            if (entfernen == 1) {
                erwartet = kurvenstuecke(z, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte,
                                         static_cast<int16_t>(k), g.mx, g.my, g.Wi, g.Hi, 2.5);
                EXPECT_GT(erwartet.size(), 1u);
            } else {
                erwartet.emplace_back();
                for (int i = 0; i < kd.kurvenpunkte; ++i) {
                    // Each computed point mapped to picture millimetres with the margins of the
                    // geometry.
                    const Bildpunkt p = bildpunkt(g, kd.xk[i], kd.yk[i], g.mx, g.my);
                    erwartet.back().push_back({p.X, p.Y});
                }
            }
            ASSERT_EQ(erwartet.size(), zuege.size()) << "curve " << k;
            for (std::size_t s = 0; s < zuege.size(); ++s) {
                ASSERT_EQ(erwartet[s].size(), zuege[s].size()) << "curve " << k << " run " << s;
                for (std::size_t i = 0; i < zuege[s].size(); ++i) {
                    // "%lg" keeps six digits: within 1e-3 mm on a picture of 140 mm.
                    EXPECT_NEAR(erwartet[s][i].X, zuege[s][i].first, 1e-3);
                    EXPECT_NEAR(erwartet[s][i].Y, zuege[s][i].second, 1e-3);
                }
            }
        }
    }
}

// Large and small scale steps make the numbers carry a power of ten, written once as a factor.
TEST(Latex2e, ZehnerpotenzDerZahlen)
{
    for (const int16_t format : {kFormatTikz, kFormatPgfplots}) {
        Zustand z = berechnetesBild(format);
        z.abgleichx = {0, 20000, 5};
        z.abgleichy = {0, 0.0001, 4};
        const std::string datei = dokument(z);
        // Step 20000 gives the factor 10^4, step 0.0001 the factor 10^-4.
        EXPECT_NE(std::string::npos, datei.find("$\\cdot 10^{4}$")) << format;
        EXPECT_NE(std::string::npos, datei.find("$\\cdot 10^{-4}$")) << format;
        if (format == kFormatPgfplots) {
            // The labels are the scale values divided by the factor: 0, 20000, …, 100000 become 0
            // to 10, and 0.0001·i becomes i.
            EXPECT_NE(std::string::npos, datei.find("xticklabels={$0$,$2$,$4$,$6$,$8$,$10$}"));
            EXPECT_NE(std::string::npos, datei.find("yticklabels={$0$,$1$,$2$,$3$,$4$}"));
        } else {
            // The TikZ file writes each label as a node; the last x label is 10.
            EXPECT_NE(std::string::npos, datei.find("{$10$};"));
        }
    }
}

// Whether every brace that is not escaped is closed, and never closed before it opened.
bool klammernPaarig(const std::string& text)
{
    int tiefe = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the character after a backslash keeps \{ and \} out of the count.
        if (text[i] == '\\') {
            ++i;  // an escaped character, or the first letter of a command
        } else if (text[i] == '{') {
            ++tiefe;
        } else if (text[i] == '}' && --tiefe < 0) {
            return false;
        }
    }
    return tiefe == 0;
}

// Hostile texts, an empty legend and a curve without computed points, each in both formats, as
// complete document and as fragment.
TEST(Latex2e, BoeseTexteLeereLegendeUndLeereKurve)
{
    for (const int16_t format : {kFormatTikz, kFormatPgfplots}) {
        for (const int lauffaehig : {0, 1}) {
            Zustand z = berechnetesBild(format);
            z.ltex.lauffaehig = static_cast<int16_t>(lauffaehig);
            boeseEingaben(z);
            const std::string datei = dokument(z);
            SCOPED_TRACE(datei);
            // Every byte must be ASCII: umlauts and symbols must have become TeX commands.
            for (const char c : datei) {
                ASSERT_LT(static_cast<unsigned char>(c), 0x80);
            }
            EXPECT_TRUE(klammernPaarig(datei));
            // Only a complete document starts with \documentclass.
            EXPECT_EQ(lauffaehig == 1, datei.rfind("\\documentclass{article}\r\n", 0) == 0);
            // Without an output name the label falls back to fig:plotrin.
            EXPECT_NE(std::string::npos, datei.find("\\label{fig:plotrin}\r\n"));
            EXPECT_NE(std::string::npos, datei.find("\\end{figure}\r\n"));
            if (format == kFormatPgfplots) {
                // The empty legend still gets its entry, keeping the legend in step with the
                // curves.
                EXPECT_NE(std::string::npos, datei.find("\\addlegendentry{}\r\n"));
                // Three curves give six lists; curve 3 has no computed points and so no curve
                // line, leaving five.
                EXPECT_EQ(5u, addplots(datei).size());  // no line for the empty curve
            } else {
                // entfernen is 0 in the fixture, so curve 1 is a single \draw; curve 3 has none.
                EXPECT_EQ(1u, tikzZuege(datei, 0).size());
                EXPECT_EQ(0u, tikzZuege(datei, 2).size());
            }
        }
    }
}

// A fragment named after an output path: the first line tells how to include it, and the label
// uses the file's stem.
TEST(Latex2e, LabelAusDerAusgabedatei)
{
    Zustand z = berechnetesBild(kFormatTikz);
    z.ltex.lauffaehig = 0;
    TexStream lat;
    schreibeDokument(z, lat, "bilder/abkuehlung.tex");
    EXPECT_EQ(0u, lat.bytes().rfind("% Einbinden mit \\usepackage{tikz} und \\input{abkuehlung}\r\n", 0));
    EXPECT_NE(std::string::npos, lat.bytes().find("\\label{fig:abkuehlung}\r\n"));
}

}  // namespace
}  // namespace plotrin::testing
