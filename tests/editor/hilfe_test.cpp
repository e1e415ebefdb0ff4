// The online help through the script frontend: the menu page, a page for every key group with
// its rows and its first line, the pages given in full word for word, lines of at most 75
// characters, and the way back to the menu and out of the help.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/frame.h"
#include "editor/hilfe.h"
#include "editor_fixture.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "support/recording_frontend.h"

namespace plotrin::testing {
namespace {

using Bildschirm = std::vector<std::string>;  // rows 1..25 as code page 437, [0] unused

// steht expects this byte at both edges of every row it checks, in columns 1 and 80.
constexpr unsigned char kRahmen = 0xBA;  // the frame's side line

// Each test gets its own frontend and platform, so screens and unread keys from one test cannot
// reach the next.
class HilfeTest : public ::testing::Test {
protected:
    // The main menu is drawn before the help starts, so its title on row 2 is already there; the
    // menu-page test checks that the help leaves it alone.
    HilfeTest() : p(fe) { mainmenue(p); }

    // Runs the help on `script`; the screen at every key request lands in `bilder`.
    int hilfe(std::string_view script)
    {
        // Keys are added to what the frontend already holds, and the hook copies the screen before
        // each key is read, so bilder[0] is what the help shows before its first key.
        fe.add(script);
        fe.onKey([this](const Plattform& pl) {
            // One row more than the screen has, so row r sits at index r and index 0 stays empty.
            Bildschirm b(TextScreen::kRows + 1);
            for (int r = 1; r <= TextScreen::kRows; ++r) {
                b[static_cast<size_t>(r)] = pl.text().row(r);
            }
            bilder.push_back(b);
        });
        // The tests expect 27 back when the help is left with ESC from its menu.
        return onlinehilfe(p);
    }

