// The editor's undo history: what every key changed in the data, as the changed curves and
// settings before the change, back to the editor's entry within a memory bound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotrin {

struct Zustand;

// Where the editor stands: the current curve, its current point and the mode.
struct Stelle {
    int16_t kurve = 0;
    int16_t aktpunkt = 0;
    int16_t linearmodus = 1;
    friend bool operator==(const Stelle&, const Stelle&) = default;
};

// Changes that count as one step together: the moves of one point by keys, or one drag.
struct Lauf {
    enum class Art : uint8_t { Einzeln, Tasten, Ziehen };
    Art art = Art::Einzeln;  // Einzeln: every change is a step of its own
    int16_t kurve = 0;
    int16_t punkt = 0;
    uint32_t nummer = 0;     // counts the drags
    friend bool operator==(const Lauf&, const Lauf&) = default;
};

// What an undo or redo put back: where the Karo goes, the curves whose data it set.
struct Wiederherstellung {
    Stelle stelle;
    std::vector<int16_t> kurven;
};

class Verlauf {
public:
    // Room for the steps of both directions together; at 100 points a curve a step of a point
    // move takes about 2 KB, so this holds well over ten thousand of them.
    static constexpr std::size_t kSpeichergrenze = std::size_t{32} << 20;

    explicit Verlauf(std::size_t speichergrenze = kSpeichergrenze) : grenze_(speichergrenze) {}

    // Starts afresh from the data as they are: nothing to undo or redo.
    void beginnen(const Zustand& z);

    // After an action that went from `vorher` to `nachher`: what changed in the data since the
    // last call becomes a step, or joins the previous one when both belong to the same run.
    // A new step empties the redo list. Returns whether the data changed.
    bool festhalten(const Zustand& z, const Stelle& vorher, const Stelle& nachher, Lauf lauf = {});

    // Takes the data as they are now as the state of the last call, without a step (after a
    // rebuild that may have filled in the scale).
    void angleichen(const Zustand& z);

    // Puts the data back as they were before the last step / after the step undone last;
    // nothing when there is none.
    std::optional<Wiederherstellung> rueckgaengig(Zustand& z);
    std::optional<Wiederherstellung> wiederholen(Zustand& z);

    std::size_t rueckgaengigSchritte() const;
    std::size_t wiederholSchritte() const;
    std::size_t speicher() const { return speicher_; }  // bytes the steps hold
    // Counts the changes of the data, undo and redo included: equal counts, equal data.
    uint64_t aenderungen() const { return aenderungen_; }
    // Whether what the data file holds is as it was at beginnen (the options, which the
    // configuration file keeps, aside).
    bool dateiWieBeimBeginn() const;

    // One curve's editable data: the support points with their spare entries, the connection
    // settings, the weighting (up to its last entry in use), the texts.
    struct Kurvenstand {
        int16_t punkte = 0;
        std::vector<double> xs, ys;
        int16_t verbindung = 0;
        double grad = 0.0;
        int16_t intervall = 0;
        int16_t anzohnegewicht = 0;
        std::vector<int16_t> ohnegewicht;
        std::vector<double> gewichtsmaske;
        double steigungsfaktor = 0.0;
        std::string legende, latexsymbol;
    };
    // The settings of the picture's dialogues: labels, scale, options.
    struct Allgemeinstand {
        std::string x, y, b;
        int16_t scal = 0;
        std::array<double, 3> abgleichx{}, abgleichy{};
        int16_t kurvenfilter = 0;
        int16_t punktfrei = 0;
        double punktweite = 0.0;
    };

private:
    struct Schritt {
        std::vector<std::pair<int16_t, Kurvenstand>> kurven;  // before the change
        std::optional<Allgemeinstand> allgemein;
        Stelle vorher, nachher;
        std::size_t bytes = 0;
    };

    static std::size_t schrittgroesse(const Schritt& s);
    // Swaps the step's copies with the data: afterwards it holds what was there.
    void tauschen(Zustand& z, Schritt& s);
    void begrenzen();

    std::size_t grenze_;
    std::size_t speicher_ = 0;
    std::vector<Kurvenstand> kurven_;  // the data as of the last call, one entry per record
    Allgemeinstand allgemein_;
    std::vector<Kurvenstand> anfangKurven_;  // the data at beginnen
    Allgemeinstand anfangAllgemein_;
    std::deque<Schritt> zurueck_;
    std::vector<Schritt> vor_;
    std::optional<Lauf> offenerLauf_;  // the run the newest step belongs to, while it goes on
    uint64_t aenderungen_ = 0;
};

}  // namespace plotrin
