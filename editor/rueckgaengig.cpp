// Undo and redo: the history puts the data back; the editor goes to the curve and point where
// the change happened and rebuilds the picture from the data.
#include "editor/rueckgaengig.h"

#include <algorithm>
#include <optional>

#include "compute/berechnung.h"
#include "model/state.h"
#include "editor/darstellung.h"
#include "editor/editorzustand.h"
#include "editor/verlauf.h"

namespace plotrin {

namespace {

void zeigen(Editor& ed, const std::optional<Wiederherstellung>& w)
{
    if (!w) {
        warnton(ed);
        return;
    }
    if (w->stelle.kurve != ed.z.kurve) {
        if (ed.e.linearmodus == kAn) {
            neuberechnung(ed);  // as when the curve is switched by its keys
        }
        ed.z.kurve = w->stelle.kurve;
        ed.e.linearmodus = w->stelle.linearmodus;
    }
    ed.e.aktpunkt = static_cast<int16_t>(
        std::clamp<int>(w->stelle.aktpunkt, 0, std::max(ed.aktuelleKurve().punkte - 1, 0)));
    // Curves shown as computed follow their restored support points; the current curve in
    // Linear-Modus is computed when it is left, as always.
    for (const int16_t k : w->kurven) {
        if (k != ed.z.kurve || ed.e.linearmodus != kAn) {
            neuberechnen(ed.z, k);
        }
    }
    neuaufbau(ed);
    ed.verlauf->angleichen(ed.z);
}

}  // namespace

void rueckgaengigMachen(Editor& ed)
{
    if (ed.verlauf != nullptr) {
        zeigen(ed, ed.verlauf->rueckgaengig(ed.z));
    }
}

void wiederholen(Editor& ed)
{
    if (ed.verlauf != nullptr) {
        zeigen(ed, ed.verlauf->wiederholen(ed.z));
    }
}

}  // namespace plotrin
