// The program from start to exit: configuration, command line, curve store and graphics once,
// then working cycles of data input, editor and end menu until the user quits.
#include "driver/plotrin.h"

#include <new>

#include "model/curve_store.h"
#include "model/frame.h"
#include "driver/kommandozeile.h"
#include "model/state.h"
#include "model/keinspeicher.h"
#include "compute/berechnung.h"
#include "editor/veraend.h"
#include "device/graphik.h"
#include "files/config.h"
#include "files/datafile.h"
#include "dialogues/eingabe.h"
#include "dialogues/datenspeichern.h"
#include "platform/key.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {

namespace {

constexpr int kWahlabstand = 2;  // the choices stand on every second row

constexpr double kBildhoeheMm = 190.0;  // the screen shows a picture 190 mm high

// End menu choices.
constexpr int kNeuMitSpeichern = '1';
constexpr int kEndeMitSpeichern = '2';
constexpr int kNeuOhneSpeichern = '3';
constexpr int kEndeOhneSpeichern = '4';

void startwerte(Zustand& z)
{
    bildmassesetzen(z);
    z.zaehler = 0;
    z.scal = 1;
    z.streckeeich = 1.0;
}

// The editor until the user leaves it, or closes the window, then back to the title box in
// text mode.
void editieren(Zustand& z, Plattform& p)
{
    try {
        veraenderung(z, p);
    } catch (const CloseRequested&) {
        // Answered with the end menu, where the user saves, quits or goes back.
    }
    p.graph().restorecrtmode();
    mainmenue(p);
}

// Shows the end menu until ESC or one of its four digits is pressed.
int endmenue(Plattform& p)
{
    for (;;) {
        p.gotoxy(kTextSpalte, kArbeitErste);
        p.printf("1. Soll mit dem Programm wieder begonnen werden (Daten abspeichern)?");
        p.gotoxy(kTextSpalte, kArbeitErste + kWahlabstand);
        p.printf("2. Soll das Programm beendet werden (Daten abspeichern)?");
        p.gotoxy(kTextSpalte, kArbeitErste + 2 * kWahlabstand);
        p.printf("3. Soll mit dem Programm wieder begonnen werden (Daten nicht abspeichern)?");
        p.gotoxy(kTextSpalte, kArbeitErste + 3 * kWahlabstand);
        p.printf("4. Soll das Programm beendet werden (Daten nicht abspeichern)?");
        p.gotoxy(kTextSpalte, kPromptErste);
        p.printf("Für welche Zahl haben Sie sich entschieden? ");
        p.flushall();
        const int c = p.getch();
        if (c == keys::kEsc || (c >= kNeuMitSpeichern && c <= kEndeOhneSpeichern)) {
            return c;
        }
    }
}

// The end menu with its ESC path back to the editor. A save that failed keeps the user here,
// with its message in the prompt rows, so quitting never loses the data unnoticed.
int endwahl(Zustand& z, Plattform& p)
{
    for (;;) {
        const int wahl = endmenue(p);
        if (wahl == keys::kEsc) {
            editieren(z, p);
            continue;
        }
        const bool speichern = wahl == kNeuMitSpeichern || wahl == kEndeMitSpeichern;
        if (speichern && !datenspeichern(z, p)) {
            continue;
        }
        // Saved, or given up on purpose: nothing left for an emergency copy.
        z.datenInArbeit = false;
        return wahl;
    }
}

// Exactly the lower-case "j" writes the configuration.
void konfigurationsfrage(Zustand& z, Plattform& p)
{
    p.gotoxy(kTextSpalte, kPromptLetzte);
    p.printf("Soll die neue Configuration übernommen werden (j/n)? ");
    p.flushall();
    if (p.getche() == 'j') {
        cfg_abspeichern(z, p);
    }
}

int programm(Zustand& z, Plattform& p, const std::vector<std::string>& args,
             const std::string& konfigPfad)
{
    cfg_einlesen(z, p, args.empty() ? std::string() : args[0], konfigPfad);
    bool startdatei = kommandozeileauswerten(z, args);
    // A file named on the command line that cannot be opened is reported in the first cycle.
    bool startdateiFehlt = !startdatei && !z.dateir.empty();
    programmstart(z, p);

    for (;;) {
        zyklusbeginn(z);
        if (!startdatei) {
            mainmenue(p);
        }
        z.datenInArbeit = false;
        z.gesicherteDaten.reset();
        if (startdateiFehlt) {
            startdateiNichtGeoeffnet(z, p);
            startdateiFehlt = false;
        }
        eingabe(z, p, startdatei);
        z.datenInArbeit = true;
        // The computed points belonged to the previous data.
        z.kurveBerechnet.fill(false);
        berechneBeiBedarf(z);

        editieren(z, p);
        const int wahl = endwahl(z, p);
        if (wahl == kEndeMitSpeichern || wahl == kEndeOhneSpeichern) {
            konfigurationsfrage(z, p);
            p.graph().closegraph();
            p.clrscr();
            return kExitEnde;
        }
        if (wahl == kNeuOhneSpeichern) {
            p.clrscr();
        }
        z.zaehler = 0;
        startdatei = false;
        z.scal = 1;
        initstring(z);
    }
}

}  // namespace

void programmstart(Zustand& z, Plattform& p)
{
    startwerte(z);
    speicheranlegen(z, p);
    initgraphik(z, p);
    p.graph().restorecrtmode();
}

void zyklusbeginn(Zustand& z)
{
    gewichtsmaskenloeschen(z);
    z.yfak = static_cast<double>(z.grafik.MaxY) / kBildhoeheMm;
}

int plotrinMain(Zustand& z, Plattform& p, const std::vector<std::string>& args,
                const std::string& konfigPfad)
{
    try {
        try {
            return programm(z, p, args, konfigPfad);
        } catch (const std::bad_alloc&) {
            // After start-up only the curve computations need notable memory.
            keinspeicher(p, -1);
        }
    } catch (const ProgramExit& e) {
        return e.status;
    }
}

}  // namespace plotrin
