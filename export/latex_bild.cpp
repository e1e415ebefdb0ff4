// LaTeX picture elements: the four axes with ticks and numbers, the grid, the axis labels,
// the curves as \emline records or dots, the measurement points, and the legend box.
#include "export/latex_bild.h"

#include "model/state.h"
#include "tracer/kurve.h"
#include "export/tex_geometrie.h"
#include "export/tex_grenzen.h"
#include "tracer/tex_stream.h"
#include "export/tex_text.h"
#include "platform/cp437.h"

namespace plotrin {
namespace {

// How one axis lies in the picture.
struct Achsenlage {
    const char* kommentar;
    const Achsendaten& flags;
    double x0, y0;            // start of the axis line
    bool waagerecht;          // an X axis
    const char* strich;       // direction of the ticks, into the picture
    const char* ausrichtung;  // makebox alignment of the numbers
    double zahlX, zahlY;      // place of the number at i = 0
};

// Draws one axis: the line in thick lines, then big and small ticks as \multiput rows from the
// axis start, then the numbers. achsenmasse supplies, in this order, the line length, the big-tick
// distance u, the number of intervals n, the first value s and the value step w. Big ticks are 3t
// long and small ticks 1.5t.
void latexAchse(const Achsenlage& a, const Bildgeometrie& g, TexStream& lat)
{
    const auto [laenge, u, n, s, w] = achsenmasse(g, a.waagerecht);

    lat.printf("%s", a.kommentar);
    lat.printf("\\thicklines\n");
    if (a.waagerecht) {
        lat.printf("\\put(%lg,%lg){\\line(1,0){%lg}}\n", a.x0, a.y0, laenge);
    } else {
        lat.printf("\\put(%lg,%lg){\\line(0,1){%lg}}\n", a.x0, a.y0, laenge);
    }
    // Writes one \multiput of `anzahl` ticks spaced `abstand` apart along the axis. Each tick is a
    // \line in direction a.strich of length `lang`, and the count is printed with %lg.
    const auto striche = [&](double abstand, double anzahl, double lang) {
        if (a.waagerecht) {
            lat.printf("\\multiput(%lg,%lg)(%lg,0){%lg}{\\line%s{%.4g}}\n", a.x0, a.y0, abstand,
                       anzahl, a.strich, lang);
        } else {
            lat.printf("\\multiput(%lg,%lg)(0,%lg){%lg}{\\line%s{%.4g}}\n", a.x0, a.y0, abstand,
                       anzahl, a.strich, lang);
        }
    };
    // Only the value 1 switches a part on; any other value leaves it out.
    if (a.flags.grossstriche == 1) {
        lat.printf("\\thicklines\n");
        // n + 1 ticks cover both ends. With n = 4 there are five big ticks at 0, u, 2u, 3u and 4u.
        striche(u, n + 1, 3 * g.t);
    }
    if (a.flags.kleinstriche == 1) {
        lat.printf("\\thinlines\n");
        // There are four small ticks per interval plus the end tick. With n = 4 that gives 17
        // ticks at u/4, and every fourth one falls on a big tick.
        striche(u * 0.25, 4 * n + 1, 1.5 * g.t);
    }
    if (a.flags.zahlen == 1) {
        // The loop runs while istMarke accepts i. Number i has the value s + i*w, printed with
        // three significant digits, and sits at zahlX/zahlY moved by i*u along the axis.
        for (int i = 0; istMarke(i, n); ++i) {
            const double X = a.waagerecht ? a.zahlX + i * u : a.zahlX;
            const double Y = a.waagerecht ? a.zahlY : a.zahlY + i * u;
            lat.printf("\\put(%lg,%lg){\\makebox(0,0)%s{%.3lg}}\n", X, Y, a.ausrichtung,
                       s + i * w);
        }
    }
}

// Nothing is written, not even the comment line, unless one grid flag is 1. The lines start at the
// margins mx/my and span the inner width Wi or height Hi.
void raster(const Latexdaten& ltex, const Bildgeometrie& g, TexStream& lat)
{
    if (ltex.rasterhor != 1 && ltex.rastervert != 1) {
        return;
    }
    lat.printf("%% Raster\n");
    lat.printf("\\thinlines\n");
    if (ltex.rasterhor == 1) {
        // i starts at 1, so no grid line is drawn at i = 0 on the axis itself. istInnereMarke
        // decides where the loop stops.
        for (int i = 1; istInnereMarke(i, g.ny); ++i) {
            lat.printf("\\put(%lg,%lg){\\line(1,0){%lg}}\n", g.mx, g.my + i * g.uy, g.Wi);
        }
    }
    if (ltex.rastervert == 1) {
        for (int i = 1; istInnereMarke(i, g.nx); ++i) {
            lat.printf("\\put(%lg,%lg){\\line(0,1){%lg}}\n", g.mx + i * g.ux, g.my, g.Hi);
        }
    }
}

// There are four cases. Emlines format with entfernen uses the tracer verbkurve through an
// Emlinespur; emlines format without it draws direct segments. Dot format with entfernen uses the
// tracer with gap-sized dots; dot format without it writes one dot per computed point.
void kurvenzug(const Zustand& z, const Bildgeometrie& g, const Kurvendaten& kd, int k,
               TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    // The number of computed points used, taken from kd.kurvenpunkte and the two coordinate
    // arrays.
    const int anzahl = punktAnzahl(kd.kurvenpunkte, kd.xk, kd.yk);
    const auto zug = [&](Spur& spur) {
        // verbkurve takes the point count and the curve index as int16_t, and receives the inner
        // size and margins of the picture.
        verbkurve(z, spur, kd.xk.data(), kd.yk.data(), static_cast<int16_t>(anzahl),
                  static_cast<int16_t>(k), g.mx, g.my, g.Wi, g.Hi, ltex.abstand);
    };
    if (ltex.format == kFormatEmlines) {
        Emlinespur spur(lat);
        if (ltex.entfernen == 1) {
            zug(spur);
            return;
        }
        // Segment i joins points i-1 and i, so fewer than two points draw nothing.
        for (int i = 1; i < anzahl; ++i) {
            // A segment whose ends share their x value is left out.
            if (kd.xk[i - 1] != kd.xk[i]) {
                const Bildpunkt von = bildpunkt(g, kd.xk[i - 1], kd.yk[i - 1], g.mx, g.my);
                const Bildpunkt bis = bildpunkt(g, kd.xk[i], kd.yk[i], g.mx, g.my);
                spur.linie({von.X, von.Y}, {bis.X, bis.Y});
            }
        }
        return;
    }
    if (ltex.entfernen == 1) {
        Punktspur spur(lat, lueckenpunktdurchmesser(ltex.breite));
        zug(spur);
        return;
    }
    // Each plain dot is two thirds of g.t in diameter.
    Punktspur spur(lat, g.t * 2 / 3);
    for (int i = 0; i < anzahl; ++i) {
        const Bildpunkt p = bildpunkt(g, kd.xk[i], kd.yk[i], g.mx, g.my);
        spur.punkt({p.X, p.Y});
    }
}

}  // namespace

// Axes are written in the order bottom, top, left, right, then the grid, then the two axis labels.
// Ticks point into the picture: (0,1) up from the bottom axis and (-1,0) left from the right axis.
// X numbers are centred 5t below or above their line. Y numbers end 2t left of the left axis ([r])
// or start 2t right of the right axis ([l]).
void latexAchsen(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    const double t = g.t;
    const Achsenlage achsen[] = {
        {"% Untere X-Achse\n", ltex.unten, g.mx, g.my, true, "(0,1)", "[]", g.mx, g.my - 5 * t},
        {"% Obere X-Achse\n", ltex.oben, g.mx, g.Hi + g.my, true, "(0,-1)", "[]", g.mx,
         g.Hi + g.my + 5 * t},
        {"% Linke Y-Achse\n", ltex.links, g.mx, g.my, false, "(1,0)", "[r]", g.mx - 2 * t, g.my},
        {"% Rechte Y-Achse\n", ltex.rechts, g.Wi + g.mx, g.my, false, "(-1,0)", "[l]",
         g.Wi + g.mx + 2 * t, g.my},
    };
    // Only axes whose vorhanden flag is 1 are drawn.
    for (const Achsenlage& a : achsen) {
        if (a.flags.vorhanden == 1) {
            latexAchse(a, g, lat);
        }
    }
    raster(ltex, g, lat);

    lat.printf("%% Achsenbeschriftung \n");
    // The X label ends at the right end of the inner area and sits 5t above the picture's bottom
    // edge.
    lat.printf("\\put(%lg,%lg){\\makebox(0,0)[r]{%s}}\n", g.Wi + g.mx, 5 * t,
               texText(z.x.view()).c_str());
    // Above the numbers of the top axis, when it has any.
    const bool obenZahlen = ltex.oben.vorhanden == 1 && ltex.oben.zahlen == 1;
    // For example, with t = 2, my = 10 and Hi = 80, the label sits at 90 + 11 = 101, or at 90 + 22
    // = 112 when the top axis shows numbers.
    const double hoehe = obenZahlen ? g.Hi + g.my + 5.5 * t * 2 : g.Hi + g.my + 5.5 * t;
    lat.printf("\\put(%lg,%lg){\\makebox(0,0)[l]{%s}}\n", g.mx, hoehe,
               texText(z.y.view()).c_str());
}

// For each curve in use, the line comes first when kurvenzug is 1, then the measurement symbols
// when messpunkte is 1. Each symbol is centred on its point.
void latexKurven(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    for (int k = 0; k < kurvenInGebrauch(z); ++k) {
        const Kurvendaten& kd = z.d[k];
        if (ltex.kurvenzug == 1) {
            lat.printf("%% Kurvenzug der %d.ten Kurve\n", k + 1);
            kurvenzug(z, g, kd, k, lat);
        }
        if (ltex.messpunkte == 1) {
            // The comment text contains ß and goes through toCp437 before it is written.
            lat.printf("%s%d.ten Kurve\n", toCp437("% Meßpunkte der ").c_str(), k + 1);
            // The symbol is converted once per curve, not once per point.
            const std::string symbol = texText(kd.latexsymbol.view());
            const int anzahl = punktAnzahl(kd.punkteorig, kd.xorig, kd.yorig);
            for (int i = 0; i < anzahl; ++i) {
                const Bildpunkt m = bildpunkt(g, kd.xorig[i], kd.yorig[i], g.mx, g.my);
                lat.printf("\\put(%lg,%lg){\\makebox(0,0)[]{%s}}\n", m.X, m.Y, symbol.c_str());
            }
        }
    }
}

// legendenort gives no place for positions without a legend, and then nothing is written. Top
// positions hang a 5 cm parbox from the point ([t]); the others stand it on the point ([b]).
void latexLegende(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const std::optional<Legendenort> ort = legendenort(g, z.ltex.legendenpos);
    if (!ort) {
        return;
    }
    if (ort->oben) {
        lat.printf("\\put(%lg,%lg){\\parbox[t]{5cm}{", ort->x, ort->y);
    } else {
        lat.printf("\\put(%lg,%lg){\\parbox[b]{5cm}{", ort->x, ort->y);
    }
    const int anzahl = kurvenInGebrauch(z);
    for (int k = 0; k < anzahl; ++k) {
        lat.printf("{%s} %s ", texText(z.d[k].latexsymbol.view()).c_str(),
                   texText(z.d[k].legende.view()).c_str());
        // Entries are separated by \\, so none follows the last entry.
        if (k + 1 < anzahl) {
            lat.printf("\\\\ ");
        }
    }
    lat.printf("}}\n");
}

}  // namespace plotrin
