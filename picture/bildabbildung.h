// Data values to the pixels of the screen picture and back, through the scale records and the
// screen geometry exactly as the tracer and the device layer draw them: a mirrored pair.
#pragma once

namespace plotrin {

struct Zustand;

struct Bildpixel {
    int spalte = 0;  // from the left
    int zeile = 0;   // from the top
};

struct Datenpunkt {
    double x = 0.0;
    double y = 0.0;
};

// The pixel a data point is drawn at.
Bildpixel datenZuPixel(const Zustand& z, Datenpunkt punkt);
// The data point in the middle of a pixel.
Datenpunkt pixelZuDaten(const Zustand& z, Bildpixel pixel);

}  // namespace plotrin
