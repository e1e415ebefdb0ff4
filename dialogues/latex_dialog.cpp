// The export settings dialogue latexentscheidung: the main screen with the current settings,
// six screens that change them, and Enter on to the file dialogue and the document writer.
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/frame.h"
#include "model/state.h"
#include "dialogues/achsen_dialog.h"
#include "dialogues/ausgabedatei.h"
#include "dialogues/latex_dialog.h"
#include "platform/cp437.h"
#include "platform/key.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {


// Numbers are read through a line buffer of 20 characters: 19 typed characters at most.
constexpr std::size_t kZeilenpufferZeichen = 19;
// With a width of 140 mm the proposal shown is 140 / 1.55556, about 90 mm.
constexpr double kProportion = 1.55556;  // proposed height = width / 1.55556
constexpr int kHauptlisteZeile = 8;  // the main screen's parameters, one text per row
constexpr int kBreiteZeile = 10;     // the picture size screen: width, proposal, height
constexpr int kVorschlagZeile = 12;
constexpr int kHoeheZeile = 15;
constexpr int kWahlabstand = 2;      // the legend's places stand on every second row

// Every screen of this dialogue starts from empty prompt and work rows, so no text of the screen
// before stays behind.
void leeren(Plattform& p)
{
    zeiloe(p, kPromptErste, kPromptLetzte);
    zeiloe(p, kArbeitErste, kArbeitLetzte);
}

// Only the ASCII digits count, whatever the locale says.
bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Returns the first position at or after `pos` that holds no digit: `pos` itself when there is
// none there, s.size() when the digits run to the end.
std::size_t ziffernEnde(std::string_view s, std::size_t pos)
{
    while (pos < s.size() && ziffer(s[pos])) {
        ++pos;
    }
    return pos;
}

// The leading decimal number of a text (blanks before it skipped), 0 when there is none.
double fuehrendeZahl(std::string_view s)
{
    std::size_t pos = 0;
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) {
        ++pos;
    }
    // The sign is taken off here and put back at the end, because from_chars accepts a leading '-'
    // but not a leading '+'.
    bool negativ = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negativ = s[pos] == '-';
        ++pos;
    }
    const std::size_t anfang = pos;
    pos = ziffernEnde(s, pos);
    // Integer and fraction digits count together, so ".5" and "5." are numbers, while "." or "-"
    // alone give 0.
    std::size_t ziffern = pos - anfang;
    if (pos < s.size() && s[pos] == '.') {
        const std::size_t bruch = pos + 1;
        pos = ziffernEnde(s, bruch);
        ziffern += pos - bruch;
    }
    if (ziffern == 0) {
        return 0.0;
    }
    // The exponent is taken only with at least one digit after it: "1e" or "1e+" stops before the
    // 'e', so only "1" is read; "2.5e3x" gives 2500.
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t ende = ziffernEnde(s, exponent);
        if (ende > exponent) {
            pos = ende;
        }
    }
    double wert = 0.0;
    // from_chars reads the number in the C notation whatever the locale is.
    std::from_chars(s.data() + anfang, s.data() + pos, wert);
    return negativ ? -wert : wert;
}

// A number typed as a line: the first comma counts as the decimal point.
double zeileneingabe(Plattform& p)
{
    p.flushall();
    // At most 19 characters are read; only the first comma is turned into a point, so "1,5,2"
    // becomes "1.5,2" and reads as 1.5.
    std::string puffer = p.scanLine(kZeilenpufferZeichen);
    if (const std::size_t komma = puffer.find(','); komma != std::string::npos) {
        puffer[komma] = '.';
    }
    return fuehrendeZahl(puffer);
}

// A 0/1 question: '0' or '1' store the value, any other key leaves it.
void schalterFrage(Plattform& p, int16_t& wert)
{
    p.flushall();
    // '0' and '1' are stored as the numbers 0 and 1; any other key leaves the value as it was, and
    // the caller draws its screen again.
    const int taste = p.getche();
    if (taste == '0' || taste == '1') {
        wert = static_cast<int16_t>(taste - '0');
    }
}

