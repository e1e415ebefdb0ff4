// The computed points of a table of curves, bit for bit as fixtures/kurvenpunkte.txt holds them:
// any change to how the splines are computed or sampled must leave every bit of them alone.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kurventabelle.h"

namespace plotrin::testing {
namespace {

struct Festgehalten {
    int anzahl = 0;
    uint64_t pruefsumme = 0;
    std::vector<Punkt> punkte;  // only for the cases that list them
};

std::map<std::string, Festgehalten> festgehaltenePunkte()
{
    std::ifstream in(std::string(PLOTRIN_SOURCE_DIR) + "/tests/compute/fixtures/kurvenpunkte.txt");
    std::map<std::string, Festgehalten> faelle;
    Festgehalten* letzter = nullptr;
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.empty() || zeile[0] == '#') {
            continue;
        }
        std::istringstream felder(zeile);
        if (zeile[0] == ' ') {
            std::string x, y;
            felder >> x >> y;
            if (letzter != nullptr) {
                letzter->punkte.push_back({std::strtod(x.c_str(), nullptr), std::strtod(y.c_str(), nullptr)});
            }
            continue;
        }
        std::string name, summe;
        Festgehalten f;
        felder >> name >> f.anzahl >> summe;
        f.pruefsumme = std::strtoull(summe.c_str(), nullptr, 16);
        letzter = &(faelle[name] = f);
    }
    return faelle;
}

TEST(Kurvenpunkte, EveryBitAsHeld)
{
    const auto festgehalten = festgehaltenePunkte();
    const auto tabelle = kurventabelle();
    ASSERT_EQ(festgehalten.size(), tabelle.size()) << "fixture and table list the same cases";
    for (const Kurvenfall& f : tabelle) {
        SCOPED_TRACE(f.name);
        const auto it = festgehalten.find(f.name);
        ASSERT_NE(it, festgehalten.end());
        const Kurvendaten kd = berechneterFall(f);
        EXPECT_EQ(kd.kurvenpunkte, it->second.anzahl);
        EXPECT_EQ(pruefsumme(kd), it->second.pruefsumme);
        if (f.punkteZeigen) {
            // Shows which point differs; the checksum above also sees the sign of a zero.
            EXPECT_EQ(kurvenpunkte(kd), it->second.punkte);
        }
    }
}

}  // namespace
}  // namespace plotrin::testing
