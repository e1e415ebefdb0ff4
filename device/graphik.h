// The device layer under the picture: graphics start-up, the screen geometry, and drawing in
// picture millimetres (the only place that knows pixels).
#pragma once

#include <cstdint>
#include <string_view>

namespace plotrin {

struct Zustand;
class Plattform;

// Starts the graphics system once and fixes the geometry (xfak, xp, yp, faktor, Max*).
// Ends the program with status 1 when the graphics system fails.
void initgraphik(Zustand& z, Plattform& p);

// Picture millimetres to the pixel column / row they are drawn at, and back to the middle of
// a pixel: a mirrored pair.
int pixelspalte(const Zustand& z, double x);
int pixelzeile(const Zustand& z, double y);
double bildX(const Zustand& z, int spalte);
double bildY(const Zustand& z, int zeile);

void move(const Zustand& z, Plattform& p, double x, double y);
void draw(const Zustand& z, Plattform& p, double x, double y);  // lineto twice (XOR joints)
void print(Plattform& p, std::string_view cp437);
void rotate(Plattform& p, int16_t direction);   // 1 vertical, 0 horizontal text
void lineaend(Plattform& p, int16_t style);     // 0 solid, 1 dotted, 2 centre line
void color(const Zustand& z, Plattform& p, int16_t n);
void symbol(Plattform& p, int16_t type);        // point symbols 1..9 at the current pixel

}  // namespace plotrin
