// Curves typed at the keyboard, point by point in a scrolling entry area: x must increase,
// a decimal comma counts as a point, RETURN at x ends the curve.
#include <algorithm>
#include <string>

#include "model/frame.h"
#include "model/state.h"
#include "dialogues/beschr.h"
#include "dialogues/verbent.h"
#include "dialogues/dialog_eingabe.h"
#include "dialogues/eingabe_tastatur.h"
#include "dialogues/eingabe_speichern.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr int kErstePunktzeile = 8;
constexpr int kLetzteFesteZeile = 18;  // below it the list scrolls after each point
constexpr int kYSpalte = 45;
constexpr std::size_t kWertlaenge = 19;
constexpr double kMindestabstand = 0.000001;  // between consecutive x values
constexpr int kMeldezeile = 23;
constexpr int kMeldedauer = 2000;  // ms, as long as the data file's rejection stays

// Row of point i: the list grows down to row 19 and then scrolls there.
int punktzeile(Plattform& p, int i)
{
    if (kErstePunktzeile + i > kArbeitLetzte) {
        rahmenzeile(p, kArbeitLetzte);
        return kArbeitLetzte;
    }
    return kErstePunktzeile + i;
}

// Moves rows 9..19 up by one and leaves row 19 empty; the rows below stay where they are.
void hochrollen(Plattform& p)
{
    p.gotoxy(1, kErstePunktzeile);
    p.delline();
    p.gotoxy(1, kArbeitLetzte);
    p.insline();
}

// The points of curve j; returns their number (0 when the first x was RETURN alone).
int kurveEingeben(Zustand& z, Plattform& p, int j)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    zeiloe(p, kPromptErste, kPromptLetzte);
    p.gotoxy(kTextSpalte, kPromptErste);
    p.printf("Mit x = RETURN wird die Eingabe beendet.");
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("Geben Sie die Funktionswerte des %d. Feldes ein.", j + 1);

    Kurvendaten& k = z.d[j];
    const int kapazitaet = std::min<int>(z.MAXS, static_cast<int>(k.xs.size()));
    for (int i = 0;; ++i) {
        if (i >= kapazitaet) {
            // The arrays are full: the curve ends here, with a word why.
            zeiloe(p, kMeldezeile, kMeldezeile);
            p.gotoxy(kTextSpalte, kMeldezeile);
            p.printf("Die Kurve ist voll: mehr als %d Meßpunkte sind nicht möglich.", kapazitaet);
            p.delay(kMeldedauer);
            return i;
        }
        std::string text;
        int zeile = 0;
        do {
            zeile = punktzeile(p, i);
            p.gotoxy(kTextSpalte, zeile);
            p.printf("%3d. Eingabe x = ", i + 1);
            p.flushall();
            text = kommaAlsPunkt(p.readLine(kWertlaenge));
            k.xs[i] = atofWert(text);
        } while (i > 0 && !text.empty() && k.xs[i - 1] + kMindestabstand > k.xs[i]);
        if (text.empty()) {
            return i;
        }
        do {
            p.gotoxy(kYSpalte, zeile);
            p.printf("y = ");
            p.flushall();
            text = kommaAlsPunkt(p.readLine(kWertlaenge));
            k.ys[i] = atofWert(text);
        } while (text.empty());
        if (kErstePunktzeile + i > kLetzteFesteZeile) {
            hochrollen(p);
        }
    }
}

}  // namespace

void tastatureingabe(Zustand& z, Plattform& p)
{
    const int kurven = std::min<int>(z.MAXDATEN, kKurvenRecords);
    int j = 0;
    for (; j < kurven; ++j) {
        const int punkte = kurveEingeben(z, p, j);
        if (punkte == 0) {
            break;
        }
        Kurvendaten& k = z.d[j];
        k.punkte = static_cast<int16_t>(punkte);
        k.punkteorig = static_cast<int16_t>(punkte);
        std::copy_n(k.xs.begin(), punkte, k.xorig.begin());
        std::copy_n(k.ys.begin(), punkte, k.yorig.begin());
        beschriftung(z, p, static_cast<int16_t>(j));
        verbinden(z, p, static_cast<int16_t>(j));
    }
    rahmenzeile(p, kArbeitLetzte);
    z.maxdaten = static_cast<int16_t>(j);
    zeiloe(p, kPromptErste, kPromptLetzte);
    p.gotoxy(kTextSpalte, kPromptErste);
    p.printf("Sollen die Werte gespeichert werden?");
    speicherfrage(z, p);
}

}  // namespace plotrin
