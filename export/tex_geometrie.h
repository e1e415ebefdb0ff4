// The geometry of an exported picture, in millimetres: margins, inner plot area, tick unit,
// big-tick distances, the data-to-picture transform, and the font size chosen from the width.
#pragma once

#include <array>
#include <optional>

namespace plotrin {

struct Bildgeometrie {
    double W = 0.0, H = 0.0;    // picture size as entered
    double t = 0.0;             // tick unit (single precision)
    double mx = 0.0, my = 0.0;  // left/right and bottom/top margins
    double Wi = 0.0, Hi = 0.0;  // inner size: the lengths of the axes
    double ux = 0.0, uy = 0.0;  // distance of two big ticks (single precision)
    double sx = 0.0, wx = 0.0, nx = 0.0;  // X scale: start, step, number of steps
    double sy = 0.0, wy = 0.0, ny = 0.0;  // Y scale
    double plotX = 0.0, plotY = 0.0;      // PiCTeX plot area, from 0 to these
};

// What an X axis (waagerecht) or a Y axis takes from the geometry.
struct Achsenmasse {
    double laenge;  // Wi or Hi
    double u;       // distance of two big ticks
    double n, s, w; // steps, start, step of its scale
};
Achsenmasse achsenmasse(const Bildgeometrie& g, bool waagerecht);

// The geometry of a W x H picture with the given axis scales (start, step, steps).
Bildgeometrie bildgeometrie(double W, double H, const std::array<double, 3>& abgleichx,
                            const std::array<double, 3>& abgleichy);

// A data point in picture millimetres, for the origin (ox, oy).
struct Bildpunkt {
    double X;
    double Y;
};
Bildpunkt bildpunkt(const Bildgeometrie& g, double x, double y, double ox, double oy);

// Where the legend stands (ltex.legendenpos 1..4); nothing for any other value.
struct Legendenort {
    double x;
    double y;
    bool oben;  // anchored at its top (positions 1 and 3), else at its bottom
};
std::optional<Legendenort> legendenort(const Bildgeometrie& g, int legendenpos);

// The value rounded to single precision, where the picture's geometry asks for it; values
// beyond the float range become infinite.
double einfach(double v);

// The four font-size tables of the document, chosen from the picture width.
enum class Schrifttabelle { F1, F2, F3, F4 };
const char* schriftgroesse(Schrifttabelle tabelle, double W);

}  // namespace plotrin
