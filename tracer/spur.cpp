// The tracer's sinks and the TeX records they write.
#include "tracer/spur.h"

#include <cmath>

#include "device/graphik.h"
#include "tracer/tex_stream.h"

namespace plotrin {

void Bildschirmspur::beginn(Spurpunkt p0, bool) { move(z_, p_, p0.X, p0.Y); }

void Bildschirmspur::weiter(int, Spurpunkt, Spurpunkt bis) { draw(z_, p_, bis.X, bis.Y); }

void Bildschirmspur::neu(Spurpunkt von, Spurpunkt bis, bool)
{
    move(z_, p_, von.X, von.Y);
    draw(z_, p_, bis.X, bis.Y);
}

void Bildschirmspur::uebergehen(Spurpunkt p) { move(z_, p_, p.X, p.Y); }

void Emlinespur::linie(Spurpunkt von, Spurpunkt bis)
{
    lat_.printf("\\emline{%lg}{%lg}{1}{%lg}{%lg}{1}\n", von.X, von.Y, bis.X, bis.Y);
}

// The diameter reconstructs the full picture width from the inner width.
constexpr double kRandJe20mm = 20.0;
constexpr double kRandZugabe = 7.0;
constexpr double kPunktJeMm = 0.003214286;

double lueckenpunktdurchmesser(double breite)
{
    return (std::ceil(breite / kRandJe20mm + kRandZugabe) * 2 + breite) * kPunktJeMm;
}

void Punktspur::beginn(Spurpunkt p0, bool frei)
{
    if (frei) {
        punkt(p0);
    }
}

void Punktspur::weiter(int, Spurpunkt, Spurpunkt bis) { punkt(bis); }

void Punktspur::neu(Spurpunkt von, Spurpunkt bis, bool beideEnden)
{
    if (beideEnden) {
        punkt(von);
    }
    punkt(bis);
}

void Punktspur::punkt(Spurpunkt p)
{
    lat_.printf("\\put(%lg,%lg){\\circle*{%.4g}}\n", p.X, p.Y, durchmesser_);
}

constexpr int kPaareJeZeile = 5;

void Pictexspur::beginn(Spurpunkt p0, bool frei)
{
    if (frei) {
        liste();
        paar(p0);
    }
}

void Pictexspur::weiter(int j, Spurpunkt, Spurpunkt bis) { zeilenpaar(j, bis); }

void Pictexspur::neu(Spurpunkt von, Spurpunkt bis, bool)
{
    liste();
    paar(von);
    paar(bis);
}

void Pictexspur::liste()
{
    if (offen_) {
        lat_.printf("/\n");
    }
    lat_.printf("\\plot ");
    offen_ = true;
}

void Pictexspur::zeilenpaar(int j, Spurpunkt p)
{
    paar(p);
    if (j % kPaareJeZeile == 0) {
        lat_.printf("\n");
    }
}

// A pair on its own, so that a pair the stream leaves out takes nothing else with it.
void Pictexspur::paar(Spurpunkt p) { lat_.printf("%lg %lg ", p.X, p.Y); }

}  // namespace plotrin
