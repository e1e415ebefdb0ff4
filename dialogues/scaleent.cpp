// The scaling dialogue: automatic scaling, a partly manual scale (start and end value, rounded
// by the rule) or a fully manual one (start, step and number of steps as typed).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "compute/scale.h"
#include "dialogues/scaleent.h"
#include "model/frame.h"
#include "model/state.h"
#include "platform/cp437.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

// Dialogue results and the scaling states they set.
constexpr int kAutomatisch = 1;
constexpr int kManuell = -1;

constexpr int16_t kTeileX = 10;
constexpr int16_t kTeileY = 6;

// Layout: texts in column 3, the Y axis beside the X axis from column 40.
constexpr int kSpalteX = 3;
constexpr int kSpalteY = 40;
constexpr int kWahlabstand = 2;  // the choices stand on every second row
constexpr int kZeileAchse = 13;
constexpr int kZeileErsterWert = 15;
constexpr int kZeileZweiterWert = 17;
constexpr int kZeileDritterWert = 19;
constexpr int kZeileFrage = 21;
constexpr int kZeileMeldung = 22;
// A typed number stays in its half of the work area: the X inputs end before the Y column,
// the Y inputs before the frame; the line buffer holds 79 characters at most.
constexpr int kFeldendeX = kSpalteY - 2;
constexpr int kFeldendeY = 79;
constexpr int kZeilenpuffer = 79;

constexpr const char* kMeldungZahl = "Keine gültige Zahl! Bitte neu eingeben.";
constexpr const char* kMeldungSchritt = "Die Schrittweite muß größer als 0 sein! Bitte neu eingeben.";
constexpr const char* kMeldungAnzahl =
    "Die Anzahl der Schritte muß mindestens 1 sein! Bitte neu eingeben.";

// What a typed value must satisfy; returns the message that refuses it, or nullptr.
using Pruefung = const char* (*)(double);

const char* endlich(double v)
{
    return std::isfinite(v) ? nullptr : kMeldungZahl;
}

const char* positiv(double v)
{
    if (!std::isfinite(v)) {
        return kMeldungZahl;
    }
    return v > 0 ? nullptr : kMeldungSchritt;
}

const char* mindestenseins(double v)
{
    if (!std::isfinite(v)) {
        return kMeldungZahl;
    }
    return v >= 1 ? nullptr : kMeldungAnzahl;
}

struct Spalte {
    int spalte;
    int feldende;
};

// One number: the prompt at (spalte, zeile), a line read with echo, its first comma taken as
// the decimal point, converted as atof does (no number gives 0). A refused value shows its
// message in the prompt area and the number is asked again.
double zahl(Plattform& p, Spalte s, int zeile, const char* prompt, Pruefung pruefung)
{
    for (;;) {
        p.gotoxy(s.spalte, zeile);
        p.write(std::string(static_cast<std::size_t>(s.feldende - s.spalte + 1), ' '));
        p.gotoxy(s.spalte, zeile);
        p.write(toCp437(prompt));
        const int platz = std::clamp(s.feldende - p.wherex() + 1, 1, kZeilenpuffer);
        p.flushall();
        std::string eingabe = p.scanLine(static_cast<std::size_t>(platz));
        if (const auto komma = eingabe.find(','); komma != std::string::npos) {
            eingabe[komma] = '.';
        }
        const double wert = std::strtod(eingabe.c_str(), nullptr);
        const char* meldung = pruefung(wert);
        zeiloe(p, kZeileMeldung, kZeileMeldung);
        if (meldung == nullptr) {
            return wert;
        }
        p.gotoxy(kSpalteX, kZeileMeldung);
        p.write(toCp437(meldung));
        p.bell();
    }
}

void achsenkopf(Plattform& p, Spalte s, const char* achse)
{
    p.gotoxy(s.spalte, kZeileAchse);
    p.write(toCp437(achse));
}

// Start and end value typed, rounded by the scaling rule into `abgleich`.
void teilweisemanuell(Zustand& z, Plattform& p, Spalte s, const char* achse, int16_t teile,
                      std::array<double, 3>& skala)
{
    achsenkopf(p, s, achse);
    std::array<double, 2 + kReserve> werte{};
    werte[0] = zahl(p, s, kZeileErsterWert, "Anfangswert: ", endlich);
    werte[1] = zahl(p, s, kZeileZweiterWert, "Endwert: ", endlich);
    z.zaehler = 0;  // nothing reads what this call collects; it must not overfill the collection
    scale(z, werte.data(), 2, teile);
    std::copy_n(werte.begin() + 2, 3, skala.begin());
}

// Start, step and number of steps typed; a step of 0 or less, or fewer than one step, would
// divide by zero in the axis mapping and is asked again.
void vollstaendigmanuell(Plattform& p, Spalte s, const char* achse, std::array<double, 3>& skala)
{
    achsenkopf(p, s, achse);
    skala[0] = zahl(p, s, kZeileErsterWert, "Anfangswert: ", endlich);
    skala[1] = zahl(p, s, kZeileZweiterWert, "Schrittweite: ", positiv);
    skala[2] = zahl(p, s, kZeileDritterWert, "Anzahl der Schritte: ", mindestenseins);
}

}  // namespace

int scaleent(Zustand& z, Plattform& p)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    zeiloe(p, kPromptErste, kPromptLetzte);
    p.gotoxy(kSpalteX, kArbeitErste);
    p.printf("1. Soll automatisch neu scaliert werden?");
    p.gotoxy(kSpalteX, kArbeitErste + kWahlabstand);
    p.printf("2. Soll eine teilweise manuelle Scalierung durchgerführt werden?");
    p.gotoxy(kSpalteX, kArbeitErste + 2 * kWahlabstand);
    p.printf("3. Soll eine vollständige manuelle Scalierung durchgerführt werden?");

    const Spalte x{kSpalteX, kFeldendeX};
    const Spalte y{kSpalteY, kFeldendeY};
    for (;;) {
        p.gotoxy(kSpalteX, kZeileFrage);
        p.printf("Welche Entscheidung soll durchgeführt werden?  ");
        p.flushall();
        switch (p.readKeyCode()) {
        case keys::kEsc:
            return kEsc;
        case '1':
            z.scal = kAutomatisch;
            return kAutomatisch;
        case '2':
            teilweisemanuell(z, p, x, "X-Achse.", kTeileX, z.abgleichx);
            teilweisemanuell(z, p, y, "Y-Achse.", kTeileY, z.abgleichy);
            z.scal = kManuell;
            return kManuell;
        case '3':
            vollstaendigmanuell(p, x, "X-Achse.", z.abgleichx);
            vollstaendigmanuell(p, y, "Y-Achse.", z.abgleichy);
            z.scal = kManuell;
            return kManuell;
        default:
            break;  // any other key: the question again
        }
    }
}

}  // namespace plotrin
