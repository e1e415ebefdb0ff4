// Separator, cells and numbers of a column file, and the test whether a file is one.
#include "files/spaltenformat.h"

#include <algorithm>
#include <array>

#include "files/line_scan.h"

namespace plotrin {
namespace {

constexpr char kAnfuehrung = '"';
// The first separator that yields a format wins. Trying Semikolon before Komma makes "1,5;2,5" two
// cells with decimal commas (1.5 and 2.5) rather than the comma split "1", "5;2", "5".
constexpr std::array<Trenner, 4> kTrennerFolge = {Trenner::Tab, Trenner::Semikolon,
                                                  Trenner::Komma, Trenner::Leerraum};

bool istLeerraum(char c)
{
    return c == ' ' || c == '\t';
}

// Only space and tab are trimmed. Any carriage return left at the end of a line stays in the text.
std::string_view ohneRand(std::string_view s)
{
    while (!s.empty() && istLeerraum(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && istLeerraum(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The text of a cell as it stands between two separators.
std::string zellentext(std::string_view roh)
{
    roh = ohneRand(roh);
    // Quotes are stripped only when the trimmed cell both starts and ends with one. The size guard
    // keeps a lone '"' as text.
    if (roh.size() < 2 || roh.front() != kAnfuehrung || roh.back() != kAnfuehrung) {
        return std::string(roh);
    }
    roh = roh.substr(1, roh.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        text += roh[i];
        // A doubled quote inside the quotes collapses to one, so `a""b` becomes `a"b`.
        if (roh[i] == kAnfuehrung && i + 1 < roh.size() && roh[i + 1] == kAnfuehrung) {
            ++i;
        }
    }
    return text;
}

// A row of numbers as the detection wants it (see spaltenformat).
bool zahlenzeile(const std::vector<std::string>& z, Trenner t)
{
    // Worked cases: "1;;2" is a row of numbers, "1;x" is not, and "1;" (cells "1" and "") is not,
    // since no further cell holds a number.
    if (z.size() < 2 || !zellenzahl(z[0], t)) {
        return false;
    }
    bool eineZahl = false;
    for (std::size_t i = 1; i < z.size(); ++i) {
        if (zellenzahl(z[i], t)) {
            eineZahl = true;
        } else if (!z[i].empty()) {
            return false;
        }
    }
    return eineZahl;
}

// Index of the next line from `ab` on that is neither blank nor a comment.
std::optional<std::size_t> naechsteInhaltszeile(const std::vector<std::string_view>& zeilen,
                                                std::size_t ab)
{
    for (std::size_t i = ab; i < zeilen.size(); ++i) {
        if (!leerzeile(zeilen[i]) && !kommentarzeile(zeilen[i])) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> zellen(std::string_view zeile, Trenner t)
{
    const bool leerraum = t == Trenner::Leerraum;
    const auto trennt = [&](char c) {
        return leerraum ? istLeerraum(c) : c == static_cast<char>(t);
    };
    if (leerraum) {
        // Without trimming, leading blanks would split off an empty first cell.
        zeile = ohneRand(zeile);
    }
    std::vector<std::string> ergebnis;
    std::size_t anfang = 0;
    bool inAnfuehrung = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (c == kAnfuehrung) {
            // The quote characters themselves stay in the raw slice, and zellentext removes them.
            inAnfuehrung = !inAnfuehrung;  // "" inside quotes toggles twice
        } else if (!inAnfuehrung && trennt(c)) {
            ergebnis.push_back(zellentext(zeile.substr(anfang, i - anfang)));
            // Only Leerraum merges a run of separators. With any other separator, "1;;2" keeps an
            // empty middle cell.
            while (leerraum && i + 1 < zeile.size() && trennt(zeile[i + 1])) {
                ++i;
            }
            anfang = i + 1;
        }
    }
    // With Leerraum the line is trimmed, so this is skipped only for an empty line, which gives no
    // cells. Other separators always add a last cell: "1;2;" ends with an empty one, and an empty
    // line gives one empty cell.
    if (!leerraum || anfang < zeile.size()) {
        ergebnis.push_back(zellentext(zeile.substr(anfang)));
    }
    return ergebnis;
}

std::optional<double> zellenzahl(std::string_view zelle, Trenner t)
{
    std::string text(ohneRand(zelle));
    const bool kommaErlaubt = t == Trenner::Semikolon || t == Trenner::Tab;
    // The comma becomes a point only when there is no point and exactly one comma. "1,5" reads as
    // 1.5, while "1.234,5" and "1,2,3" are no numbers.
    if (kommaErlaubt && text.find('.') == std::string::npos &&
        std::count(text.begin(), text.end(), ',') == 1) {
        std::replace(text.begin(), text.end(), ',', '.');
    }
    LineScanner s(text);
    double wert = 0.0;
    // The number must fill the cell. For "12abc" the scanner reads 12 but is not at the end, so
    // the cell has no number.
    if (text.empty() || !s.number(wert) || !s.atEnd()) {
        return std::nullopt;
    }
    return wert;
}

bool leerzeile(std::string_view zeile)
{
    return ohneRand(zeile).empty();
}

bool kommentarzeile(std::string_view zeile)
{
    zeile = ohneRand(zeile);
    return !zeile.empty() && (zeile.front() == '#' || zeile.front() == '%');
}

std::optional<Spaltenformat> spaltenformat(const std::vector<std::string_view>& zeilen)
{
    const auto erste = naechsteInhaltszeile(zeilen, 0);
    if (!erste) {
        return std::nullopt;
    }
    const auto zweite = naechsteInhaltszeile(zeilen, *erste + 1);
    for (const Trenner t : kTrennerFolge) {
        const std::vector<std::string> kopf = zellen(zeilen[*erste], t);
        // A line that this separator does not split into two or more cells, such as one holding a
        // single value, cannot be a column row under it.
        if (kopf.size() < 2) {
            continue;
        }
        if (zahlenzeile(kopf, t)) {
            // When the first content line is itself a row of numbers, there is no header, and the
            // data begin on that line.
            return Spaltenformat{t, kopf.size(), std::nullopt, *erste};
        }
        if (zweite) {
            const std::vector<std::string> daten = zellen(zeilen[*zweite], t);
            // A header is taken only when the next content line is a row of numbers with the same
            // cell count. The cell count is also what zeileLesen later demands of every row.
            if (daten.size() == kopf.size() && zahlenzeile(daten, t)) {
                return Spaltenformat{t, kopf.size(), *erste, *zweite};
            }
        }
    }
    return std::nullopt;
}

}  // namespace plotrin
