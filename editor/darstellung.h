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

// Before a change of the current curve: removes its trace, or, where each piece of the trace
// depends on its own two points only (no gaps around the measured points), keeps the points
// it goes through instead. After the change, spurErneuern draws the trace of the new points:
// whole, or where points were kept only the pieces that differ from the old ones, which
// leaves the screen bit for bit as removing and drawing the whole trace would. Karo, scale,
// mode and curve stay the same in between.
void spurMerken(Editor& ed);
void spurErneuern(Editor& ed);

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
