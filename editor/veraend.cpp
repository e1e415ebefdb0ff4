// The editor's loop: state reset and picture at entry, then one key or mouse event after the
// other until a leave key moves the current point out of the curve. Around each: the undo
// history takes what it changed, and the title shows where the editor stands.
#include "editor/veraend.h"

#include <string>

#include "compute/berechnung.h"
#include "model/state.h"
#include "editor/darstellung.h"
#include "editor/editorzustand.h"
#include "editor/maus.h"
#include "editor/statuszeile.h"
#include "editor/tastentabelle.h"
#include "editor/verlauf.h"
#include "files/datafile.h"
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

Stelle stelle(const Editor& ed) { return {ed.z.kurve, ed.e.aktpunkt, ed.e.linearmodus}; }

bool bewegungstaste(int code)
{
    return code == keys::kUp || code == keys::kDown || code == keys::kLeft || code == keys::kRight;
}

// The title after every key. The data file's image is made once at the entry; after that the
// history tells whether the data are still as they were then.
class Titel {
public:
    explicit Titel(const Editor& ed) : ed_(ed), wieDatei_(ed.z.gesicherteDaten && datendatei(ed.z) == *ed.z.gesicherteDaten) {}

    void zeigen()
    {
        const bool geaendert = !wieDatei_ || !ed_.verlauf->dateiWieBeimBeginn();
        std::string titel = statuszeile(ed_.z, ed_.e, geaendert);
        if (titel != gezeigt_) {
            ed_.p.setTitle(titel);
            gezeigt_ = std::move(titel);
        }
    }

private:
    const Editor& ed_;
    bool wieDatei_;  // the data at the entry are those of the file
    std::string gezeigt_;
};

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
    editoreintritt(z, e);
    Verlauf verlauf;
    Editor ed{z, p, e, &verlauf};
    if (kurvenInGebrauch(z) == 0) {
        ohneKurven(ed);
        return 1;
    }
    neuaufbau(ed);
    verlauf.beginnen(z);
    Titel titel(ed);
    Mauszustand maus;
    do {
        titel.zeigen();
        const Stelle vorher = stelle(ed);
        p.flushall();
        const Key k = p.readKey();
        Lauf lauf;
        if (k.isPointer()) {
            lauf = mausAusfuehren(ed, k.pointer(), maus);
        } else {
            const int code = k.code();
            tasteAusfuehren(ed, code);
            if (bewegungstaste(code)) {
                lauf = Lauf{Lauf::Art::Tasten, vorher.kurve, vorher.aktpunkt, 0};
            }
        }
        verlauf.festhalten(z, vorher, stelle(ed), lauf);
    } while (imEditor(ed));
    p.setTitle(programmtitel(z));
    return 1;
}

int veraenderung(Zustand& z, Plattform& p)
{
    Editorzustand e;
    return veraenderung(z, p, e);
}

}  // namespace plotrin
