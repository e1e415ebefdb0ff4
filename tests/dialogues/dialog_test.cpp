// The export dialogue driven by key scripts: the main screen, the six screens that change the
// settings, and the file dialogue with its name rules, the overwrite question and its messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/frame.h"
#include "dialogues/latex_dialog.h"
#include "export/export_fixture.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "support/recording_frontend.h"

namespace plotrin::testing {
namespace {

// The screen when a key was asked for: rows as UTF-8 from column 3, and the cursor.
struct Aufnahme {
    // Index 0 is unused, so rows are addressed from 1 as on screen.
    std::vector<std::string> zeilen;  // [row] from 1
    // Cursor column and row at the moment of the key request.
    int spalte;
    int zeile;
};

// Keeps columns 3 to 79, which is the frame's inside, and decodes code page 437. A row of blanks
// becomes empty: find_last_not_of gives npos, and npos + 1 wraps to 0.
std::string text(const std::string& row)
{
    std::string r = fromCp437(row.substr(2, 77));
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}

bool gleich(const Achsendaten& a, const Achsendaten& b)
{
    return a.vorhanden == b.vorhanden && a.grossstriche == b.grossstriche &&
           a.kleinstriche == b.kleinstriche && a.zahlen == b.zahlen;
}

// Compares every listed field, so a test can show that a dialogue left the settings untouched.
bool gleich(const Latexdaten& a, const Latexdaten& b)
{
    return gleich(a.links, b.links) && gleich(a.rechts, b.rechts) && gleich(a.oben, b.oben) &&
           gleich(a.unten, b.unten) && a.breite == b.breite && a.hoehe == b.hoehe &&
           a.rahmen == b.rahmen && a.rasterhor == b.rasterhor && a.rastervert == b.rastervert &&
           a.legendenpos == b.legendenpos && a.messpunkte == b.messpunkte &&
           a.kurvenzug == b.kurvenzug && a.entfernen == b.entfernen &&
           a.lauffaehig == b.lauffaehig && a.format == b.format && a.abstand == b.abstand;
}

// Runs latexentscheidung on a key script and keeps one snapshot for each key request. Snapshot n
// is the screen when key n of the script was asked for.
class Dialog {
public:
    explicit Dialog(const std::string& tasten) : frontend_(tasten), p_(frontend_)
    {
        // The callback holds this, so a Dialog must stay where it was built. Ausgabe therefore
        // keeps it behind a unique_ptr.
        frontend_.onKey([this](const Plattform& p) {
            Aufnahme a{std::vector<std::string>(TextScreen::kRows + 1), p.text().cursorColumn(),
                       p.text().cursorRow()};
            for (int r = 1; r <= TextScreen::kRows; ++r) {
                a.zeilen[r] = text(p.text().row(r));
            }
            aufnahmen.push_back(std::move(a));
        });
        // Draws the frame as the driver does before the dialogue starts.
        mainmenue(p_);
    }

    // Returns the dialogue's result: kEsc when it is left with ESC, and 1 when a file was written,
    // as the tests below expect.
    int run(Zustand& z) { return latexentscheidung(z, p_); }
    // The row as it stands now.
    std::string zeile(int r) const { return text(p_.text().row(r)); }
    const RecordingFrontend& frontend() const { return frontend_; }