// The settings are shown as they stand in `l`: the doubles with %lg and the int16_t fields with
// %d, which they reach as int through the argument promotion.
void hauptbild(const Latexdaten& l, Plattform& p)
{
    leeren(p);
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("Folgende Parameter des Latex-Bild-Formates können eingestellt werden:");
    p.gotoxy(kTextSpalte, kHauptlisteZeile);
    p.printf("1.) Die Größe des Bildes. x = %lg, y = %lg", l.breite, l.hoehe);
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 1);
    p.printf("2.) Das allgemeine Format der Ausgabedatei (Tex oder Latex). f = %d, s = %d",
             l.format, l.lauffaehig);
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 2);
    p.printf("3.) Die Gestaltung der X- und Y-Achsen.");
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 3);
    // Each side lists its four switches in the same order: vorhanden, grossstriche, kleinstriche,
    // zahlen.
    p.printf("    oben = %d %d %d %d, unten = %d %d %d %d, "
             "rechts = %d %d %d %d, links = %d %d %d %d",
             l.oben.vorhanden, l.oben.grossstriche, l.oben.kleinstriche, l.oben.zahlen,
             l.unten.vorhanden, l.unten.grossstriche, l.unten.kleinstriche, l.unten.zahlen,
             l.rechts.vorhanden, l.rechts.grossstriche, l.rechts.kleinstriche, l.rechts.zahlen,
             l.links.vorhanden, l.links.grossstriche, l.links.kleinstriche, l.links.zahlen);
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 4);
    p.printf("4.) Die Darstellungsart der Meßpunkte mit den dazugehörigen Kurvenzügen.");
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 5);
    p.printf("    Meßpunkte = %d, Kurven = %d, Punktefrei = %d, Abstand = %lg", l.messpunkte,
             l.kurvenzug, l.entfernen, l.abstand);
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 6);
    p.printf("5.) Das Vorhandensein einer Rasterung oder Umrahmung des Bildes.");
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 7);
    p.printf("    Raster-Hor = %d, Raster-Vert = %d, Rahmen = %d", l.rasterhor, l.rastervert,
             l.rahmen);
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 8);
    p.printf("6.) Das Vorhandensein oder die Positionierung der Legende. l = %d", l.legendenpos);
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 9);
    p.printf("<CR> Weiter ohne Veränderungen.");
    p.gotoxy(kTextSpalte, kHauptlisteZeile + 10);
    p.printf("<ESC> Zurück zum Bild.");
    p.gotoxy(kTextSpalte, kPromptErste);
    p.printf("Welchen Parameter wollen sie verändern?   ");
}

// Screen 1: width, the proposed height, height.
void bildgroesse(Latexdaten& l, Plattform& p)
{
    // The width is read first because the proposed height is computed from it; an empty width line
    // gives 0 and so a proposal of 0.
    leeren(p);
    p.gotoxy(kTextSpalte, kArbeitErste);
    p.printf("Einstellung der Bild-Größe:");
    p.gotoxy(kTextSpalte, kBreiteZeile);
    p.printf("Bitte die Länge in X-Richtung eingeben [mm]: ");
    l.breite = zeileneingabe(p);
    p.gotoxy(kTextSpalte, kVorschlagZeile);
    p.printf("Um eine angenehme Proportion zu erreichen wird als Länge");
    p.gotoxy(kTextSpalte, kVorschlagZeile + 1);
    p.printf("in Y-Richtung %lg vorgeschlagen.", l.breite / kProportion);
    // The proposal is only shown: the height is what the user types, 0 for an empty line.
    p.gotoxy(kTextSpalte, kHoeheZeile);
    p.printf("Bitte die Länge in Y-Richtung eingeben [mm]: ");
    l.hoehe = zeileneingabe(p);
}

// An item of screens 2, 4 and 5 and the question that changes it.
enum class Frage { Schalter, Zahl, Format };
// The member pointer that matches `frage` must be set: `zahl` for Zahl, `schalter` for Schalter
// and Format (the format is an int16_t field). The other one is nullptr, and einstellSchirm
// dereferences only the matching one.
struct Eintrag {
    int zeile;
    const char* text;  // shows the value with %d (switch, format) or %lg (number)
    Frage frage;
    int16_t Latexdaten::* schalter;
    double Latexdaten::* zahl;
    // The question row lies below the screen's list, so the typed answer does not overwrite an
    // item.
    int frageZeile;
    const char* frageText;
};

