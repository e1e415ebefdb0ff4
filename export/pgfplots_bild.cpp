// pgfplots elements of format 6: the axis options from the scale records and the export
// settings, then per curve a legend image and entry, the computed points as a line and the
// measurement points as marks. Data values are written in data units.
#include "export/pgfplots_bild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "compute/skalenzahlen.h"
#include "model/state.h"
#include "export/tex_grenzen.h"
#include "tracer/tex_stream.h"
#include "export/tex_text.h"

namespace plotrin {
namespace {

constexpr const char* kWert = "%.10lg";   // data values: enough digits to read them back
constexpr const char* kKurve = "black, line width=0.6pt";
constexpr int kPunkteJeZeile = 5;
constexpr int kKleinstricheZwischen = 3;   // small ticks at a quarter of the big-tick distance
constexpr int kSymbolSchraeg = 4;          // the circle with a slash has no pgfplots mark

// The marks of symbols 1..8 (curve k has symbol k); the slashed circle is declared in the file.
constexpr const char* kMarken[] = {
    "mark=o",
    "mark=oplus",
    "mark=otimes",
    "mark=plotrin oslash",
    "mark=square",
    "mark=diamond",
    "mark=triangle, mark options={rotate=180}",
    "mark=triangle",
};
constexpr const char* kMarkeSchraeg =
    "\\pgfdeclareplotmark{plotrin oslash}{\\pgfpathcircle{\\pgfpointorigin}{\\pgfplotmarksize}"
    "\\pgfpathmoveto{\\pgfqpoint{-0.8\\pgfplotmarksize}{-0.8\\pgfplotmarksize}}"
    "\\pgfpathlineto{\\pgfqpoint{0.8\\pgfplotmarksize}{0.8\\pgfplotmarksize}}"
    "\\pgfusepathqstroke}\n";

const char* marke(int k) { return kMarken[std::clamp(k, 0, kKurvenRecords - 1)]; }

std::string wert(double v)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, kWert, v);
    return puffer;
}

// The legend positions 1..4 in pgfplots' words.
const char* legendenlage(int legendenpos)
{
    switch (legendenpos) {
    case 1: return "north west";
    case 2: return "south west";
    case 3: return "north east";
    case 4: return "south east";
    default: return nullptr;
    }
}

// One direction of the axis: x (bottom/top) or y (left/right).
struct Richtung {
    char name;                 // 'x' or 'y'
    const Achsendaten& unten;  // bottom or left
    const Achsendaten& oben;   // top or right
    const char* untenWort;     // "bottom" or "left" (axis lines)
    const char* obenWort;      // "top" or "right"
    double s, w, n;
};

// Writes the options of one direction; returns the power of ten of its numbers (0 for none).
int optionen(const Richtung& r, TexStream& lat)
{
    int exponent = 0;
    const char c = r.name;
    const double ende = r.s + r.w * r.n;
    const bool skala = std::isfinite(r.s) && std::isfinite(ende) && r.s != ende;
    if (skala) {
        lat.printf("  %cmin=%s, %cmax=%s,\n", c, wert(std::min(r.s, ende)).c_str(), c,
                   wert(std::max(r.s, ende)).c_str());
        const Skalenzahlen zahlen = skalenzahlen(r.s, r.w, r.n);
        std::string positionen;
        std::string texte;
        for (int i = 0; istMarke(i, r.n); ++i) {
            positionen += (i > 0 ? "," : "") + wert(r.s + i * r.w);
            texte += (i > 0 ? "," : "") + ("$" + skalenzahl(zahlen, i) + "$");
        }
        lat.printf("  %ctick={%s},\n", c, positionen.c_str());
        lat.printf("  %cticklabels={%s}, scaled %c ticks=false,\n", c, texte.c_str(), c);
        exponent = zahlen.exponent;
    }

    const bool u = r.unten.vorhanden == 1;
    const bool o = r.oben.vorhanden == 1;
    if (u != o) {
        lat.printf("  axis %c line*=%s,\n", c, u ? r.untenWort : r.obenWort);
    } else if (!u) {
        lat.printf("  axis %c line*=none,\n", c);
    }
    const auto striche = [](const Achsendaten& a) {
        return a.vorhanden == 1 && (a.grossstriche == 1 || a.kleinstriche == 1);
    };
    const bool su = striche(r.unten);
    const bool so = striche(r.oben);
    if (su || so) {
        lat.printf("  %ctick pos=%s,\n", c, su && so ? "both" : su ? "left" : "right");
    }
    const bool gross = (u && r.unten.grossstriche == 1) || (o && r.oben.grossstriche == 1);
    const bool klein = (u && r.unten.kleinstriche == 1) || (o && r.oben.kleinstriche == 1);
    if (!gross) {
        lat.printf("  major %c tick style={draw=none},\n", c);
    }
    if (klein) {
        lat.printf("  minor %c tick num=%d,\n", c, kKleinstricheZwischen);
    }
    // Numbers on one side: the lower (left) one when both ask for them.
    const bool zu = u && r.unten.zahlen == 1;
    const bool zo = o && r.oben.zahlen == 1;
    if (zu || zo) {
        lat.printf("  %cticklabel pos=%s,\n", c, zu ? "lower" : "upper");
    } else {
        lat.printf("  %cticklabel={},\n", c);
        exponent = 0;
    }
    return exponent;
}

