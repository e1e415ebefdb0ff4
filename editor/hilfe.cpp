// The online help: a menu page listing the editor's keys; a key shows its page until any
// further key, ESC on the menu page returns to the editor.
#include "editor/hilfe.h"

#include "model/frame.h"
#include "model/state.h"
#include "editor/hilfe_seiten.h"
#include "editor/tastentabelle.h"
#include "platform/cp437.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

void bereicheLoeschen(Plattform& p)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    zeiloe(p, kPromptErste, kPromptLetzte);
}

void schreiben(Plattform& p, int zeile, std::string_view utf8)
{
    p.gotoxy(kTextSpalte, zeile);
    p.write(toCp437(utf8));
}

int taste(Plattform& p)
{
    p.flushall();
    return p.readKeyCode();
}

void seiteZeigen(Plattform& p, const Hilfeseite& seite)
{
    int zeile = kHilfeErsteZeile;
    for (const std::string_view text : seite.zeilen) {
        if (!text.empty()) {
            schreiben(p, zeile, text);
        }
        ++zeile;
    }
}

}  // namespace

int onlinehilfe(Plattform& p)
{
    for (;;) {
        bereicheLoeschen(p);
        for (const Hilfezeile& menue : hilfemenue()) {
            schreiben(p, menue.zeile, menue.text);
        }
        const int code = taste(p);
        if (code == keys::kEsc) {
            return kEsc;
        }
        bereicheLoeschen(p);
        p.gotoxy(kTextSpalte, kPromptErste);
        p.printf("Mit einer Taste kommen Sie zum Menue zurück!!");
        if (const Hilfeseite* seite = hilfeseite(kleinbuchstabe(code))) {
            seiteZeigen(p, *seite);
            taste(p);
        }
    }
}

}  // namespace plotrin
