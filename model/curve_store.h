// The curve store: capacities kept within what the records can hold, the point arrays
// allocated once, and the per-cycle clearing of the weight masks.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// Clamps MAXDATEN, MAXS and MAXF (as read from the configuration) to a sound range.
void kapazitaetenbegrenzen(Zustand& z);

// Gives records 0..MAXDATEN-1 their zero-filled arrays and sets steigungsfaktor = 1.15.
// Ends through keinspeicher when memory runs out.
void speicheranlegen(Zustand& z, Plattform& p);

// Entries 0..MAXS-1 of every record's gewichtsmaske back to 0.0 (start of a working cycle).
void gewichtsmaskenloeschen(Zustand& z);

}  // namespace plotrin
