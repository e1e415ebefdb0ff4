// Column files read as curves, row by row, with a refusal that names the line for rows the
// curves cannot take.
#include "files/spaltendatei.h"

#include <algorithm>
#include <optional>

#include "model/state.h"
#include "files/kopfzeilentext.h"
#include "files/line_cursor.h"
#include "files/spaltenformat.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"

namespace plotrin {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::size_t kMindestpunkte = 3;  // as for a data file: the splines need three

struct Ablehnung {
    std::string meldung;
};

[[noreturn]] void ablehnen(const std::string& utf8)
{
    throw Ablehnung{toCp437(utf8)};
}

std::string zahl(std::size_t n)
{
    return std::to_string(n);
}

bool alleLeer(const std::vector<std::string>& z)
{
    return std::all_of(z.begin(), z.end(), [](const std::string& c) { return c.empty(); });
}

class Leser {
public:
    Leser(const std::vector<std::string_view>& zeilen, const Spaltenformat& f)
        : zeilen_(zeilen), f_(f), bloecke_(f.spalten == 2)
    {
        if (!bloecke_) {
            daten_.kurven.resize(f.spalten - 1);
        }
    }

    void kopfzeile(std::string_view bytes, bool utf8Bom)
    {
        const std::vector<std::string> namen = zellen(kopfzeileNachCp437(bytes, utf8Bom), f_.trenner);
        daten_.xname = namen[0];
        if (bloecke_) {
            daten_.yname = namen[1];
            return;
        }
        for (std::size_t k = 1; k < std::min(namen.size(), f_.spalten); ++k) {
            daten_.kurven[k - 1].name = namen[k];
        }
    }

    void zeilenLesen()
    {
        bool neuerBlock = true;
        for (std::size_t i = f_.ersteDatenzeile; i < zeilen_.size(); ++i) {
            if (kommentarzeile(zeilen_[i])) {
                continue;
            }
            const std::vector<std::string> z = zellen(zeilen_[i], f_.trenner);
            if (alleLeer(z)) {
                neuerBlock = true;  // gnuplot's convention: a blank line ends a curve
                continue;
            }
            if (bloecke_ && neuerBlock) {
                daten_.kurven.emplace_back();
            }
            neuerBlock = false;
            zeileLesen(z, i + 1);
        }
    }

    Spaltendaten pruefen(const Spaltengrenzen& g)
    {
        const std::size_t anzahl = daten_.kurven.size();
        // Two columns in one block are an ordinary column file: the name is the legend.
        if (bloecke_ && anzahl == 1) {
            daten_.kurven[0].name = std::move(daten_.yname);
            daten_.yname.clear();
        }
        if (anzahl > static_cast<std::size_t>(g.kurven)) {
            if (anzahl > static_cast<std::size_t>(kKurvenRecords)) {
                ablehnen("Die Datei hat " + zahl(anzahl) + " Kurven, das Programm kann höchstens " +
                         zahl(kKurvenRecords) + " aufnehmen!");
            }
            ablehnen("Die Datei hat " + zahl(anzahl) + " Kurven, erlaubt sind " + zahl(g.kurven) +
                     " (plotrin.cfg: Anzahl der Meßkurven)!");
        }
        for (std::size_t k = 0; k < anzahl; ++k) {
            const std::size_t punkte = daten_.kurven[k].x.size();
            if (punkte > static_cast<std::size_t>(g.punkte)) {
                ablehnen("Kurve " + zahl(k + 1) + ": " + zahl(punkte) + " Meßpunkte, erlaubt " +
                         zahl(g.punkte) + " (plotrin.cfg: maximale Meßpunkte)!");
            }
            if (punkte < kMindestpunkte) {
                ablehnen("Kurve " + zahl(k + 1) +
                         " hat weniger als 3 Meßpunkte, zu wenig fuer das Programm!");
            }
        }
        return std::move(daten_);
    }

private:
    // One row of numbers; `nummer` is its line in the file, counted from 1.
    void zeileLesen(const std::vector<std::string>& z, std::size_t nummer)
    {
        const std::optional<double> x = zellenzahl(z[0], f_.trenner);
        if (!x) {
            ablehnen("Zeile " + zahl(nummer) +
                     ": keine Zahl in der 1. Spalte, die Datei wird nicht geladen!");
        }
        if (z.size() != f_.spalten) {
            ablehnen("Zeile " + zahl(nummer) + " hat " + zahl(z.size()) + " Spalten statt " +
                     zahl(f_.spalten) + ": die Datei wird nicht geladen!");
        }
        for (std::size_t k = 1; k < z.size(); ++k) {
            const std::optional<double> y = zellenzahl(z[k], f_.trenner);
            if (!y) {
                continue;
            }
            Spaltenkurve& kurve = bloecke_ ? daten_.kurven.back() : daten_.kurven[k - 1];
            if (!kurve.x.empty() && !(*x > kurve.x.back())) {
                ablehnen("Zeile " + zahl(nummer) +
                         ": x nimmt nicht zu, die Splines brauchen steigende x-Werte!");
            }
            kurve.x.push_back(*x);
            kurve.y.push_back(*y);
        }
    }

    const std::vector<std::string_view>& zeilen_;
    const Spaltenformat& f_;
    const bool bloecke_;
    Spaltendaten daten_;
};

}  // namespace

Spaltenergebnis spaltendateiLesen(std::string_view bytes, const Spaltengrenzen& grenzen)
{
    const bool utf8Bom = bytes.starts_with(kUtf8Bom);
    if (utf8Bom) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    // The format is decided by the first two lines with content, so a file that is no column
    // file (a long .pld) is given back after those lines, without a view of every line.
    std::vector<std::string_view> zeilen;
    LineCursor cursor(bytes);
    for (int inhaltszeilen = 0; inhaltszeilen < 2;) {
        const auto zeile = cursor.next();
        if (!zeile) {
            break;
        }
        zeilen.push_back(*zeile);
        if (!leerzeile(*zeile) && !kommentarzeile(*zeile)) {
            ++inhaltszeilen;
        }
    }
    const std::optional<Spaltenformat> format = spaltenformat(zeilen);
    Spaltenergebnis ergebnis;
    if (!format) {
        return ergebnis;
    }
    // A column file: the lines as views into the bytes, no allocation per line. Reserved at
    // once: growing by doubling would hold up to twice the views at the peak.
    zeilen.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    while (const auto zeile = cursor.next()) {
        zeilen.push_back(*zeile);
    }
    try {
        Leser leser(zeilen, *format);
        if (format->kopfzeile) {
            leser.kopfzeile(zeilen[*format->kopfzeile], utf8Bom);
        }
        leser.zeilenLesen();
        ergebnis.daten = leser.pruefen(grenzen);
        ergebnis.art = Spaltenergebnis::Art::Angenommen;
    } catch (const Ablehnung& a) {
        ergebnis.art = Spaltenergebnis::Art::Abgelehnt;
        ergebnis.meldung = a.meldung;
    }
    return ergebnis;
}

}  // namespace plotrin
