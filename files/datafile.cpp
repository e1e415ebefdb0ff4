// The measurement data file (*.pld): all curves of a working cycle with their settings, the
// labels and the manual scale, one value, point or list per line.
#include "files/datafile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "model/state.h"
#include "files/line_cursor.h"
#include "files/line_scan.h"
#include "model/dateimeldung.h"
#include "files/number_format.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/file_encoding.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

constexpr int kMindestStuetzpunkte = 1;   // a curve without support points is refused
constexpr std::size_t kPunktBreite = 20;  // "%20.13lg" / "%20lg"
constexpr int kPunktStellen = 13;
constexpr std::size_t kNummernBreite = 5;  // "%5d,"

// Why a file is refused before its curves are checked.
enum class Fehler {
    zuVieleKurven,
    zuVielePunkte,
    fehlerhaft,       // a line that does not hold what it must
    unvollstaendig,   // the file ends before a line it must have
    keineDatendatei,  // a count line holding more, or lines no count accounts for
    abgeschnitten,    // the last line, without its line end, ends inside a number
};

struct Ablehnung {
    Fehler fehler;
    int zeile;  // 1-based line of the file
};

// Points a record can take: MAXS, and never more than its arrays hold.
int kapazitaet(const Kurvendaten& k, int maxs)
{
    std::size_t kleinste = std::min({k.xs.size(), k.ys.size(), k.xorig.size(), k.yorig.size(),
                                     k.ohnegewicht.size(), k.gewichtsmaske.size()});
    const int nutzbar = static_cast<int>(kleinste) - kReserve;
    return std::max(0, std::min(maxs, nutzbar));
}

int kurvenGrenze(const Zustand& z)
{
    return std::clamp<int>(z.MAXDATEN, 0, kKurvenRecords);
}

bool endetInZahl(std::string_view zeile)
{
    return !zeile.empty() &&
           std::string_view("0123456789.+-eE").find(zeile.back()) != std::string_view::npos;
}

// The file's lines in the order the table reads them.
class Zeilen {
public:
    explicit Zeilen(std::string_view bytes) : cursor_(bytes) {}

    // The next line, or nothing at the end of the file.
    std::optional<std::string_view> naechste()
    {
        ++nummer_;
        return cursor_.next();
    }
    int nummer() const { return nummer_; }

    [[noreturn]] void ablehnen(Fehler f) const { throw Ablehnung{f, nummer()}; }

    // A line of numbers. A file cut inside a number would otherwise load a shorter one.
    std::optional<std::string_view> wertzeile()
    {
        auto zeile = naechste();
        if (zeile && !cursor_.lastEnded() && endetInZahl(*zeile)) {
            ablehnen(Fehler::abgeschnitten);
        }
        return zeile;
    }

    // A line that must be there (a count, or a line a count announced).
    std::string_view pflicht()
    {
        auto zeile = wertzeile();
        if (!zeile) {
            ablehnen(Fehler::unvollstaendig);
        }
        return *zeile;
    }

    // A count: "%d", not negative, alone on its line (a line of two numbers is a table).
    int16_t anzahl()
    {
        LineScanner s(pflicht());
        int16_t n = 0;
        if (!s.integer(n) || n < 0) {
            ablehnen(Fehler::fehlerhaft);
        }
        if (!s.onlyBlanksLeft()) {
            ablehnen(Fehler::keineDatendatei);
        }
        return n;
    }

    // A point line: "%20lg,%20lg".
    void punkt(double& x, double& y)
    {
        LineScanner s(pflicht());
        double px = 0.0, py = 0.0;
        if (!s.number(px, kPunktBreite) || !s.literal(',') || !s.number(py, kPunktBreite)) {
            ablehnen(Fehler::fehlerhaft);
        }
        x = px;
        y = py;
    }

    // Values whose line may be missing at the end of the file: they keep what they held,
    // and the file counts as ended early.
    void ganzzahl(int16_t& wert)
    {
        if (auto zeile = vorhanden(wertzeile())) {
            LineScanner s(*zeile);
            if (!s.integer(wert)) {
                ablehnen(Fehler::fehlerhaft);
            }
        }
    }
    void zahl(double& wert)
    {
        if (auto zeile = vorhanden(wertzeile())) {
            LineScanner s(*zeile);
            if (!s.number(wert)) {
                ablehnen(Fehler::fehlerhaft);
            }
        }
    }
    template <std::size_t N>
    void text(TextField<N>& feld)
    {
        if (auto zeile = vorhanden(naechste())) {
            feld = *zeile;  // cut to the field
        }
    }
    std::optional<std::string_view> vorhanden(std::optional<std::string_view> zeile)
    {
        vorzeitig_ = vorzeitig_ || !zeile;
        return zeile;
    }
    bool vorzeitig() const { return vorzeitig_; }

