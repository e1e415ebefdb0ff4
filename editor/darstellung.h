// How the editor shows a change: the Karo and the current curve's trace drawn again in XOR
// mode (which removes them), the recomputation of the current curve, and the full rebuild.
#pragma once

namespace plotrin {

struct Editor;

// Draws the Karo at (karox, karoy); a second call removes it.
void karoumschalten(Editor& ed);

// Draws the current curve's trace: the support polyline in Linear-Modus, the computed curve
// in Kurven-Modus; a second call removes it.
void spurumschalten(Editor& ed);

// (karox, karoy) = the current support point.
void karoAufAktpunkt(Editor& ed);

// Recomputes the current curve by its connection mode.
void neuberechnung(Editor& ed);

// schrittx, schritty from the scale records and streckeeich.
void schrittweitenSetzen(Editor& ed);

// The whole picture again (printing a requested hardcopy once), the steps, and the Karo.
void neuaufbau(Editor& ed);

// The warning tone of a refused action.
void warnton(Editor& ed);

}  // namespace plotrin
