// Curve records for the computation tests: support points, connection settings and arrays of
// the sizes the curve store gives them (capacity + 3).
#pragma once

#include <cstdint>
#include <vector>

#include "model/state.h"

namespace plotrin::testing {

// Default capacities that kurve passes on as maxs and maxf; they also size the curves of the
// computation tests.
inline constexpr int kMaxs = 100;
inline constexpr int kMaxf = 600;

struct Kurvenvorgabe {
    std::vector<double> xs;
    std::vector<double> ys;
    int16_t verbindung = kVerbindungSpline;
    int K = kMaxf;                 // kurvenpunkte on entry
    double steigungsfaktor = 1.15;
    double grad = 0.5;
    int16_t intervall = 3;
    std::vector<double> maske{};   // empty: all 0.0
    int maxs = kMaxs;
    int maxf = kMaxf;
};

inline Kurvendaten kurve(const Kurvenvorgabe& v)
{
    Kurvendaten kd;
    // Support-point arrays get maxs + kReserve entries, and computed-point arrays get
    // kurvenpunktplaetze(maxf) entries, matching the sizes the curve store uses.
    const auto stuetz = static_cast<std::size_t>(v.maxs + kReserve);
    const auto berechnet = kurvenpunktplaetze(v.maxf);
    kd.xs.assign(stuetz, 0.0);
    kd.ys.assign(stuetz, 0.0);
    kd.xorig.assign(stuetz, 0.0);
    kd.yorig.assign(stuetz, 0.0);
    kd.gewichtsmaske.assign(stuetz, 0.0);
    kd.ohnegewicht.assign(stuetz, 0);
    kd.xk.assign(berechnet, 0.0);
    kd.yk.assign(berechnet, 0.0);
    // v.ys is indexed by v.xs's length, so both must be equally long and no longer than the
    // arrays; each point goes into both the working and the original arrays.
    for (std::size_t i = 0; i < v.xs.size(); ++i) {
        kd.xs[i] = kd.xorig[i] = v.xs[i];
        kd.ys[i] = kd.yorig[i] = v.ys[i];
    }
    for (std::size_t i = 0; i < v.maske.size(); ++i) {
        kd.gewichtsmaske[i] = v.maske[i];
    }
    kd.punkte = kd.punkteorig = static_cast<int16_t>(v.xs.size());
    kd.verbindung = v.verbindung;
    // K is only the value on entry; the computation may change kurvenpunkte, and the tests compare
    // the result.
    kd.kurvenpunkte = static_cast<int16_t>(v.K);
    kd.steigungsfaktor = v.steigungsfaktor;
    kd.grad = v.grad;
    kd.intervall = v.intervall;
    return kd;
}

struct Punkt {
    double x;
    double y;
    // The defaulted equality compares doubles with ==, so 0.0 equals -0.0 and a NaN never equals
    // itself.
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// The computed points xk/yk[0 .. kurvenpunkte-1].
inline std::vector<Punkt> kurvenpunkte(const Kurvendaten& kd)
{
    std::vector<Punkt> p;
    // A kurvenpunkte of zero or less gives an empty list.
    for (int i = 0; i < kd.kurvenpunkte; ++i) {
        p.push_back({kd.xk[static_cast<std::size_t>(i)], kd.yk[static_cast<std::size_t>(i)]});
    }
    return p;
}

}  // namespace plotrin::testing
