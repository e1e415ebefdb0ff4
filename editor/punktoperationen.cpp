// The operations on the current curve's support points. A change removes the Karo and the
// trace by drawing them again (of the trace, only what the change alters), changes the data,
// recomputes the curve in Kurven-Modus, and draws both anew. Refused actions sound the warning tone and leave the data as they were.
#include "editor/punktoperationen.h"

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "editor/darstellung.h"
#include "editor/editorzustand.h"

namespace plotrin {

namespace {

constexpr int16_t kMindestpunkte = 3;  // a curve keeps at least three support points

// Support points the curve's arrays can take: MAXS, and never more than they hold beside
// the three spare entries that travel behind the points.
int kapazitaet(const Zustand& z, const Kurvendaten& kd)
{
    const auto feld = static_cast<int>(std::min(kd.xs.size(), kd.ys.size()));
    return std::clamp(feld - kReserve, 0, static_cast<int>(z.MAXS));
}

// Entries of the point arrays that belong to the points and their spare entries.
size_t belegteEintraege(const Kurvendaten& kd)
{
    return std::min(static_cast<size_t>(kd.punkte) + kReserve, std::min(kd.xs.size(), kd.ys.size()));
}

void wegnehmen(Editor& ed)
{
    karoumschalten(ed);
    spurMerken(ed);
}

void zeigen(Editor& ed)
{
    karoAufAktpunkt(ed);
    if (ed.e.linearmodus != kAn) {
        neuberechnung(ed);
    }
    karoumschalten(ed);
    spurErneuern(ed);
}

// Whether the current point may stand at x: finite, and strictly between its neighbours (the
// first point has no left, the last no right limit). Checking both sides keeps the points
// ascending even when a manual scale with a negative step makes the step negative.
bool xErlaubt(const Kurvendaten& kd, int a, double x)
{
    if (!std::isfinite(x)) {
        return false;
    }
    if (a > 0 && !(x > kd.xs[static_cast<size_t>(a - 1)])) {
        return false;
    }
    return a >= kd.punkte - 1 || x < kd.xs[static_cast<size_t>(a + 1)];
}

void waagrecht(Editor& ed, double schritt)
{
    wegnehmen(ed);
    Kurvendaten& kd = ed.aktuelleKurve();
    const int a = ed.e.aktpunkt;
    // A refused move leaves the old value itself: adding the step back could miss it by a
    // rounding error and put the point onto its neighbour.
    const double neu = kd.xs[static_cast<size_t>(a)] + schritt;
    if (xErlaubt(kd, a, neu)) {
        kd.xs[static_cast<size_t>(a)] = neu;
    } else {
        warnton(ed);
    }
    zeigen(ed);
}

void senkrecht(Editor& ed, double schritt)
{
    wegnehmen(ed);
    double& y = ed.aktuelleKurve().ys[static_cast<size_t>(ed.e.aktpunkt)];
    const double neu = y + schritt;
    if (std::isfinite(neu)) {
        y = neu;
    } else {
        warnton(ed);
    }
    zeigen(ed);
}

void karoVersetzen(Editor& ed, int16_t punkt)
{
    karoumschalten(ed);
    ed.e.aktpunkt = punkt;
    karoAufAktpunkt(ed);
    karoumschalten(ed);
}

// (x, y) becomes point a + 1 of the current curve and the current point; the points behind
// it and the spare entries move up one place. The caller has checked the room.
void einschieben(Editor& ed, int a, double x, double y)
{
    Kurvendaten& kd = ed.aktuelleKurve();
    const auto ende = static_cast<std::ptrdiff_t>(belegteEintraege(kd));
    std::copy_backward(kd.xs.begin() + a + 1, kd.xs.begin() + ende, kd.xs.begin() + ende + 1);
    std::copy_backward(kd.ys.begin() + a + 1, kd.ys.begin() + ende, kd.ys.begin() + ende + 1);
    ++kd.punkte;
    ed.e.aktpunkt = static_cast<int16_t>(a + 1);
    kd.xs[static_cast<size_t>(a + 1)] = x;
    kd.ys[static_cast<size_t>(a + 1)] = y;
}

void kurveWechseln(Editor& ed, int richtung)
{
    if (ed.e.linearmodus == kAn) {
        neuberechnung(ed);  // the computed points follow the support points edited meanwhile
    }
    const int anzahl = kurvenInGebrauch(ed.z);
    ed.z.kurve = static_cast<int16_t>((ed.z.kurve + richtung + anzahl) % anzahl);
    ed.e.aktpunkt = 0;
    ed.e.linearmodus = kAn;
    neuaufbau(ed);
}

}  // namespace

void punktHoch(Editor& ed) { senkrecht(ed, ed.e.schritty); }
void punktRunter(Editor& ed) { senkrecht(ed, -ed.e.schritty); }
void punktLinks(Editor& ed) { waagrecht(ed, -ed.e.schrittx); }
void punktRechts(Editor& ed) { waagrecht(ed, ed.e.schrittx); }

void naechsterPunkt(Editor& ed)
{
    const int naechster = ed.e.aktpunkt + 1;
    karoVersetzen(ed, static_cast<int16_t>(naechster >= ed.aktuelleKurve().punkte ? 0 : naechster));
}

void vorigerPunkt(Editor& ed)
{
    const int voriger = ed.e.aktpunkt - 1;
    karoVersetzen(ed, static_cast<int16_t>(voriger < 0 ? ed.aktuelleKurve().punkte - 1 : voriger));
}

void punktLoeschen(Editor& ed)
{
    Kurvendaten& kd = ed.aktuelleKurve();
    const int a = ed.e.aktpunkt;
    if (kd.punkte <= kMindestpunkte || a == 0 || a == kd.punkte - 1) {
        warnton(ed);
        return;
    }
    wegnehmen(ed);
    // The right neighbour takes the current point's place; the spare entries follow.
    const auto ende = static_cast<std::ptrdiff_t>(belegteEintraege(kd));
    std::copy(kd.xs.begin() + a + 1, kd.xs.begin() + ende, kd.xs.begin() + a);
    std::copy(kd.ys.begin() + a + 1, kd.ys.begin() + ende, kd.ys.begin() + a);
    --kd.punkte;
    zeigen(ed);
}

void punktEinfuegen(Editor& ed)
{
    wegnehmen(ed);
    Kurvendaten& kd = ed.aktuelleKurve();
    const int a = ed.e.aktpunkt;
    const auto ia = static_cast<size_t>(a);
    // Behind the last point, in a full curve, or where the new point would reach or pass its
    // right neighbour, nothing is inserted: the support points stay strictly ascending.
    const bool moeglich = a < kd.punkte - 1 && kd.punkte < kapazitaet(ed.z, kd);
    const double neu = kd.xs[ia] + ed.e.schrittx;
    if (moeglich && neu > kd.xs[ia] && neu < kd.xs[ia + 1]) {
        einschieben(ed, a, neu, kd.ys[ia]);
    } else {
        warnton(ed);
    }
    zeigen(ed);
}

void originalpunkte(Editor& ed)
{
    Kurvendaten& kd = ed.aktuelleKurve();
    // Loaded points too few for a curve (a data file may hold them) are not taken back: the
    // curve would fall below three points, or with none the editor would lose its Karo.
    if (kd.punkteorig < kMindestpunkte || kd.punkteorig > kapazitaet(ed.z, kd)) {
        warnton(ed);
        return;
    }
    wegnehmen(ed);
    const size_t anzahl = std::min({static_cast<size_t>(kd.punkteorig) + kReserve, kd.xorig.size(),
                                    kd.yorig.size(), kd.xs.size(), kd.ys.size()});
    std::copy_n(kd.xorig.begin(), anzahl, kd.xs.begin());
    std::copy_n(kd.yorig.begin(), anzahl, kd.ys.begin());
    kd.punkte = kd.punkteorig;
    ed.e.aktpunkt = 0;
    zeigen(ed);
}

void naechsteKurve(Editor& ed) { kurveWechseln(ed, 1); }
void vorigeKurve(Editor& ed) { kurveWechseln(ed, -1); }

void punktWaehlen(Editor& ed, int16_t punkt) { karoVersetzen(ed, punkt); }

void kurveWaehlen(Editor& ed, int16_t kurve, int16_t punkt)
{
    if (ed.e.linearmodus == kAn) {
        neuberechnung(ed);
    }
    ed.z.kurve = kurve;
    ed.e.aktpunkt = punkt;
    ed.e.linearmodus = kAn;
    neuaufbau(ed);
}

bool punktVersetzen(Editor& ed, double x, double y)
{
    wegnehmen(ed);
    Kurvendaten& kd = ed.aktuelleKurve();
    const auto a = static_cast<size_t>(ed.e.aktpunkt);
    if (std::isfinite(y)) {
        kd.ys[a] = y;
    }
    const bool erlaubt = xErlaubt(kd, ed.e.aktpunkt, x);
    if (erlaubt) {
        kd.xs[a] = x;
    }
    zeigen(ed);
    return erlaubt;
}

bool punktEinfuegenBei(Editor& ed, int16_t nach, double x, double y)
{
    Kurvendaten& kd = ed.aktuelleKurve();
    const int a = nach;
    const bool moeglich = a >= 0 && a < kd.punkte - 1 && kd.punkte < kapazitaet(ed.z, kd) &&
                          std::isfinite(y) && x > kd.xs[static_cast<size_t>(a)] &&
                          x < kd.xs[static_cast<size_t>(a + 1)];
    if (!moeglich) {
        warnton(ed);
        return false;
    }
    wegnehmen(ed);
    einschieben(ed, a, x, y);
    zeigen(ed);
    return true;
}

}  // namespace plotrin
