// The TeX curve records, each written by one function, for the traced and the plain curve
// alike.
#pragma once

namespace plotrin {

class TexStream;

// A straight piece from (x1, y1) to (x2, y2) (format 3).
void emlineEintrag(TexStream& lat, double x1, double y1, double x2, double y2);
// A dot of the given diameter at (x, y) (format 4).
void punktEintrag(TexStream& lat, double x, double y, double durchmesser);
// The start of a PiCTeX list (formats 1 and 2); its pairs follow.
void pictexListe(TexStream& lat);
// One pair of a PiCTeX list.
void pictexPaar(TexStream& lat, double x, double y);
// The line break after every fifth pair: `i` is the index of the pair just written.
void pictexUmbruch(TexStream& lat, int i);

}  // namespace plotrin
