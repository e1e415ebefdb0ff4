// The editor's display switches, the step factor and the leave keys.
#include "editor/schalter.h"

#include <algorithm>
#include <array>

#include "model/state.h"
#include "editor/darstellung.h"
#include "editor/editorzustand.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

// streckeeich for the digit keys "0" to "9".
constexpr std::array<double, 10> kSchrittfaktoren = {0.3, 0.4, 0.6, 0.7, 0.9,
                                                     1.0, 1.2, 1.5, 2.0, 3.0};

// The point counts stand in text column 2 from row 2 down, one curve a row.
constexpr int kZahlenSpalte = 2;
constexpr int kZahlenErsteZeile = 2;
constexpr char kZahlenLeer[] = "      ";  // six blanks cover a shown count

}  // namespace

void allekurvenUmschalten(Editor& ed)
{
    ed.e.allekurven = ed.e.allekurven == kAn ? kAus : kAn;
    neuaufbau(ed);
}

void modusUmschalten(Editor& ed)
{
    spurumschalten(ed);
    if (ed.e.linearmodus == kAn) {
        neuberechnung(ed);
        ed.e.linearmodus = kAus;
    } else {
        ed.e.linearmodus = kAn;
    }
    spurumschalten(ed);
}

void zahlenUmschalten(Editor& ed)
{
    const bool zeigen = ed.e.zahlenanzeige == kAus;
    for (int i = 0; i < kurvenInGebrauch(ed.z); ++i) {
        ed.p.gotoxy(kZahlenSpalte, kZahlenErsteZeile + i);
        if (zeigen) {
            ed.p.printf("%d. %d", i + 1, ed.z.d[static_cast<size_t>(i)].kurvenpunkte);
        } else {
            ed.p.printf("%s", kZahlenLeer);
        }
    }
    ed.e.zahlenanzeige = zeigen ? kAn : kAus;
}

void neuesBild(Editor& ed)
{
    neuaufbau(ed);
}

int schrittziffer(double streckeeich)
{
    const auto* gefunden = std::find(kSchrittfaktoren.begin(), kSchrittfaktoren.end(), streckeeich);
    return gefunden == kSchrittfaktoren.end() ? -1 : static_cast<int>(gefunden - kSchrittfaktoren.begin());
}

void schrittfaktorWaehlen(Editor& ed, int ziffer)
{
    ed.z.streckeeich = kSchrittfaktoren[static_cast<size_t>(ziffer)];
    schrittweitenSetzen(ed);
}

void verlassen(Editor& ed)
{
    ed.e.aktpunkt = static_cast<int16_t>(ed.aktuelleKurve().punkte + 1);
}

}  // namespace plotrin
