// One axis as a list of drawing steps in picture millimetres: ticks, axis segments, scale
// numbers, label and power of ten. axis() builds the list and hands it to the device layer;
// tests read the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plotrin {

struct Zustand;
class Plattform;

struct Achsenstrich {  // move to (x1, y1), draw to (x2, y2)
    double x1, y1, x2, y2;
};
struct Achsentext {  // move to (x, y), print the text (code page 437)
    double x, y;
    std::string text;
};
struct Textrichtung {  // rotate
    int16_t richtung;
};
struct Textausrichtung {  // settextjustify
    int horizontal, vertikal;
};
struct Linienart {  // lineaend
    int16_t art;
};

using Achsenelement =
    std::variant<Achsenstrich, Achsentext, Textrichtung, Textausrichtung, Linienart>;

// Axis sides.
inline constexpr int16_t kAchseX = 0;       // below the picture
inline constexpr int16_t kAchseLinks = 1;   // left Y axis
inline constexpr int16_t kAchseRechts = 2;  // right Y axis

// An axis never gets more ticks than this (more could not be told apart on any screen).
inline constexpr int kMaxAchsenstriche = 1000;


// The drawing steps of axis(), in order; chhe and chwe are the character height and width.
std::vector<Achsenelement> achsenaufbau(double chhe, double chwe, double x0, double y0,
                                        double length, double start, double step, double steps,
                                        int16_t side, int16_t shifts, std::string_view label);

// One axis with ticks, numbers, label and exponent; side 0 X axis, 1 left Y, 2 right Y.
void axis(const Zustand& z, Plattform& p, double x0, double y0, double length, double start,
          double step, double steps, int16_t side, int16_t shifts, std::string_view label);

}  // namespace plotrin