    // After the last row only empty lines may follow, up to a DOS end-of-file mark.
    void nurLeereZeilen()
    {
        while (auto zeile = naechste()) {
            if (!leerBisher(*zeile)) {
                return;
            }
        }
    }
    // Refuses a line that is neither empty nor the end-of-file mark; false at the mark.
    bool leerBisher(std::string_view zeile) const
    {
        if (!zeile.empty() && zeile.front() == kDosDateiende) {
            return false;
        }
        if (!LineScanner(zeile).onlyBlanksLeft()) {
            ablehnen(Fehler::keineDatendatei);
        }
        return true;
    }

private:
    static constexpr char kDosDateiende = '\x1A';

    LineCursor cursor_;
    int nummer_ = 0;
    bool vorzeitig_ = false;
};

// Row 9: the excluded points, "%5d," each. A number outside 1..punkte is dropped (the
// editor's delete leaves such numbers in the list), so list, count and mask agree.
void ohnegewichtLesen(Zeilen& zeilen, Kurvendaten& k, int16_t anzahl)
{
    LineScanner s(zeilen.pflicht());
    int16_t behalten = 0;
    for (int i = 0; i < anzahl; ++i) {
        int16_t n = 0;
        if (!s.integer(n, kNummernBreite)) {
            zeilen.ablehnen(Fehler::fehlerhaft);
        }
        s.literal(',');  // each entry is its own "%5d," read: a missing comma ends nothing
        if (n >= 1 && n <= k.punkte) {
            k.ohnegewicht[behalten++] = n;
        }
    }
    k.anzohnegewicht = behalten;
}

void kurveLesen(Zeilen& zeilen, Kurvendaten& k, int maxs)
{
    const int kap = kapazitaet(k, maxs);
    const auto punkteLesen = [&](int16_t& anzahl, std::vector<double>& xw,
                                 std::vector<double>& yw) {
        const int16_t n = zeilen.anzahl();
        if (n > kap) {
            zeilen.ablehnen(Fehler::zuVielePunkte);
        }
        anzahl = n;
        for (int j = 0; j < n; ++j) {
            zeilen.punkt(xw[j], yw[j]);
        }
    };
    punkteLesen(k.punkteorig, k.xorig, k.yorig);
    punkteLesen(k.punkte, k.xs, k.ys);
    zeilen.ganzzahl(k.verbindung);
    if (k.verbindung == kVerbindungAusgleich) {
        if (auto zeile = zeilen.naechste()) {
            LineScanner s(*zeile);
            double grad = 0.0;
            int16_t intervall = 0;
            if (!s.number(grad) || !s.literal(',') || !s.integer(intervall)) {
                zeilen.ablehnen(Fehler::fehlerhaft);
            }
            k.grad = grad;
            k.intervall = intervall;
        }
        const int16_t anzahl = zeilen.anzahl();
        if (anzahl > kap) {
            zeilen.ablehnen(Fehler::fehlerhaft);
        }
        if (anzahl != 0) {
            ohnegewichtLesen(zeilen, k, anzahl);
        } else {
            k.anzohnegewicht = 0;
        }
        // The mask follows the list just read, whatever an earlier file left in it.
        std::fill_n(k.gewichtsmaske.begin(), kap, 0.0);
        for (int i = 0; i < k.anzohnegewicht; ++i) {
            k.gewichtsmaske[k.ohnegewicht[i] - 1] = 1.0;
        }
    }
    zeilen.text(k.legende);
    zeilen.text(k.latexsymbol);
    zeilen.zahl(k.steigungsfaktor);
}

// Rows 16 and 17: "%lg %lg %lg" each.
std::optional<std::array<double, 3>> skalaLesen(std::optional<std::string_view> zeile)
{
    if (!zeile) {
        return std::nullopt;
    }
    LineScanner s(*zeile);
    std::array<double, 3> werte{};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0) {
            s.skipBlanks();
        }
        if (!s.number(werte[i])) {
            return std::nullopt;
        }
    }
    return werte;
}

// A manual scale the picture can use: a positive step and a positive number of steps.
bool skalaBrauchbar(const std::array<double, 3>& a)
{
    return std::isfinite(a[0]) && std::isfinite(a[1]) && std::isfinite(a[2]) && a[1] > 0.0 &&
           a[2] > 0.0;
}

