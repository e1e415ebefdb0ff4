// A graphics screen for the picture tests: a platform with an emulated adapter, the state with
// the start-up values the picture needs, graphics started and shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/state.h"
#include "device/graphik.h"
#include "platform/plattform.h"
#include "support/kapazitaeten.h"
#include "support/recording_frontend.h"

namespace plotrin::testing {

struct Bildschirm {
    RecordingFrontend frontend;
    Plattform p;
    Zustand z;

    explicit Bildschirm(int adapter = bgi::kVga) : p(frontend, adapter), z(zustandMitSpeicher())
    {
        z.kurvenfilter = 9;
        z.punktweite = 2.0;
        bildmassesetzen(z);
        z.scal = 1;
        initgraphik(z, p);
        z.yfak = z.grafik.MaxY / 190.0;
        p.graph().setgraphmode(z.grafik.GraphMode);
    }

    const std::vector<uint8_t>& pixel() const { return p.graph().framebuffer().pixels; }
    bool gesetzt(int x, int y) const { return p.graph().getpixel(x, y) != 0; }

    // The square of pixels around (cx, cy) as rows of '#' (set) and '.' (clear).
    std::string ausschnitt(int cx, int cy, int radius) const
    {
        std::string bild;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                bild += gesetzt(x, y) ? '#' : '.';
            }
            bild += '\n';
        }
        return bild;
    }
};

}  // namespace plotrin::testing
