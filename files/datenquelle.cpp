// Loading a data file of either kind into the curve store, and saving what a column file
// brought as a .pld file beside it.
#include "files/datenquelle.h"

#include <algorithm>
#include <cctype>

#include "model/state.h"
#include "files/datafile.h"
#include "model/dateimeldung.h"
#include "files/spaltendatei.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr const char* kDatenErweiterung = ".pld";

// What the records of curves 0..MAXDATEN-1 can hold.
Spaltengrenzen grenzen(const Zustand& z)
{
    Spaltengrenzen g;
    g.kurven = std::clamp<int>(z.MAXDATEN, 0, kKurvenRecords);
    g.punkte = z.MAXS;
    for (int k = 0; k < g.kurven; ++k) {
        const Kurvendaten& c = z.d[k];
        const std::size_t kleinste = std::min({c.xs.size(), c.ys.size(), c.xorig.size(),
                                               c.yorig.size(), c.gewichtsmaske.size()});
        g.punkte = std::min(g.punkte, static_cast<int>(kleinste) - kReserve);
    }
    g.punkte = std::max(g.punkte, 0);
    return g;
}

// Each curve as a curve typed at the keyboard starts: its points entered and as support
// points, the configured symbol, linear connection without excluded points; the header
// names as legend and axis labels where the file has them, else the configured ones.
void uebernehmen(Zustand& z, const Spaltendaten& s)
{
    z.maxdaten = static_cast<int16_t>(s.kurven.size());
    for (std::size_t k = 0; k < s.kurven.size(); ++k) {
        const Spaltenkurve& quelle = s.kurven[k];
        Kurvendaten& c = z.d[k];
        const auto n = static_cast<int16_t>(quelle.x.size());
        std::copy(quelle.x.begin(), quelle.x.end(), c.xs.begin());
        std::copy(quelle.y.begin(), quelle.y.end(), c.ys.begin());
        std::copy(quelle.x.begin(), quelle.x.end(), c.xorig.begin());
        std::copy(quelle.y.begin(), quelle.y.end(), c.yorig.begin());
        c.punkte = n;
        c.punkteorig = n;
        c.verbindung = kVerbindungLinear;
        c.anzohnegewicht = 0;
        std::fill(c.gewichtsmaske.begin(), c.gewichtsmaske.end(), 0.0);
        c.legende = quelle.name.empty() ? c.cfglegende.view() : std::string_view(quelle.name);
        c.latexsymbol = c.cfgsymbol;
    }
    z.x = s.xname.empty() ? z.cfgx.view() : std::string_view(s.xname);
    z.y = s.yname.empty() ? z.cfgy.view() : std::string_view(s.yname);
    z.b = z.cfgb;
    z.scal = 1;
    z.kurveBerechnet.fill(false);
}

bool gleichOhneGrossschreibung(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// NAME.pld beside the column file NAME.ext; empty when that is the column file itself (a
// column file named .pld) or does not fit dateir.
std::string pldName(const std::string& pfad)
{
    const SplitName teile = fnsplit(pfad);
    const std::string name = teile.directory + teile.name + kDatenErweiterung;
    if (gleichOhneGrossschreibung(name, pfad) || name.size() > Text80::kCapacity) {
        return {};
    }
    return name;
}

}  // namespace

std::optional<std::string> dateneinlesenStill(Zustand& z, const std::string& pfad,
                                              std::string bytes,
                                              std::vector<std::string>* hinweise)
{
    z.ueberschreibenFragen = false;
    Spaltenergebnis e = spaltendateiLesen(bytes, grenzen(z));
    switch (e.art) {
    case Spaltenergebnis::Art::KeineSpaltendatei:
        return einlesenStill(z, std::move(bytes), hinweise);
    case Spaltenergebnis::Art::Abgelehnt:
        return std::move(e.meldung);
    case Spaltenergebnis::Art::Angenommen:
        break;
    }
    uebernehmen(z, e.daten);
    z.dateir = pldName(pfad);
    z.ueberschreibenFragen = !z.dateir.empty();
    return std::nullopt;
}

bool dateneinlesen(Zustand& z, Plattform& p, const std::string& pfad, std::string bytes)
{
    std::vector<std::string> hinweise;
    if (const auto ablehnung = dateneinlesenStill(z, pfad, std::move(bytes), &hinweise)) {
        dateimeldung(p, *ablehnung);
        return false;
    }
    for (const std::string& hinweis : hinweise) {
        dateimeldung(p, hinweis);
    }
    return true;
}

}  // namespace plotrin