// Reads the rows into `z`; true when the file ended before its last text row.
bool dateiLesen(Zustand& z, std::string_view bytes)
{
    Zeilen zeilen(bytes);
    const int16_t maxdaten = zeilen.anzahl();
    if (maxdaten > kurvenGrenze(z)) {
        zeilen.ablehnen(Fehler::zuVieleKurven);
    }
    z.maxdaten = maxdaten;
    for (int k = 0; k < maxdaten; ++k) {
        kurveLesen(zeilen, z.d[k], z.MAXS);
    }
    zeilen.text(z.x);
    zeilen.text(z.y);
    zeilen.text(z.b);
    // A scale is in force only when both rows hold a usable one; otherwise the automatic
    // scaling, which is then due, overwrites both records anyway.
    const auto zeile16 = zeilen.wertzeile();
    const auto ax = skalaLesen(zeile16);
    const auto ay = ax ? skalaLesen(zeilen.wertzeile()) : std::nullopt;
    if (ax && ay && skalaBrauchbar(*ax) && skalaBrauchbar(*ay)) {
        z.abgleichx = *ax;
        z.abgleichy = *ay;
        z.scal = -1;
    } else {
        z.scal = 1;
    }
    // A line where the scale would stand that holds none belongs to no row of the file.
    if (ax || !zeile16 || zeilen.leerBisher(*zeile16)) {
        zeilen.nurLeereZeilen();
    }
    return zeilen.vorzeitig();
}

// Takes what the file filled in, copying into the records' own arrays (they are never
// reallocated).
void uebernehmen(Zustand& z, const Zustand& s)
{
    z.maxdaten = s.maxdaten;
    for (int k = 0; k < kKurvenRecords; ++k) {
        Kurvendaten& ziel = z.d[k];
        const Kurvendaten& quelle = s.d[k];
        ziel.punkte = quelle.punkte;
        ziel.punkteorig = quelle.punkteorig;
        std::copy(quelle.xs.begin(), quelle.xs.end(), ziel.xs.begin());
        std::copy(quelle.ys.begin(), quelle.ys.end(), ziel.ys.begin());
        std::copy(quelle.xorig.begin(), quelle.xorig.end(), ziel.xorig.begin());
        std::copy(quelle.yorig.begin(), quelle.yorig.end(), ziel.yorig.begin());
        std::copy(quelle.ohnegewicht.begin(), quelle.ohnegewicht.end(), ziel.ohnegewicht.begin());
        std::copy(quelle.gewichtsmaske.begin(), quelle.gewichtsmaske.end(),
                  ziel.gewichtsmaske.begin());
        ziel.grad = quelle.grad;
        ziel.intervall = quelle.intervall;
        ziel.anzohnegewicht = quelle.anzohnegewicht;
        ziel.verbindung = quelle.verbindung;
        ziel.steigungsfaktor = quelle.steigungsfaktor;
        ziel.legende = quelle.legende;
        ziel.latexsymbol = quelle.latexsymbol;
    }
    z.x = s.x;
    z.y = s.y;
    z.b = s.b;
    z.scal = s.scal;
    z.abgleichx = s.abgleichx;
    z.abgleichy = s.abgleichy;
    z.kurveBerechnet.fill(false);
}

std::string ablehnungsText(const Ablehnung& a)
{
    switch (a.fehler) {
    case Fehler::zuVieleKurven:
        return toCp437("Die Datei enthält mehr Kurven, als das Programm aufnehmen kann!");
    case Fehler::zuVielePunkte:
        return toCp437("Die Datei enthält mehr Meßpunkte, als eine Kurve aufnehmen kann!");
    case Fehler::unvollstaendig:
        return toCp437("Die Datei ist unvollständig und wird nicht geladen!");
    case Fehler::keineDatendatei:
        return toCp437("Die Datei ist keine Meßdatendatei (Zeile " + std::to_string(a.zeile) +
                       ") und wird nicht geladen!");
    case Fehler::abgeschnitten:
        return toCp437("Die Datei ist abgeschnitten (Zeile " + std::to_string(a.zeile) +
                       ") und wird nicht geladen!");
    case Fehler::fehlerhaft:
        break;
    }
    return toCp437("Die Datei ist fehlerhaft (Zeile " + std::to_string(a.zeile) +
                   ") und wird nicht geladen!");
}

// A count as the writer gives it: never more entries than the array holds.
int anzahlBegrenzt(int anzahl, std::size_t feld)
{
    return std::clamp(anzahl, 0, static_cast<int>(feld));
}

void punktZeilen(std::string& out, int anzahl, const std::vector<double>& xw,
                 const std::vector<double>& yw)
{
    const int n = anzahlBegrenzt(anzahl, std::min(xw.size(), yw.size()));
    out += formatD(n) + "\n";
    for (int j = 0; j < n; ++j) {
        out += padLeft(formatG(xw[j], kPunktStellen), kPunktBreite) + "," +
               padLeft(formatG(yw[j], kPunktStellen), kPunktBreite) + "\n";
    }
}

}  // namespace

