// The end menu's save, with the question before a column file's data replace a .pld file.
#include "dialogues/datenspeichern.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "dialogues/dialog_eingabe.h"
#include "files/datafile.h"
#include "model/frame.h"
#include "model/state.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

// Column and rows of the overwrite question and the target line below it; both rows are cleared
// before and after the question.
constexpr int kFrageSpalte = 3;
constexpr int kFragezeile = 22;
constexpr int kZielzeile = 23;
constexpr std::size_t kZeilenbreite = 77;  // columns 3..79, inside the frame

}  // namespace

bool datenspeichern(Zustand& z, Plattform& p)
{
    // The question comes only while ueberschreibenFragen is set and a normal file of that name
    // exists; otherwise abspeichern runs directly.
    if (z.ueberschreibenFragen && normalFileExists(z.dateir.str())) {
        zeiloe(p, kFragezeile, kZielzeile);
        const std::string ziel = "Die Daten werden als <" + z.dateir.str() + "> gespeichert.";
        p.gotoxy(kFrageSpalte, kZielzeile);
        // The target line is cut to kZeilenbreite characters, so a long dateir does not overwrite
        // the frame's right side line.
        p.write(std::string_view(ziel).substr(0, kZeilenbreite));
        p.gotoxy(kFrageSpalte, kFragezeile);
        p.printf("Datei existiert bereits. Überschreiben (j/n)?  ");
        p.flushall();
        const int taste = tasteMitEcho(p);
        zeiloe(p, kFragezeile, kZielzeile);
        if (taste != 'j') {
            return false;
        }
    }
    if (!abspeichern(z, p)) {
        return false;
    }
    // Cleared only after a successful write, so later saves to the same name skip the question.
    z.ueberschreibenFragen = false;
    return true;
}

}  // namespace plotrin
