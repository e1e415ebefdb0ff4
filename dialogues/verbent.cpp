// The connection mode of one curve: linear, spline with or without smoothing, or the natural
// spline; for the smoothing spline its weighting and the points left out of it.
#include <algorithm>
#include <cstdint>

#include "model/frame.h"
#include "model/state.h"
#include "dialogues/verbent.h"
#include "dialogues/dialog_eingabe.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr int kVerlassen = 1;  // the dialogue's result when a mode was chosen
constexpr double kGradMin = 0.5, kGradMax = 2.0;
constexpr int16_t kIntervallMin = 3, kIntervallMax = 5;
constexpr int kErsteNummernzeile = 10;
constexpr int kLetzteFesteZeile = 18;  // below it the list scrolls after each number
constexpr int kHinweiszeile = 22;
constexpr int kWahlabstand = 2;  // the choices stand on every second row
constexpr int kGradZeile = 15;       // the weighting's degree and interval are asked here
constexpr int kIntervallZeile = 17;
constexpr int kErklaerungZweiteZeile = 8;  // the explanation of the numbers runs on here

void artmenue(Plattform& p, int16_t k)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    zeiloe(p, kPromptErste, kPromptLetzte);
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("1. Sollen die Meßpunkte nur linear verbunden werden?");
    p.gotoxy(kTextSpalte, kArbeitErste + kWahlabstand);
    p.printf("2. Soll ein Spline mit Ausgleich angewendet werden?");
    p.gotoxy(kTextSpalte, kArbeitErste + 2 * kWahlabstand);
    p.printf("3. Soll ein Spline ohne Ausgleich angewendet werden?");
    p.gotoxy(kTextSpalte, kArbeitErste + 3 * kWahlabstand);
    p.printf("4. Soll ein anderer Spline angewendet werden?");
    p.gotoxy(kTextSpalte, kPromptErste);
    p.printf(" Welchen Spline-Typ wollen Sie für die %d. Kurve nehmen?  ", k + 1);
}

// grad and intervall, each asked again until it lies within its bounds (both included).
// Written as "not within" so that no value that compares false either way gets through.
void gewichtung(Kurvendaten& kurve, Plattform& p)
{
    do {
        p.gotoxy(kTextSpalte, kGradZeile);
        p.printf("Grad der Gewichtskurve (0.5 - 2.0):    ");
        p.flushall();
        p.scanDouble(kurve.grad);
    } while (!(kurve.grad >= kGradMin && kurve.grad <= kGradMax));
    do {
        p.gotoxy(kTextSpalte, kIntervallZeile);
        p.printf("Intervallbreite der Gewichtung(3 - 5):    ");
        p.flushall();
        p.scanInt(kurve.intervall);
    } while (!(kurve.intervall >= kIntervallMin && kurve.intervall <= kIntervallMax));
}

// "j" or "n", read without echo; any other key asks again.
bool gewichtungAendern(Plattform& p)
{
    for (;;) {
        zeiloe(p, kArbeitErste, kArbeitLetzte);
        zeiloe(p, kPromptErste, kPromptLetzte);
        p.gotoxy(kTextSpalte, kArbeitErste);
        p.printf("Soll die angegebene Gewichtung der Funktionswerte veraendert werden?  ");
        p.flushall();
        const int taste = p.readKeyCode();
        if (taste == 'j') {
            return true;
        }
        if (taste == 'n') {
            return false;
        }
    }
}

// The point numbers left out of the weighting, up to the closing 0. A number outside
// 1..punkte, or a text that is no number, is asked again on a cleared row with a hint, so
// that the list, its count and the mask always agree. Once the list is full, every number
// but the closing 0 is refused the same way, so the 0 never reaches whoever reads next.
void ohneGewichtEingeben(Kurvendaten& kurve, Plattform& p, int16_t k, int16_t maxs)
{
    p.gotoxy(kTextSpalte, kPromptLetzte);
    p.printf("Mit '0' und RETURN wird die Eingabe beendet.");
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("Geben Sie die Nummern der Funktionswerte ein,");
    p.gotoxy(kTextSpalte, kErklaerungZweiteZeile);
    p.printf("die nicht gewichtet werden sollen.");
    std::fill_n(kurve.gewichtsmaske.begin(), kurve.punkte, 0.0);

    // Room for the numbers and the closing 0.
    const int platz = std::min<int>(maxs, static_cast<int>(kurve.ohnegewicht.size()) - 1);
    int i = 0;
    for (;; ++i) {
        int zeile = kErsteNummernzeile + i;
        if (zeile > kArbeitLetzte) {
            rahmenzeile(p, kArbeitLetzte);
            zeile = kArbeitLetzte;
        }
        int16_t nummer = 0;
        for (;;) {
            p.gotoxy(kTextSpalte, zeile);
            p.printf("Eingaben aus dem %d. Feld:  ", k + 1);
            p.flushall();
            const bool gelesen = p.scanInt(nummer);
            if (gelesen && nummer >= 0 && nummer <= kurve.punkte && (nummer == 0 || i < platz)) {
                break;
            }
            zeiloe(p, zeile, zeile);
            zeiloe(p, kHinweiszeile, kHinweiszeile);
            p.gotoxy(kTextSpalte, kHinweiszeile);
            if (gelesen && nummer >= 1 && nummer <= kurve.punkte) {
                p.printf("\aMehr als %d Nummern sind nicht möglich, 0 beendet die Eingabe.", platz);
            } else {
                p.printf("\aNur die Nummern 1 bis %d, oder 0 zum Beenden.", kurve.punkte);
            }
        }
        zeiloe(p, kHinweiszeile, kHinweiszeile);
        kurve.ohnegewicht[i] = nummer;
        if (kErsteNummernzeile + i > kLetzteFesteZeile) {
            p.gotoxy(1, kErsteNummernzeile);
            p.delline();
            p.gotoxy(1, kArbeitLetzte);
            p.insline();
        }
        if (nummer == 0) {
            break;
        }
        kurve.gewichtsmaske[nummer - 1] = 1.0;
    }
    rahmenzeile(p, kArbeitLetzte);
    kurve.anzohnegewicht = static_cast<int16_t>(i);
}

}  // namespace

int verbinden(Zustand& z, Plattform& p, int16_t k)
{
    Kurvendaten& kurve = z.d[k];
    for (;;) {
        artmenue(p, k);
        p.flushall();
        switch (tasteMitEcho(p)) {
        case keys::kEsc:
            return kEsc;
        case '1':
            kurve.verbindung = kVerbindungLinear;
            return kVerlassen;
        case '3':
            kurve.verbindung = kVerbindungSpline;
            return kVerlassen;
        case '4':
            kurve.verbindung = kVerbindungNatuerlich;
            return kVerlassen;
        case '2':
            gewichtung(kurve, p);
            if (gewichtungAendern(p)) {
                ohneGewichtEingeben(kurve, p, k, z.MAXS);
            }
            kurve.verbindung = kVerbindungAusgleich;
            return kVerlassen;
        default:
            break;
        }
    }
}

}  // namespace plotrin
