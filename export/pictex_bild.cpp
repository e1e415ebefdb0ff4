// PiCTeX picture elements: axes with ticks and numbers, the Y label and the legend of
// format 1, and the \plot lists and point symbols of formats 1 and 2.
#include "export/pictex_bild.h"

#include "model/state.h"
#include "tracer/kurve.h"
#include "export/tex_geometrie.h"
#include "export/tex_grenzen.h"
#include "tracer/tex_stream.h"
#include "export/tex_text.h"

namespace plotrin {
namespace {

// One PiCTeX \axis statement with the settings of its side. The references point into ltex, which
// must outlive the array that holds them.
struct PictexAchse {
    const Achsendaten& flags;
    const char* kommentar;
    const char* befehl;  // the \axis command; the bottom axis adds the X label to it
    bool waagerecht;     // an X axis
    bool mitLabel;       // only the bottom axis carries a label
};

// Writes one \axis statement: the command, "label {X}" for the bottom axis, "ticks in", an
// optional "withvalues v0 v1 … /" list, the long and short tick counts, and a closing "/".
void pictexAchse(const PictexAchse& a, const Bildgeometrie& g, const std::string& xLabel,
                 TexStream& lat)
{
    // n, s and w come from the x scale of the geometry for X axes and from the y scale otherwise.
    const double n = a.waagerecht ? g.nx : g.ny;
    const double s = a.waagerecht ? g.sx : g.sy;
    const double w = a.waagerecht ? g.wx : g.wy;

    lat.printf("%s", a.kommentar);
    if (a.mitLabel) {
        lat.printf("%slabel {%s}\n", a.befehl, xLabel.c_str());
    } else {
        lat.printf("%s", a.befehl);
    }
    lat.printf("ticks in ");
    if (a.flags.zahlen == 1) {
        lat.printf("withvalues ");
        for (int i = 0; istMarke(i, n); ++i) {
            // Value i is s + i*w with three significant digits. istMarke decides how many values
            // there are.
            lat.printf("%.3lg ", s + i * w);
        }
        lat.printf("/\n");
    }
    // Numbers always come with long ticks.
    if (a.flags.zahlen == 1 || a.flags.grossstriche == 1) {
        // n + 1 long ticks, for example 5 when n = 4.
        lat.printf("long quantity %g ", n + 1);
    }
    if (a.flags.kleinstriche == 1) {
        // Four short ticks per interval plus the end, for example 17 when n = 4.
        lat.printf("short quantity %g ", 4 * n + 1);
    }
    lat.printf("/\n");
}

// \lines [l] left-aligns the entries, which are separated by \cr. The block is anchored top-left
// (tl) for top positions and bottom-left (bl) otherwise. Nothing is written when legendenort gives
// no place.
void legende(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const std::optional<Legendenort> ort = legendenort(g, z.ltex.legendenpos);
    if (!ort) {
        return;
    }
    lat.printf("\\put {\\lines [l] {");
    const int anzahl = kurvenInGebrauch(z);
    for (int k = 0; k < anzahl; ++k) {
        lat.printf("{%s} %s ", texText(z.d[k].latexsymbol.view()).c_str(),
                   texText(z.d[k].legende.view()).c_str());
        if (k + 1 < anzahl) {
            lat.printf("\\cr ");
        }
    }
    lat.printf("}} ");
    lat.printf("[%s] at %lg %lg\n", ort->oben ? "tl" : "bl", ort->x, ort->y);
}

// With entfernen set to 1, verbkurve traces the curve through the Pictexspur from the origin (ox,
// oy). Otherwise one list is opened and each point is passed to zeilenpaar with its index. Both
// paths end with the "/" written below.
void kurvenzug(const Zustand& z, const Bildgeometrie& g, int k, double ox, double oy,
               TexStream& lat)
{
    const Kurvendaten& kd = z.d[k];
    const int anzahl = punktAnzahl(kd.kurvenpunkte, kd.xk, kd.yk);
    Pictexspur spur(lat);
    if (z.ltex.entfernen == 1) {
        verbkurve(z, spur, kd.xk.data(), kd.yk.data(), static_cast<int16_t>(anzahl),
                  static_cast<int16_t>(k), ox, oy, g.Wi, g.Hi, z.ltex.abstand);
    } else {
        spur.liste();
        for (int i = 0; i < anzahl; ++i) {
            const Bildpunkt p = bildpunkt(g, kd.xk[i], kd.yk[i], ox, oy);
            spur.zeilenpaar(i, {p.X, p.Y});
        }
    }
    lat.printf("/\n");  // closes the last open list
}

}  // namespace

void pictexAchsen(const Zustand& z, const Bildgeometrie& g, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    // The order is bottom, left, top, right, and only the bottom axis carries the X label.
    const PictexAchse achsen[] = {
        {ltex.unten, "% Untere X-Achse \n", "\\axis bottom ", true, true},
        {ltex.links, "% Linke Y-Achse \n", "\\axis left \n", false, false},
        {ltex.oben, "% Obere X-Achse \n", "\\axis top \n", true, false},
        {ltex.rechts, "% Rechte Y-Achse \n", "\\axis right \n", false, false},
    };
    // The label is converted once, even when the bottom axis is absent and the label is not used.
    const std::string xLabel = texText(z.x.view());
    for (const PictexAchse& a : achsen) {
        if (a.flags.vorhanden == 1) {
            pictexAchse(a, g, xLabel, lat);
        }
    }
    // Above the numbers of the top axis, when it has any.
    const bool obenZahlen = ltex.oben.vorhanden == 1 && ltex.oben.zahlen == 1;
    // With t = 2 and Hi = 80, the Y label sits at 92, or at 104 above the numbers of the top axis.
    // It starts at x = 0 ([l]).
    const double hoehe = obenZahlen ? g.Hi + 6 * g.t * 2 : g.Hi + 6 * g.t;
    lat.printf("\\put{%s} [l] at 0 %lg\n", texText(z.y.view()).c_str(), hoehe);
    legende(z, g, lat);
}

void pictexKurven(const Zustand& z, const Bildgeometrie& g, double ox, double oy, TexStream& lat)
{
    // \setlinear makes each \plot list join its points with straight lines. It is set once for all
    // curves.
    lat.printf("\\setlinear\n");
    for (int k = 0; k < kurvenInGebrauch(z); ++k) {
        const Kurvendaten& kd = z.d[k];
        if (z.ltex.kurvenzug == 1) {
            lat.printf("%% Kurvenzug der %d.ten Kurve\n", k + 1);
            kurvenzug(z, g, k, ox, oy, lat);
        }
        if (z.ltex.messpunkte == 1) {
            lat.printf("%% Daten-Punkte der %d.ten Kurve\n", k + 1);
            const std::string symbol = texText(kd.latexsymbol.view());
            const int anzahl = punktAnzahl(kd.punkteorig, kd.xorig, kd.yorig);
            for (int i = 0; i < anzahl; ++i) {
                // Points are placed relative to the origin (ox, oy), the same origin the curves
                // use.
                const Bildpunkt m = bildpunkt(g, kd.xorig[i], kd.yorig[i], ox, oy);
                lat.printf("\\put {%s} at %lg %lg \n", symbol.c_str(), m.X, m.Y);
            }
        }
    }
}

}  // namespace plotrin
