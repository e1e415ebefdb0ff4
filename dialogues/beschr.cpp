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
constexpr int kMenueErste = 8;  // the menu below the heading; each text on its own row
constexpr int kXZeile = 9;
constexpr int kYZeile = 11;
constexpr int kUnterschriftZeile = 13;
constexpr int kLegendeZeile = 15;
constexpr int kSymbolZeile = 17;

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
    zeiloe(p, kPromptErste, kPromptLetzte);
    zeiloe(p, kMenueErste, kArbeitLetzte);
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("Folgende Beschriftungen können verändert werden:");
    p.gotoxy(kTextSpalte, kXZeile);
    p.printf("1. X-Achsenbeschriftung:  %s", z.x.c_str());
    p.gotoxy(kTextSpalte, kYZeile);
    p.printf("2. Y-Achsenbeschriftung:  %s", z.y.c_str());
    p.gotoxy(kTextSpalte, kUnterschriftZeile);
    p.printf("3. Bildunterschrift:  %s", z.b.c_str());
    p.gotoxy(kTextSpalte, kLegendeZeile);
    p.printf("4. Legende zur %d. Kurve:  %s", k + 1, z.d[k].legende.c_str());
    p.gotoxy(kTextSpalte, kSymbolZeile);
    p.printf("5. Latex-Symbol der %d. Kurve:  %s", k + 1, z.d[k].latexsymbol.c_str());
    p.gotoxy(kTextSpalte, kArbeitLetzte);
    p.printf("<ESC> Verlassen des Menues.");
    p.gotoxy(kTextSpalte, kPromptErste);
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
            z.x = neuerText(p, {29, kXZeile}, Text80::kCapacity);
            break;
        case '2':
            z.y = neuerText(p, {29, kYZeile}, Text80::kCapacity);
            break;
        case '3':
            // A long caption runs on into row 14, which is cleared for it.
            zeiloe(p, kUnterschriftZeile + 1, kUnterschriftZeile + 1);
            z.b = neuerText(p, {25, kUnterschriftZeile}, Text300::kCapacity);
            break;
        case '4':
            kurve.legende = neuerText(p, {29, kLegendeZeile}, Text80::kCapacity);
            break;
        case '5':
            kurve.latexsymbol = neuerText(p, {34, kSymbolZeile}, Text80::kCapacity);
            break;
        default:
            break;
        }
    }
}

}  // namespace plotrin