    std::vector<Aufnahme> aufnahmen;

private:
    RecordingFrontend frontend_;
    Plattform p_;
};

TEST(LatexDialog, HauptbildZeigtDieEinstellungenUndEscKehrtZurueck)
{
    Zustand z = exportZustand();
    z.ltex.oben = achse(1, 0, 1, 0);  // vorhanden, grossstriche, kleinstriche, zahlen differ
    z.ltex.legendenpos = 2;
    const Latexdaten vorher = z.ltex;
    Dialog d("<esc>");
    // ESC answers the very first key request, so exactly one snapshot exists.
    EXPECT_EQ(kEsc, d.run(z));
    ASSERT_EQ(1u, d.aufnahmen.size());
    const auto& s = d.aufnahmen[0].zeilen;
    EXPECT_EQ("Folgende Parameter des Latex-Bild-Formates können eingestellt werden:", s[6]);
    EXPECT_EQ("1.) Die Größe des Bildes. x = 140, y = 90", s[8]);
    EXPECT_EQ("2.) Das allgemeine Format der Ausgabedatei (Tex oder Latex). f = 3, s = 1", s[9]);
    EXPECT_EQ("    oben = 1 0 1 0, unten = 1 1 1 1, rechts = 1 1 1 0, links = 1 1 1 1", s[11]);
    EXPECT_EQ("    Meßpunkte = 1, Kurven = 1, Punktefrei = 0, Abstand = 1.5", s[13]);
    EXPECT_EQ("    Raster-Hor = 0, Raster-Vert = 0, Rahmen = 1", s[15]);
    EXPECT_EQ("6.) Das Vorhandensein oder die Positionierung der Legende. l = 2", s[16]);
    EXPECT_EQ("<CR> Weiter ohne Veränderungen.", s[17]);
    EXPECT_EQ("<ESC> Zurück zum Bild.", s[18]);
    // The prompt's 39 characters fill columns 3 to 41. Three blanks follow, so the cursor waits at
    // column 45.
    EXPECT_EQ("Welchen Parameter wollen sie verändern?", s[21]);
    EXPECT_EQ(45, d.aufnahmen[0].spalte);  // after the prompt and its three blanks
    EXPECT_TRUE(gleich(vorher, z.ltex));
}

TEST(LatexDialog, BildgroesseLiestZeilenMitKomma)
{
    const struct {
        const char* breite;
        const char* hoehe;
        double erwBreite;
        double erwHoehe;
        // nullptr means the screen check is skipped for that case.
        const char* vorschlag;
    } faelle[] = {
        {"2,5", "1,2,3", 2.5, 1.2, "in Y-Richtung 1.60714 vorgeschlagen."},
        {"abc", "", 0, 0, "in Y-Richtung 0 vorgeschlagen."},
        {" 160mm", "-3e1x", 160, -30, "in Y-Richtung 102.857 vorgeschlagen."},
        {"1234567890123456789012", "7.", 1234567890123456789.0, 7, nullptr},
    };
    // The cases cover the first comma acting as the decimal point, text that yields 0, leading
    // blanks and trailing junk, and a width longer than the field.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.breite);
        Zustand z = exportZustand();
        Dialog d(std::string("1") + f.breite + "<ret>" + f.hoehe + "<ret><esc>");
        EXPECT_EQ(kEsc, d.run(z));
        EXPECT_EQ(f.erwBreite, z.ltex.breite);
        EXPECT_EQ(f.erwHoehe, z.ltex.hoehe);
        // The suggested heights equal the typed width times 90/140, e.g. 160 × 90 / 140 = 102.857.
        if (f.vorschlag) {
            // The screen when the height is typed.
            const std::size_t taste = 1 + std::string(f.breite).size() + 1;
            ASSERT_GT(d.aufnahmen.size(), taste);
            const auto& s = d.aufnahmen[taste].zeilen;
            EXPECT_EQ("Einstellung der Bild-Größe:", s[6]);
            EXPECT_EQ("Um eine angenehme Proportion zu erreichen wird als Länge", s[12]);
            EXPECT_EQ(f.vorschlag, s[13]);
            EXPECT_EQ("Bitte die Länge in Y-Richtung eingeben [mm]:", s[15]);
        }
    }
}

TEST(LatexDialog, LangeZahlenzeileBehaeltNeunzehnZeichen)
{
    Zustand z = exportZustand();
    // After the menu key '1', 21 digits are typed. The first 19 give 1234567890123456789 and the
    // other 2 ring the bell; the height is 5.
    Dialog d("1123456789012345678901<ret>5<ret><esc>");
    d.run(z);
    EXPECT_EQ(1234567890123456789.0, z.ltex.breite);
    EXPECT_EQ(2, d.frontend().bells());  // the two keys beyond the buffer
}

TEST(LatexDialog, FormatUndLauffaehigkeit)
{
    Zustand z = exportZustand();
    // Format: '7' leaves it, '2' sets it; lauffähig: '0'.
    Dialog d("2" "17" "12" "20" "<esc><esc>");
    EXPECT_EQ(kEsc, d.run(z));
    EXPECT_EQ(kFormatLatexPictex, z.ltex.format);
    EXPECT_EQ(0, z.ltex.lauffaehig);
    // Snapshot 0 is the main screen. Snapshot 1 follows '2', snapshot 2 follows item '1', and
    // snapshot 3 follows the refused '7'.
    const auto& schirm = d.aufnahmen[1].zeilen;  // screen 2, waiting for the item
    EXPECT_EQ("Folgende Parameter für die Gestaltung des Latex-Bildes können", schirm[6]);
    EXPECT_EQ("durch Wahl der entsprechenden Zahl verändert werden:", schirm[7]);
    EXPECT_EQ("1.) Das Format des Tex- oder Latex-Bildes: 3", schirm[9]);
    EXPECT_EQ("2.) Die Bildung eines lauffähigen Bildes. 1", schirm[11]);
    EXPECT_EQ("Welchen Parameter wollen sie verändern (mit <ESC> zurrück):", schirm[21]);
    const auto& liste = d.aufnahmen[2].zeilen;  // the format question
    EXPECT_EQ("1 = Eine Tex- oder Latex-Datei, die nur mit der PICTEX-Umgebung läuft.", liste[13]);
    EXPECT_EQ("4 = Eine Latex-Datei, in der die Kurve durch viele Punkte skiziert wird.",
              liste[16]);
    EXPECT_EQ("5 = Ein TikZ-Bild (LaTeX2e).           6 = Ein pgfplots-Diagramm (LaTeX2e).",
              liste[17]);
    EXPECT_EQ("Welche Latex-Datei wollen Sie erzeugen?", liste[18]);
    EXPECT_EQ("1.) Das Format des Tex- oder Latex-Bildes: 3", d.aufnahmen[3].zeilen[9]);
    // Key 6 is the '0' typed for item 2, so its snapshot shows the question.
    EXPECT_EQ("Lauffähige Datei (0/1)?", d.aufnahmen[6].zeilen[13]);
}

TEST(LatexDialog, DieLatex2eFormateMitFuenfUndSechs)
{
    // tasten[1] is the chosen digit, which screen 2 then shows as the format.
    for (const auto& [tasten, format] : {std::pair{"15", kFormatTikz}, std::pair{"16", kFormatPgfplots}}) {
        Zustand z = exportZustand();
        Dialog d(std::string("2") + tasten + "<esc><esc>");
        EXPECT_EQ(kEsc, d.run(z));
        EXPECT_EQ(format, z.ltex.format) << tasten;
        EXPECT_EQ(std::string("1.) Das Format des Tex- oder Latex-Bildes: ") + tasten[1],
                  d.aufnahmen[3].zeilen[9]);
    }
}

TEST(LatexDialog, MesspunkteKurvenUndRaster)
{
    Zustand z = exportZustand();
    // Screen 4: Meßpunkte '0', Kurvenzug 'x' (unchanged), Entfernen '1', Abstand "0,75".
    // Screen 5: both grids on, frame off, '9' only shows the screen again.
    Dialog d("4" "10" "2x" "31" "40,75<ret>" "<esc>" "5" "11" "21" "30" "9" "<esc>" "<esc>");
    EXPECT_EQ(kEsc, d.run(z));
    EXPECT_EQ(0, z.ltex.messpunkte);
    EXPECT_EQ(1, z.ltex.kurvenzug);
    EXPECT_EQ(1, z.ltex.entfernen);
    // "0,75" is read with its comma as 0.75.
    EXPECT_EQ(0.75, z.ltex.abstand);
    EXPECT_EQ(1, z.ltex.rasterhor);
    EXPECT_EQ(1, z.ltex.rastervert);
    EXPECT_EQ(0, z.ltex.rahmen);
    const auto& punkte = d.aufnahmen[1].zeilen;
    EXPECT_EQ("1.) Die Darstellung der Meßpunkte im Bild: 1", punkte[9]);
    EXPECT_EQ("3.) Das Entfernen des Kurvenzuges um die jeweiligen Meßunkte: 0", punkte[13]);
    EXPECT_EQ("4.) Der Abstand des Kurvenzuges von den jeweiligen Meßpunkten: 1.5", punkte[15]);
    EXPECT_EQ("Meßpunkte (0/1)?", d.aufnahmen[2].zeilen[17]);
    // Snapshot 8 is taken at the first character of "0,75": keys 0 to 7 are 4, 1, 0, 2, x, 3, 1,
    // 4.
    EXPECT_EQ("Abstand =", d.aufnahmen[8].zeilen[17]);
    // Key 14 is '5' on the main screen, so key 15 is the first one on screen 5.
    const Aufnahme& raster = d.aufnahmen[15];  // screen 5, waiting for the item
    EXPECT_EQ("1.) Die Darstellung eines horizontalen Bild-Rasters: 0", raster.zeilen[9]);
    EXPECT_EQ("3.) Die Darstellung eines Rahmens um das Bild: 1", raster.zeilen[13]);
    // Keys 15 to 20 are 1, 1, 2, 1, 3, 0, so the frame question waits for key 20.
    EXPECT_EQ("Rahmung des Bildes (0/1)?", d.aufnahmen[20].zeilen[15]);
}

TEST(LatexDialog, AchsenWerdenAnOrtUndStelleBearbeitet)
{
    Zustand z = exportZustand();
    z.ltex.oben = achse(1, 0, 1, 0);
    // Pass 1: oben 0000, unten 1x01, rechts 1111, links 01x0, then 'n'; pass 2 changes only
    // oben.vorhanden back to 1, then 'j'.
    Dialog d("3" "0000" "1x01" "1111" "01x0" "n" "1xxxxxxxxxxxxxxx" "j" "<esc>");
    EXPECT_EQ(kEsc, d.run(z));
    // Pass 2 sets only oben.vorhanden, and its 'x' keys keep the values of pass 1 (0000), which
    // gives 1000. An 'x' in pass 1 likewise keeps the starting value.
    EXPECT_TRUE(gleich(achse(1, 0, 0, 0), z.ltex.oben));
    EXPECT_TRUE(gleich(achse(1, 1, 0, 1), z.ltex.unten));   // grossstriche kept
    EXPECT_TRUE(gleich(achse(1, 1, 1, 1), z.ltex.rechts));
    EXPECT_TRUE(gleich(achse(0, 1, 1, 0), z.ltex.links));   // kleinstriche kept

    const auto& tabelle = d.aufnahmen[1].zeilen;
    EXPECT_EQ("        obere X-Achse         │        untere X-Achse", tabelle[6]);
    EXPECT_EQ(std::string(30, ' ') + "│", tabelle[7]);
    EXPECT_EQ("        vorhanden = 1         │        vorhanden = 1", tabelle[8]);
    EXPECT_EQ("       Scal. groß = 0         │       Scal. groß = 1", tabelle[9]);
    EXPECT_EQ("      Scal. klein = 1         │      Scal. klein = 1", tabelle[10]);
    EXPECT_EQ("       Scalierung = 0         │       Scalierung = 1", tabelle[11]);
    EXPECT_EQ(std::string("──────────────────────────────┼──────────────────────────────"),
              tabelle[12]);
    EXPECT_EQ("        rechte Y-Achse        │        linke Y-Achse", tabelle[13]);
    EXPECT_EQ(std::string(30, ' ') + "│", tabelle[14]);
    EXPECT_EQ("       Scalierung = 0         │       Scalierung = 1", tabelle[18]);

    // The cursor visits the sixteen digits column by column.
    const int spalten[] = {23, 54, 23, 54};
    const int ersteZeilen[] = {8, 8, 15, 15};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            // Key 0 is '3', so digit r of axis c is asked for at key 1 + 4c + r.
            const Aufnahme& a = d.aufnahmen[1 + c * 4 + r];
            EXPECT_EQ(spalten[c], a.spalte) << c << "," << r;
            EXPECT_EQ(ersteZeilen[c] + r, a.zeile) << c << "," << r;
        }
    }
    // A key other than 0/1 is echoed over the digit.
    EXPECT_EQ("       Scal. groß = 0         │       Scal. groß = x",
              d.aufnahmen[17].zeilen[9]);
    EXPECT_EQ("Mit der Veränderung der Parameter zufrieden (j/n)?", d.aufnahmen[17].zeilen[21]);
    // After 'n' the screen is built again with the values of pass 1.
    EXPECT_EQ("        vorhanden = 0         │        vorhanden = 1", d.aufnahmen[18].zeilen[8]);
}

