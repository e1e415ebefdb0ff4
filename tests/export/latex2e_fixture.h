// A picture for the TikZ and pgfplots tests whose curves are really computed: three cooling
// curves (spline with and without smoothing, linear), support points as measured points,
// scaled automatically; labels, legends and caption as the caller sets them.
#pragma once

#include <cmath>

#include "compute/berechnung.h"
#include "compute/scale.h"
#include "export_fixture.h"

namespace plotrin::testing {

inline Zustand berechnetesBild(int16_t format)
{
    Zustand z = exportZustand();
    z.kurvenfilter = 9;
    z.maxdaten = 3;
    const int16_t verbindungen[] = {1, 2, 0};
    for (int k = 0; k < z.maxdaten; ++k) {
        Kurvendaten& kd = z.d[k];
        kd.gewichtsmaske.assign(kTestMaxS + kReserve, 0.0);
        kd.ohnegewicht.assign(kTestMaxS + kReserve, 0);
        kd.punkte = kd.punkteorig = 12;
        for (int i = 0; i < kd.punkte; ++i) {
            kd.xs[i] = kd.xorig[i] = 2.0 * i;
            kd.ys[i] = kd.yorig[i] = 20 + (70 - 12 * k) * std::exp(-0.09 * i) + (i % 3) * 0.8;
        }
        kd.verbindung = verbindungen[k];
        kd.steigungsfaktor = 1.15;
        kd.grad = 0.5;
        kd.intervall = 3;
        neuberechnen(z, static_cast<int16_t>(k));
    }
    z.scal = 1;
    automatischeskalierung(z);
    z.ltex.format = format;
    z.ltex.legendenpos = 3;
    return z;
}

// Texts a user may type that TeX must survive: specials, umlauts, units, an empty legend;
// and a curve without computed points.
inline void boeseEingaben(Zustand& z)
{
    z.x = cp("Zeit in µs bei 20°C }{ \\end{document} %");
    z.y = cp("Kosten in $ & 50% #1_a {b} ~ ^ \\");
    z.b = cp("Größe über der Zeit {\\bf x} 100% \\");
    z.d[0].legende = cp("Meßreihe ä");
    z.d[1].legende = cp("");
    z.d[2].legende = cp("a,b}] \\addplot");
    z.d[2].kurvenpunkte = 0;
}

}  // namespace plotrin::testing
