// The TeX curve records.
#include "tracer/tex_eintraege.h"

#include "tracer/tex_stream.h"

namespace plotrin {

namespace {

// How many pairs go on one line of a PiCTeX list.
constexpr int kPaareJeZeile = 5;

}  // namespace

void emlineEintrag(TexStream& lat, double x1, double y1, double x2, double y2)
{
    lat.printf("\\emline{%lg}{%lg}{1}{%lg}{%lg}{1}\n", x1, y1, x2, y2);
}

void punktEintrag(TexStream& lat, double x, double y, double durchmesser)
{
    lat.printf("\\put(%lg,%lg){\\circle*{%.4g}}\n", x, y, durchmesser);
}

void pictexListe(TexStream& lat) { lat.printf("\\plot "); }

void pictexPaar(TexStream& lat, double x, double y) { lat.printf("%lg %lg ", x, y); }

void pictexUmbruch(TexStream& lat, int i)
{
    // The remainder is already zero for i = 0, so the first break follows the very first pair and
    // the later ones follow the pairs 5, 10, and so on.
    if (i % kPaareJeZeile == 0) {
        lat.printf("\n");
    }
}

}  // namespace plotrin
