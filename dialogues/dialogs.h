// The text-mode dialogues of data input and settings.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;

// Data input at the start of a working cycle; `startdatei` when dateir names a readable file
// from the command line. Ends the program with status 3 on ESC in its menu.
void eingabe(Zustand& z, Plattform& p, bool startdatei);

// A command-line file that cannot be opened: says why and names it in the prompt rows; dateir
// is emptied unless the name is merely free, so no later save writes over what is there.
void startdateiNichtGeoeffnet(Zustand& z, Plattform& p);

// Labels, caption, and legend and symbol of curve k.
void beschriftung(Zustand& z, Plattform& p, int16_t k);

// Slope filter factor of the current curve.
void filter(Zustand& z, Plattform& p);

// kurvenfilter, punktfrei, punktweite; returns 27.
int optionen(Zustand& z, Plattform& p);

// Connection mode of curve k; returns 27 (ESC, nothing changed) or 1.
int verbinden(Zustand& z, Plattform& p, int16_t k);

}  // namespace plotrin
