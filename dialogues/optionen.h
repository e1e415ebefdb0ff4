// The options dialogue and the slope filter.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// Slope filter factor of the current curve.
void filter(Zustand& z, Plattform& p);

// kurvenfilter, punktfrei, punktweite; returns 27.
int optionen(Zustand& z, Plattform& p);

}  // namespace plotrin
