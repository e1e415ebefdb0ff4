// Which measurement point a curve point lies near: the first one (in the curve's order) within
// the gap radius. A grid of cells one gap wide keeps the search to the cells around the point,
// so a long curve costs a few comparisons per point instead of one per measurement point.
#pragma once

#include <cstdint>
#include <vector>

namespace plotrin {

// A point in output units (picture millimetres).
struct Lueckenpunkt {
    double X, Y;
};

inline constexpr int kKeinZentrum = -1;

// The distance the gap test compares with the gap.
double lueckenabstand(Lueckenpunkt a, Lueckenpunkt b);

// The plain search: every point in turn.
int erstesZentrum(const std::vector<Lueckenpunkt>& punkte, double gap, Lueckenpunkt p);

class Lueckenraster {
public:
    Lueckenraster(const std::vector<Lueckenpunkt>& punkte, double gap);

    // The index of the first point p lies within `gap` of, or kKeinZentrum; the same answer as
    // erstesZentrum for every p.
    int zentrum(Lueckenpunkt p) const;

private:
    struct Eintrag {
        uint64_t zelle;
        int index;
        Lueckenpunkt punkt;
    };
    static uint64_t schluessel(int64_t cx, int64_t cy);

    const std::vector<Lueckenpunkt>& punkte_;
    double gap_;
    double zellweite_ = 0.0;
    bool raster_ = false;  // false: the plain search (a gap or coordinates the grid cannot hold)
    std::vector<Eintrag> eintraege_;  // sorted by cell, then index
};

}  // namespace plotrin
