// The loops of the element writers, kept within what the state really holds: the curves in
// use, the points a series has, and the marks of an axis.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/state.h"

namespace plotrin {

// A typed manual scale can ask for any number of steps, even an infinite one; an axis never
// gets more marks than this, so the writer always ends.
inline constexpr int kMarkenGrenze = 10000;

// Marks i = 0, 1, ... as long as i <= n + 0.1: the n + 1 big ticks of an axis of n steps.
inline bool istMarke(int i, double n) { return i <= kMarkenGrenze && i <= n + 0.1; }

// Inner marks i = 1 .. n - 1 (the loop starts at 1): the places of the grid lines.
inline bool istInnereMarke(int i, double n) { return i <= kMarkenGrenze && i < n; }

// The points of a series that both of its arrays really hold, whatever its count says.
inline int punktAnzahl(int16_t anzahl, const std::vector<double>& xw, const std::vector<double>& yw)
{
    const auto vorhanden = static_cast<int>(std::min(xw.size(), yw.size()));
    return std::clamp<int>(anzahl, 0, vorhanden);
}

}  // namespace plotrin
