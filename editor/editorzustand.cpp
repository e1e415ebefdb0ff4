// The handle of the editor's operations.
#include "editor/editorzustand.h"

#include "model/state.h"

namespace plotrin {

Kurvendaten& Editor::aktuelleKurve() const
{
    return z.d[static_cast<size_t>(z.kurve)];
}

void editoreintritt(Zustand& z, Editorzustand& e)
{
    e = Editorzustand{};
    z.kurve = 0;
}

}  // namespace plotrin
