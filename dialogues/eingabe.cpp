// Data input at the start of a working cycle: the file named on the command line, or the
// choice between a data file and the keyboard.
#include <string>
#include <utility>

#include "model/frame.h"
#include "model/state.h"
#include "files/datafile.h"
#include "files/datenquelle.h"
#include "model/dateimeldung.h"
#include "dialogues/eingabe.h"
#include "dialogues/eingabe_datei.h"
#include "dialogues/eingabe_tastatur.h"
#include "platform/dos_files.h"
#include "platform/cp437.h"
#include "platform/key.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "platform/regular_file.h"

namespace plotrin {
namespace {

enum class Quelle { Datei, Tastatur };

constexpr int kDateiWahlZeile = 9;  // the two sources, below the question

Quelle auswahlmenue(Plattform& p)
{
    zeiloe(p, kArbeitErste, kArbeitLetzte);
    zeiloe(p, kPromptErste, kPromptLetzte);
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("Welche Daten sollen dargestellt werden:");
    p.gotoxy(kTextSpalte, kDateiWahlZeile);
    p.printf("1. Aus eigener Datei (   .pld)? ");
    p.gotoxy(kTextSpalte, kDateiWahlZeile + 2);
    p.printf("2. Ueber Tastatur einzugebende? ");
    for (;;) {
        p.gotoxy(kTextSpalte, kPromptErste);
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

void lesefehlerMeldung(Plattform& p, ReadRefusal grund, const std::string& pfad)
{
    const char* text = "Datei nicht lesbar: ";
    switch (grund) {
    case ReadRefusal::missing:
        text = "Datei nicht vorhanden: ";
        break;
    case ReadRefusal::directory:
        text = "Ein Verzeichnis, keine Datei: ";
        break;
    case ReadRefusal::notRegular:
        text = "Keine gewöhnliche Datei (Gerät oder FIFO): ";
        break;
    case ReadRefusal::tooLarge:
        text = "Zu groß für eine Meßdatendatei: ";
        break;
    case ReadRefusal::unreadable:
        break;
    }
    dateimeldung(p, toCp437(text) + pfad);
}

Laden dateiLaden(Zustand& z, Plattform& p, const std::string& pfad)
{
    BoundedRead gelesen = readRegularFile(pfad, groessteDatendatei(z));
    if (gelesen.refusal == ReadRefusal::missing || gelesen.refusal == ReadRefusal::unreadable) {
        return Laden::NichtGeoeffnet;
    }
    if (gelesen.refusal) {
        lesefehlerMeldung(p, *gelesen.refusal, pfad);
    }
    if (!gelesen.refusal && dateneinlesen(z, p, pfad, std::move(gelesen.bytes))) {
        z.gesicherteDaten = datendatei(z);
        return Laden::Angenommen;
    }
    // A later save must not write over a file that was not loaded.
    z.dateir = "";
    return Laden::Abgelehnt;
}

void startdateiNichtGeoeffnet(Zustand& z, Plattform& p)
{
    const std::string pfad = z.dateir.str();
    const ReadRefusal grund =
        readRegularFile(pfad, groessteDatendatei(z)).refusal.value_or(ReadRefusal::unreadable);
    lesefehlerMeldung(p, grund, pfad);
    // A name that is free may still become the data file; anything else there is kept.
    if (grund != ReadRefusal::missing) {
        z.dateir = "";
    }
}

void eingabe(Zustand& z, Plattform& p, bool startdatei)
{
    if (startdatei) {
        const std::string pfad = z.dateir.str();
        if (dateiLaden(z, p, pfad) == Laden::Angenommen) {
            return;
        }
        // The reason has been shown; the file's name comes with it, as none was typed.
        dateimeldung(p, toCp437("Datei nicht geladen: ") + pfad);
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
