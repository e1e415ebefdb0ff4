// The curve tracer: point series drawn on the screen or written into the TeX file, cut open
// around the curve's measurement points when asked.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;
class TexStream;

// Output kinds of verbkurve.
inline constexpr int16_t kSpurBildschirm = 1;  // move/draw on the screen
inline constexpr int16_t kSpurEmline = 2;      // \emline records (format 3)
inline constexpr int16_t kSpurPunkte = 3;      // \circle* dots (format 4)
inline constexpr int16_t kSpurPictex = 4;      // \plot lists (formats 1 and 2)

// Screen: mode < 0 draws symbol -mode at every point, mode >= 0 a (possibly cut) trace.
void lines(const Zustand& z, Plattform& p, const double* xw, const double* yw, int16_t count,
           double X0, double Y0, double LX, double LY, int16_t mode, int16_t linienart,
           int16_t k);

// The gap-cutting tracer. Kind 1 draws on `screen`; kinds 2..4 write to `lat`. Returns
// whether a kind-4 \plot list is open at the end (the caller closes it with "/\n"); a trace
// that lies wholly in gaps, or has no points, opens none.
bool verbkurve(const Zustand& z, Plattform* screen, TexStream* lat, const double* xw,
               const double* yw, int16_t count, int16_t k, double X0, double Y0, double LX,
               double LY, int16_t art, double gap);

}  // namespace plotrin
