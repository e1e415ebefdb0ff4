// The mouse in the editor. Pixels become data units through the picture's own transform, and
// every change goes through the point operations, so their rules and pictures hold here too.
#include "editor/maus.h"

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "editor/darstellung.h"
#include "editor/editorzustand.h"
#include "editor/punktoperationen.h"

namespace plotrin {

namespace {

// Squared, so distances compare without a square root: a radius of 8 pixels gives 64.
constexpr double kFangradiusQuadrat = static_cast<double>(kFangradius) * kFangradius;

// The curves the picture shows: all in use, or only the current one.
bool gezeigt(const Zustand& z, const Editorzustand& e, int k)
{
    // A curve index at or beyond the curves in use is never shown, even with all curves switched
    // on.
    return k < kurvenInGebrauch(z) && (e.allekurven == kAn || k == z.kurve);
}

Bildpixel pixelVon(const Zustand& z, const Kurvendaten& kd, int i)
{
    const auto n = static_cast<size_t>(i);
    return datenZuPixel(z, {kd.xs[n], kd.ys[n]});
}

double quadrat(double a) { return a * a; }

double abstandQuadrat(Bildpixel a, Bildpixel b)
{
    return quadrat(a.spalte - b.spalte) + quadrat(a.zeile - b.zeile);
}

// The curves in the order they are searched: the current one first, so that it wins a tie.
template <typename F>
void jedeKurve(const Zustand& z, const Editorzustand& e, F f)
{
    // The current curve is visited first; the search functions below keep an earlier find on an
    // equal distance, so this order decides ties.
    if (gezeigt(z, e, z.kurve)) {
        f(z.kurve);
    }
    for (int k = 0; k < kurvenInGebrauch(z); ++k) {
        if (k != z.kurve && gezeigt(z, e, k)) {
            f(k);
        }
    }
}

// Carries a held point to the pointer, keeping the offset taken when it was grabbed;
// punktVersetzen redraws and enforces the neighbour rule on x.
void ziehen(Editor& ed, const PointerEvent& ereignis, Mauszustand& m)
{
    const Datenpunkt zeiger = pixelZuDaten(ed.z, {ereignis.x, ereignis.y});
    const double x = zeiger.x + m.versatz.x;
    const double y = zeiger.y + m.versatz.y;
    const Kurvendaten& kd = ed.aktuelleKurve();
    const auto a = static_cast<size_t>(ed.e.aktpunkt);
    // An event that would put the point where it already stands changes nothing and leaves the
    // refusal state as it was.
    if (x == kd.xs[a] && y == kd.ys[a]) {
        return;
    }
    const bool erlaubt = punktVersetzen(ed, x, y);
    // One tone when the pointer crosses a neighbour, not one for every position beyond it.
    if (!erlaubt && !m.verweigert) {
        warnton(ed);
    }
    m.verweigert = !erlaubt;
}

// Starts a drag on the point under the pointer; without one within the radius, the press does
// nothing and no drag begins.
void greifen(Editor& ed, const PointerEvent& ereignis, Mauszustand& m)
{
    const auto wahl = punktBei(ed.z, ed.e, {ereignis.x, ereignis.y});
    if (!wahl) {
        return;
    }
    if (wahl->kurve != ed.z.kurve) {
        kurveWaehlen(ed, wahl->kurve, wahl->punkt);
    } else if (wahl->punkt != ed.e.aktpunkt) {
        punktWaehlen(ed, wahl->punkt);
    }
    const Kurvendaten& kd = ed.aktuelleKurve();
    const auto a = static_cast<size_t>(ed.e.aktpunkt);
    const Datenpunkt zeiger = pixelZuDaten(ed.z, {ereignis.x, ereignis.y});
    // The offset keeps the point from jumping: a grab with the point 0.5 data units right of the
    // pointer keeps it 0.5 right while dragging.
    m.versatz = {kd.xs[a] - zeiger.x, kd.ys[a] - zeiger.y};
    m.ziehen = true;
    m.verweigert = false;
    // A new number for each grab, so each drag forms its own run.
    ++m.zuege;
}

void einfuegen(Editor& ed, const PointerEvent& ereignis)
{
    const auto wahl = streckeBei(ed.z, ed.e, {ereignis.x, ereignis.y});
    if (!wahl) {
        return;
    }
    if (wahl->kurve != ed.z.kurve) {
        // A segment on another curve first makes that curve current, as the curve keys would.
        kurveWaehlen(ed, wahl->kurve, wahl->nach);
    }
    // The new point lies on the segment, so the polyline keeps its shape.
    const Kurvendaten& kd = ed.aktuelleKurve();
    const auto i = static_cast<size_t>(wahl->nach);
    // Interpolates in data units with the fraction found in pixels: anteil 0.25 between x 2 and 6
    // gives 3.
    const double x = kd.xs[i] + wahl->anteil * (kd.xs[i + 1] - kd.xs[i]);
    const double y = kd.ys[i] + wahl->anteil * (kd.ys[i + 1] - kd.ys[i]);
    punktEinfuegenBei(ed, wahl->nach, x, y);
}

}  // namespace

std::optional<Punktwahl> punktBei(const Zustand& z, const Editorzustand& e, Bildpixel pixel)
{
    std::optional<Punktwahl> beste;
    // Starting at the radius limits the search: a point exactly on the radius is taken only while
    // nothing is found yet; afterwards only a strictly nearer one replaces the best.
    double besterAbstand = kFangradiusQuadrat;
    jedeKurve(z, e, [&](int k) {
        const Kurvendaten& kd = z.d[static_cast<size_t>(k)];
        for (int i = 0; i < kd.punkte; ++i) {
            const double a = abstandQuadrat(pixelVon(z, kd, i), pixel);
            if (a < besterAbstand || (!beste && a <= besterAbstand)) {
                beste = Punktwahl{static_cast<int16_t>(k), static_cast<int16_t>(i)};
                besterAbstand = a;
            }
        }
    });
    return beste;
}

std::optional<Streckenwahl> streckeBei(const Zustand& z, const Editorzustand& e, Bildpixel pixel)
{
    std::optional<Streckenwahl> beste;
    double besterAbstand = kFangradiusQuadrat;
    jedeKurve(z, e, [&](int k) {
        const Kurvendaten& kd = z.d[static_cast<size_t>(k)];
        for (int i = 0; i + 1 < kd.punkte; ++i) {
            const Bildpixel a = pixelVon(z, kd, i);
            const Bildpixel b = pixelVon(z, kd, i + 1);
            const double dx = b.spalte - a.spalte;
            const double dy = b.zeile - a.zeile;
            const double laenge = dx * dx + dy * dy;
            // t projects the pointer onto the segment, clamped to its ends; a segment whose two
            // points share a pixel uses t = 0. Example: a=(0,0), b=(10,0), pointer (4,3) gives t
            // 0.4 and a squared distance of 9.
            const double t = laenge > 0 ? std::clamp(((pixel.spalte - a.spalte) * dx + (pixel.zeile - a.zeile) * dy) / laenge, 0.0, 1.0) : 0.0;
            const double abstand = quadrat(a.spalte + t * dx - pixel.spalte) + quadrat(a.zeile + t * dy - pixel.zeile);
            if (abstand < besterAbstand || (!beste && abstand <= besterAbstand)) {
                beste = Streckenwahl{static_cast<int16_t>(k), static_cast<int16_t>(i), t};
                besterAbstand = abstand;
            }
        }
    });
    return beste;
}

Lauf mausAusfuehren(Editor& ed, const PointerEvent& ereignis, Mauszustand& m)
{
    // The right button acts only when pressed; its drags and releases, like the insertion, report
    // no run.
    if (ereignis.button == PointerButton::Right) {
        if (ereignis.action == PointerAction::Press) {
            einfuegen(ed, ereignis);
        }
        return {};
    }
    // Whether a point was held before this event, so the release that ends a drag still reports
    // the drag's run.
    const bool gehalten = m.ziehen;
    switch (ereignis.action) {
    case PointerAction::Press:
        greifen(ed, ereignis, m);
        break;
    case PointerAction::Drag:
        if (m.ziehen) {
            ziehen(ed, ereignis, m);
        }
        break;
    case PointerAction::Release:
        if (m.ziehen) {
            ziehen(ed, ereignis, m);
            m.ziehen = false;
        }
        break;
    }
    // An event that neither found nor ended a drag, such as a press beside every point, belongs to
    // no run.
    if (!gehalten && !m.ziehen) {
        return {};
    }
    return Lauf{Lauf::Art::Ziehen, ed.z.kurve, ed.e.aktpunkt, m.zuege};
}

}  // namespace plotrin