// The question on row 18 stands below the format texts that formatFrage writes on rows 13 to 17:
// four list lines and the row of the two newer formats.
constexpr Eintrag kFormatSchirm[] = {
    {9, "1.) Das Format des Tex- oder Latex-Bildes: %d", Frage::Format, &Latexdaten::format,
     nullptr, 18, "Welche Latex-Datei wollen Sie erzeugen?   "},
    {11, "2.) Die Bildung eines lauffähigen Bildes. %d", Frage::Schalter,
     &Latexdaten::lauffaehig, nullptr, 13, "Lauffähige Datei (0/1)? "},
};

// Every question of this screen uses row 17, below the four items on rows 9 to 15; only the last
// item reads a number, the others a 0/1 key.
constexpr Eintrag kPunkteSchirm[] = {
    {9, "1.) Die Darstellung der Meßpunkte im Bild: %d", Frage::Schalter,
     &Latexdaten::messpunkte, nullptr, 17, "Meßpunkte (0/1)? "},
    {11, "2.) Die Darstellung Kurvenzüge im Bild: %d", Frage::Schalter, &Latexdaten::kurvenzug,
     nullptr, 17, "Kurvenzug (0/1)? "},
    {13, "3.) Das Entfernen des Kurvenzuges um die jeweiligen Meßunkte: %d", Frage::Schalter,
     &Latexdaten::entfernen, nullptr, 17, "Entfernen (0/1)? "},
    {15, "4.) Der Abstand des Kurvenzuges von den jeweiligen Meßpunkten: %lg", Frage::Zahl,
     nullptr, &Latexdaten::abstand, 17, "Abstand = "},
};

// Every question uses row 15, below the three switches on rows 9 to 13.
constexpr Eintrag kRasterSchirm[] = {
    {9, "1.) Die Darstellung eines horizontalen Bild-Rasters: %d", Frage::Schalter,
     &Latexdaten::rasterhor, nullptr, 15, "Horizontales Raster (0/1)? "},
    {11, "2.) Die Darstellung eines vertikalen Bild-Rasters: %d", Frage::Schalter,
     &Latexdaten::rastervert, nullptr, 15, "Vertikales Raster (0/1)? "},
    {13, "3.) Die Darstellung eines Rahmens um das Bild: %d", Frage::Schalter,
     &Latexdaten::rahmen, nullptr, 15, "Rahmung des Bildes (0/1)? "},
};

constexpr const char* kFormatListe[] = {
    "1 = Eine Tex- oder Latex-Datei, die nur mit der PICTEX-Umgebung läuft.",
    "2 = Eine Latex-Datei, die nur mit der PICTEX-Umgebung läuft.",
    "3 = Eine Latex-Datei, in der die Kurve mit \\emlines gebildet wird.",
    "4 = Eine Latex-Datei, in der die Kurve durch viele Punkte skiziert wird.",
};
constexpr int kFormatListeZeile = 13;
// The two LaTeX2e formats share the free row below the list.
constexpr const char* kNeueFormate =
    "5 = Ein TikZ-Bild (LaTeX2e).           6 = Ein pgfplots-Diagramm (LaTeX2e).";

// The list is written before the question each time the format is chosen. Keys outside '0' +
// kFormatPictex .. '0' + kFormatPgfplots leave the format as it was.
void formatFrage(Latexdaten& l, const Eintrag& e, Plattform& p)
{
    int zeile = kFormatListeZeile;
    for (const char* text : kFormatListe) {
        p.gotoxy(kTextSpalte, zeile++);
        p.write(toCp437(text));
    }
    p.gotoxy(kTextSpalte, zeile);
    p.write(toCp437(kNeueFormate));
    p.gotoxy(kTextSpalte, e.frageZeile);
    p.write(toCp437(e.frageText));
    p.flushall();
    const int taste = p.getche();
    if (taste >= '0' + kFormatPictex && taste <= '0' + kFormatPgfplots) {
        l.format = static_cast<int16_t>(taste - '0');
    }
}

