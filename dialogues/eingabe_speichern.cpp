// The save question after keyboard entry: a typed name gets ".pld" in place of its own
// extension; an existing file is overwritten only after "j".
#include <string>

#include "model/frame.h"
#include "model/state.h"
#include "platform/ausgabename.h"
#include "files/datafile.h"
#include "dialogues/dialog_eingabe.h"
#include "dialogues/eingabe.h"
#include "dialogues/eingabe_speichern.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr std::size_t kNamenlaenge = 19;
constexpr int kFragezeile = kPromptErste + 1;  // below the question the caller asked

}  // namespace

void speicherfrage(Zustand& z, Plattform& p)
{
    for (;;) {
        zeiloe(p, kFragezeile, kPromptLetzte);
        p.gotoxy(kTextSpalte, kFragezeile);
        p.printf("nein = RETURN ; ja = Pfad eingeben:    ");
        p.flushall();
        const std::string eingabe = p.readLine(kNamenlaenge);
        // RETURN keeps the typed values unsaved; loading dateir here would throw them away.
        if (eingabe.empty()) {
            return;
        }
        const std::string name = mitErweiterung(eingabe, kDatenErweiterung);
        if (normalFileExists(name)) {
            p.gotoxy(kTextSpalte, kFragezeile);
            p.printf("Datei existiert bereits. Überschreiben (j/n)?  ");
            p.flushall();
            if (tasteMitEcho(p) != 'j') {
                continue;
            }
        }
        // Written as a whole, so a failed write leaves an existing file as it was.
        if (const WriteError fehler = replaceFile(name, datendatei(z)); fehler != WriteError::None) {
            zeiloe(p, kPromptErste, kPromptErste);
            p.gotoxy(kTextSpalte, kPromptErste);
            p.printf("Datei konnte nicht geoeffnet werden");
            p.write(" (" + writeErrorText(fehler) + ")");
            continue;
        }
        z.dateir = name;
        z.gesicherteDaten = datendatei(z);
        z.ueberschreibenFragen = false;
        return;
    }
}

}  // namespace plotrin