// The power of ten where pgfplots puts its own.
void faktor(char richtung, int exponent, TexStream& lat)
{
    if (exponent != 0) {
        lat.printf("\\node[/pgfplots/every %c tick scale label] {$\\cdot 10^{%d}$};\n",
                   richtung, exponent);
    }
}

void koordinaten(const double* xw, const double* yw, int anzahl, TexStream& lat)
{
    lat.printf(" coordinates {");
    int geschrieben = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (!std::isfinite(xw[i]) || !std::isfinite(yw[i])) {
            continue;
        }
        if (geschrieben % kPunkteJeZeile == 0) {
            lat.printf("\n ");
        }
        lat.printf(" (%s,%s)", wert(xw[i]).c_str(), wert(yw[i]).c_str());
        ++geschrieben;
    }
    lat.printf("\n};\n");
}

void kurve(const Zustand& z, int k, bool legende, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    const Kurvendaten& kd = z.d[k];
    const int nummer = k + 1;
    lat.printf("%% Kurve %d\n", nummer);
    if (legende) {
        // The legend shows the line with the curve's mark, or only the mark, or only the line.
        if (ltex.kurvenzug == 1) {
            lat.printf("\\addlegendimage{%s, %s, plotrin kurve/.try, plotrin kurve %d/.try}\n",
                       kKurve, ltex.messpunkte == 1 ? marke(k) : "mark=none", nummer);
        } else {
            lat.printf("\\addlegendimage{black, only marks, %s, plotrin punkte/.try, "
                       "plotrin punkte %d/.try}\n",
                       marke(k), nummer);
        }
        lat.printf("\\addlegendentry{%s}\n", texTextWoertlich(kd.legende.view()).c_str());
    }
    const int kurvenpunkte = punktAnzahl(kd.kurvenpunkte, kd.xk, kd.yk);
    if (ltex.kurvenzug == 1 && kurvenpunkte > 0) {
        lat.printf("\\addplot[%s, mark=none, forget plot, plotrin kurve/.try, "
                   "plotrin kurve %d/.try]",
                   kKurve, nummer);
        koordinaten(kd.xk.data(), kd.yk.data(), kurvenpunkte, lat);
    }
    const int messpunkte = punktAnzahl(kd.punkteorig, kd.xorig, kd.yorig);
    if (ltex.messpunkte == 1 && messpunkte > 0) {
        lat.printf("\\addplot[black, only marks, %s, forget plot, plotrin punkte/.try, "
                   "plotrin punkte %d/.try]",
                   marke(k), nummer);
        koordinaten(kd.xorig.data(), kd.yorig.data(), messpunkte, lat);
    }
}

}  // namespace

void pgfplotsBild(const Zustand& z, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    const int anzahl = kurvenInGebrauch(z);
    lat.printf("\\begin{tikzpicture}\n");
    if (anzahl >= kSymbolSchraeg) {
        lat.printf("%s", kMarkeSchraeg);
    }
    lat.printf("\\begin{axis}[\n");
    lat.printf("  width=%smm, height=%smm,\n", wert(ltex.breite).c_str(),
               wert(ltex.hoehe).c_str());
    const int exponentX = optionen({'x', ltex.unten, ltex.oben, "bottom", "top", z.abgleichx[0], z.abgleichx[1],
              z.abgleichx[2]},
             lat);
    const int exponentY = optionen({'y', ltex.links, ltex.rechts, "left", "right", z.abgleichy[0], z.abgleichy[1],
              z.abgleichy[2]},
             lat);
    if (ltex.rastervert == 1) {
        lat.printf("  xmajorgrids,\n");
    }
    if (ltex.rasterhor == 1) {
        lat.printf("  ymajorgrids,\n");
    }
    lat.printf("  xlabel={%s},\n", texTextWoertlich(z.x.view()).c_str());
    lat.printf("  ylabel={%s},\n", texTextWoertlich(z.y.view()).c_str());
    const char* lage = legendenlage(ltex.legendenpos);
    if (lage != nullptr) {
        lat.printf("  legend pos=%s, legend cell align=left,\n", lage);
    }
    lat.printf("  plotrin achse/.try,\n");
    lat.printf("]\n");
    for (int k = 0; k < anzahl; ++k) {
        kurve(z, k, lage != nullptr, lat);
    }
    faktor('x', exponentX, lat);
    faktor('y', exponentY, lat);
    lat.printf("\\end{axis}\n");
    if (ltex.rahmen == 1) {
        lat.printf("\\draw[line width=0.8pt] (current bounding box.south west) rectangle "
                   "(current bounding box.north east);\n");
    }
    lat.printf("\\end{tikzpicture}\n");
}

}  // namespace plotrin
