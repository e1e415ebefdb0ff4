// The operations on the current curve's support points behind the cursor and editing keys,
// and the switch to another curve.
#pragma once

#include <cstdint>

namespace plotrin {

struct Editor;

// Moves of the current point by one step; a horizontal move never reaches a neighbour's x.
void punktHoch(Editor& ed);
void punktRunter(Editor& ed);
void punktLinks(Editor& ed);
void punktRechts(Editor& ed);

// The neighbouring point becomes current, wrapping at the ends of the curve.
void naechsterPunkt(Editor& ed);
void vorigerPunkt(Editor& ed);

// Deletes the current point (never the first or last, never below three points).
void punktLoeschen(Editor& ed);
// Inserts a point one step right of the current one, strictly left of its right neighbour,
// while the curve has room; the new point becomes current.
void punktEinfuegen(Editor& ed);

// The current curve back to its loaded points.
void originalpunkte(Editor& ed);

// The next / previous curve becomes current, in Linear-Modus, with a rebuilt picture.
void naechsteKurve(Editor& ed);
void vorigeKurve(Editor& ed);

// --- The same operations at a position, for the mouse ------------------------------------
// Point `punkt` of the current curve becomes current.
void punktWaehlen(Editor& ed, int16_t punkt);
// Curve `kurve` becomes current as with the curve keys, with `punkt` as its current point.
void kurveWaehlen(Editor& ed, int16_t kurve, int16_t punkt);
// Moves the current point to (x, y) in data units as the cursor keys would: y freely, x only
// strictly between the neighbours. Returns false when x was refused (y is taken all the same);
// the caller sounds the tone.
bool punktVersetzen(Editor& ed, double x, double y);
// Inserts (x, y) behind point `nach` of the current curve, where the insertion rules allow:
// never behind the last point, never in a full curve, x strictly between its neighbours. The
// new point becomes current. Returns false (tone sounded, nothing changed) otherwise.
bool punktEinfuegenBei(Editor& ed, int16_t nach, double x, double y);

}  // namespace plotrin
