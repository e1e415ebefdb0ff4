// The editor's own state while veraenderung runs, and the handle its operations share.
#pragma once

#include <cstdint>
#include <vector>

namespace plotrin {

struct Zustand;
struct Kurvendaten;
class Plattform;
class Verlauf;

inline constexpr int16_t kAus = 0;
inline constexpr int16_t kAn = 1;

// Set afresh at every entry of the editor; only kurve and streckeeich (in Zustand) outlive it.
struct Editorzustand {
    int16_t aktpunkt = 0;           // current support point of the current curve
    double karox = 0.0;             // where the Karo is drawn now, in data units
    double karoy = 0.0;
    int16_t linearmodus = kAn;      // 1 Linear-Modus (support polyline), 0 Kurven-Modus
    int16_t allekurven = kAn;       // 1 all curves drawn, 0 only the current one
    int16_t druckart = 0;           // hardcopy mode for the next rebuild, 0 none
    int16_t zahlenanzeige = kAus;   // point counts in the upper left corner
    double schrittx = 0.0;          // one horizontal / vertical move, in data units
    double schritty = 0.0;
};

// The points the current curve's trace went through before a change, kept while the change is
// made so that only the part that differs is drawn again.
struct Spurkopie {
    std::vector<double> x, y;
    bool gemerkt = false;
};

// What every editor operation works on: the program state, the platform, the editor state.
struct Editor {
    Zustand& z;
    Plattform& p;
    Editorzustand& e;
    Verlauf* verlauf = nullptr;  // the undo history, while the editor's loop runs
    Spurkopie spur{};

    Kurvendaten& aktuelleKurve() const;
};

// The state at every entry of the editor: the switches as set above, the first curve current.
void editoreintritt(Zustand& z, Editorzustand& e);

}  // namespace plotrin
