// The rounding rule that turns a range of values into a scale (rounded start, step and number
// of steps), and the automatic pass that scales both axes from all curves.
#include "compute/scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/state.h"

namespace plotrin {

namespace {

constexpr int16_t kTeileX = 10;
constexpr int16_t kTeileY = 6;
constexpr int16_t kTeileSammlung = 10;
constexpr int16_t kSkalierungErledigt = 0;  // scal after the automatic pass

struct Skala {
    double anfang;
    double schritt;
    double schritte;
};

// Stands in for a range that the rule cannot round: a unit step at the value.
Skala notskala(double wert)
{
    return {std::isfinite(wert) ? std::floor(wert) : 0.0, 1.0, 1.0};
}

// The rounding rule for the range mn .. mx split into about `parts` intervals.
Skala runden(double mn, double mx, int parts)
{
    if (mx == mn) {
        // A span of zero has no decade: one unit of the value's own decade on either side.
        const double betrag = std::fabs(mx);
        const double einheit = betrag == 0 ? 1.0 : std::pow(10.0, std::floor(std::log10(betrag)));
        mn = mx - einheit;
        mx = mx + einheit;
    }
    if (mn > 0 && mn - (mx - mn) / 4 < 0) {
        mn = 0;
    }
    const double s = (mx - mn) / parts;
    double r = std::pow(10.0, std::floor(std::log10(s)));
    const double quote = s / r;
    if (!(s > 0) || !std::isfinite(s) || !(quote < 100)) {  // NaN, overflow, subnormal spans
        return notskala(mn);
    }
    int k = static_cast<int>(quote);
    if (k == 1) {
        k = 2;
    } else if (k >= 2 && k <= 4) {
        k = 5;
    } else if (k >= 5 && k <= 9) {
        k = 10;
    } else if (k == 0) {
        // s lies a rounding error below the decade r: the top of the decade below, 10 x r/10.
        k = 1;
    }
    const double w = k * r;

    double A = 0;
    if (mn > 0 || mx <= 0) {
        r = 10 * r;
        A = std::floor(mn / r) * r;
        // A + w == A: the step is lost in the start value's last bit, the loop would not end.
        while (A + w <= mn && A + w != A) {
            A = A + w;
        }
    } else {
        while (A > mn) {
            A = A - w;
        }
    }
    double B = 1;
    while (B * w + A < mx) {
        B = B + 1;
    }
    if (!std::isfinite(A) || !std::isfinite(B)) {
        return notskala(mn);
    }
    return {A, w, B};
}

// Appends a value to the collection while it has room; nothing reads beyond its 45 values.
void sammeln(Zustand& z, double wert)
{
    if (z.zaehler >= 0 && z.zaehler < kAbgleichGroesse) {
        z.abgleich[static_cast<std::size_t>(z.zaehler)] = wert;
        ++z.zaehler;
    }
}

// scale over a series whose array holds its values and three free places behind them; an
// empty series (a curve without loaded points) is passed over.
void reihe(Zustand& z, std::vector<double>& werte, int16_t anzahl, int16_t parts)
{
    const auto platz = static_cast<int>(werte.size()) - kReserve;
    const auto count = static_cast<int16_t>(std::min<int>(anzahl, platz));
    if (count >= 1) {
        scale(z, werte.data(), count, parts);
    }
}

// One axis of the automatic pass: the per-curve calls collect the extremes, the call over the
// collection gives the axis its scale.
std::array<double, 3> achse(Zustand& z, bool yAchse)
{
    z.zaehler = 0;
    const int kurven = kurvenInGebrauch(z);
    for (int i = 0; i < kurven; ++i) {
        Kurvendaten& kd = z.d[static_cast<std::size_t>(i)];
        if (yAchse) {
            reihe(z, kd.yk, kd.kurvenpunkte, kTeileY);
            reihe(z, kd.yorig, kd.punkteorig, kTeileY);
        } else {
            reihe(z, kd.xk, kd.kurvenpunkte, kTeileX);
            reihe(z, kd.xorig, kd.punkteorig, kTeileX);
        }
    }
    if (z.zaehler == 0) {
        sammeln(z, 0.0);  // no curve has a value: the scale of the single value 0
    }
    const int16_t count = z.zaehler;
    scale(z, z.abgleich.data(), count, kTeileSammlung);
    const auto* ergebnis = z.abgleich.data() + count;
    return {ergebnis[0], ergebnis[1], ergebnis[2]};
}

}  // namespace

void scale(Zustand& z, double* values, int16_t count, int16_t parts)
{
    if (count < 1) {
        return;
    }
    double mn = values[0];
    double mx = values[0];
    for (int i = 1; i < count; ++i) {
        if (values[i] < mn) {
            mn = values[i];
        }
        if (values[i] > mx) {
            mx = values[i];
        }
    }
    sammeln(z, mn);
    sammeln(z, mx);

    const Skala skala = runden(mn, mx, parts);
    values[count] = skala.anfang;
    values[count + 1] = skala.schritt;
    values[count + 2] = skala.schritte;
}

void automatischeskalierung(Zustand& z)
{
    z.abgleichx = achse(z, false);
    z.abgleichy = achse(z, true);
    z.scal = kSkalierungErledigt;
}

}  // namespace plotrin
