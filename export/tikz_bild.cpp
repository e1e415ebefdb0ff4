// TikZ picture elements of format 5. Every position is that of the LaTeX picture of the
// classic formats (same margins, tick unit, transform and legend place), so both formats draw
// the same picture; numbers carry the screen's power of ten; a curve is one \draw per run.
#include "export/tikz_bild.h"

#include <cmath>
#include <string>
#include <vector>

#include "compute/skalenzahlen.h"
#include "model/state.h"
#include "tracer/kurve.h"
#include "export/tex_geometrie.h"
#include "export/tex_grenzen.h"
#include "tracer/tex_stream.h"
#include "export/tex_text.h"
#include "export/tikz_symbol.h"

namespace plotrin {
namespace {

// Line widths of the LaTeX picture: \thicklines, \thinlines, and the curves of format 3.
constexpr const char* kDick = "line width=0.8pt";
constexpr const char* kDuenn = "line width=0.4pt";
constexpr const char* kKurve = "line width=0.6pt, line join=round";

constexpr double kSymbolschritt = 0.32;   // one step of a point symbol, in tick units t
constexpr double kMusterlaenge = 6.0;     // legend: length of the line sample, mm
constexpr double kMustereinzug = 8.0;     // legend: text starts this far right of the place
constexpr int kPunkteJeZeile = 5;         // coordinates per line of a \draw

bool endlich(double X, double Y) { return std::isfinite(X) && std::isfinite(Y); }

// One \draw through the points; a non-finite point (from a scale without extent) ends a run.
void zug(const std::vector<Spurpunkt>& punkte, TexStream& lat)
{
    std::vector<Spurpunkt> lauf;
    const auto ausgeben = [&] {
        if (lauf.size() >= 2) {
            lat.printf("\\draw[%s]", kKurve);
            for (std::size_t i = 0; i < lauf.size(); ++i) {
                if (i > 0 && i % kPunkteJeZeile == 0) {
                    lat.printf("\n ");
                }
                lat.printf("%s%s", i == 0 ? " " : " -- ", tikzPunkt(lauf[i].X, lauf[i].Y).c_str());
            }
            lat.printf(";\n");
        }
        lauf.clear();
    };
    for (const Spurpunkt& p : punkte) {
        if (endlich(p.X, p.Y)) {
            lauf.push_back(p);
        } else {
            ausgeben();
        }
    }
    ausgeben();
}

// How one axis lies in the picture: start of its line, tick direction, where its numbers go.
struct Achsenlage {
    const char* kommentar;
    const Achsendaten& flags;
    double x0, y0;
    bool waagerecht;
    double strichX, strichY;  // unit vector of a tick, into the picture
    const char* zahlAnker;    // anchor of a number node
    double zahlX, zahlY;      // place of the number at i = 0
    const char* faktorAnker;  // the power of ten: beside the last number of an X axis, in
    std::string faktorAn;     // the row of the Y label for a Y axis
};

void striche(const Achsenlage& a, double abstand, int anzahl, double laenge, const char* breite,
             TexStream& lat)
{
    if (!std::isfinite(abstand)) {
        return;
    }
    lat.printf("\\draw[%s]", breite);
    for (int i = 0; i < anzahl; ++i) {
        const double X = a.waagerecht ? a.x0 + i * abstand : a.x0;
        const double Y = a.waagerecht ? a.y0 : a.y0 + i * abstand;
        if (i > 0 && i % kPunkteJeZeile == 0) {
            lat.printf("\n ");
        }
        lat.printf(" %s -- %s", tikzPunkt(X, Y).c_str(),
                   tikzPunkt(X + a.strichX * laenge, Y + a.strichY * laenge).c_str());
    }
    lat.printf(";\n");
}

// The number of marks i = 0, 1, ... with i <= n + 0.1.
int marken(double n)
{
    int anzahl = 0;
    while (istMarke(anzahl, n)) {
        ++anzahl;
    }
    return anzahl;
}

void achse(const Achsenlage& a, const Bildgeometrie& g, TexStream& lat)
{
    const auto [laenge, u, n, s, w] = achsenmasse(g, a.waagerecht);

    lat.printf("%s", a.kommentar);
    const double endeX = a.waagerecht ? a.x0 + laenge : a.x0;
    const double endeY = a.waagerecht ? a.y0 : a.y0 + laenge;
    lat.printf("\\draw[%s] %s -- %s;\n", kDick, tikzPunkt(a.x0, a.y0).c_str(),
               tikzPunkt(endeX, endeY).c_str());
    if (a.flags.grossstriche == 1) {
        striche(a, u, marken(n), 3 * g.t, kDick, lat);
    }
    if (a.flags.kleinstriche == 1) {
        striche(a, u * 0.25, marken(4 * n), 1.5 * g.t, kDuenn, lat);
    }
    if (a.flags.zahlen != 1 || !std::isfinite(u)) {
        return;
    }
    const Skalenzahlen zahlen = skalenzahlen(s, w, n);
    const int anzahl = marken(n);
    for (int i = 0; i < anzahl; ++i) {
        const double X = a.waagerecht ? a.zahlX + i * u : a.zahlX;
        const double Y = a.waagerecht ? a.zahlY : a.zahlY + i * u;
        const bool letzte = i + 1 == anzahl;
        lat.printf("\\node[anchor=%s, inner sep=0pt]%s at %s {$%s$};\n", a.zahlAnker,
                   letzte ? " (plotrinzahl)" : "", tikzPunkt(X, Y).c_str(),
                   skalenzahl(zahlen, i).c_str());
    }
    if (zahlen.exponent != 0 && anzahl > 0) {
        lat.printf("\\node[anchor=%s, inner sep=0pt] at %s {$\\cdot 10^{%d}$};\n",
                   a.faktorAnker, a.faktorAn.c_str(), zahlen.exponent);
    }
}

void raster(const Latexdaten& ltex, const Bildgeometrie& g, TexStream& lat)
{
    if (ltex.rasterhor != 1 && ltex.rastervert != 1) {
        return;
    }
    lat.printf("%% Raster\n");
    if (ltex.rasterhor == 1 && std::isfinite(g.uy)) {
        lat.printf("\\draw[%s]", kDuenn);
        for (int i = 1; istInnereMarke(i, g.ny); ++i) {
            lat.printf("\n %s -- ++(%lg,0)", tikzPunkt(g.mx, g.my + i * g.uy).c_str(), g.Wi);
        }
        lat.printf(";\n");
    }
    if (ltex.rastervert == 1 && std::isfinite(g.ux)) {
        lat.printf("\\draw[%s]", kDuenn);
        for (int i = 1; istInnereMarke(i, g.nx); ++i) {
            lat.printf("\n %s -- ++(0,%lg)", tikzPunkt(g.mx + i * g.ux, g.my).c_str(), g.Hi);
        }
        lat.printf(";\n");
    }
}

// The Y label stands above the numbers of the top axis, when it has any.
double beschriftungshoehe(const Latexdaten& ltex, const Bildgeometrie& g)
{
    const bool obenZahlen = ltex.oben.vorhanden == 1 && ltex.oben.zahlen == 1;
    return obenZahlen ? g.Hi + g.my + 5.5 * g.t * 2 : g.Hi + g.my + 5.5 * g.t;
}

void achsen(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    const double t = g.t;
    const double hoehe = beschriftungshoehe(ltex, g);
    const char* nebenZahl = "([xshift=1mm]plotrinzahl.east)";
    const Achsenlage lagen[] = {
        {"% Untere X-Achse\n", ltex.unten, g.mx, g.my, true, 0, 1, "center", g.mx, g.my - 5 * t,
         "west", nebenZahl},
        {"% Obere X-Achse\n", ltex.oben, g.mx, g.Hi + g.my, true, 0, -1, "center", g.mx,
         g.Hi + g.my + 5 * t, "west", nebenZahl},
        {"% Linke Y-Achse\n", ltex.links, g.mx, g.my, false, 1, 0, "east", g.mx - 2 * t, g.my,
         "east", tikzPunkt(g.mx - 2 * t, hoehe)},
        {"% Rechte Y-Achse\n", ltex.rechts, g.Wi + g.mx, g.my, false, -1, 0, "west",
         g.Wi + g.mx + 2 * t, g.my, "west", tikzPunkt(g.Wi + g.mx + 2 * t, hoehe)},
    };
    for (const Achsenlage& a : lagen) {
        if (a.flags.vorhanden == 1) {
            achse(a, g, lat);
        }
    }
    raster(ltex, g, lat);

    lat.printf("%% Achsenbeschriftung\n");
    lat.printf("\\node[anchor=east, inner sep=0pt] at %s {%s};\n",
               tikzPunkt(g.Wi + g.mx, 5 * t).c_str(), texTextWoertlich(z.x.view()).c_str());
    lat.printf("\\node[anchor=west, inner sep=0pt] at %s {%s};\n",
               tikzPunkt(g.mx, hoehe).c_str(), texTextWoertlich(z.y.view()).c_str());
}

void kurven(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    const double einheit = kSymbolschritt * g.t;
    for (int k = 0; k < kurvenInGebrauch(z); ++k) {
        const Kurvendaten& kd = z.d[k];
        if (ltex.kurvenzug == 1) {
            lat.printf("%% Kurvenzug der %d. Kurve\n", k + 1);
            const int anzahl = punktAnzahl(kd.kurvenpunkte, kd.xk, kd.yk);
            if (ltex.entfernen == 1) {
                for (const auto& stueck :
                     kurvenstuecke(z, kd.xk.data(), kd.yk.data(), static_cast<int16_t>(anzahl),
                                   static_cast<int16_t>(k), g.mx, g.my, g.Wi, g.Hi,
                                   ltex.abstand)) {
                    zug(stueck, lat);
                }
            } else {
                std::vector<Spurpunkt> punkte;
                for (int i = 0; i < anzahl; ++i) {
                    const Bildpunkt p = bildpunkt(g, kd.xk[i], kd.yk[i], g.mx, g.my);
                    punkte.push_back({p.X, p.Y});
                }
                zug(punkte, lat);
            }
        }
        const int anzahl = punktAnzahl(kd.punkteorig, kd.xorig, kd.yorig);
        if (ltex.messpunkte == 1 && anzahl > 0) {
            lat.printf("%% Messpunkte der %d. Kurve\n", k + 1);
            lat.printf("\\draw[%s]", kKurve);
            for (int i = 0; i < anzahl; ++i) {
                const Bildpunkt m = bildpunkt(g, kd.xorig[i], kd.yorig[i], g.mx, g.my);
                if (endlich(m.X, m.Y)) {
                    lat.printf("\n%s", tikzSymbol(k + 1, tikzPunkt(m.X, m.Y), einheit).c_str());
                }
            }
            lat.printf(";\n");
        }
    }
}

// One row per curve: line sample and point symbol, then the legend text; the rows hang from
// the legend's place (positions 1, 3) or stand on it (positions 2, 4).
void legende(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const std::optional<Legendenort> ort = legendenort(g, z.ltex.legendenpos);
    const int anzahl = kurvenInGebrauch(z);
    if (!ort || anzahl == 0) {
        return;
    }
    std::string schrift = schriftgroesse(Schrifttabelle::F3, g.W);
    schrift.pop_back();  // its line end
    lat.printf("%% Legende\n");
    lat.printf("\\begin{scope}[font=%s, plotrineintrag/.style={inner xsep=0pt, inner ysep=0.3ex, "
               "text height=1.6ex, text depth=0.4ex}]\n",
               schrift.c_str());
    const double einheit = kSymbolschritt * g.t;
    const char* anker = ort->oben ? "north west" : "south west";
    const char* weiter = ort->oben ? "south west" : "north west";
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        const int k = ort->oben ? zeile : anzahl - 1 - zeile;
        const std::string name = "plotrinlegende" + std::to_string(k + 1);
        const std::string an = zeile == 0 ? tikzPunkt(ort->x + kMustereinzug, ort->y)
                                          : "(plotrinlegende" +
                                                std::to_string((ort->oben ? k : k + 2)) + "." +
                                                weiter + ")";
        lat.printf("\\node[plotrineintrag, anchor=%s] (%s) at %s {%s};\n", anker, name.c_str(),
                   an.c_str(), texTextWoertlich(z.d[k].legende.view()).c_str());
        char muster[64];
        std::snprintf(muster, sizeof muster, "([xshift=-%lgmm]%s.west)", kMustereinzug,
                      name.c_str());
        if (z.ltex.kurvenzug == 1) {
            lat.printf("\\draw[%s] %s -- ++(%lg,0);\n", kKurve, muster, kMusterlaenge);
        }
        if (z.ltex.messpunkte == 1) {
            char mitte[64];
            std::snprintf(mitte, sizeof mitte, "([xshift=-%lgmm]%s.west)",
                          kMustereinzug - kMusterlaenge / 2, name.c_str());
            lat.printf("\\draw[%s]%s;\n", kKurve, tikzSymbol(k + 1, mitte, einheit).c_str());
        }
    }
    lat.printf("\\end{scope}\n");
}

}  // namespace

void tikzBild(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    lat.printf("\\begin{tikzpicture}[x=1mm, y=1mm]\n");
    // The picture is W x H, whatever sticks out of it, as a LaTeX picture is.
    lat.printf("\\useasboundingbox (0,0) rectangle %s;\n", tikzPunkt(g.W, g.H).c_str());
    if (z.ltex.rahmen == 1) {
        lat.printf("\\draw[%s] (0,0) rectangle %s;\n", kDick, tikzPunkt(g.W, g.H).c_str());
    }
    achsen(z, g, lat);
    kurven(z, g, lat);
    legende(z, g, lat);
    lat.printf("\\end{tikzpicture}\n");
}

}  // namespace plotrin