// Loops until ESC. Key '1' picks entry 0, and so on; the table's own size N bounds the choice.
// With kPunkteSchirm (N = 4), '5' gives nummer 4 and a key below '1' a negative number; both just
// redraw the screen.
template <std::size_t N>
void einstellSchirm(Latexdaten& l, const Eintrag (&eintraege)[N], Plattform& p)
{
    for (;;) {
        leeren(p);
        p.gotoxy(kTextSpalte, kArbeitErste);
        p.printf("Folgende Parameter für die Gestaltung des Latex-Bildes können ");
        p.gotoxy(kTextSpalte, kArbeitErste + 1);
        p.printf("durch Wahl der entsprechenden Zahl verändert werden: ");
        for (const Eintrag& e : eintraege) {
            p.gotoxy(kTextSpalte, e.zeile);
            // The value passed matches the entry's conversion: a double for %lg, otherwise the
            // int16_t switch for %d.
            if (e.frage == Frage::Zahl) {
                p.printf(e.text, l.*e.zahl);
            } else {
                p.printf(e.text, l.*e.schalter);
            }
        }
        p.gotoxy(kTextSpalte, kPromptErste);
        p.printf("Welchen Parameter wollen sie verändern (mit <ESC> zurrück):   ");
        p.flushall();
        const int taste = p.getche();
        if (taste == keys::kEsc) {
            return;
        }
        const int nummer = taste - '1';
        if (nummer < 0 || nummer >= static_cast<int>(N)) {
            continue;
        }
        const Eintrag& e = eintraege[nummer];
        // The format question draws its own list and prompt, so it skips the common prompt below.
        if (e.frage == Frage::Format) {
            formatFrage(l, e, p);
            continue;
        }
        // The answer is read on the question row, right after the prompt text.
        p.gotoxy(kTextSpalte, e.frageZeile);
        p.write(toCp437(e.frageText));
        if (e.frage == Frage::Zahl) {
            l.*e.zahl = zeileneingabe(p);
        } else {
            schalterFrage(p, l.*e.schalter);
        }
    }
}

// Screen 6: '0'..'4' choose the legend's place and return; other keys ask again.
void legendenSchirm(Latexdaten& l, Plattform& p)
{
    // The prompt rows are cleared only once; each pass clears the work area and writes the prompt
    // again in the same place.
    zeiloe(p, kPromptErste, kPromptLetzte);
    for (;;) {
        zeiloe(p, kArbeitErste, kArbeitLetzte);
        p.gotoxy(kTextSpalte, kArbeitErste);
        p.printf("Einfügen und Positionieren der Legende:");
        p.gotoxy(kTextSpalte, kArbeitErste + kWahlabstand);
        p.printf("1 eine Legende oben links         2 eine Legende unten links");
        p.gotoxy(kTextSpalte, kArbeitErste + 2 * kWahlabstand);
        p.printf("3 eine Legende oben rechts        4 eine Legende unten rechts");
        p.gotoxy(kTextSpalte, kArbeitErste + 3 * kWahlabstand);
        p.printf("0 keine Legende");
        p.gotoxy(kTextSpalte, kPromptErste);
        p.printf("Für welche Zahl haben sie sich entschieden?  ");
        p.flushall();
        const int taste = p.getche();
        // Unlike the other screens, a valid key here ends the screen at once; any other key draws
        // it again.
        if (taste >= '0' && taste <= '4') {
            l.legendenpos = static_cast<int16_t>(taste - '0');
            return;
        }
    }
}

}  // namespace

// Changes are made directly in z.ltex, so they are kept even when the dialogue is left with ESC.
// After each sub-screen the main screen is drawn again with the new values.
int latexentscheidung(Zustand& z, Plattform& p)
{
    Latexdaten& l = z.ltex;
    for (;;) {
        hauptbild(l, p);
        p.flushall();
        switch (p.getche()) {
        case '1': bildgroesse(l, p); break;
        case '2': einstellSchirm(l, kFormatSchirm, p); break;
        case '3': achsenDialog(l, p); break;
        case '4': einstellSchirm(l, kPunkteSchirm, p); break;
        case '5': einstellSchirm(l, kRasterSchirm, p); break;
        case '6': legendenSchirm(l, p); break;
        // Returns 1 once ausgabedatei has returned; the settings are not checked here.
        case keys::kReturn: ausgabedatei(z, p); return 1;
        case keys::kEsc: return kEsc;
        // Any other key just redraws the main screen.
        default: break;
        }
    }
}

}  // namespace plotrin
