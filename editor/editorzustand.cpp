// The handle of the editor's operations.
#include "editor/editorzustand.h"

#include "model/state.h"

namespace plotrin {

Kurvendaten& Editor::aktuelleKurve() const
{
    return z.d[static_cast<size_t>(z.kurve)];
}

}  // namespace plotrin
