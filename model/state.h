// The program-wide state: the curve store, the scales, the options, the labels and the
// export settings, held in one object that main() or a test creates and passes by reference.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/key.h"
#include "platform/text_field.h"

namespace plotrin {

inline constexpr int kKurvenRecords = 8;  // the record array d has room for eight curves
inline constexpr int kReserve = 3;        // spare entries behind every point series
inline constexpr int kAbgleichGroesse = 45;
// The natural spline may give one computed point more than it samples (K + 1 with K = MAXF).
inline constexpr int kKurvenpunkteMehr = 1;

// Entries of the computed-point arrays xk/yk: MAXF points, the one the natural spline may add,
// and the spare entries behind them that receive the series' scale.
inline constexpr std::size_t kurvenpunktplaetze(int maxf)
{
    return static_cast<std::size_t>(maxf) + kKurvenpunkteMehr + kReserve;
}

// Results of the text-mode dialogues: ESC when the dialogue was left with that key.
inline constexpr int kEsc = keys::kEsc;

// Connection modes of a curve (verbindung).
inline constexpr int16_t kVerbindungLinear = 0;
inline constexpr int16_t kVerbindungAusgleich = 1;   // Akima spline with weighted smoothing
inline constexpr int16_t kVerbindungSpline = 2;      // Akima spline without smoothing
inline constexpr int16_t kVerbindungNatuerlich = -1; // natural cubic spline (any negative value)

// Exit statuses of the program.
inline constexpr int kExitEnde = 1;        // end menu, lack of memory, graphics failure
inline constexpr int kExitKonfig = 2;      // no configuration file readable or creatable
inline constexpr int kExitEingabeEsc = 3;  // ESC in the data input menu

using Text80 = TextField<80>;    // 79 characters and the terminator
using Text100 = TextField<100>;
using Text300 = TextField<300>;  // the caption

struct Kurvendaten {
    int16_t punkte = 0;
    int16_t punkteorig = 0;
    int16_t kurvenpunkte = 0;
    std::vector<double> xs, ys;          // MAXS + 3 entries
    std::vector<double> xorig, yorig;    // MAXS + 3 entries
    std::vector<double> xk, yk;          // MAXF + 1 + 3 entries (kurvenpunktplaetze)
    std::vector<int16_t> ohnegewicht;    // MAXS + 3 entries
    std::vector<double> gewichtsmaske;   // MAXS + 3 entries
    double grad = 0.0;
    int16_t intervall = 0;
    int16_t anzohnegewicht = 0;
    int16_t verbindung = 0;
    double steigungsfaktor = 0.0;
    Text80 legende;
    Text80 latexsymbol;
    Text80 cfglegende;
    Text80 cfgsymbol;
};

struct Achsendaten {
    int16_t vorhanden = 0;
    int16_t kleinstriche = 0;
    int16_t grossstriche = 0;
    int16_t zahlen = 0;
};

// Export settings (ltex).
struct Latexdaten {
    Achsendaten links, rechts, oben, unten;
    double breite = 0.0;
    double hoehe = 0.0;
    int16_t rahmen = 0;
    int16_t rasterhor = 0;
    int16_t rastervert = 0;
    int16_t legendenpos = 0;
    int16_t messpunkte = 0;
    int16_t kurvenzug = 0;
    int16_t entfernen = 0;
    int16_t lauffaehig = 0;
    int16_t format = 0;
    double abstand = 0.0;
};

// Output formats of the TeX writer (ltex.format).
inline constexpr int16_t kFormatPictex = 1;
inline constexpr int16_t kFormatLatexPictex = 2;
inline constexpr int16_t kFormatEmlines = 3;
inline constexpr int16_t kFormatPunkte = 4;
inline constexpr int16_t kFormatTikz = 5;       // a TikZ picture in LaTeX2e
inline constexpr int16_t kFormatPgfplots = 6;   // a pgfplots axis in LaTeX2e

// Graphics system state as the device layer keeps it.
struct Grafikdaten {
    int16_t GraphDriver = 0;
    int16_t GraphMode = 0;
    int16_t ErrorCode = 0;
    int16_t MaxX = 0;
    int16_t MaxY = 0;
    int16_t MaxColors = 0;
    double AspectRatio = 0.0;
    std::array<uint8_t, 17> palette{};  // size byte and 16 colours, as getpalette fills it
};

struct Zustand {
    // Capacities, from the configuration file.
    int16_t MAXDATEN = 0;
    int16_t MAXS = 0;
    int16_t MAXF = 0;

    std::array<Kurvendaten, kKurvenRecords> d;
    int16_t maxdaten = 0;
    int16_t kurve = 0;
    double streckeeich = 0.0;

    // Scaling (abgleich*[0] start, [1] step, [2] number of steps).
    int16_t scal = 0;
    int16_t zaehler = 0;
    std::array<double, kAbgleichGroesse> abgleich{};
    std::array<double, 3> abgleichx{};
    std::array<double, 3> abgleichy{};

    // Options.
    int16_t kurvenfilter = 0;
    int16_t punktfrei = 0;
    double punktweite = 0.0;

    // Labels in use and from the configuration.
    Text80 x, y;
    Text300 b;
    Text80 cfgx, cfgy;
    Text300 cfgb;
    Text80 dateir;
    Text100 dateicfg;
    // dateir was made from a column file's name and not yet written: an existing file of
    // that name is replaced only after asking.
    bool ueberschreibenFragen = false;

    Latexdaten ltex;

    // Picture layout in picture millimetres, and the pixel scale.
    double xl = 0.0, yl = 0.0;
    double chhe = 0.0, chwe = 0.0;
    double xp = 0.0, yp = 0.0;
    double xfak = 0.0, yfak = 0.0;
    int16_t faktor = 0;
    Grafikdaten grafik;

    // Computed points of each record belong to the data now loaded; cleared by every data
    // input, so the first picture after it computes the curves even under a manual scale.
    std::array<bool, kKurvenRecords> kurveBerechnet{};

    // What an end from outside would lose. `datenInArbeit`: the user works on data (from the
    // end of the data input until they are saved or given up in the end menu);
    // `gesicherteDaten`: the data file's bytes as the data were last loaded or saved, none
    // when typed data were never saved.
    bool datenInArbeit = false;
    std::optional<std::string> gesicherteDaten;
};

// The curves in use: maxdaten, never more than the record array holds and never below 0.
inline int16_t kurvenInGebrauch(const Zustand& z)
{
    return std::clamp<int16_t>(z.maxdaten, 0, kKurvenRecords);
}

// The fixed picture layout set once at start: axis lengths and character size, in picture
// millimetres.
inline void bildmassesetzen(Zustand& z)
{
    z.xl = 190.9;
    z.yl = 128.0;
    z.chhe = 2.4;
    z.chwe = 1.6;
}

}  // namespace plotrin
