// The axis screen: top and bottom X axis above, right and left Y axis below; each column
// lists vorhanden, grossstriche, kleinstriche, zahlen, and the cursor visits the sixteen
// digits, where '0' or '1' replaces the value and any other key leaves it.
#include "dialogues/achsen_dialog.h"

#include "model/frame.h"
#include "model/state.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr int kLinkeZiffer = 23;
constexpr int kRechteZiffer = 54;
constexpr int kTrennSpalte = 33;
constexpr int kObenKopf = 6;
constexpr int kObenErste = 8;    // first flag row of the X axes
constexpr int kTrennZeile = 12;
constexpr int kUntenKopf = 13;
constexpr int kUntenErste = 15;  // first flag row of the Y axes

// The flags in the order the screen lists them.
constexpr int16_t Achsendaten::* kFlags[] = {
    &Achsendaten::vorhanden, &Achsendaten::grossstriche, &Achsendaten::kleinstriche,
    &Achsendaten::zahlen};

constexpr const char* kFlagZeilen[] = {
    "        vorhanden = %d         │        vorhanden = %d",
    "       Scal. groß = %d         │       Scal. groß = %d",
    "      Scal. klein = %d         │      Scal. klein = %d",
    "       Scalierung = %d         │       Scalierung = %d",
};

void flagZeilen(Plattform& p, int ersteZeile, const Achsendaten& links,
                const Achsendaten& rechts)
{
    for (int i = 0; i < 4; ++i) {
        p.gotoxy(kTextSpalte, ersteZeile + i);
        p.printf(kFlagZeilen[i], links.*kFlags[i], rechts.*kFlags[i]);
    }
}

void tabelle(const Latexdaten& ltex, Plattform& p)
{
    p.gotoxy(kTextSpalte, kObenKopf);
    p.printf("        obere X-Achse         │        untere X-Achse");
    p.gotoxy(kTrennSpalte, kObenKopf + 1);
    p.printf("│");
    flagZeilen(p, kObenErste, ltex.oben, ltex.unten);
    p.gotoxy(kTextSpalte, kTrennZeile);
    p.printf("──────────────────────────────┼──────────────────────────────");
    p.gotoxy(kTextSpalte, kUntenKopf);
    p.printf("        rechte Y-Achse        │        linke Y-Achse");
    p.gotoxy(kTrennSpalte, kUntenKopf + 1);
    p.printf("│");
    flagZeilen(p, kUntenErste, ltex.rechts, ltex.links);
}

// One column of four digits, top to bottom.
void spalteBearbeiten(Plattform& p, int spalte, int ersteZeile, Achsendaten& achse)
{
    for (int i = 0; i < 4; ++i) {
        p.gotoxy(spalte, ersteZeile + i);
        p.flushall();
        const int taste = p.getche();
        if (taste == '0' || taste == '1') {
            achse.*kFlags[i] = static_cast<int16_t>(taste - '0');
        }
    }
}

}  // namespace

void achsenDialog(Latexdaten& ltex, Plattform& p)
{
    for (;;) {
        zeiloe(p, kPromptErste, kPromptLetzte);
        zeiloe(p, kArbeitErste, kArbeitLetzte);
        tabelle(ltex, p);
        spalteBearbeiten(p, kLinkeZiffer, kObenErste, ltex.oben);
        spalteBearbeiten(p, kRechteZiffer, kObenErste, ltex.unten);
        spalteBearbeiten(p, kLinkeZiffer, kUntenErste, ltex.rechts);
        spalteBearbeiten(p, kRechteZiffer, kUntenErste, ltex.links);
        p.gotoxy(kTextSpalte, kPromptErste);
        p.printf("Mit der Veränderung der Parameter zufrieden (j/n)?  ");
        if (p.getche() == 'j') {
            return;
        }
    }
}

}  // namespace plotrin
