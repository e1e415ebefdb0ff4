// Shared set-up of the export tests: a state with its point arrays and the configured default
// legends and symbols, curves from point lists, the expected files, and a scratch directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "model/state.h"
#include "export/tex_dokument.h"
#include "tracer/tex_stream.h"
#include "platform/cp437.h"
#include "support/temp_dir.h"

namespace plotrin::testing {

inline constexpr int16_t kTestMaxS = 100;
inline constexpr int16_t kTestMaxF = 600;

inline Achsendaten achse(int16_t vorhanden, int16_t gross, int16_t klein, int16_t zahlen)
{
    Achsendaten a;
    a.vorhanden = vorhanden;
    a.grossstriche = gross;
    a.kleinstriche = klein;
    a.zahlen = zahlen;
    return a;
}

// The state after start-up with the default configuration, no curve in use.
inline Zustand exportZustand()
{
    static constexpr const char* kSymbole[kKurvenRecords] = {
        "\\boldmath$\\odot$",  "\\boldmath$\\oplus$",
        "\\boldmath$\\otimes$", "\\boldmath$\\oslash$",
        "\\boldmath$\\Box$",   "\\boldmath$\\Diamond$",
        "\\boldmath$\\bigtriangledown$", "\\boldmath$\\bigtriangleup$"};
    Zustand z;
    z.MAXDATEN = kKurvenRecords;
    z.MAXS = kTestMaxS;
    z.MAXF = kTestMaxF;
    for (int k = 0; k < kKurvenRecords; ++k) {
        Kurvendaten& kd = z.d[k];
        kd.xs.assign(kTestMaxS + kReserve, 0.0);
        kd.ys.assign(kTestMaxS + kReserve, 0.0);
        kd.xorig.assign(kTestMaxS + kReserve, 0.0);
        kd.yorig.assign(kTestMaxS + kReserve, 0.0);
        kd.xk.assign(kurvenpunktplaetze(kTestMaxF), 0.0);
        kd.yk.assign(kurvenpunktplaetze(kTestMaxF), 0.0);
        kd.legende = std::to_string(k + 1);
        kd.latexsymbol = kSymbole[k];
    }
    z.x = "X-Achse";
    z.y = "Y-Achse";
    z.b = "Bem.";
    Latexdaten& l = z.ltex;
    l.links = achse(1, 1, 1, 1);
    l.rechts = achse(1, 1, 1, 0);
    l.oben = achse(1, 1, 1, 0);
    l.unten = achse(1, 1, 1, 1);
    l.breite = 140;
    l.hoehe = 90;
    l.rahmen = 1;
    l.legendenpos = 0;
    l.messpunkte = 1;
    l.kurvenzug = 1;
    l.entfernen = 0;
    l.lauffaehig = 1;
    l.format = kFormatEmlines;
    l.abstand = 1.5;
    z.abgleichx = {0, 1, 5};
    z.abgleichy = {0, 10, 3};
    return z;
}

using Punkte = std::initializer_list<std::pair<double, double>>;

// Curve k gets the computed points `kurve` and the measurement points `mess`.
inline void setzeKurve(Zustand& z, int k, Punkte kurve, Punkte mess)
{
    Kurvendaten& kd = z.d[k];
    kd.kurvenpunkte = static_cast<int16_t>(kurve.size());
    int i = 0;
    for (const auto& [x, y] : kurve) {
        kd.xk[i] = x;
        kd.yk[i] = y;
        ++i;
    }
    kd.punkteorig = static_cast<int16_t>(mess.size());
    i = 0;
    for (const auto& [x, y] : mess) {
        kd.xorig[i] = x;
        kd.yorig[i] = y;
        ++i;
    }
}

// Texts of the state are code page 437; the tests write them in UTF-8.
inline std::string cp(const char* utf8) { return toCp437(utf8); }

inline std::string dokument(Zustand& z)
{
    TexStream lat;
    schreibeDokument(z, lat);
    return lat.bytes();
}

inline std::string lies(const std::filesystem::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string fixture(const char* name)
{
    return lies(std::filesystem::path(PLOTRIN_SOURCE_DIR) / "tests/export/fixtures" / name);
}

}  // namespace plotrin::testing
