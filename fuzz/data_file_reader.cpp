// Fuzzes the data-file reader. Beyond "no crash": what is accepted stays within the
// capacities and reads back to the same bytes once saved; what is refused leaves the curve
// store exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "files/datafile.h"
#include "platform/file_encoding.h"

namespace plotrin::fuzz {
namespace {

constexpr int16_t kMaxdaten = 3;
constexpr int16_t kMaxs = 12;

// A store that already holds a file, so that a refusal has something to spoil.
const char kVorher[] =
    "1\r\n3\r\n0,1\r\n1,3\r\n2,2\r\n3\r\n0,1\r\n1,3\r\n2,2\r\n1\r\n0.5,2\r\n1\r\n    2,\r\n"
    "L\r\nS\r\n1.15\r\nX\r\nY\r\nB\r\n1 2 3\r\n4 5 6\r\n";

// Everything the reader may write, arrays beyond the counts included.
std::vector<double> abbild(const Zustand& z)
{
    std::vector<double> werte{double(z.maxdaten), double(z.scal)};
    for (const Kurvendaten& k : z.d) {
        for (const auto* v : {&k.xs, &k.ys, &k.xorig, &k.yorig, &k.gewichtsmaske}) {
            werte.insert(werte.end(), v->begin(), v->end());
        }
        werte.insert(werte.end(), k.ohnegewicht.begin(), k.ohnegewicht.end());
        werte.insert(werte.end(), {double(k.punkte), double(k.punkteorig), double(k.verbindung),
                                   double(k.anzohnegewicht), k.grad, double(k.intervall)});
    }
    return werte;
}

void innerhalbDerKapazitaeten(const Zustand& z)
{
    FUZZ_REQUIRE(z.maxdaten >= 0 && z.maxdaten <= z.MAXDATEN);
    for (int c = 0; c < z.maxdaten; ++c) {
        const Kurvendaten& k = z.d[c];
        FUZZ_REQUIRE(k.punkte >= 1 && k.punkte <= z.MAXS);
        FUZZ_REQUIRE(k.punkteorig >= 0 && k.punkteorig <= z.MAXS);
        FUZZ_REQUIRE(k.anzohnegewicht >= 0 && k.anzohnegewicht <= z.MAXS);
        // The list counts only for the smoothing spline; other modes keep an earlier one.
        if (k.verbindung == kVerbindungAusgleich) {
            FUZZ_REQUIRE(k.anzohnegewicht <= k.punkte);
            for (int i = 0; i < k.anzohnegewicht; ++i) {
                FUZZ_REQUIRE(k.ohnegewicht[i] >= 1 && k.ohnegewicht[i] <= k.punkte);
            }
        }
    }
}

}  // namespace
}  // namespace plotrin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace plotrin;
    using namespace plotrin::fuzz;
    SilentFrontend fe;
    Plattform p{fe};
    Zustand z = stateWithArrays(kMaxdaten, kMaxs, 50);
    FUZZ_REQUIRE(einlesen(z, p, kVorher));
    const std::vector<double> vorher = abbild(z);
    const std::string vorherDatei = datendatei(z);

    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    if (!einlesen(z, p, eingabe)) {
        FUZZ_REQUIRE(abbild(z) == vorher);
        FUZZ_REQUIRE(datendatei(z) == vorherDatei);
        return 0;
    }
    innerhalbDerKapazitaeten(z);

    const std::string gespeichert = datendatei(z);
    Zustand wieder = stateWithArrays(kMaxdaten, kMaxs, 50);
    FUZZ_REQUIRE(einlesen(wieder, p, gespeichert));
    // Saved text that is also valid UTF-8 beyond ASCII reads as UTF-8: the encoding rule's
    // one ambiguity. Every other saved file reads back to its own bytes.
    std::string probe = gespeichert;
    if (!decodeFileText(probe).utf8) {
        FUZZ_REQUIRE(datendatei(wieder) == gespeichert);
    }
    return 0;
}
