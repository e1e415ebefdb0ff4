// Set-up of the editor tests: a state with its arrays and the picture geometry, curves put in
// directly, and a run of the editor on a key script that records the editor's state (and, when
// asked, the framebuffer) each time a key is asked for.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "model/curve_store.h"
#include "model/state.h"
#include "editor/editorzustand.h"
#include "editor/veraend.h"
#include "picture/bildabbildung.h"
#include "files/datafile.h"
#include "device/graphik.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "support/recording_frontend.h"

namespace plotrin::testing {

using Pixel = std::vector<uint8_t>;

// A manual scale whose steps are exact binary fractions: schrittx = 1 * 10 / 160 = 0.0625,
// schritty = 5 * 13 / 130 = 0.5 at the step factor 1.
inline constexpr double kSchrittX = 0.0625;
inline constexpr double kSchrittY = 0.5;

// Two framebuffers are equal; on failure, says how many pixels differ.
inline ::testing::AssertionResult gleicheBilder(const Pixel& a, const Pixel& b)
{
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    }
    size_t anders = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        anders += a[i] != b[i] ? 1 : 0;
    }
    if (anders == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << anders << " pixels differ";
}

class EditorTest : public ::testing::Test {
protected:
    EditorTest() : p(fe) { kapazitaeten(8, 100, 600); }

    void kapazitaeten(int16_t maxdaten, int16_t maxs, int16_t maxf)
    {
        z = Zustand{};
        z.MAXDATEN = maxdaten;
        z.MAXS = maxs;
        z.MAXF = maxf;
        speicheranlegen(z, p);
        z.kurvenfilter = 9;
        z.punktweite = 2.0;
        bildmassesetzen(z);
        z.streckeeich = 1.0;
        initgraphik(z, p);
        z.yfak = z.grafik.MaxY / 190.0;
        p.graph().restorecrtmode();
        z.scal = -1;
        z.abgleichx = {0.0, 1.0, 10.0};
        z.abgleichy = {0.0, 5.0, 13.0};
    }

    // Curve k with these points, loaded and support points alike; the curves in use grow to k+1.
    void kurve(int k, const std::vector<double>& xs, const std::vector<double>& ys,
               int16_t verbindung = kVerbindungLinear)
    {
        Kurvendaten& kd = z.d[static_cast<size_t>(k)];
        for (size_t i = 0; i < xs.size(); ++i) {
            kd.xs[i] = kd.xorig[i] = xs[i];
            kd.ys[i] = kd.yorig[i] = ys[i];
        }
        kd.punkte = kd.punkteorig = static_cast<int16_t>(xs.size());
        kd.verbindung = verbindung;
        kd.legende = "Kurve";
        if (z.maxdaten < k + 1) {
            z.maxdaten = static_cast<int16_t>(k + 1);
        }
    }

    // Runs the editor on `script`; returns whether it ended by itself (false: the script ran
    // out while it still waited for a key).
    bool lauf(std::string_view script)
    {
        fe.add(script);
        fe.onKey([this](const Plattform&) {
            zustaende.push_back(e);
            kurven.push_back(z.kurve);
            if (bilderAufnehmen) {
                bilder.push_back(pixel());
            }
            if (beiTaste) {
                beiTaste(zustaende.size() - 1);
            }
        });
        try {
            veraenderung(z, p, e);
        } catch (const InputExhausted&) {
            return false;
        }
        return true;
    }

    // Forgets what earlier runs recorded.
    void vergessen()
    {
        zustaende.clear();
        kurven.clear();
        bilder.clear();
    }

    Pixel pixel() const { return p.graph().framebuffer().pixels; }
    Kurvendaten& d(int k) { return z.d[static_cast<size_t>(k)]; }
    std::vector<double> xs(int k) { return {d(k).xs.begin(), d(k).xs.begin() + d(k).punkte}; }
    std::vector<double> ys(int k) { return {d(k).ys.begin(), d(k).ys.begin() + d(k).punkte}; }
    // The editor state when the last key of the script was asked for.
    const Editorzustand& zuletzt() const { return zustaende.back(); }

    RecordingFrontend fe;
    Plattform p;
    Zustand z;
    Editorzustand e;
    std::vector<Editorzustand> zustaende;  // at each key request, in order
    std::vector<int16_t> kurven;           // kurve at each key request
    bool bilderAufnehmen = false;
    std::vector<Pixel> bilder;             // the framebuffer at each key request, when asked for
    std::function<void(size_t)> beiTaste;  // called at key request n (0-based)
};

}  // namespace plotrin::testing
