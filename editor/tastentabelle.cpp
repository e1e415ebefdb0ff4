// The editor's key table: one row per key code, letters in lower case.
#include "editor/tastentabelle.h"

#include <array>

#include "editor/dialogaufrufe.h"
#include "editor/editorzustand.h"
#include "editor/punktoperationen.h"
#include "editor/rueckgaengig.h"
#include "editor/schalter.h"
#include "platform/key.h"

namespace plotrin {

namespace {

using Aktion = void (*)(Editor&);

// One row of the key table. The code is compared with the key after kleinbuchstabe, so a letter
// row must hold the lower-case letter; an upper-case row would never match.
struct Taste {
    int code;
    Aktion aktion;
};

// An Aktion takes only the Editor, so each digit gets its own instantiation that carries the digit
// as a template argument. For example, the row for '7' calls schrittfaktorWaehlen(ed, 7).
template <int Ziffer>
void schrittfaktor(Editor& ed)
{
    schrittfaktorWaehlen(ed, Ziffer);
}

// The table is searched front to back, and the first row with a matching code wins, so a code
// listed twice acts only by its first row. Several codes may share one action, as Return, F3 and
// End all do for naechsterPunkt.
constexpr std::array kTastentabelle = {
    // --- Moving the current point ---------------------------------------------------------
    Taste{keys::kUp, punktHoch},
    Taste{keys::kDown, punktRunter},
    Taste{keys::kLeft, punktLinks},
    Taste{keys::kRight, punktRechts},
    // --- Choosing the current point -------------------------------------------------------
    Taste{keys::kReturn, naechsterPunkt},
    Taste{keys::kF3, naechsterPunkt},
    Taste{keys::kEnd, naechsterPunkt},
    Taste{keys::kHome, vorigerPunkt},
    Taste{keys::kF4, vorigerPunkt},
    // --- Deleting, inserting, back to the loaded points -----------------------------------
    Taste{keys::kDel, punktLoeschen},
    Taste{keys::kF5, punktLoeschen},
    Taste{keys::kIns, punktEinfuegen},
    Taste{keys::kF6, punktEinfuegen},
    Taste{'e', punktEinfuegen},
    Taste{'g', originalpunkte},
    // --- Undo and redo --------------------------------------------------------------------
    Taste{'u', rueckgaengigMachen},
    Taste{keys::kCtrlZ, rueckgaengigMachen},
    Taste{'r', wiederholen},
    Taste{keys::kCtrlY, wiederholen},
    // --- Choosing the current curve -------------------------------------------------------
    Taste{keys::kPgDn, naechsteKurve},
    Taste{keys::kF7, naechsteKurve},
    Taste{keys::kPgUp, vorigeKurve},
    Taste{keys::kF8, vorigeKurve},
    // --- Step factor ----------------------------------------------------------------------
    Taste{'0', schrittfaktor<0>},
    Taste{'1', schrittfaktor<1>},
    Taste{'2', schrittfaktor<2>},
    Taste{'3', schrittfaktor<3>},
    Taste{'4', schrittfaktor<4>},
    Taste{'5', schrittfaktor<5>},
    Taste{'6', schrittfaktor<6>},
    Taste{'7', schrittfaktor<7>},
    Taste{'8', schrittfaktor<8>},
    Taste{'9', schrittfaktor<9>},
    // --- Display --------------------------------------------------------------------------
    Taste{'a', allekurvenUmschalten},
    Taste{'k', modusUmschalten},
    Taste{'z', zahlenUmschalten},
    Taste{'n', neuesBild},
    // --- Dialogues ------------------------------------------------------------------------
    Taste{'h', hilfeAufrufen},
    Taste{keys::kF1, hilfeAufrufen},
    Taste{'b', beschriftungAufrufen},
    Taste{'f', filterAufrufen},
    Taste{'o', optionenAufrufen},
    Taste{'v', verbindenAufrufen},
    Taste{'s', skalierungAufrufen},
    Taste{'l', exportAufrufen},
    Taste{'d', hardcopyAufrufen},
    // --- Leaving --------------------------------------------------------------------------
    Taste{keys::kSpace, verlassen},
    Taste{'q', verlassen},
};

}  // namespace

// Only 'A'..'Z' are shifted by 'a' - 'A', and every other code passes unchanged. For example, 'Q'
// (81) becomes 'q' (113), while '0' or an extended key code stays as it is.
int kleinbuchstabe(int code)
{
    return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

// Lower-cases the code first, so "Q" and "q" both reach verlassen, then runs the first matching
// row's action. A code without a row returns without touching the editor.
void tasteAusfuehren(Editor& ed, int code)
{
    const int taste = kleinbuchstabe(code);
    for (const Taste& t : kTastentabelle) {
        if (t.code == taste) {
            t.aktion(ed);
            // Leaving after the first match means one key never runs two actions, even if its code
            // appeared in two rows.
            return;
        }
    }
}

}  // namespace plotrin