TEST(LatexDialog, LegendenpositionNurMitNullBisVier)
{
    Zustand z = exportZustand();
    Dialog d("6" "7" "3" "<esc>");
    EXPECT_EQ(kEsc, d.run(z));
    EXPECT_EQ(3, z.ltex.legendenpos);
    // Snapshot 2 is the wait for '3'. The refused '7' still stands after the prompt in row 21.
    const auto& s = d.aufnahmen[2].zeilen;  // shown again after '7'
    EXPECT_EQ("Einfügen und Positionieren der Legende:", s[6]);
    EXPECT_EQ("1 eine Legende oben links         2 eine Legende unten links", s[8]);
    EXPECT_EQ("3 eine Legende oben rechts        4 eine Legende unten rechts", s[10]);
    EXPECT_EQ("0 keine Legende", s[12]);
    EXPECT_EQ("Für welche Zahl haben sie sich entschieden?  7", s[21]);
}

// --- The file dialogue ---------------------------------------------------------------------

class Ausgabe : public ::testing::Test {
protected:
    // An absolute path inside the scratch directory.
    std::string pfad(const std::string& name) const { return (tmp.path() / name).string(); }

    // Runs the dialogue from the main screen with Enter and the given keys.
    int schreibe(const std::string& tasten)
    {
        // RETURN on the main screen leaves the settings as they are and goes on to the file
        // dialogue.
        dialog = std::make_unique<Dialog>("<ret>" + tasten);
        return dialog->run(z);
    }

