// The hardcopy menu: 24 or 8 pins, the screen printed as it stands or turned by a quarter.
#include <cstdint>

#include "model/frame.h"
#include "model/state.h"
#include "dialogues/hardent.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

// Printer modes (druckart) by menu key; the menu orders them by pins, the modes by turn.
constexpr int8_t kHorizontal24 = 3;
constexpr int8_t kVertikal24 = 1;
constexpr int8_t kHorizontal8 = 4;
constexpr int8_t kVertikal8 = 2;
constexpr int kWahlabstand = 2;  // the choices stand on every second row

void menue(Plattform& p)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    zeiloe(p, kPromptErste, kPromptLetzte);
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("Es soll eine Hardcopy vom Bildschirm gemacht werden.");
    p.gotoxy(kTextSpalte, kArbeitErste + kWahlabstand);
    p.printf("1. Soll der Graph horizontal ausgedruckt werden (24 Nadeln)?");
    p.gotoxy(kTextSpalte, kArbeitErste + 2 * kWahlabstand);
    p.printf("2. Soll der Graph vertikal ausgedruckt werden (24 Nadeln)?");
    p.gotoxy(kTextSpalte, kArbeitErste + 3 * kWahlabstand);
    p.printf("3. Soll der Graph horizontal ausgedruckt werden (8 Nadeln)?");
    p.gotoxy(kTextSpalte, kArbeitErste + 4 * kWahlabstand);
    p.printf("4. Soll der Graph vertikal ausgedruckt werden (8 Nadeln)?");
    p.gotoxy(kTextSpalte, kPromptErste);
    p.printf("Die gewünschte Nummer eingeben (zurück mit <ESC>).  ");
}

}  // namespace

int8_t graphent(Plattform& p)
{
    for (;;) {
        menue(p);
        p.flushall();
        switch (p.readKeyCode()) {
        case '1':
            return kHorizontal24;
        case '2':
            return kVertikal24;
        case '3':
            return kHorizontal8;
        case '4':
            return kVertikal8;
        case keys::kEsc:
            return static_cast<int8_t>(kEsc);
        default:
            break;
        }
    }
}

}  // namespace plotrin
