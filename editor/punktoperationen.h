// The operations on the current curve's support points behind the cursor and editing keys,
// and the switch to another curve.
#pragma once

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

}  // namespace plotrin
