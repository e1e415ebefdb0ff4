// The hardcopy itself: the graphics screen read pixel by pixel and sent to the printer as
// ESC/P bit-image bands, 8 pixels high, through a DOS text stream (each 10 goes out as 13 10).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/state.h"
#include "picture/hard2.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr char kEscByte = 27;
constexpr int kPixelProBand = 8;

// Data bytes the DOS text stream would take for a line end or an end of file are sent as
// their neighbours with one pin more or fewer.
constexpr unsigned char kZeilenende = 10, kErsatzZeilenende = 14;
constexpr unsigned char kDateiende = 26, kErsatzDateiende = 18;

// Where the refusals are shown: a text row at the top of the graphics screen, which stays
// until the picture is built again.
constexpr int kMeldeSpalte = 2, kMeldeZeile = 1;

struct Druckmodus {
    bool vertikal;     // turned by a quarter: bands across the screen columns
    bool nadeln24;     // three dots per pixel, else one
    std::string kopf;  // band header up to nL
    char nH;
};

Druckmodus modus(int16_t mode)
{
    switch (mode) {
    case 1:
        return {true, true, {kEscByte, 42, 32}, 1};
    case 2:
        return {true, false, {kEscByte, 75}, 1};
    case 3:
        return {false, true, {kEscByte, 42, 33}, 2};
    default:
        return {false, false, {kEscByte, 76}, 2};
    }
}

// The column count nL + 256 nH = columns holds only for 256 + 256 (nH - 1) columns and up.
bool spaltenzahlPasst(int spalten, int nH) { return spalten >= 256 * nH && spalten < 256 * (nH + 1); }

unsigned char datenbyte(unsigned wert)
{
    const auto byte = static_cast<unsigned char>(wert);
    if (byte == kZeilenende) {
        return kErsatzZeilenende;
    }
    if (byte == kDateiende) {
        return kErsatzDateiende;
    }
    return byte;
}

// The printer bytes before the text stream's line-end translation.
std::string bandbilder(const GraphicsDevice& g, int maxX, int maxY, const Druckmodus& m)
{
    const int spalten = (m.vertikal ? maxY : maxX) + 1;
    const int baender = (m.vertikal ? maxX : maxY) / kPixelProBand + 1;
    std::string out = {kEscByte, 65, 8};  // ESC A 8: bands meet without a gap
    for (int b = 0; b < baender; ++b) {
        out += m.kopf;
        out += static_cast<char>(spalten & 0xFF);
        out += m.nH;
        for (int s = 0; s < spalten; ++s) {
            // Vertical: screen rows from the bottom up; horizontal: columns left to right.
            const int c = m.vertikal ? maxY - s : s;
            unsigned punkte = 0;  // one bit per pin, pixel 0 at the top pin
            for (int j = 0; j < kPixelProBand; ++j) {
                const int bandpixel = kPixelProBand * b + j;
                const bool gesetzt =
                    m.vertikal ? g.getpixel(bandpixel, c) != 0 : g.getpixel(c, bandpixel) != 0;
                if (gesetzt) {
                    punkte |= m.nadeln24 ? 7u << (21 - 3 * j) : 128u >> j;
                }
            }
            if (m.nadeln24) {
                out += static_cast<char>(datenbyte(punkte >> 16));
                out += static_cast<char>(datenbyte(punkte >> 8));
            }
            out += static_cast<char>(datenbyte(punkte));
        }
        out += "\r\n";
    }
    out += {kEscByte, 87, 0, '\r', '\n', '\f'};  // double width off, new line, new page
    return out;
}

void meldung(Plattform& p, std::string_view cp437)
{
    p.gotoxy(kMeldeSpalte, kMeldeZeile);
    p.printf("\a");
    p.write(cp437);
}

}  // namespace

std::optional<std::string> druckdaten(const Zustand& z, const GraphicsDevice& g, int16_t mode)
{
    const Druckmodus m = modus(mode);
    const int maxX = z.grafik.MaxX;
    const int maxY = z.grafik.MaxY;
    // A screen whose column count the header cannot carry (CGA turned by a quarter) is refused.
    if (!spaltenzahlPasst((m.vertikal ? maxY : maxX) + 1, m.nH)) {
        return std::nullopt;
    }
    return toDosText(bandbilder(g, maxX, maxY, m));
}

void druck(const Zustand& z, Plattform& p, int16_t mode)
{
    if (mode < 1 || mode > 4) {
        return;
    }
    const std::optional<std::string> daten = druckdaten(z, p.graph(), mode);
    if (!daten) {
        meldung(p, toCp437("Dieser Bildschirm paßt nicht zu dieser Hardcopy."));
        return;
    }
    const std::string& bytes = *daten;
    // Collected first and written as a whole: nothing goes out through a failed open. A
    // symbolic link named like the printer is not followed: it would overwrite another file.
    switch (const WriteError fehler = writePrinterFile(p.printerPath(), bytes)) {
    case WriteError::None:
        break;
    case WriteError::SymbolicLink:
        meldung(p, "Drucker nicht geoeffnet: " + p.printerPath() + " ist ein symbolischer Verweis.");
        break;
    default:
        meldung(p, "Drucker konnte nicht geoeffnet werden (" + writeErrorText(fehler) + ").");
        break;
    }
}

}  // namespace plotrin