    TempWorkDir tmp;
    Zustand z = exportZustand();
    std::unique_ptr<Dialog> dialog;
};

TEST_F(Ausgabe, SchreibtDasDokumentUnterDemNamenMitTex)
{
    std::filesystem::create_directory(tmp.path() / "sub");
    // The expected document is built from an equal state before the run.
    Zustand kopie = z;
    const std::string erwartet = dokument(kopie);
    // A dot in "../" is no extension: the file lands where the path points.
    EXPECT_EQ(1, schreibe(pfad("sub/../bild.dat") + "<ret>"));
    EXPECT_EQ(erwartet, lies(tmp.path() / "bild.tex"));
    // The ".dat" of the last component is replaced, so no ".tex" is appended after "sub/.".
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "sub/.tex"));
    EXPECT_EQ("Vollstaendigen Pfad der Ausgabedatei eingeben:", dialog->aufnahmen[1].zeilen[21]);
    // The size stays as it was before the writing.
    EXPECT_EQ(140.0, z.ltex.breite);
    EXPECT_EQ(90.0, z.ltex.hoehe);
}

TEST_F(Ausgabe, VorhandeneDateiNurMitJ)
{
    {
        std::ofstream(tmp.path() / "alt.tex") << "alt";
    }
    // 'n' asks for the path again; "J" is not "j"; then 'j' overwrites.
    EXPECT_EQ(1, schreibe(pfad("alt") + "<ret>n" + pfad("alt.x") + "<ret>J" + pfad("alt") +
                          "<ret>j"));
    // Enter, the path's characters and RETURN come first, so the question waits for the key after
    // them.
    const std::size_t frage = 1 + pfad("alt").size() + 1;
    EXPECT_EQ("Datei existiert bereits. Überschreiben (j/n)?",
              dialog->aufnahmen[frage].zeilen[23]);
    Zustand kopie = exportZustand();
    EXPECT_EQ(dokument(kopie), lies(tmp.path() / "alt.tex"));

    // 'n' leaves the old file as it was.
    {
        std::ofstream(tmp.path() / "alt.tex") << "alt";
    }
    // After 'n' the path is asked for again, and the script has run out.
    EXPECT_THROW(schreibe(pfad("alt") + "<ret>n"), InputExhausted);
    EXPECT_EQ("alt", lies(tmp.path() / "alt.tex"));
}

