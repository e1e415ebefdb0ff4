// How the editor shows a change. Everything after the axes is drawn in XOR mode, so the editor
// removes the Karo or a trace by drawing it once more and never clears the screen for a change.
#include "editor/darstellung.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "compute/berechnung.h"
#include "model/state.h"
#include "editor/editorzustand.h"
#include "tracer/kurve.h"
#include "picture/bild.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

constexpr int16_t kKarosymbol = -9;   // lines mode: symbol 9, the large diamond
constexpr int16_t kLinienzug = 2;     // lines mode: a polyline, cut open when punktfrei is on
constexpr int16_t kDurchgezogen = 0;  // solid line style

// A move is this fraction of the axis: the data range covered by the axis (mark spacing
// times number of marks) divided by these counts, times the step factor.
constexpr double kSchritteX = 160.0;
constexpr double kSchritteY = 130.0;

}  // namespace

void karoumschalten(Editor& ed)
{
    const Zustand& z = ed.z;
    lines(z, ed.p, &ed.e.karox, &ed.e.karoy, 1, z.xp, z.yp, z.xl, z.yl, kKarosymbol,
          kDurchgezogen, z.kurve);
}

namespace {

// The points the current curve's trace goes through.
struct Spurpunkte {
    const double* x;
    const double* y;
    int anzahl;
};

Spurpunkte spurpunkte(const Editor& ed)
{
    const Kurvendaten& kd = ed.aktuelleKurve();
    if (ed.e.linearmodus == kAn) {
        return {kd.xs.data(), kd.ys.data(), kd.punkte};
    }
    return {kd.xk.data(), kd.yk.data(), kd.kurvenpunkte};
}

void zeichnen(Editor& ed, const double* x, const double* y, int anzahl)
{
    const Zustand& z = ed.z;
    lines(z, ed.p, x, y, static_cast<int16_t>(anzahl), z.xp, z.yp, z.xl, z.yl, kLinienzug,
          kDurchgezogen, z.kurve);
}

// Bit for bit: equal points are mapped to the same pixel.
bool gleicherPunkt(const double* xa, const double* ya, int i, const double* xb, const double* yb, int j)
{
    return std::bit_cast<uint64_t>(xa[i]) == std::bit_cast<uint64_t>(xb[j]) &&
           std::bit_cast<uint64_t>(ya[i]) == std::bit_cast<uint64_t>(yb[j]);
}

// The pieces of the polyline through points 0 .. anzahl-1 that are not among the first
// `vorn` or the last `hinten` points, as a polyline of their own: from point `ab` with `zahl`
// points (fewer than 2: none).
struct Teilstueck {
    int ab;
    int zahl;
};

Teilstueck mitte(int anzahl, int vorn, int hinten)
{
    const int ab = std::max(vorn, 1) - 1;
    const int bis = std::min(anzahl - hinten, anzahl - 1);
    return {ab, bis - ab + 1};
}

}  // namespace

void spurumschalten(Editor& ed)
{
    const Spurpunkte s = spurpunkte(ed);
    zeichnen(ed, s.x, s.y, s.anzahl);
}

void spurMerken(Editor& ed)
{
    Spurkopie& kopie = ed.spur;
    // With gaps around the measured points, a piece of the trace depends on the points near
    // it as well.
    kopie.gemerkt = ed.z.punktfrei == 0;
    if (!kopie.gemerkt) {
        spurumschalten(ed);
        return;
    }
    const Spurpunkte s = spurpunkte(ed);
    const auto n = static_cast<size_t>(std::max(s.anzahl, 0));
    kopie.x.assign(s.x, s.x + n);
    kopie.y.assign(s.y, s.y + n);
}

void spurErneuern(Editor& ed)
{
    Spurkopie& kopie = ed.spur;
    if (!kopie.gemerkt) {
        spurumschalten(ed);
        return;
    }
    kopie.gemerkt = false;
    const Spurpunkte neu = spurpunkte(ed);
    const int nAlt = static_cast<int>(kopie.x.size());
    const int nNeu = std::max(neu.anzahl, 0);
    const double* xa = kopie.x.data();
    const double* ya = kopie.y.data();
    // A line piece between two points equal in both polylines is drawn twice in XOR by a
    // whole redraw and stays as it was: only the pieces between the equal beginning and the
    // equal end are drawn, the old ones to remove them, the new ones to show them.
    const int kuerzer = std::min(nAlt, nNeu);
    int vorn = 0;
    while (vorn < kuerzer && gleicherPunkt(xa, ya, vorn, neu.x, neu.y, vorn)) {
        ++vorn;
    }
    int hinten = 0;
    while (hinten < kuerzer - vorn &&
           gleicherPunkt(xa, ya, nAlt - 1 - hinten, neu.x, neu.y, nNeu - 1 - hinten)) {
        ++hinten;
    }
    const Teilstueck alt = mitte(nAlt, vorn, hinten);
    if (alt.zahl >= 2) {
        zeichnen(ed, xa + alt.ab, ya + alt.ab, alt.zahl);
    }
    const Teilstueck jetzt = mitte(nNeu, vorn, hinten);
    if (jetzt.zahl >= 2) {
        zeichnen(ed, neu.x + jetzt.ab, neu.y + jetzt.ab, jetzt.zahl);
    }
    if (nNeu > 0) {
        // The pen ends on the last point, as after drawing the whole trace.
        zeichnen(ed, neu.x + nNeu - 1, neu.y + nNeu - 1, 1);
    }
}

void karoAufAktpunkt(Editor& ed)
{
    const Kurvendaten& kd = ed.aktuelleKurve();
    const auto i = static_cast<size_t>(ed.e.aktpunkt);
    ed.e.karox = kd.xs[i];
    ed.e.karoy = kd.ys[i];
}

void neuberechnung(Editor& ed)
{
    neuberechnen(ed.z, ed.z.kurve);
}

void schrittweitenSetzen(Editor& ed)
{
    const Zustand& z = ed.z;
    ed.e.schrittx = z.abgleichx[1] * z.abgleichx[2] / kSchritteX * z.streckeeich;
    ed.e.schritty = z.abgleichy[1] * z.abgleichy[2] / kSchritteY * z.streckeeich;
}

void neuaufbau(Editor& ed)
{
    Editorzustand& e = ed.e;
    berechneBeiBedarf(ed.z);
    bild(ed.z, ed.p, e.linearmodus, e.allekurven, e.druckart, e.zahlenanzeige);
    if (e.druckart > 0) {
        e.druckart = 0;  // a chosen hardcopy is printed once
    }
    schrittweitenSetzen(ed);
    karoAufAktpunkt(ed);
    karoumschalten(ed);
}

void warnton(Editor& ed)
{
    ed.p.bell();
}

}  // namespace plotrin
