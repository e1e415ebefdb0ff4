// The mouse in the editor: a click near a support point of a drawn curve makes it current,
// dragging moves it as the cursor keys would, a right click on a segment inserts a point.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/verlauf.h"
#include "picture/bildabbildung.h"
#include "platform/pointer.h"

namespace plotrin {

struct Editor;
struct Zustand;
struct Editorzustand;

// A click this near a point (in pixels) takes it.
inline constexpr int kFangradius = 8;

// What the mouse holds between its events.
struct Mauszustand {
    bool ziehen = false;       // a point is held
    bool verweigert = false;   // the last drag position was refused (the tone has sounded)
    uint32_t zuege = 0;        // counts the drags, so that each is one undo step
    Datenpunkt versatz;        // from the pointer to the point held, in data units
};

// A support point of the picture.
struct Punktwahl {
    int16_t kurve = 0;
    int16_t punkt = 0;
};

// The support point of a drawn curve nearest to `pixel`, within kFangradius; the current
// curve wins a tie.
std::optional<Punktwahl> punktBei(const Zustand& z, const Editorzustand& e, Bildpixel pixel);

// The segment of a drawn curve's support polyline nearest to `pixel`, within kFangradius: the
// point before it, and where on it (0 at that point, 1 at the next).
struct Streckenwahl {
    int16_t kurve = 0;
    int16_t nach = 0;
    double anteil = 0.0;
};
std::optional<Streckenwahl> streckeBei(const Zustand& z, const Editorzustand& e, Bildpixel pixel);

// Acts on one mouse event; returns the run its change belongs to.
Lauf mausAusfuehren(Editor& ed, const PointerEvent& ereignis, Mauszustand& m);

}  // namespace plotrin
