// The undo history. After every action the data are compared with the copy kept from the last
// call; the curves and settings that differ go into a step as they were before. Undo and redo
// swap a step's copies with the data, so the same step then serves the other direction.
#include "editor/verlauf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "model/state.h"

namespace plotrin {

namespace {

using Kurvenstand = Verlauf::Kurvenstand;
using Allgemeinstand = Verlauf::Allgemeinstand;

// Bit for bit, so that a NaN equals itself and a change of sign of zero counts.
bool gleich(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// The copy must hold exactly `anzahl` entries and the live array at least that many; then the
// first `anzahl` entries are compared byte by byte. Like gleich for doubles, this makes a NaN
// equal to itself and -0.0 differ from 0.0. With `anzahl` 0, memcmp is not called at all.
template <typename T>
bool gleicheFolge(const std::vector<T>& kopie, const std::vector<T>& feld, std::size_t anzahl)
{
    return kopie.size() == anzahl && feld.size() >= anzahl &&
           (anzahl == 0 || std::memcmp(kopie.data(), feld.data(), anzahl * sizeof(T)) == 0);
}

// Entries up to the last one that is not zero (bit for bit): the rest of the array is zero.
// The arrays hold MAXS entries and are looked at after every key, mostly all zero: whole
// blocks are tested at once, and only the block with the last entry in use entry by entry.
template <typename T>
std::size_t belegt(const std::vector<T>& feld)
{
    // The zero test compares raw bytes, both against a value-initialized T and across whole
    // blocks, which only has meaning for types whose value is their bytes.
    static_assert(std::is_trivially_copyable_v<T>);
    const T null{};
    const auto istNull = [&](std::size_t i) { return std::memcmp(&feld[i], &null, sizeof(T)) == 0; };
    constexpr std::size_t kBlock = 64;
    const auto* bytes = reinterpret_cast<const unsigned char*>(feld.data());
    std::size_t n = feld.size();
    // Blocks of 64 entries are tested from the end: the OR of all their bytes is zero only when
    // every entry in the block is all-zero bits. Example: with 200 entries whose last nonzero one
    // is at index 70, blocks [136,200) and [72,136) are zero, so n drops to 72. Block [8,72) then
    // stops the scan, and the entry loop below drops index 71 and stops at 70, giving 71.
    while (n >= kBlock) {
        unsigned char oder = 0;
        for (std::size_t b = (n - kBlock) * sizeof(T); b < n * sizeof(T); ++b) {
            oder |= bytes[b];
        }
        if (oder != 0) {
            break;
        }
        n -= kBlock;
    }
    // An all-zero array ends at 0, and arrays shorter than 64 entries skip the block loop and are
    // checked entry by entry.
    while (n > 0 && istNull(n - 1)) {
        --n;
    }
    return n;
}

// The support points with their three spare entries, as far as the arrays reach.
std::size_t punkteintraege(const Kurvendaten& kd)
{
    // A negative point count is taken as zero, and the spare entries are always added. The minimum
    // with both array sizes keeps a short array from being read past its end.
    const std::size_t n = static_cast<std::size_t>(std::max<int>(kd.punkte, 0)) + kReserve;
    return std::min({n, kd.xs.size(), kd.ys.size()});
}

// The point arrays are copied up to the points plus the spare entries, but the two weight arrays
// only up to their last entry in use. A long run of trailing zeros therefore costs nothing in the
// copy.
Kurvenstand aufnehmen(const Kurvendaten& kd)
{
    Kurvenstand s;
    s.punkte = kd.punkte;
    const std::size_t n = punkteintraege(kd);
    s.xs.assign(kd.xs.begin(), kd.xs.begin() + static_cast<std::ptrdiff_t>(n));
    s.ys.assign(kd.ys.begin(), kd.ys.begin() + static_cast<std::ptrdiff_t>(n));
    s.verbindung = kd.verbindung;
    s.grad = kd.grad;
    s.intervall = kd.intervall;
    s.anzohnegewicht = kd.anzohnegewicht;
    s.ohnegewicht.assign(kd.ohnegewicht.begin(),
                         kd.ohnegewicht.begin() + static_cast<std::ptrdiff_t>(belegt(kd.ohnegewicht)));
    s.gewichtsmaske.assign(kd.gewichtsmaske.begin(),
                           kd.gewichtsmaske.begin() + static_cast<std::ptrdiff_t>(belegt(kd.gewichtsmaske)));
    s.steigungsfaktor = kd.steigungsfaktor;
    s.legende = kd.legende.str();
    s.latexsymbol = kd.latexsymbol.str();
    return s;
}

// Compares a copy with live data using the same cuts that aufnehmen makes. A change of punkte, or
// of where the last weight entry in use lies, therefore counts as a change, as does any differing
// byte of a point.
bool gleich(const Kurvenstand& s, const Kurvendaten& kd)
{
    return s.punkte == kd.punkte && gleicheFolge(s.xs, kd.xs, punkteintraege(kd)) &&
           gleicheFolge(s.ys, kd.ys, punkteintraege(kd)) && s.verbindung == kd.verbindung &&
           gleich(s.grad, kd.grad) && s.intervall == kd.intervall &&
           s.anzohnegewicht == kd.anzohnegewicht &&
           gleicheFolge(s.ohnegewicht, kd.ohnegewicht, belegt(kd.ohnegewicht)) &&
           gleicheFolge(s.gewichtsmaske, kd.gewichtsmaske, belegt(kd.gewichtsmaske)) &&
           gleich(s.steigungsfaktor, kd.steigungsfaktor) && kd.legende == s.legende &&
           kd.latexsymbol == s.latexsymbol;
}

// Copies the kept entries to the front of the live array. With `restNull`, everything after them
// is zeroed, which rebuilds the trailing zeros that belegt cut off; without it, later entries keep
// whatever they hold.
template <typename T>
void zurueckschreiben(std::vector<T>& feld, const std::vector<T>& kopie, bool restNull)
{
    const std::size_t n = std::min(kopie.size(), feld.size());
    std::copy_n(kopie.begin(), n, feld.begin());
    if (restNull) {
        std::fill(feld.begin() + static_cast<std::ptrdiff_t>(n), feld.end(), T{});
    }
}

void zurueckschreiben(Kurvendaten& kd, const Kurvenstand& s)
{
    kd.punkte = s.punkte;
    // The point arrays are not zeroed past the copied entries: entries beyond the points and their
    // spares are left as the data have them.
    zurueckschreiben(kd.xs, s.xs, false);
    zurueckschreiben(kd.ys, s.ys, false);
    kd.verbindung = s.verbindung;
    kd.grad = s.grad;
    kd.intervall = s.intervall;
    kd.anzohnegewicht = s.anzohnegewicht;
    zurueckschreiben(kd.ohnegewicht, s.ohnegewicht, true);
    zurueckschreiben(kd.gewichtsmaske, s.gewichtsmaske, true);
    kd.steigungsfaktor = s.steigungsfaktor;
    kd.legende = s.legende;
    kd.latexsymbol = s.latexsymbol;
}

Allgemeinstand aufnehmen(const Zustand& z)
{
    // Aggregate initialization: the order here must follow the member order of Allgemeinstand.
    return {z.x.str(), z.y.str(), z.b.str(), z.scal, z.abgleichx, z.abgleichy,
            z.kurvenfilter, z.punktfrei, z.punktweite};
}

bool gleich(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return gleich(a[0], b[0]) && gleich(a[1], b[1]) && gleich(a[2], b[2]);
}

bool gleich(const Allgemeinstand& a, const Allgemeinstand& b)
{
    return a.x == b.x && a.y == b.y && a.b == b.b && a.scal == b.scal &&
           gleich(a.abgleichx, b.abgleichx) && gleich(a.abgleichy, b.abgleichy) &&
           a.kurvenfilter == b.kurvenfilter && a.punktfrei == b.punktfrei &&
           gleich(a.punktweite, b.punktweite);
}

void zurueckschreiben(Zustand& z, const Allgemeinstand& s)
{
    z.x = s.x;
    z.y = s.y;
    z.b = s.b;
    z.scal = s.scal;
    z.abgleichx = s.abgleichx;
    z.abgleichy = s.abgleichy;
    z.kurvenfilter = s.kurvenfilter;
    z.punktfrei = s.punktfrei;
    z.punktweite = s.punktweite;
}

// Compares two copies field by field; dateiWieBeimBeginn uses it to hold the latest copies against
// those from beginnen.
bool gleich(const Kurvenstand& a, const Kurvenstand& b)
{
    return a.punkte == b.punkte && a.xs == b.xs && a.ys == b.ys && a.verbindung == b.verbindung &&
           gleich(a.grad, b.grad) && a.intervall == b.intervall && a.anzohnegewicht == b.anzohnegewicht &&
           a.ohnegewicht == b.ohnegewicht && a.gewichtsmaske == b.gewichtsmaske &&
           gleich(a.steigungsfaktor, b.steigungsfaktor) && a.legende == b.legende &&
           a.latexsymbol == b.latexsymbol;
}

std::size_t groesse(const Kurvenstand& s)
{
    // An estimate of what a copy holds: the pair as stored in a step, plus the vector and string
    // contents. Vector capacity and allocation overhead are not counted.
    return sizeof(std::pair<int16_t, Kurvenstand>) + (s.xs.size() + s.ys.size() + s.gewichtsmaske.size()) * sizeof(double) +
           s.ohnegewicht.size() * sizeof(int16_t) + s.legende.size() + s.latexsymbol.size();
}

std::size_t groesse(const Allgemeinstand& s) { return sizeof s + s.x.size() + s.y.size() + s.b.size(); }

}  // namespace

// Takes one copy per record of z.d, used or not, so the indices of kurven_ are those of z.d. The
// same copies are kept as the starting state for dateiWieBeimBeginn. Both lists and the open run
// are cleared, while aenderungen_ keeps counting.
void Verlauf::beginnen(const Zustand& z)
{
    kurven_.clear();
    for (const Kurvendaten& kd : z.d) {
        kurven_.push_back(aufnehmen(kd));
    }
    allgemein_ = aufnehmen(z);
    anfangKurven_ = kurven_;
    anfangAllgemein_ = allgemein_;
    zurueck_.clear();
    vor_.clear();
    speicher_ = 0;
    offenerLauf_.reset();
}

bool Verlauf::festhalten(const Zustand& z, const Stelle& vorher, const Stelle& nachher, Lauf lauf)
{
    Schritt neu;
    // A curve whose copy differs gives its old copy up to the step by move and gets a fresh copy
    // of the data. An unchanged curve costs only the comparison.
    for (std::size_t k = 0; k < kurven_.size() && k < z.d.size(); ++k) {
        if (!gleich(kurven_[k], z.d[k])) {
            neu.kurven.emplace_back(static_cast<int16_t>(k), std::move(kurven_[k]));
            kurven_[k] = aufnehmen(z.d[k]);
        }
    }
    Allgemeinstand jetzt = aufnehmen(z);
    if (!gleich(jetzt, allgemein_)) {
        neu.allgemein = std::move(allgemein_);
        allgemein_ = std::move(jetzt);
    }

    // Joins the newest step only when the run is not Einzeln, equals the open run in kind, curve,
    // point and drag number, and a step exists to join. Example: three Up presses on point 5 of
    // curve 2 each bring Lauf{Tasten,2,5,0}, so a single undo takes back all three.
    const bool imLauf = lauf.art != Lauf::Art::Einzeln && offenerLauf_ == lauf && !zurueck_.empty();
    // Nothing changed: a run survives an action of the same run that changed nothing. Any other
    // action without a change closes it, so the next move starts a step of its own.
    if (neu.kurven.empty() && !neu.allgemein) {
        if (!imLauf) {
            offenerLauf_.reset();
        }
        return false;
    }
    ++aenderungen_;
    if (imLauf) {
        // The run's step keeps the oldest copies: what was there before its first change.
        Schritt& s = zurueck_.back();
        speicher_ -= s.bytes;
        // A curve already in the step keeps its older copy, from before the run's first change. A
        // curve changed only now joins with its copy from before this action, which for it is
        // still before the run began.
        for (auto& eintrag : neu.kurven) {
            const bool schonDa = std::any_of(s.kurven.begin(), s.kurven.end(),
                                             [&](const auto& e) { return e.first == eintrag.first; });
            if (!schonDa) {
                s.kurven.push_back(std::move(eintrag));
            }
        }
        if (!s.allgemein && neu.allgemein) {
            s.allgemein = std::move(neu.allgemein);
        }
        // The step's `vorher` stays that of the run's first action and only `nachher` moves on, so
        // undo sends the Karo back to where the run started.
        s.nachher = nachher;
        s.bytes = schrittgroesse(s);
        speicher_ += s.bytes;
        return true;
    }
    // A new step leaves nothing to redo: the redo steps' bytes leave the count before the list is
    // emptied.
    for (const Schritt& s : vor_) {
        speicher_ -= s.bytes;
    }
    vor_.clear();
    neu.vorher = vorher;
    neu.nachher = nachher;
    neu.bytes = schrittgroesse(neu);
    speicher_ += neu.bytes;
    zurueck_.push_back(std::move(neu));
    // Only runs of kind Tasten or Ziehen stay open to be joined by the next call.
    offenerLauf_ = lauf.art == Lauf::Art::Einzeln ? std::nullopt : std::optional<Lauf>(lauf);
    begrenzen();
    return true;
}

// Looks at the copies from the last festhalten or angleichen, not at the live data. kurvenfilter,
// punktfrei and punktweite are not compared.
bool Verlauf::dateiWieBeimBeginn() const
{
    for (std::size_t k = 0; k < kurven_.size(); ++k) {
        if (!gleich(kurven_[k], anfangKurven_[k])) {
            return false;
        }
    }
    const Allgemeinstand& a = allgemein_;
    const Allgemeinstand& b = anfangAllgemein_;
    // The scale is in the file only while it is manual.
    const bool skalaGleich = a.scal == b.scal && (a.scal != -1 || (gleich(a.abgleichx, b.abgleichx) &&
                                                                    gleich(a.abgleichy, b.abgleichy)));
    return a.x == b.x && a.y == b.y && a.b == b.b && skalaGleich;
}

// Refreshes the copies without making a step and without touching either list, so the next
// festhalten does not take the rebuild's changes for an action of the user.
void Verlauf::angleichen(const Zustand& z)
{
    for (std::size_t k = 0; k < kurven_.size() && k < z.d.size(); ++k) {
        if (!gleich(kurven_[k], z.d[k])) {
            kurven_[k] = aufnehmen(z.d[k]);
        }
    }
    allgemein_ = aufnehmen(z);
}

std::size_t Verlauf::schrittgroesse(const Schritt& s)
{
    std::size_t n = sizeof s;
    for (const auto& eintrag : s.kurven) {
        n += groesse(eintrag.second);
    }
    return n + (s.allgemein ? groesse(*s.allgemein) : 0);
}

// The step's copy and the history's copy change places, and the data are then written from the
// history's new copy. Afterwards the step holds what the data held, so the same step serves the
// other direction. Its size is taken afresh because the two copies can differ in length; the open
// run is closed, so a move after an undo starts a new step.
void Verlauf::tauschen(Zustand& z, Schritt& s)
{
    for (auto& [k, stand] : s.kurven) {
        // The index was below both sizes when the step was made; z.d and kurven_ must still be at
        // least that long.
        std::swap(stand, kurven_[static_cast<std::size_t>(k)]);
        zurueckschreiben(z.d[static_cast<std::size_t>(k)], kurven_[static_cast<std::size_t>(k)]);
    }
    if (s.allgemein) {
        std::swap(*s.allgemein, allgemein_);
        zurueckschreiben(z, allgemein_);
    }
    speicher_ -= s.bytes;
    s.bytes = schrittgroesse(s);
    speicher_ += s.bytes;
    offenerLauf_.reset();
    ++aenderungen_;
}

// Returns the position from before the step and the curves whose data were set, so the caller can
// put the Karo back and redraw those curves. The step then waits on the redo list.
std::optional<Wiederherstellung> Verlauf::rueckgaengig(Zustand& z)
{
    if (zurueck_.empty()) {
        return std::nullopt;
    }
    Schritt s = std::move(zurueck_.back());
    zurueck_.pop_back();
    tauschen(z, s);
    Wiederherstellung w{s.vorher, {}};
    for (const auto& eintrag : s.kurven) {
        w.kurven.push_back(eintrag.first);
    }
    vor_.push_back(std::move(s));
    return w;
}

// The mirror of rueckgaengig: it returns the position after the step, and the step goes back onto
// the undo list.
std::optional<Wiederherstellung> Verlauf::wiederholen(Zustand& z)
{
    if (vor_.empty()) {
        return std::nullopt;
    }
    Schritt s = std::move(vor_.back());
    vor_.pop_back();
    tauschen(z, s);
    Wiederherstellung w{s.nachher, {}};
    for (const auto& eintrag : s.kurven) {
        w.kurven.push_back(eintrag.first);
    }
    zurueck_.push_back(std::move(s));
    return w;
}

// Only the undo list is trimmed. Redo steps count in speicher_ but are never dropped here, so
// speicher_ may stay above the bound.
void Verlauf::begrenzen()
{
    // The oldest steps go first; the newest always stays, however large.
    while (speicher_ > grenze_ && zurueck_.size() > 1) {
        speicher_ -= zurueck_.front().bytes;
        zurueck_.pop_front();
    }
}

std::size_t Verlauf::rueckgaengigSchritte() const { return zurueck_.size(); }
std::size_t Verlauf::wiederholSchritte() const { return vor_.size(); }

}  // namespace plotrin
