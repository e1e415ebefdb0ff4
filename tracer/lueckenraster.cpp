#include "tracer/lueckenraster.h"

#include <algorithm>
#include <cmath>

namespace plotrin {

namespace {

// The cells are a little wider than the gap: a point the distance test accepts lies less than
// one cell away along each axis even after the rounding of the distance and of the cell
// number, so the 3 x 3 cells around a point hold every candidate.
constexpr double kZellzugabe = 1e-6;
// Cell numbers stay below 2^26, where rounding in X / cell width is far below kZellzugabe.
constexpr double kGroessteZelle = 67108864.0;  // 2^26
constexpr int64_t kVersatz = int64_t{1} << 27;

}  // namespace

double lueckenabstand(Lueckenpunkt a, Lueckenpunkt b)
{
    const double dx = a.X - b.X;
    const double dy = a.Y - b.Y;
    return std::sqrt(dx * dx + dy * dy);
}

int erstesZentrum(const std::vector<Lueckenpunkt>& punkte, double gap, Lueckenpunkt p)
{
    for (size_t i = 0; i < punkte.size(); ++i) {
        if (lueckenabstand(p, punkte[i]) <= gap) {
            return static_cast<int>(i);
        }
    }
    return kKeinZentrum;
}

uint64_t Lueckenraster::schluessel(int64_t cx, int64_t cy)
{
    return (static_cast<uint64_t>(cx + kVersatz) << 32) | static_cast<uint64_t>(cy + kVersatz);
}

Lueckenraster::Lueckenraster(const std::vector<Lueckenpunkt>& punkte, double gap)
    : punkte_(punkte), gap_(gap)
{
    // A gap of zero or less only meets points exactly hit, an endless one every point: both
    // are left to the plain search, as are coordinates too large for the grid.
    if (!(gap > 0.0 && std::isfinite(gap))) {
        return;
    }
    zellweite_ = gap * (1.0 + kZellzugabe);
    eintraege_.reserve(punkte.size());
    for (size_t i = 0; i < punkte.size(); ++i) {
        const Lueckenpunkt q = punkte[i];
        if (!std::isfinite(q.X) || !std::isfinite(q.Y)) {
            continue;  // never within a finite gap of anything
        }
        const double zx = std::floor(q.X / zellweite_);
        const double zy = std::floor(q.Y / zellweite_);
        if (!(std::fabs(zx) < kGroessteZelle && std::fabs(zy) < kGroessteZelle)) {
            eintraege_.clear();
            return;
        }
        eintraege_.push_back({schluessel(static_cast<int64_t>(zx), static_cast<int64_t>(zy)),
                              static_cast<int>(i), q});
    }
    std::sort(eintraege_.begin(), eintraege_.end(), [](const Eintrag& a, const Eintrag& b) {
        return a.zelle != b.zelle ? a.zelle < b.zelle : a.index < b.index;
    });
    raster_ = true;
}

int Lueckenraster::zentrum(Lueckenpunkt p) const
{
    if (!raster_) {
        return erstesZentrum(punkte_, gap_, p);
    }
    const double zx = std::floor(p.X / zellweite_);
    const double zy = std::floor(p.Y / zellweite_);
    // Two cells beyond the largest a point occupies is more than a gap away from all of them
    // (and NaN or infinite coordinates are within no finite gap).
    if (!(std::fabs(zx) < kGroessteZelle + 2 && std::fabs(zy) < kGroessteZelle + 2)) {
        return kKeinZentrum;
    }
    const auto cx = static_cast<int64_t>(zx);
    const auto cy = static_cast<int64_t>(zy);
    int bestes = kKeinZentrum;
    for (int64_t x = cx - 1; x <= cx + 1; ++x) {
        const uint64_t bis = schluessel(x, cy + 1);
        auto it = std::lower_bound(
            eintraege_.begin(), eintraege_.end(), schluessel(x, cy - 1),
            [](const Eintrag& e, uint64_t s) { return e.zelle < s; });
        for (; it != eintraege_.end() && it->zelle <= bis; ++it) {
            if (bestes != kKeinZentrum && it->index >= bestes) {
                continue;
            }
            if (lueckenabstand(p, it->punkt) <= gap_) {
                bestes = it->index;
            }
        }
    }
    return bestes;
}

}  // namespace plotrin
