// The curve tracer: point series drawn on the screen (polylines or point symbols) or written
// as TeX curve records, cut open around the curve's measurement points when asked. One
// gap-cutting loop serves every output; the sink it is given draws or writes.
#include "tracer/kurve.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/state.h"
#include "tracer/lueckenraster.h"
#include "device/graphik.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

using Punkt = Lueckenpunkt;

// Data values to output units through the scale records; the factor is computed once, as
// the length divided first by the step, then by the count.
struct Abbildung {
    double X0, Y0, sx, sy, fx, fy;

    Abbildung(const Zustand& z, double x0, double y0, double lx, double ly)
        : X0(x0), Y0(y0), sx(z.abgleichx[0]), sy(z.abgleichy[0]),
          fx(lx / z.abgleichx[1] / z.abgleichx[2]), fy(ly / z.abgleichy[1] / z.abgleichy[2])
    {
    }

    Punkt operator()(double x, double y) const { return {X0 + (x - sx) * fx, Y0 + (y - sy) * fy}; }
};

double abstand(Punkt a, Punkt b) { return lueckenabstand(a, b); }

// The curve's measurement points in output units, and the gap test against them.
class Messpunkte {
public:
    Messpunkte(const Zustand& z, int16_t k, const Abbildung& abb, double gap)
        : punkte_(inAusgabe(z, k, abb)), raster_(punkte_, gap)
    {
    }
    Messpunkte(const Messpunkte&) = delete;
    Messpunkte& operator=(const Messpunkte&) = delete;

    // The first measurement point within the gap radius, or kKeinZentrum for a free point.
    int zentrum(Punkt p) const { return raster_.zentrum(p); }

    Punkt operator[](int i) const { return punkte_[static_cast<size_t>(i)]; }

private:
    static std::vector<Punkt> inAusgabe(const Zustand& z, int16_t k, const Abbildung& abb)
    {
        std::vector<Punkt> punkte;
        if (k < 0 || k >= kKurvenRecords) {
            return punkte;
        }
        const Kurvendaten& kd = z.d[static_cast<size_t>(k)];
        const size_t anzahl = kd.punkteorig > 0 ? static_cast<size_t>(kd.punkteorig) : 0;
        const size_t vorhanden = std::min(kd.xorig.size(), kd.yorig.size());
        punkte.reserve(std::min(anzahl, vorhanden));
        for (size_t i = 0; i < anzahl && i < vorhanden; ++i) {
            punkte.push_back(abb(kd.xorig[i], kd.yorig[i]));
        }
        return punkte;
    }

    std::vector<Punkt> punkte_;
    Lueckenraster raster_;  // refers to punkte_
};

// Searches walk along the straight line between two neighbouring curve points.
constexpr double kSchrittteiler = 40.0;  // step width = gap / (|slope| + 40)

struct Gerade {
    double m = 0.0;  // slope
    double b = 0.0;  // intercept
    double s = 0.0;  // step width along the walked axis
    bool senkrecht = false;
};

// A step with equal X has no slope, and one so steep that m x X reaches kSteilgrenze has an
// intercept m x X + b that cancels away the Y it should give (and X steps too small to move
// X): such a step is walked along Y instead, in steps of gap / 40, from each end toward the
// other, at the X of the point it starts from.
constexpr double kSteilgrenze = 1e12;

Gerade gerade(Punkt pp, Punkt p, double gap)
{
    Gerade g;
    g.m = p.Y == pp.Y ? 0.0 : (p.Y - pp.Y) / (p.X - pp.X);
    const double hebel = std::fabs(g.m) * std::max(std::fabs(p.X), std::fabs(pp.X));
    if (!(hebel < kSteilgrenze)) {
        g.senkrecht = true;
        g.s = gap / kSchrittteiler;
        return g;
    }
    g.b = p.Y - g.m * p.X;
    g.s = gap / (std::fabs(g.m) + kSchrittteiler);
    return g;
}

struct Suchergebnis {
    Punkt punkt;
    double t;          // the walked coordinate reached
    bool verlassen;    // ended by reaching the gap radius (not by the bound)
};

// One search: step, place the point, test the distance to the gap centre, then the bound.
// A step that no longer moves the walked coordinate (too small for its magnitude) ends the
// search like the bound, so every search terminates.
template <class Ort>
Suchergebnis suche(double t, int richtung, double s, double grenze, Ort ort, Punkt zentrum,
                   double gap)
{
    for (;;) {
        const double weiter = richtung > 0 ? t + s : t - s;
        const bool fortschritt = richtung > 0 ? weiter > t : weiter < t;
        t = weiter;
        const Punkt q = ort(t);
        if (abstand(q, zentrum) >= gap) {
            return {q, t, true};
        }
        if (richtung > 0 ? t > grenze : t < grenze) {
            return {q, t, false};
        }
        if (!fortschritt) {
            return {q, t, false};
        }
    }
}

// Forward from pp toward p (along X: X increasing, whatever the direction of the curve).
Suchergebnis sucheVorwaerts(const Gerade& g, Punkt pp, Punkt p, Punkt zentrum, double gap)
{
    if (g.senkrecht) {
        const auto ort = [&](double y) { return Punkt{pp.X, y}; };
        return suche(pp.Y, p.Y > pp.Y ? 1 : -1, g.s, p.Y, ort, zentrum, gap);
    }
    const auto ort = [&](double x) { return Punkt{x, g.m * x + g.b}; };
    return suche(pp.X, 1, g.s, p.X, ort, zentrum, gap);
}

