// The whole screen picture from the curve store, which it only reads: the axes in copy mode,
// then curves, measurement points, legend, caption, point counts and frame in XOR mode (so the
// editor can remove a trace by drawing it again), and the hardcopy when one was requested.
#include "picture/bild.h"
#include "picture/axis.h"

#include "model/state.h"
#include "tracer/kurve.h"
#include "device/graphik.h"
#include "picture/hard2.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

constexpr int16_t kLinienzug = 2;     // lines mode: a polyline (cut open when punktfrei is on)
constexpr int16_t kDurchgezogen = 0;  // solid line style
constexpr int16_t kAn = 1;            // the on value of the editor's display switches

// Legend: two columns of four entries below the top of the Y axes' extension.
constexpr int kLegendenspalte = 4;
constexpr double kLegendeSymbolX = 10.0, kLegendeSymbolY = 23.0;
constexpr double kLegendeTextX = 16.0, kLegendeTextY = 24.0;
constexpr double kLegendeZeilenabstand = 7.0;
constexpr double kLegendeSpaltenabstand = 90.0;
// Caption position relative to the axis origin.
constexpr double kBemerkungX = -20.0, kBemerkungY = -25.0;
// Point counts: text cell column, and the row of the first curve.
constexpr int kZahlenSpalte = 2;
constexpr int kZahlenErsteZeile = 2;

void zeichneKurve(const Zustand& z, Plattform& p, int16_t i, bool stuetzpunktzug)
{
    const Kurvendaten& kd = z.d[static_cast<size_t>(i)];
    const auto symbolmodus = static_cast<int16_t>(-(i + 1));
    lines(z, p, kd.xorig.data(), kd.yorig.data(), kd.punkteorig, z.xp, z.yp, z.xl, z.yl,
          symbolmodus, kDurchgezogen, i);
    if (stuetzpunktzug) {
        lines(z, p, kd.xs.data(), kd.ys.data(), kd.punkte, z.xp, z.yp, z.xl, z.yl, kLinienzug,
              kDurchgezogen, i);
    } else {
        lines(z, p, kd.xk.data(), kd.yk.data(), kd.kurvenpunkte, z.xp, z.yp, z.xl, z.yl,
              kLinienzug, kDurchgezogen, i);
    }
}

void zeichneKurven(const Zustand& z, Plattform& p, int16_t linearmodus, int16_t allekurven)
{
    for (int16_t i = 0; i < kurvenInGebrauch(z); ++i) {
        const bool aktuell = i == z.kurve;
        if (allekurven == kAn) {
            zeichneKurve(z, p, i, aktuell && linearmodus == kAn);
        } else if (aktuell && (linearmodus == kAn || linearmodus == 0)) {
            zeichneKurve(z, p, i, linearmodus == kAn);
        }
    }
}

void zeichneLegende(const Zustand& z, Plattform& p)
{
    double r = 0.0;
    double c = 0.0;
    for (int16_t i = 0; i < kurvenInGebrauch(z); ++i) {
        move(z, p, z.xp + kLegendeSymbolX + c, z.yp + z.yl + kLegendeSymbolY + r);
        symbol(p, static_cast<int16_t>(i + 1));
        move(z, p, z.xp + kLegendeTextX + c, z.yp + z.yl + kLegendeTextY + r);
        print(p, z.d[static_cast<size_t>(i)].legende.view());
        r = i % kLegendenspalte == kLegendenspalte - 1 ? 0.0 : r - kLegendeZeilenabstand;
        if (i >= kLegendenspalte - 1) {
            c = kLegendeSpaltenabstand;
        }
    }
}

// A frame one pixel inside the screen's edge.
void zeichneRahmen(const Zustand& z, Plattform& p)
{
    const double links = 1 / z.xfak;
    const double unten = 1 / z.yfak;
    const double rechts = (z.grafik.MaxX - 1) / z.xfak;
    const double oben = (z.grafik.MaxY - 1) / z.yfak;
    move(z, p, links, unten);
    draw(z, p, links, oben);
    draw(z, p, rechts, oben);
    draw(z, p, rechts, unten);
    draw(z, p, links, unten);
}

}  // namespace

void bild(const Zustand& z, Plattform& p, int16_t linearmodus, int16_t allekurven, int16_t druckart,
          int16_t zahlenanzeige)
{
    GraphicsDevice& g = p.graph();
    g.setgraphmode(z.grafik.GraphMode);
    g.cleardevice();

    g.setwritemode(bgi::kCopyPut);
    axis(z, p, z.xp, z.yp, z.xl, z.abgleichx[0], z.abgleichx[1], z.abgleichx[2], kAchseX, kAchseX,
         z.x.view());
    axis(z, p, z.xp, z.yp, z.yl, z.abgleichy[0], z.abgleichy[1], z.abgleichy[2], kAchseLinks,
         kAchseLinks, z.y.view());
    axis(z, p, z.xp + z.xl, z.yp, z.yl, z.abgleichy[0], z.abgleichy[1], z.abgleichy[2],
         kAchseRechts, kAchseRechts, " ");

    g.setwritemode(bgi::kXorPut);
    zeichneKurven(z, p, linearmodus, allekurven);

    rotate(p, bgi::kHorizDir);
    zeichneLegende(z, p);

    move(z, p, z.xp + kBemerkungX, z.yp + kBemerkungY);
    rotate(p, bgi::kHorizDir);
    print(p, z.b.view());

    if (zahlenanzeige == kAn) {
        for (int16_t i = 0; i < kurvenInGebrauch(z); ++i) {
            p.gotoxy(kZahlenSpalte, i + kZahlenErsteZeile);
            p.printf("%d. %d", i + 1, z.d[static_cast<size_t>(i)].kurvenpunkte);
        }
    }

    zeichneRahmen(z, p);

    if (druckart > 0) {
        druck(z, p, druckart);
    }
}

}  // namespace plotrin
