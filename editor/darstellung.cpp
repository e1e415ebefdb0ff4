// How the editor shows a change. Everything after the axes is drawn in XOR mode, so the editor
// removes the Karo or a trace by drawing it once more and never clears the screen for a change.
#include "editor/darstellung.h"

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

void spurumschalten(Editor& ed)
{
    const Zustand& z = ed.z;
    const Kurvendaten& kd = ed.aktuelleKurve();
    if (ed.e.linearmodus == kAn) {
        lines(z, ed.p, kd.xs.data(), kd.ys.data(), kd.punkte, z.xp, z.yp, z.xl, z.yl,
              kLinienzug, kDurchgezogen, z.kurve);
    } else {
        lines(z, ed.p, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte, z.xp, z.yp, z.xl, z.yl,
              kLinienzug, kDurchgezogen, z.kurve);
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