// Back from p toward pp (along X: X decreasing).
Suchergebnis sucheRueckwaerts(const Gerade& g, Punkt pp, Punkt p, Punkt zentrum, double gap)
{
    if (g.senkrecht) {
        const auto ort = [&](double y) { return Punkt{p.X, y}; };
        return suche(p.Y, pp.Y > p.Y ? 1 : -1, g.s, pp.Y, ort, zentrum, gap);
    }
    const auto ort = [&](double x) { return Punkt{x, g.m * x + g.b}; };
    return suche(p.X, -1, g.s, pp.X, ort, zentrum, gap);
}

// Whether the forward search stopped before reaching p.
bool vorP(const Gerade& g, Punkt pp, Punkt p, const Suchergebnis& s)
{
    if (g.senkrecht) {
        return p.Y > pp.Y ? s.t < p.Y : s.t > p.Y;
    }
    return s.punkt.X < p.X;
}

Spurpunkt spurpunkt(Punkt p) { return {p.X, p.Y}; }

// Runs as polylines: a run starts at a free first point or at a gap's exit point.
class Stueckspur final : public Spur {
public:
    void beginn(Spurpunkt p0, bool frei) override
    {
        if (frei) {
            stuecke_.push_back({p0});
        }
    }
    void weiter(int, Spurpunkt von, Spurpunkt bis) override
    {
        if (stuecke_.empty()) {
            stuecke_.push_back({von});
        }
        stuecke_.back().push_back(bis);
    }
    void neu(Spurpunkt von, Spurpunkt bis, bool) override { stuecke_.push_back({von, bis}); }

    std::vector<std::vector<Spurpunkt>> stuecke() &&
    {
        std::erase_if(stuecke_, [](const auto& s) { return s.size() < 2; });
        return std::move(stuecke_);
    }

private:
    std::vector<std::vector<Spurpunkt>> stuecke_;
};

// The gap-cutting loop shared by all sinks.
void verfolge(const Abbildung& abb, const Messpunkte& mess, const double* xw, const double* yw,
              int16_t count, double gap, Spur& spur)
{
    if (count <= 0) {
        return;
    }
    Punkt pp = abb(xw[0], yw[0]);
    int mp = mess.zentrum(pp);
    spur.beginn(spurpunkt(pp), mp == kKeinZentrum);

    for (int j = 1; j < count; ++j) {
        const Punkt p = abb(xw[j], yw[j]);
        const int mc = mess.zentrum(p);
        const bool ppFrei = mp == kKeinZentrum;
        const bool pFrei = mc == kKeinZentrum;
        if (ppFrei && pFrei) {  // A
            spur.weiter(j, spurpunkt(pp), spurpunkt(p));
        } else if (ppFrei) {  // B: entering a gap
            const Gerade g = gerade(pp, p, gap);
            spur.weiter(j, spurpunkt(pp), spurpunkt(sucheRueckwaerts(g, pp, p, mess[mc], gap).punkt));
        } else if (pFrei) {  // C: leaving a gap
            const Gerade g = gerade(pp, p, gap);
            spur.neu(spurpunkt(sucheVorwaerts(g, pp, p, mess[mp], gap).punkt), spurpunkt(p), false);
        } else {  // D: from one gap into another, perhaps with a free stretch between
            const Gerade g = gerade(pp, p, gap);
            const Suchergebnis s = sucheVorwaerts(g, pp, p, mess[mp], gap);
            if (s.verlassen && vorP(g, pp, p, s)) {
                spur.neu(spurpunkt(s.punkt),
                         spurpunkt(sucheRueckwaerts(g, pp, p, mess[mc], gap).punkt), true);
            } else {
                spur.uebergehen(spurpunkt(p));
            }
        }
        pp = p;
        mp = mc;
    }
}

}  // namespace

void lines(const Zustand& z, Plattform& p, const double* xw, const double* yw, int16_t count,
           double X0, double Y0, double LX, double LY, int16_t mode, int16_t linienart, int16_t k)
{
    lineaend(p, linienart);
    if (count <= 0) {
        return;
    }
    const Abbildung abb(z, X0, Y0, LX, LY);
    if (mode < 0) {
        const auto art = static_cast<int16_t>(-mode);
        for (int i = 0; i < count; ++i) {
            const Punkt q = abb(xw[i], yw[i]);
            move(z, p, q.X, q.Y);
            symbol(p, art);
        }
        return;
    }
    if (z.punktfrei == 0) {
        const Punkt q0 = abb(xw[0], yw[0]);
        move(z, p, q0.X, q0.Y);
        for (int i = 1; i < count; ++i) {
            const Punkt q = abb(xw[i], yw[i]);
            draw(z, p, q.X, q.Y);
        }
    } else if (z.punktfrei == 1) {
        Bildschirmspur spur(z, p);
        verbkurve(z, spur, xw, yw, count, k, X0, Y0, LX, LY, z.punktweite);
    }
}

void verbkurve(const Zustand& z, Spur& spur, const double* xw, const double* yw, int16_t count,
               int16_t k, double X0, double Y0, double LX, double LY, double gap)
{
    const Abbildung abb(z, X0, Y0, LX, LY);
    const Messpunkte mess(z, k, abb, gap);
    verfolge(abb, mess, xw, yw, count, gap, spur);
}

std::vector<std::vector<Spurpunkt>> kurvenstuecke(const Zustand& z, const double* xw,
                                                  const double* yw, int16_t count, int16_t k,
                                                  double X0, double Y0, double LX, double LY,
                                                  double gap)
{
    const Abbildung abb(z, X0, Y0, LX, LY);
    const Messpunkte mess(z, k, abb, gap);
    Stueckspur spur;
    verfolge(abb, mess, xw, yw, count, gap, spur);
    return std::move(spur).stuecke();
}

}  // namespace plotrin