std::optional<std::string> einlesenStill(Zustand& z, std::string bytes,
                                         std::vector<std::string>* hinweise)
{
    const FileTextDecoding kodierung = decodeFileText(bytes);
    // The file is read into a copy, so a refused file leaves the curve store as it was.
    Zustand gelesen = z;
    bool vorzeitig = false;
    try {
        vorzeitig = dateiLesen(gelesen, bytes);
    } catch (const Ablehnung& a) {
        return ablehnungsText(a);
    }
    // Curves of one or two points (as typed at the keyboard) are drawn as the point or the
    // straight line; only a curve without any point has nothing to edit.
    for (int k = 0; k < gelesen.maxdaten; ++k) {
        if (gelesen.d[k].punkte < kMindestStuetzpunkte) {
            return toCp437("Die Anzahl der eingegebenen Meßpunkte ist zu gering fuer das "
                           "Programm!");
        }
    }
    uebernehmen(z, gelesen);
    if (hinweise != nullptr && kodierung.unmapped > 0) {
        hinweise->push_back(
            toCp437("Zeichen, die Codepage 437 nicht kennt, wurden durch \"?\" ersetzt."));
    }
    if (hinweise != nullptr && vorzeitig) {
        hinweise->push_back(toCp437("Die Datei endet vorzeitig: fehlende Werte bleiben wie "
                                    "voreingestellt."));
    }
    return std::nullopt;
}

bool einlesen(Zustand& z, Plattform& p, std::string bytes)
{
    std::vector<std::string> hinweise;
    if (const auto ablehnung = einlesenStill(z, std::move(bytes), &hinweise)) {
        dateimeldung(p, *ablehnung);
        return false;
    }
    for (const std::string& hinweis : hinweise) {
        dateimeldung(p, hinweis);
    }
    return true;
}

std::size_t groessteDatendatei(const Zustand& z)
{
    // Every line of a full file at a generous length (a caption of UTF-8 characters of three
    // bytes each), and the list of excluded points at "%5d," an entry besides.
    constexpr std::size_t kZeilenlaenge = 1024;
    constexpr std::size_t kZeilenOhneKurven = 1 + 3 + 2;
    constexpr std::size_t kZeilenJeKurveOhnePunkte = 9;
    const auto kurven = static_cast<std::size_t>(kurvenGrenze(z));
    const auto punkte = static_cast<std::size_t>(std::max<int>(z.MAXS, 0));
    const std::size_t zeilen = kZeilenOhneKurven + kurven * (kZeilenJeKurveOhnePunkte + 2 * punkte);
    return zeilen * kZeilenlaenge + kurven * punkte * (kNummernBreite + 1);
}

std::string datendatei(const Zustand& z)
{
    std::string out;  // lines end with "\n" here; the file has CR LF
    const int maxdaten = kurvenInGebrauch(z);
    out += formatD(maxdaten) + "\n";
    for (int k = 0; k < maxdaten; ++k) {
        const Kurvendaten& c = z.d[k];
        punktZeilen(out, c.punkteorig, c.xorig, c.yorig);
        punktZeilen(out, c.punkte, c.xs, c.ys);
        out += formatD(c.verbindung) + "\n";
        if (c.verbindung == kVerbindungAusgleich) {
            out += formatG(c.grad) + "," + formatD(c.intervall) + "\n";
            const int anzahl = anzahlBegrenzt(c.anzohnegewicht, c.ohnegewicht.size());
            out += formatD(anzahl) + "\n";
            if (anzahl != 0) {
                for (int i = 0; i < anzahl; ++i) {
                    out += padLeft(formatD(c.ohnegewicht[i]), kNummernBreite) + ",";
                }
                out += "\n";
            }
        }
        out += c.legende.str() + "\n";
        out += c.latexsymbol.str() + "\n";
        out += formatG(c.steigungsfaktor, kPunktStellen) + "\n";
    }
    out += z.x.str() + "\n";
    out += z.y.str() + "\n";
    out += z.b.str() + "\n";
    if (z.scal == -1) {
        for (const auto* a : {&z.abgleichx, &z.abgleichy}) {
            out += formatG((*a)[0]) + " " + formatG((*a)[1]) + " " + formatG((*a)[2]) + "\n";
        }
    }
    return toDosText(out);
}

bool abspeichern(const Zustand& z, Plattform& p)
{
    const WriteError fehler = z.dateir.empty() ? WriteError::NoName
                                               : replaceFile(z.dateir.str(), datendatei(z));
    if (fehler == WriteError::None) {
        return true;
    }
    std::string meldung = toCp437("Daten nicht gespeichert (") + writeErrorText(fehler) + ")";
    if (!z.dateir.empty()) {
        meldung += ": " + z.dateir.str();
    }
    dateimeldung(p, meldung);
    return false;
}

}  // namespace plotrin
