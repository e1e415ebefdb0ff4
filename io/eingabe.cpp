// Data input at the start of a working cycle: the file named on the command line, or the
// choice between a data file and the keyboard.
#include <optional>
#include <string>

#include "driver/frame.h"
#include "driver/state.h"
#include "io/datenquelle.h"
#include "io/dialogs.h"
#include "io/eingabe_schritte.h"
#include "platform/dos_files.h"
#include "platform/key.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

enum class Quelle { Datei, Tastatur };

Quelle auswahlmenue(Plattform& p)
{
    zeiloe(p, 6, 19);
    zeiloe(p, 21, 23);
    p.gotoxy(kTextSpalte, 6);
    p.printf("Welche Daten sollen dargestellt werden:");
    p.gotoxy(kTextSpalte, 9);
    p.printf("1. Aus eigener Datei (   .pld)? ");
    p.gotoxy(kTextSpalte, 11);
    p.printf("2. Ueber Tastatur einzugebende? ");
    for (;;) {
        p.gotoxy(kTextSpalte, 21);
        p.printf("Die gewuenschte Nummer eingeben:   ");
        p.flushall();
        switch (p.readKeyCode()) {
        case keys::kEsc:
            p.clrscr();
            throw ProgramExit{kExitEingabeEsc};
        case '1':
            return Quelle::Datei;
        case '2':
            return Quelle::Tastatur;
        default:
            break;
        }
    }
}

}  // namespace

Laden dateiLaden(Zustand& z, Plattform& p, const std::string& pfad)
{
    const std::optional<std::string> bytes = readWholeFile(pfad);
    if (!bytes) {
        return Laden::NichtGeoeffnet;
    }
    return dateneinlesen(z, p, pfad, *bytes) ? Laden::Angenommen : Laden::Abgelehnt;
}

void eingabe(Zustand& z, Plattform& p, bool startdatei)
{
    // A command-line file that has gone since main() opened it is treated like a rejected one.
    if (startdatei && dateiLaden(z, p, z.dateir.str()) == Laden::Angenommen) {
        return;
    }
    for (;;) {
        if (auswahlmenue(p) == Quelle::Tastatur) {
            tastatureingabe(z, p);
            return;
        }
        if (dateiwahl(z, p)) {
            return;
        }
    }
}

}  // namespace plotrin
