// A table of curves whose computed points are held bit for bit in fixtures/kurvenpunkte.txt:
// 64 curves of 100 uneven points in each mode, and the filter's and sampling's edge cases.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compute/spline.h"
#include "compute/natuerlicher_spline.h"
#include "kurven_fixture.h"

namespace plotrin::testing {

// kurvenfilter is passed to the spline routine as the case is computed; punkteZeigen makes the
// test compare each point as well as the checksum.
struct Kurvenfall {
    std::string name;
    Kurvenvorgabe vorgabe;
    int16_t kurvenfilter = 9;
    bool punkteZeigen = false;  // the fixture lists the points, not only their checksum
};

// Each offset is at most 0.3 in size, so neighbours differ by at least 0.4 and the abscissae
// strictly increase but are unevenly spaced; for example, i = 1 gives about 1.297.
inline std::vector<double> ungleicheAbszissen(int n)
{
    std::vector<double> x;
    for (int i = 0; i < n; ++i) {
        x.push_back(i + 0.3 * std::sin(i * 1.7));
    }
    return x;
}

// The variant shifts the phase, the frequency and the level of a slow sine, and a small fast
// cosine adds ripple on top.
inline std::vector<double> wellen(int n, int variante)
{
    std::vector<double> y;
    for (int i = 0; i < n; ++i) {
        y.push_back(10 * std::sin(i * (0.21 + 0.004 * variante) + variante) +
                    0.5 * std::cos(i * (2.3 + 0.05 * variante)) + variante);
    }
    return y;
}

inline std::vector<Kurvenfall> kurventabelle()
{
    std::vector<Kurvenfall> t;
    const std::vector<double> x100 = ungleicheAbszissen(kMaxs);
    // -1 is negative, so berechneterFall computes those cases with splines and not with spline.
    const int16_t modi[] = {kVerbindungAusgleich, kVerbindungSpline, -1};
    for (const int16_t modus : modi) {
        for (int v = 0; v < 64; ++v) {
            Kurvenvorgabe k{.xs = x100, .ys = wellen(kMaxs, v), .verbindung = modus};
            // Sets weight 1.0 at indices 0, 3, …, 99 (34 points) and 0.0 elsewhere; this mask is
            // not empty, so the loop at the end leaves it as it is.
            k.maske.assign(kMaxs, 0.0);
            for (int i = 0; i < kMaxs; i += 3) {
                k.maske[static_cast<std::size_t>(i)] = 1.0;
            }
            // 3 modes times 64 variants give 192 cases, named for example welle5_modus-1.
            t.push_back({"welle" + std::to_string(v) + "_modus" + std::to_string(modus), k});
        }
    }

    const std::vector<double> x7{0, 1, 2.5, 3, 4, 6, 7};
    const std::vector<double> y7{1, 3, 2, 5, 4, 4.5, 1};
    // Flat stretches give slopes of exactly 0, so the filter meets E == 0.
    const std::vector<double> xflach{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<double> yflach{2, 2, 2, 2, 5, 5, 5, 5};
    // Support points closer than a sampling step: the interval counter lags behind.
    const std::vector<double> xdicht{0, 0.001, 0.002, 0.003, 5, 5.0001, 10};
    const std::vector<double> ydicht{0, 1, -1, 2, 3, -3, 1};
    for (const int16_t modus : modi) {
        const std::string m = "_modus" + std::to_string(modus);
        // Includes a huge factor and a NaN; names come from %g, such as sieben_sf0.5 or
        // sieben_sf1e+300.
        for (const double sf : {1.0, 0.5, 2.0, 1e300, std::nan("")}) {
            char name[48];
            std::snprintf(name, sizeof name, "sieben_sf%g", sf);
            t.push_back({name + m, {.xs = x7, .ys = y7, .verbindung = modus, .steigungsfaktor = sf}});
        }
        // Filter values from 0 up to 600, the default maxf.
        for (const int16_t filter : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{600}}) {
            t.push_back({"sieben_filter" + std::to_string(filter) + m,
                         {.xs = x7, .ys = y7, .verbindung = modus}, filter});
        }
        for (const int K : {2, 3, 4, 40}) {
            t.push_back({"sieben_K" + std::to_string(K) + m, {.xs = x7, .ys = y7, .verbindung = modus, .K = K},
                         9, true});
        }
        t.push_back({"flach" + m, {.xs = xflach, .ys = yflach, .verbindung = modus, .K = 40}, 9, true});
        t.push_back({"flach_sf1" + m,
                     {.xs = xflach, .ys = yflach, .verbindung = modus, .K = 40, .steigungsfaktor = 1.0}, 9, true});
        t.push_back({"dicht" + m, {.xs = xdicht, .ys = ydicht, .verbindung = modus}});
        t.push_back({"drei" + m, {.xs = {0, 1, 3}, .ys = {0, 5, -2}, .verbindung = modus}});
        // Neighbouring values of ±1e308 make differences and slopes overflow to infinity.
        t.push_back({"ueberlauf" + m, {.xs = {0, 1, 2, 3}, .ys = {0, 1e308, -1e308, 0}, .verbindung = modus}});
    }
    for (Kurvenfall& f : t) {
        // Applies to every balancing case built without a mask, that is, all of them except the
        // welle cases.
        if (f.vorgabe.verbindung == kVerbindungAusgleich && f.vorgabe.maske.empty()) {
            f.vorgabe.maske.assign(f.vorgabe.xs.size(), 1.0);  // smoothing that moves the points
        }
    }
    // The table has 192 + 3 * 18 = 246 cases; the fixture must list exactly these names, because
    // the test first asserts that both have the same size.
    return t;
}

inline Kurvendaten berechneterFall(const Kurvenfall& f)
{
    // Each case builds a fresh record, so the cases do not depend on one another.
    Kurvendaten kd = kurve(f.vorgabe);
    if (f.vorgabe.verbindung < 0) {
        splines(kd, f.kurvenfilter);
    } else {
        spline(kd, f.kurvenfilter);
    }
    return kd;
}

// FNV-1a over the bit patterns of x and y of every computed point.
inline uint64_t pruefsumme(const Kurvendaten& kd)
{
    // Hashes each double's object bytes in memory order, x before y for each point, so it tells a
    // signed zero or a NaN's bits apart where == would not; with no computed points it returns the
    // starting value.
    uint64_t h = 0xcbf29ce484222325u;
    for (int i = 0; i < kd.kurvenpunkte; ++i) {
        for (const double v : {kd.xk[static_cast<std::size_t>(i)], kd.yk[static_cast<std::size_t>(i)]}) {
            unsigned char b[sizeof v];
            std::memcpy(b, &v, sizeof v);
            for (const unsigned char c : b) {
                h = (h ^ c) * 0x100000001b3u;
            }
        }
    }
    return h;
}

}  // namespace plotrin::testing
