// The screen picture's transform in both directions: data to picture millimetres as the tracer
// computes it (the factor as the length divided first by the step, then by the count), picture
// millimetres to pixels by the device layer.
#include "picture/bildabbildung.h"

#include "model/state.h"
#include "device/graphik.h"

namespace plotrin {

namespace {

double faktorX(const Zustand& z) { return z.xl / z.abgleichx[1] / z.abgleichx[2]; }
double faktorY(const Zustand& z) { return z.yl / z.abgleichy[1] / z.abgleichy[2]; }

}  // namespace

Bildpixel datenZuPixel(const Zustand& z, Datenpunkt punkt)
{
    const double X = z.xp + (punkt.x - z.abgleichx[0]) * faktorX(z);
    const double Y = z.yp + (punkt.y - z.abgleichy[0]) * faktorY(z);
    return {pixelspalte(z, X), pixelzeile(z, Y)};
}

Datenpunkt pixelZuDaten(const Zustand& z, Bildpixel pixel)
{
    const double X = bildX(z, pixel.spalte);
    const double Y = bildY(z, pixel.zeile);
    return {z.abgleichx[0] + (X - z.xp) / faktorX(z), z.abgleichy[0] + (Y - z.yp) / faktorY(z)};
}

}  // namespace plotrin
