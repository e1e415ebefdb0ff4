// The keys that open a text-mode dialogue of another subsystem.
#include "editor/dialogaufrufe.h"

#include "dialogues/scaleent.h"
#include "model/frame.h"
#include "model/state.h"
#include "editor/darstellung.h"
#include "editor/editorzustand.h"
#include "editor/hilfe.h"
#include "dialogues/latex_dialog.h"
#include "dialogues/hardent.h"
#include "dialogues/beschr.h"
#include "dialogues/optionen.h"
#include "dialogues/verbent.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

// verbinden's result is compared against kEsc on its low byte only, so any higher bits it carries
// do not matter here.
constexpr int kLowByte = 0xFF;

// Every dialogue passes through this step first. neuaufbau afterwards draws the whole picture
// again, so nothing of the old picture has to survive the dialogue.
void textmodus(Editor& ed)
{
    ed.p.graph().restorecrtmode();
    mainmenue(ed.p);
}

}  // namespace

void hilfeAufrufen(Editor& ed)
{
    textmodus(ed);
    onlinehilfe(ed.p);
    neuaufbau(ed);
}

void beschriftungAufrufen(Editor& ed)
{
    textmodus(ed);
    beschriftung(ed.z, ed.p, ed.z.kurve);
    neuaufbau(ed);
}

void filterAufrufen(Editor& ed)
{
    textmodus(ed);
    filter(ed.z, ed.p);
    // In Linear-Modus the trace is the support polyline, so the computed curve can wait until it
    // is shown.
    if (ed.e.linearmodus != kAn) {
        neuberechnung(ed);  // the computed curve on the screen follows the new factor
    }
    neuaufbau(ed);
}

void optionenAufrufen(Editor& ed)
{
    textmodus(ed);
    optionen(ed.z, ed.p);
    neuaufbau(ed);
}

void verbindenAufrufen(Editor& ed)
{
    textmodus(ed);
    // ESC leaves the connection mode unchanged, so recomputing would only cost time.
    if ((verbinden(ed.z, ed.p, ed.z.kurve) & kLowByte) != kEsc) {
        neuberechnung(ed);
    }
    neuaufbau(ed);
}

void skalierungAufrufen(Editor& ed)
{
    textmodus(ed);
    scaleent(ed.z, ed.p);
    neuaufbau(ed);
}

void exportvorbereitung(Editor& ed)
{
    // This runs before text mode, so the export and the picture after it both see the recomputed
    // points.
    if (ed.e.linearmodus == kAn) {
        neuberechnung(ed);  // the export writes the computed points
    }
}

void exportAufrufen(Editor& ed)
{
    exportvorbereitung(ed);
    textmodus(ed);
    latexentscheidung(ed.z, ed.p);
    neuaufbau(ed);
}

void hardcopyAufrufen(Editor& ed)
{
    textmodus(ed);
    const int8_t wahl = graphent(ed.p);
    // ESC becomes 0, meaning no print. Any other choice makes the next neuaufbau print once and
    // then reset druckart to 0.
    ed.e.druckart = wahl == kEsc ? int16_t{0} : int16_t{wahl};
    neuaufbau(ed);
}

}  // namespace plotrin
