// The status line: "PLOTRIN - messung.pld - Kurve 2/3 Zulauf - Punkt 5/12 x=1.250 y=3.40 -
// Linear-Modus - Schritt 5 - geändert". The coordinates carry two decimals more than the axis
// numbers, so a single step of the smallest factor still shows.
#include "editor/statuszeile.h"

#include <cstdio>

#include "model/state.h"
#include "editor/editorzustand.h"
#include "editor/schalter.h"
#include "compute/skalenzahlen.h"
#include "platform/cp437.h"

namespace plotrin {

namespace {

constexpr char kProgramm[] = "PLOTRIN";
constexpr char kTrenner[] = " - ";
constexpr int kMehrStellen = 2;

std::string zahl(double wert, double schritt)
{
    char puffer[512];  // room for the widest double with the most decimals
    std::snprintf(puffer, sizeof puffer, "%.*f", nachkommastellen(schritt) + kMehrStellen, wert);
    return puffer;
}

// The file's own name, without the directories before it.
std::string dateiname(const Zustand& z)
{
    const std::string pfad = z.dateir.str();
    const auto schnitt = pfad.find_last_of("/\\");
    return schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
}

}  // namespace

std::string programmtitel(const Zustand& z)
{
    std::string titel = kProgramm;
    const std::string name = dateiname(z);
    if (!name.empty()) {
        titel += kTrenner + name;
    }
    return titel;
}

std::string statuszeile(const Zustand& z, const Editorzustand& e, bool geaendert)
{
    std::string titel = programmtitel(z);
    const int anzahl = kurvenInGebrauch(z);
    if (anzahl == 0 || z.kurve < 0 || z.kurve >= anzahl) {
        return titel;
    }
    const Kurvendaten& kd = z.d[static_cast<size_t>(z.kurve)];
    titel += kTrenner + ("Kurve " + std::to_string(z.kurve + 1) + "/" + std::to_string(anzahl));
    if (!kd.legende.empty()) {
        titel += " " + kd.legende.str();
    }
    if (e.aktpunkt >= 0 && e.aktpunkt < kd.punkte) {
        const auto i = static_cast<size_t>(e.aktpunkt);
        titel += kTrenner + ("Punkt " + std::to_string(e.aktpunkt + 1) + "/" + std::to_string(kd.punkte));
        titel += " x=" + zahl(kd.xs[i], z.abgleichx[1]) + " y=" + zahl(kd.ys[i], z.abgleichy[1]);
    }
    titel += kTrenner;
    titel += e.linearmodus == kAn ? "Linear-Modus" : "Kurven-Modus";
    const int ziffer = schrittziffer(z.streckeeich);
    titel += kTrenner + ("Schritt " + (ziffer < 0 ? std::string("-") : std::to_string(ziffer)));
    if (geaendert) {
        titel += kTrenner + toCp437("geändert");
    }
    return titel;
}

}  // namespace plotrin
