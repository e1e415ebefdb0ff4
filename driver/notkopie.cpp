// Writing the emergency copy under a name that no file holds yet.
#include "driver/notkopie.h"

#include <vector>

#include "model/state.h"
#include "files/datafile.h"

namespace plotrin {
namespace {

// The ending follows any number, so the names tried read "<basis>.save", "<basis>.1.save",
// "<basis>.2.save" and so on.
constexpr const char* kEndung = ".save";
constexpr const char* kOhneNamen = "plotrin.pld";
// Up to 1000 names are tried in each place, number 0 giving the name without a number. When all of
// them exist, the result keeps WriteError::Exists and an empty datei.
constexpr int kNummernMax = 999;

// The first of "<basis>.save", "<basis>.1.save", ... that can be created.
Notkopie schreibeNeben(const std::string& basis, const std::string& bytes)
{
    Notkopie kopie;
    for (int nummer = 0; nummer <= kNummernMax; ++nummer) {
        const std::string name =
            basis + (nummer == 0 ? std::string() : "." + std::to_string(nummer)) + kEndung;
        // Exclusive creation never replaces an existing file. Only WriteError::Exists moves on to
        // the next number.
        kopie.fehler = createFileExclusively(name, bytes);
        if (kopie.fehler == WriteError::None) {
            kopie.datei = name;
            return kopie;
        }
        // Any other error ends the search in this place, because a new number would not change it.
        // notkopieSchreiben then tries its next place.
        if (kopie.fehler != WriteError::Exists) {
            return kopie;
        }
    }
    return kopie;
}

}  // namespace

bool datenVeraendert(const Zustand& z)
{
    // With no saved copy recorded, any data in work count as changed.
    return z.datenInArbeit && (!z.gesicherteDaten || *z.gesicherteDaten != datendatei(z));
}

Notkopie notkopieSchreiben(const Zustand& z)
{
    const std::string bytes = datendatei(z);
    std::vector<std::string> orte;
    if (z.dateir.empty()) {
        orte.push_back(kOhneNamen);
    } else {
        orte.push_back(z.dateir.str());
        // The current directory is a second place only when dateir names a directory. Name plus
        // extension alone then resolves there.
        const SplitName teile = fnsplit(z.dateir.str());
        if (!teile.directory.empty()) {
            orte.push_back(teile.name + teile.extension);  // the current directory
        }
    }
    Notkopie kopie;
    // If every place fails, the error from the last place is returned.
    for (const std::string& basis : orte) {
        kopie = schreibeNeben(basis, bytes);
        if (kopie.fehler == WriteError::None) {
            break;
        }
    }
    return kopie;
}

}  // namespace plotrin