TEST_F(Ausgabe, ZuLangerNameWirdMitMeldungAbgewiesen)
{
    // 75 characters before ".tex" fit the path buffer, 76 do not.
    const std::string basis = pfad("");
    const std::string passt = basis + std::string(75 - basis.size(), 'a');
    const std::string zuLang = passt + "b";
    ASSERT_LE(zuLang.size() + 4, 80u);
    // The 'x' only dismisses the message, and the path is then asked for again.
    EXPECT_EQ(1, schreibe(zuLang + ".dat<ret>" + "x" + passt + "<ret>"));
    EXPECT_FALSE(std::filesystem::exists(zuLang + ".tex"));
    EXPECT_TRUE(std::filesystem::exists(passt + ".tex"));
    // Enter, 76 name characters, ".dat" and RETURN: the message waits at key 1 + 76 + 4 + 1 = 82.
    const std::size_t taste = 1 + zuLang.size() + 4 + 1;  // the key that ends the message
    EXPECT_EQ("Der Pfad ist zu lang: hoechstens 75 Zeichen vor \".tex\".",
              dialog->aufnahmen[taste].zeilen[21]);
    EXPECT_EQ("Weiter mit einer beliebigen Taste.", dialog->aufnahmen[taste].zeilen[23]);
}

TEST_F(Ausgabe, NichtZuOeffnendeDateiBleibtBisZurTasteLesbar)
{
    const std::string fehlt = pfad("fehlt/bild");
    dialog = std::make_unique<Dialog>("<ret>" + fehlt + "<ret>");
    // The directory "fehlt" does not exist, so opening fails.
    EXPECT_THROW(dialog->run(z), InputExhausted);
    // The script ended while the message waited for its key.
    EXPECT_EQ("Datei konnte nicht geoeffnet werden (Verzeichnis fehlt)", dialog->zeile(21));
    EXPECT_EQ(140.0, z.ltex.breite);  // set back although the writing failed

    // After the key the path is asked again, and a good one is written.
    EXPECT_EQ(1, schreibe(fehlt + "<ret>x" + pfad("gut") + "<ret>"));
    EXPECT_TRUE(std::filesystem::exists(pfad("gut.tex")));
    // The dialogue creates no missing directory.
    EXPECT_FALSE(std::filesystem::exists(pfad("fehlt")));
}

}  // namespace
}  // namespace plotrin::testing
