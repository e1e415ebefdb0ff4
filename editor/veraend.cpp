// The editor's loop: state reset and picture at entry, then one key after the other until a
// leave key moves the current point out of the curve.
#include "editor/veraend.h"

#include "compute/berechnung.h"
#include "model/state.h"
#include "editor/darstellung.h"
#include "editor/editorzustand.h"
#include "editor/tastentabelle.h"
#include "picture/bild.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

constexpr int kVerlassenQ = 'q';

int taste(Plattform& p)
{
    p.flushall();
    return p.readKeyCode();
}

bool imEditor(const Editor& ed)
{
    return ed.e.aktpunkt >= 0 && ed.e.aktpunkt < ed.aktuelleKurve().punkte;
}

// Without any curve there is nothing to edit: the empty picture stays until a leave key, and
// no curve record is touched.
void ohneKurven(Editor& ed)
{
    berechneBeiBedarf(ed.z);
    bild(ed.z, ed.p, ed.e.linearmodus, ed.e.allekurven, ed.e.druckart, ed.e.zahlenanzeige);
    for (;;) {
        const int code = kleinbuchstabe(taste(ed.p));
        if (code == keys::kSpace || code == kVerlassenQ) {
            return;
        }
    }
}

}  // namespace

int veraenderung(Zustand& z, Plattform& p, Editorzustand& e)
{
    e = Editorzustand{};
    z.kurve = 0;
    Editor ed{z, p, e};
    if (kurvenInGebrauch(z) == 0) {
        ohneKurven(ed);
        return 1;
    }
    neuaufbau(ed);
    do {
        tasteAusfuehren(ed, taste(p));
    } while (imEditor(ed));
    return 1;
}

int veraenderung(Zustand& z, Plattform& p)
{
    Editorzustand e;
    return veraenderung(z, p, e);
}

}  // namespace plotrin
