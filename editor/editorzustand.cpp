// The handle of the editor's operations.
#include "editor/editorzustand.h"

#include <algorithm>

#include "model/state.h"

namespace plotrin {

Kurvendaten& Editor::aktuelleKurve() const
{
    return z.d[static_cast<size_t>(z.kurve)];
}

int16_t kurvenanzahl(const Zustand& z)
{
    return static_cast<int16_t>(std::clamp<int>(z.maxdaten, 0, kKurvenRecords));
}

void editoreintritt(Zustand& z, Editorzustand& e)
{
    e = Editorzustand{};
    z.kurve = 0;
}

}  // namespace plotrin
