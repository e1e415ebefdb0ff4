// The curve tracer: point series drawn on the screen or written into the TeX file, cut open
// around the curve's measurement points when asked.
#pragma once

#include <cstdint>
#include <vector>

#include "tracer/spur.h"

namespace plotrin {

struct Zustand;
class Plattform;

// Screen: mode < 0 draws symbol -mode at every point, mode >= 0 a (possibly cut) trace.
void lines(const Zustand& z, Plattform& p, const double* xw, const double* yw, int16_t count,
           double X0, double Y0, double LX, double LY, int16_t mode, int16_t linienart,
           int16_t k);

// The gap-cutting tracer: curve k's points, cut open around its measurement points, go to
// `spur` (one sink for each curve).
void verbkurve(const Zustand& z, Spur& spur, const double* xw, const double* yw, int16_t count,
               int16_t k, double X0, double Y0, double LX, double LY, double gap);

// The trace of verbkurve as polylines, one for each run of the curve between two gaps, for
// writers that draw a whole run with one command; runs of fewer than two points are left out.
std::vector<std::vector<Spurpunkt>> kurvenstuecke(const Zustand& z, const double* xw,
                                                  const double* yw, int16_t count, int16_t k,
                                                  double X0, double Y0, double LX, double LY,
                                                  double gap);

}  // namespace plotrin
