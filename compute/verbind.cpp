// The linear connection of mode 0: the support points themselves are the computed points.
#include <algorithm>

#include "compute/abtastung.h"
#include "compute/verbind.h"
#include "model/state.h"

namespace plotrin {

void verbind(Kurvendaten& kd)
{
    const auto platz = static_cast<int>(std::min(kd.xk.size(), kd.yk.size()));
    const int n = std::min(stuetzpunktzahl(kd), platz);
    std::copy_n(kd.xs.begin(), n, kd.xk.begin());
    std::copy_n(kd.ys.begin(), n, kd.yk.begin());
    kd.kurvenpunkte = static_cast<int16_t>(n);
}

}  // namespace plotrin
