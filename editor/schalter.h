// The editor's display switches, the step factor and the leave keys.
#pragma once

namespace plotrin {

struct Editor;

// "a": all curves or only the current one; rebuilds the picture.
void allekurvenUmschalten(Editor& ed);
// "k": Linear-Modus <-> Kurven-Modus by redrawing the current trace only.
void modusUmschalten(Editor& ed);
// "z": shows or hides the point counts in the upper left corner.
void zahlenUmschalten(Editor& ed);
// "n": the picture afresh.
void neuesBild(Editor& ed);
// "0".."9": the step factor of the point moves; the picture is not touched.
void schrittfaktorWaehlen(Editor& ed, int ziffer);
// The digit key whose step factor is `streckeeich`, or -1 for none.
int schrittziffer(double streckeeich);
// Space, "q": ends the editor's loop.
void verlassen(Editor& ed);

}  // namespace plotrin
