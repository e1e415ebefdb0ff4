// The label dialogue: axis labels, caption, and legend and point symbol of one curve, each
// typed anew in place of the old text.
#include <string>

#include "model/frame.h"
#include "model/state.h"
#include "dialogues/beschr.h"
#include "dialogues/dialog_eingabe.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr int kLetzteSpalte = 79;  // old texts are blanked up to here

// Where a text stands in the menu and is typed anew: its first column and its row.
struct Feld {
    int spalte;
    int zeile;
};

// Blanks the old text and reads the new one in its place, at most `maxChars` characters.
std::string neuerText(Plattform& p, Feld feld, std::size_t maxChars)
{
    p.gotoxy(feld.spalte, feld.zeile);
    p.write(std::string(static_cast<std::size_t>(kLetzteSpalte - feld.spalte + 1), ' '));
    p.gotoxy(feld.spalte, feld.zeile);
    p.flushall();
    return p.readLine(maxChars);
}

void menue(const Zustand& z, Plattform& p, int16_t k)
{
    zeiloe(p, 21, 23);
    zeiloe(p, 8, 19);
    p.gotoxy(kTextSpalte, 6);
    p.printf("Folgende Beschriftungen können verändert werden:");
    p.gotoxy(kTextSpalte, 9);
    p.printf("1. X-Achsenbeschriftung:  %s", z.x.c_str());
    p.gotoxy(kTextSpalte, 11);
    p.printf("2. Y-Achsenbeschriftung:  %s", z.y.c_str());
    p.gotoxy(kTextSpalte, 13);
    p.printf("3. Bildunterschrift:  %s", z.b.c_str());
    p.gotoxy(kTextSpalte, 15);
    p.printf("4. Legende zur %d. Kurve:  %s", k + 1, z.d[k].legende.c_str());
    p.gotoxy(kTextSpalte, 17);
    p.printf("5. Latex-Symbol der %d. Kurve:  %s", k + 1, z.d[k].latexsymbol.c_str());
    p.gotoxy(kTextSpalte, 19);
    p.printf("<ESC> Verlassen des Menues.");
    p.gotoxy(kTextSpalte, 21);
    p.printf("Welche Art von Beschriftung soll vorgenommen werden:  ");
}

}  // namespace

void beschriftung(Zustand& z, Plattform& p, int16_t k)
{
    Kurvendaten& kurve = z.d[k];
    for (;;) {
        menue(z, p, k);
        p.flushall();
        switch (tasteMitEcho(p)) {
        case keys::kReturn:
        case keys::kEsc:
            return;
        case '1':
            z.x = neuerText(p, {29, 9}, Text80::kCapacity);
            break;
        case '2':
            z.y = neuerText(p, {29, 11}, Text80::kCapacity);
            break;
        case '3':
            // A long caption runs on into row 14, which is cleared for it.
            zeiloe(p, 14, 14);
            z.b = neuerText(p, {25, 13}, Text300::kCapacity);
            break;
        case '4':
            kurve.legende = neuerText(p, {29, 15}, Text80::kCapacity);
            break;
        case '5':
            kurve.latexsymbol = neuerText(p, {34, 17}, Text80::kCapacity);
            break;
        default:
            break;
        }
    }
}

}  // namespace plotrin
