// The file choice of the data input: the path prompt, ".pld" for a path without a dot, and
// the directory listing after a path that cannot be opened.
#include <string>

#include "model/frame.h"
#include "model/state.h"
#include "dialogues/eingabe.h"
#include "dialogues/eingabe_datei.h"
#include "dialogues/eingabe_liste.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr int kPfadzeile = 6;
constexpr int kMeldezeile = 8;

}  // namespace

bool dateiwahl(Zustand& z, Plattform& p)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    p.gotoxy(kTextSpalte, kPromptErste);
    p.printf("Wenn keine Datei eingegeben werden soll, mit RETURN beenden.");
    for (;;) {
        zeiloe(p, kPfadzeile, kPfadzeile);
        p.gotoxy(kTextSpalte, kPfadzeile);
        p.printf("Bitte den vollstaendigen Pfad eingeben:  ");
        p.flushall();
        std::string pfad = p.readLine(Text80::kCapacity);
        if (pfad.empty()) {
            z.dateir = "";
            return false;
        }
        if (pfad.find('.') == std::string::npos) {
            pfad += kDatenErweiterung;
        }
        // With ".pld" appended a path may no longer fit dateir; a cut name would be another
        // file (and the end menu would save to it), so such a path counts as not openable.
        Laden ergebnis = Laden::NichtGeoeffnet;
        if (pfad.size() <= Text80::kCapacity) {
            z.dateir = pfad;
            ergebnis = dateiLaden(z, p, pfad);
        } else {
            z.dateir = "";
        }
        if (ergebnis == Laden::Angenommen) {
            return true;
        }
        if (ergebnis == Laden::Abgelehnt) {
            return false;
        }
        zeiloe(p, kMeldezeile, kArbeitLetzte);
        p.gotoxy(kTextSpalte, kMeldezeile);
        p.printf("Datei konnte nicht geoeffnet werden.");
        verzeichnisliste(p, pfad);
    }
}

}  // namespace plotrin
