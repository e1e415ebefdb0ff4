// Picture geometry of the TeX export: t, ux and uy are single-precision steps, everything
// derived from them is computed in double.
#include "export/tex_geometrie.h"

#include <cmath>
#include <limits>

namespace plotrin {
namespace {

constexpr double kTickTeiler = 14.0;
constexpr double kTickFaktor = 0.0675;
constexpr double kRandTeiler = 20.0;
constexpr double kRandX = 7.0;
constexpr double kRandY = 5.0;

constexpr double kLegendeLinks = 25.0;  // Wi / 25 from the left margin
constexpr double kLegendeUnten = 12.0;  // Hi / 12 above the bottom margin
constexpr int kLegendeObenLinks = 1;
constexpr int kLegendeUntenLinks = 2;
constexpr int kLegendeObenRechts = 3;
constexpr int kLegendeUntenRechts = 4;

constexpr int kStart = 0, kSchritt = 1, kAnzahl = 2;

// Rows of the font tables: the first row whose lower bound W exceeds is taken.
struct Schriftzeile {
    double ueber;
    std::array<const char*, 4> befehl;  // F1..F4
};

constexpr Schriftzeile kSchriften[] = {
    {150.0, {"\\large\n", "\\normalsize\n", "\\normalsize\n", "\\normalsize\n"}},
    {100.0, {"\\normalsize\n", "\\small\n", "\\footnotesize\n", "\\small\n"}},
    {90.0, {"\\small\n", "\\footnotesize\n", "\\scriptsize\n", "\\footnotesize\n"}},
    {70.0, {"\\footnotesize\n", "\\scriptsize\n", "\\scriptsize\n", "\\scriptsize\n"}},
    {50.0, {"\\scriptsize\n", "\\tiny\n", "\\tiny\n", "\\tiny\n"}},
};
constexpr std::array<const char*, 4> kKleinsteSchrift = {"\\tiny\n", "\\tiny\n", "\\tiny\n",
                                                         "\\tiny\n"};

}  // namespace

double einfach(double v)
{
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<double>::infinity(), v);
    }
    return static_cast<double>(static_cast<float>(v));
}

Bildgeometrie bildgeometrie(double W, double H, const std::array<double, 3>& abgleichx,
                            const std::array<double, 3>& abgleichy)
{
    Bildgeometrie g;
    g.W = W;
    g.H = H;
    g.t = einfach(einfach(W / kTickTeiler) * kTickFaktor);
    g.mx = std::floor(W / kRandTeiler) + kRandX;
    g.my = std::floor(W / kRandTeiler) + kRandY;  // from the width, not the height
    g.Wi = W - 2 * g.mx;
    g.Hi = H - 2 * g.my;
    g.sx = abgleichx[kStart];
    g.wx = abgleichx[kSchritt];
    g.nx = abgleichx[kAnzahl];
    g.sy = abgleichy[kStart];
    g.wy = abgleichy[kSchritt];
    g.ny = abgleichy[kAnzahl];
    // Here W / 20 is not rounded down, so the plot area can be up to 2 mm smaller than the
    // inner size.
    g.plotX = std::floor(W - 2 * (W / kRandTeiler + kRandX));
    g.plotY = std::floor(H - 2 * (W / kRandTeiler + kRandY));
    g.ux = einfach(g.Wi / g.nx);
    g.uy = einfach(g.Hi / g.ny);
    return g;
}

Achsenmasse achsenmasse(const Bildgeometrie& g, bool waagerecht)
{
    if (waagerecht) {
        return {g.Wi, g.ux, g.nx, g.sx, g.wx};
    }
    return {g.Hi, g.uy, g.ny, g.sy, g.wy};
}

Bildpunkt bildpunkt(const Bildgeometrie& g, double x, double y, double ox, double oy)
{
    return {(x - g.sx) / (g.wx / g.ux) + ox, (y - g.sy) / (g.wy / g.uy) + oy};
}

std::optional<Legendenort> legendenort(const Bildgeometrie& g, int legendenpos)
{
    // The same place in every format, margins included, also where PiCTeX's plot area starts
    // at (0, 0).
    const double links = g.Wi / kLegendeLinks + g.mx;
    const double rechts = (g.Wi / 3) * 2 + g.mx;
    const double oben = (g.Hi / 10) * 9 + g.my;
    const double unten = g.Hi / kLegendeUnten + g.my;
    switch (legendenpos) {
    case kLegendeObenLinks: return Legendenort{links, oben, true};
    case kLegendeUntenLinks: return Legendenort{links, unten, false};
    case kLegendeObenRechts: return Legendenort{rechts, oben, true};
    case kLegendeUntenRechts: return Legendenort{rechts, unten, false};
    default: return std::nullopt;
    }
}

const char* schriftgroesse(Schrifttabelle tabelle, double W)
{
    const auto spalte = static_cast<std::size_t>(tabelle);
    for (const Schriftzeile& zeile : kSchriften) {
        if (W > zeile.ueber) {
            return zeile.befehl[spalte];
        }
    }
    return kKleinsteSchrift[spalte];
}

}  // namespace plotrin