    RecordingFrontend fe;
    Plattform p;
    std::vector<Bildschirm> bilder;
};

// The row holds exactly `utf8` from column 3, blanks up to column 79, and the frame.
::testing::AssertionResult steht(const Bildschirm& b, int zeile, std::string_view utf8)
{
    // at() throws for a row outside 0..25 instead of reading past the screen.
    const std::string& r = b.at(static_cast<size_t>(zeile));
    std::string erwartet = toCp437(utf8);
    // The expected text is padded with blanks to 77 characters, so "werden." matches only when the
    // other 70 characters of the row are blank too.
    erwartet.resize(77, ' ');
    if (r.substr(2, 77) != erwartet) {
        return ::testing::AssertionFailure()
               << "row " << zeile << " is \"" << fromCp437(r.substr(2, 77)) << "\"";
    }
    // The cast keeps 0xBA from comparing as a negative value where char is signed.
    if (static_cast<unsigned char>(r[0]) != kRahmen || static_cast<unsigned char>(r[79]) != kRahmen) {
        return ::testing::AssertionFailure() << "row " << zeile << " lost its frame";
    }
    return ::testing::AssertionSuccess();
}

// Row 20 is not checked; rows 15 to 19 and row 23 must be blank.
void pruefeMenue(const Bildschirm& b)
{
    EXPECT_TRUE(steht(b, 6, "In diesem Menue kann durch das Drücken der unten aufgeführten Tasten"));
    EXPECT_TRUE(steht(b, 7, "ein kleiner Hilfe-Text zu den dazugehörigen Funktionen aufgerufen"));
    EXPECT_TRUE(steht(b, 8, "werden."));
    EXPECT_TRUE(steht(b, 9, "Folgende Tasten sind bei diesem Programm mit Funktionen belegt:"));
    EXPECT_TRUE(steht(b, 10, ""));
    EXPECT_TRUE(steht(b, 11, "<Cursor-Tasten>, <Entf>, <Einf>, <Ende>, <Pos1>, <Bild rauf>, "));
    EXPECT_TRUE(steht(b, 12, "<Bild runter>, <F1>, <F3>, <F4>, <F5>, <F6>, <F7>, <F8>, <0 - 9>"));
    EXPECT_TRUE(steht(b, 13, "<a>, <b>, <d>, <e>, <f>, <g>, <h>, <k>, <l>, <n>, <o>, <s>, <v>, <z>."));
    EXPECT_TRUE(steht(b, 14, "Neu: <u> und <r> nehmen Änderungen zurück und wiederholen sie."));
    for (int zeile = 15; zeile <= 19; ++zeile) {
        EXPECT_TRUE(steht(b, zeile, ""));
    }
    EXPECT_TRUE(steht(b, 21, "Drücken Sie bitte die entsprechende Taste, oder gehen Sie"));
    EXPECT_TRUE(steht(b, 22, "mit <ESC> zurück zum Bild: "));
    EXPECT_TRUE(steht(b, 23, ""));
}

TEST_F(HilfeTest, MenuPageWordForWordAndEscLeavesWith27)
{
    EXPECT_EQ(hilfe("<esc>"), 27);
    ASSERT_EQ(bilder.size(), 1U);
    pruefeMenue(bilder[0]);
    // The title is read from column 26 of row 2, which the help's pages and menu do not cover.
    EXPECT_EQ(p.text().row(2).substr(25, 26), "PLOTRIN F\x9aR 1 BIS 8 KURVEN") << "the title stays";
}

// One help page shared by a group of keys, with the rows it fills from row 6 down to letzteZeile.
struct Seite {
    std::vector<std::string> tasten;  // in the script's text form
    int letzteZeile;
    std::vector<int> leer;            // blank rows inside the page
    const char* ersteZeile;
};

// Upper- and lower-case letters are listed as separate keys, so each case is tested on its own.
std::vector<Seite> seiten()
{
    return {
        {{"<up>", "<down>", "<left>", "<right>"}, 9, {},
         "Mit den <Cursor>-Tasten werden die Punkte der Kurve in die jeweilige"},
        {{"<f3>", "<end>"}, 9, {},
         "Mit <F3>, <Ende> oder <Return> gelangen Sie von einem Punkt, der durch"},
        {{"<f4>", "<home>"}, 9, {}, "Mit <F4> oder <Pos1> gelangen Sie von einem Punkt, der durch das"},
        {{"<f5>", "<del>"}, 12, {}, "Mit <F5> oder <Entf> wird der Stützpunkt der Kurve entfernt und das"},
        {{"<f6>", "<ins>", "e", "E"}, 12, {},
         "Mit <F6>, <e> oder <Einf> wird zwischen dem aktuellen und dem rechts"},
        {{"<f7>", "<pgdn>"}, 13, {}, "Mit <F7> oder <Bild runter> wird die aktuelle Kurve gewechselt."},
        {{"<f8>", "<pgup>"}, 13, {}, "Mit <F8> oder <Bild rauf> wird die aktuelle Kurve gewechselt."},
        {{"<f1>", "h", "H"}, 6, {}, "Mit <F1> und <h> gelangen Sie zu dem Hilfs-Menue."},
        {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 10, {},
         "Mit den Zahlen <0> - <9> wird die Schrittweite eingestellt, mit der der"},
        {{"a", "A"}, 8, {}, "Mit <a> wird ein \"Schalter\" betätigt, der folgendes bewirkt:"},
        {{"b", "B"}, 14, {}, "Mit <b> wird ein Menue aufgerufen, wo sämtliche Beschriftungen des Bildes"},
        {{"d", "D"}, 12, {}, "Mit <d> wird ein Menue aufgerufen, in dem die Druck-Art der Hardcopy"},
        {{"f", "F"}, 12, {}, "Mit <f> wird ein Menue aufgerufen, mit dem man den Filterungsfaktor"},
        {{"g", "G"}, 9, {}, "Mit <g> wird die Kurve wieder durch die Original-Punkte, die am Anfang"},
        {{"k", "K"}, 14, {}, "Mit <k> wird die Darstellung der aktuellen Kurve eingestellt."},
        {{"l", "L"}, 16, {}, "Mit <l> wird ein Menue aufgerufen, in dem man die Form der Tex- oder "},
        {{"n", "N"}, 7, {}, "Mit <n> wird einfach ein neues Bild aufgebaut, was beim Anpassen einer"},
        {{"o", "O"}, 18, {8}, "Mit <o> wird ein Menue aufgerufen, indem allgemeine Optionen, die für"},
        {{"s", "S"}, 17, {8, 10, 13},
         "Mit <s> wird ein Menue aufgerufen, wo verschiedene Scalierungen vorgenommen"},
        {{"v", "V"}, 19, {}, "Mit <v> wird ein Menue aufgerufen, in dem die Art der Verbindung zwischen"},
        {{"z", "Z"}, 10, {}, "Mit <z> kann die Anzahl der Punkte aller Kurven in die linke obere"},
        {{"u", "U", "r", "R", "<x1a>", "<x19>"}, 18, {14},
         "Mit <u> wird die letzte Änderung der Daten zurückgenommen, mit <r> wird"},
    };
}

// Every key of a group shows the same page: its first line, text in every row down to its
// last (but the blank ones), nothing below, no line longer than 75 characters.
TEST_F(HilfeTest, EveryKeyGroupHasItsPage)
{
    const std::vector<Seite> gruppen = seiten();
    // Each key is followed by "x". A page answers any key by going back to the menu, so every key
    // adds two screens: its page and then the menu.
    std::string skript;
    for (const Seite& s : gruppen) {
        for (const std::string& t : s.tasten) {
            skript += t + "x";  // the key, then any key back to the menu
        }
    }
    EXPECT_EQ(hilfe(skript + "<esc>"), 27);

    // bilder[0] is the menu before the first key, so the page for the first key is at index 1 and
    // the menu after it at index 2. The next key's page is at index 3.
    size_t n = 1;  // screen at the request after the page's key
    for (const Seite& s : gruppen) {
        SCOPED_TRACE(s.ersteZeile);
        const Bildschirm& erste = bilder.at(n);
        for (const std::string& t : s.tasten) {
            SCOPED_TRACE(t);
            const Bildschirm& b = bilder.at(n);
            EXPECT_TRUE(steht(b, 6, s.ersteZeile));
            for (int zeile = 7; zeile <= 19; ++zeile) {
                const std::string text = b[static_cast<size_t>(zeile)].substr(2, 77);
                const bool leer = text.find_first_not_of(' ') == std::string::npos;
                // A row must be blank exactly when it lies below the page's last row or is one of
                // its listed gaps. For the "s" page, rows 8, 10, 13 and 18 to 19 are blank.
                const bool sollLeer = zeile > s.letzteZeile ||
                                      std::find(s.leer.begin(), s.leer.end(), zeile) != s.leer.end();
                EXPECT_EQ(leer, sollLeer) << "row " << zeile;
                // Of the 77 characters from column 3, the last two must be blanks, which limits
                // each line to 75 characters.
                EXPECT_EQ(text.substr(75), "  ") << "row " << zeile << " longer than 75";
            }
            EXPECT_TRUE(steht(b, 21, "Mit einer Taste kommen Sie zum Menue zurück!!"));
            EXPECT_TRUE(steht(b, 22, ""));
            // Comparing the whole screen with the group's first key shows that every key of the
            // group draws the same page.
            EXPECT_EQ(b, erste) << "the keys of a group share their page";
            pruefeMenue(bilder.at(n + 1));
            n += 2;
        }
    }
}

TEST_F(HilfeTest, PagesGivenInFullStandWordForWord)
{
    // Each page is checked word for word from row 6 down, one entry per row.
    struct Voll {
        const char* taste;
        std::vector<const char*> zeilen;  // from row 6
    };
    const Voll voll[] = {
        {"5", {"Mit den Zahlen <0> - <9> wird die Schrittweite eingestellt, mit der der",
               "aktuelle Punkt durch Drücken der <Cursor>-Tasten über den Bildschirm ",
               "bewegt wird.",
               "Bei <0> wird die kleinste Schrittweite bei <9> die Größte eingestellt.",
               "Die Grundeinstellung ist <5>."}},
        {"<del>", {"Mit <F5> oder <Entf> wird der Stützpunkt der Kurve entfernt und das",
                   "Karo wandert rechts auf den nächsten Punkt.",
                   "Es können nur Punkte bis zu einem Minimum von drei Punkten entfernt",
                   "werden, da diese Anzahl zur Bildung einer Kurve vorgeschrieben ist.",
                   "Auch kann der erste und letzte Punkt nicht entfernt werden.",
                   "Bei falscher Bedienung erfolgt ein Warnton und die gewünschte Aktion",
                   "wird nicht ausgeführt."}},
        {"a", {"Mit <a> wird ein \"Schalter\" betätigt, der folgendes bewirkt:",
               "Bei einmaligem Drücken wird nur noch die aktuelle Kurve dargestellt,",
               "bei nochmaligem Drücken werden wieder alle Kurven auf einmal dargestellt."}},
        {"n", {"Mit <n> wird einfach ein neues Bild aufgebaut, was beim Anpassen einer",
               "Kurve nötig sein kann, da dabei Bildschirmpunkte verloren gehen."}},
        {"z", {"Mit <z> kann die Anzahl der Punkte aller Kurven in die linke obere",
               "Ecke des Bildschirms eingeblendet werden. Dabei wird in der Reihenfolge",
               "der Kurven auch die jeweilige Anzahl der Punkte dargestellt, die durch",
               "Filterung zur Bildung der einzelnen Kurve herangezogen werden.",
               "Durch nochmaliges Drücken von <z> werden die Zahlen wieder ausgeblendet."}},
    };
    std::string skript;
    for (const Voll& v : voll) {
        // ESC on a page goes back to the menu, just as "x" does, so the screens again come in
        // page-then-menu pairs.
        skript += std::string(v.taste) + "<esc>";  // ESC on a page leads back to the menu
    }
    EXPECT_EQ(hilfe(skript + "<esc>"), 27);
    size_t n = 1;
    for (const Voll& v : voll) {
        SCOPED_TRACE(v.taste);
        for (size_t i = 0; i < v.zeilen.size(); ++i) {
            EXPECT_TRUE(steht(bilder.at(n), 6 + static_cast<int>(i), v.zeilen[i]));
        }
        pruefeMenue(bilder.at(n + 1));
        n += 2;
    }
    // No key is left over, so the final ESC was read by the menu and ended the help.
    EXPECT_EQ(fe.keysLeft(), 0U);
}

TEST_F(HilfeTest, KeysWithoutAPageShowTheMenuAgainAtOnce)
{
    // Each of these six keys has no page and only redraws the menu. The sixth, ESC, ends the help,
    // so the menu appears at all six key requests.
    EXPECT_EQ(hilfe("<ret> q<f2>x<esc>"), 27);
    ASSERT_EQ(bilder.size(), 6U);
    for (const Bildschirm& b : bilder) {
        pruefeMenue(b);
    }
}

// These tests run the whole editor from EditorTest, so the help is opened by editor keys rather
// than called directly.
class HilfeImEditorTest : public EditorTest {};

TEST_F(HilfeImEditorTest, HAndF1OpenTheHelpInTextModeAndTheEditorRebuildsAfter)
{
    kurve(0, {0, 1, 2}, {1, 2, 1});
    std::vector<bool> grafik;
    std::vector<std::string> zeile6;
    beiTaste = [&](size_t) {
        grafik.push_back(p.graph().graphicsScreenShown());
        zeile6.push_back(fromCp437(p.text().row(6).substr(2, 20)));
    };
    // The keys are read in this order: <ret>, h, ESC, H, ESC, <f1>, k, ESC, ESC and a blank. The
    // run must end by itself before the script runs out.
    ASSERT_TRUE(lauf("<ret>h<esc>H<esc><f1>k<esc><esc> "));
    // The graphics screen shows before each editor key, at requests 0, 1, 3, 5 and 9. It is gone
    // while the help waits, at requests 2, 4 and 6 to 8, so each help visit happens in text mode
    // and the picture is drawn again afterwards.
    EXPECT_EQ(grafik,
              (std::vector<bool>{true, true, false, true, false, true, false, false, false, true}));
    // Request 2 is the ESC that h's help menu waits for.
    EXPECT_EQ(zeile6.at(2), "In diesem Menue kann");
    // Request 7 is the key read on k's help page, reached from the menu opened with <f1>.
    EXPECT_EQ(zeile6.at(7), "Mit <k> wird die Dar");
    EXPECT_EQ(zeile6.at(8), "In diesem Menue kann") << "ESC on a page goes back to the menu";
    // The point reached with <ret> stays current through three visits to the help.
    EXPECT_EQ(zuletzt().aktpunkt, 1);
}

}  // namespace
}  // namespace plotrin::testing
