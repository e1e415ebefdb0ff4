// The slope filter factor of the current curve, and the general options: continuous curve
// filtering and the gaps around the measurement points on the screen.
#include <cstdint>
#include <string>

#include "model/frame.h"
#include "model/state.h"
#include "dialogues/optionen.h"
#include "dialogues/dialog_eingabe.h"
#include "platform/cp437.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

// Row where a new value of the general options is typed, below the list on rows 9, 11 and 13.
constexpr int kEingabezeile = 16;
constexpr int kFaktorZeile = 13;       // the old factor, below the explanation
constexpr int kFaktorFrageZeile = 15;
constexpr int kParameterZeile = 9;     // the general parameters, on every second row
constexpr std::size_t kWertlaenge = 19;
// Factors below 1 are refused; 1 itself means all points, as the explanation says.
constexpr double kKleinsterFilterfaktor = 1.0;

// The explanation names 600 points whatever MAXF is.
constexpr const char* kErklaerung[] = {
    "Der Wert des Filterungsfaktors bestimmt, wieviel der 600 Punkte, die",
    "durch die Spline-Funktionen ausgerechnet werden, zur Bildung der Kurven",
    "sowohl auf dem Bildschirm als auch in der Latex-Datei herangezogen werden.",
    "Der normale Wert ist 1.15 und garantiert eine minimale Punktzahl bei ",
    "maximalen Rundungen der Kurve.",
    "Er kann von 1 (alle Punkte) bis Unendlich (nur jeder 9. Punkt) ",
    "gewählt werde.",
};

// Pending input is thrown away first, so only the newly typed line of at most 19 characters is
// read.
std::string wertLesen(Plattform& p)
{
    p.flushall();
    return p.readLine(kWertlaenge);
}

void filtertext(const Kurvendaten& k, Plattform& p)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    zeiloe(p, kPromptErste, kPromptLetzte);
    int zeile = kArbeitErste;
    for (const char* text : kErklaerung) {
        p.gotoxy(kTextSpalte, zeile++);
        p.write(toCp437(text));
    }
    p.gotoxy(kTextSpalte, kFaktorZeile);
    p.printf("Der alte Steigungsfaktor der aktuellen Kurve ist: %g", k.steigungsfaktor);
}

}  // namespace

// Works on the record of the current curve z.kurve only, and loops until the factor is at least 1.
// For example, "0,8" reads as 0.8 and gets a bell and the question again, while "1,15" reads as
// 1.15 and is accepted.
void filter(Zustand& z, Plattform& p)
{
    Kurvendaten& k = z.d[z.kurve];
    for (;;) {
        filtertext(k, p);
        p.gotoxy(kTextSpalte, kFaktorFrageZeile);
        p.printf("Geben Sie bitte den neuer Steigungsfaktor ein:  ");
        // The refused value stays in the record and is shown as the old factor next time.
        k.steigungsfaktor = atofWert(kommaAlsPunkt(wertLesen(p)));
        if (k.steigungsfaktor >= kKleinsterFilterfaktor) {
            return;
        }
        // The BEL character sounds the terminal bell after a refused factor.
        p.printf("\a");
    }
}

// The only way out is ESC, which returns kEsc; each accepted or refused value leads back to the
// redrawn menu.
int optionen(Zustand& z, Plattform& p)
{
    for (;;) {
        zeiloe(p, kArbeitErste, kArbeitLetzte);
        zeiloe(p, kPromptErste, kPromptLetzte);
        p.gotoxy(kTextSpalte, kArbeitErste);
        p.printf("Folgende allgemeine Parameter können durch Wahl der entsprechenden");
        p.gotoxy(kTextSpalte, kArbeitErste + 1);
        p.printf("Zahl verändert werden.");
        p.gotoxy(kTextSpalte, kParameterZeile);
        p.printf("1.) Kontinuierliche Kurvenfilterung = %d", z.kurvenfilter);
        p.gotoxy(kTextSpalte, kParameterZeile + 2);
        p.printf("2.) Darstellung der Kurven, ohne die jeweilingen Meßpunkte zu berühren = %d",
                 z.punktfrei);
        p.gotoxy(kTextSpalte, kParameterZeile + 4);
        p.printf("3.) Länge der freien Strecke um die Meßpunkte = %lg", z.punktweite);
        p.gotoxy(kTextSpalte, kPromptErste);
        p.printf("Welchen Parameter wollen sie verändern (mit <ESC> zurrück):   ");
        p.flushall();
        // A refused value is not announced: the menu shows the old one again.
        switch (tasteMitEcho(p)) {
        case keys::kEsc:
            return kEsc;
        case '1': {
            p.gotoxy(kTextSpalte, kEingabezeile);
            p.printf("Neue Kurvenfilterung = ");
            const long wert = atoiWert(wertLesen(p));
            // The filter must be from 1 to INT16_MAX, so the cast to int16_t cannot overflow:
            // 40000 or 0 leave the old value.
            if (wert > 0 && wert <= INT16_MAX) {
                z.kurvenfilter = static_cast<int16_t>(wert);
            }
            break;
        }
        case '2': {
            p.gotoxy(kTextSpalte, kEingabezeile);
            p.printf("Neuer Kurvenmodus = ");
            const long wert = atoiWert(wertLesen(p));
            // Only 0 and 1 are taken, so punktfrei stays a switch.
            if (wert == 0 || wert == 1) {
                z.punktfrei = static_cast<int16_t>(wert);
            }
            break;
        }
        case '3': {
            p.gotoxy(kTextSpalte, kEingabezeile);
            p.printf("Neuer Abstand = ");
            const double wert = atofWert(kommaAlsPunkt(wertLesen(p)));
            // The gap must be positive; 0, a negative value or a line without a number keep the
            // old gap.
            if (wert > 0.0) {
                z.punktweite = wert;
            }
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace plotrin
