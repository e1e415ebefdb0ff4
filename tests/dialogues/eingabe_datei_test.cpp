// Data input from a file: the choice menu, the path prompt with its ".pld" rule, rejected and
// missing files, and the directory listing with its pages.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <string>

#include "dialogues/dialog_fixture.h"
#include "dialogues/eingabe.h"
#include "files/datafile.h"

namespace plotrin::testing {
namespace {

namespace fs = std::filesystem;

class EingabeDateiTest : public DialogTest {
protected:
    int eingabeMit(std::string_view script, bool startdatei = false)
    {
        tasten(script);
        return endstatus([&] { eingabe(z, p, startdatei); });
    }

    TempWorkDir ordner;
};

TEST_F(EingabeDateiTest, EscInTheChoiceMenuClearsTheScreenAndEndsWithStatus3)
{
    EXPECT_EQ(eingabeMit("x<esc>"), kExitEingabeEsc);
    EXPECT_EQ(fe.keysLeft(), 0u);
    // Another key only asks again, with the menu on the screen.
    EXPECT_EQ(zeileBeiTaste(1, 6), "Welche Daten sollen dargestellt werden:");
    EXPECT_EQ(zeileBeiTaste(1, 9), "1. Aus eigener Datei (   .pld)?");
    EXPECT_EQ(zeileBeiTaste(1, 11), "2. Ueber Tastatur einzugebende?");
    EXPECT_EQ(zeileBeiTaste(1, 21), "Die gewuenschte Nummer eingeben:");
    for (int r = 1; r <= TextScreen::kRows; ++r) {
        EXPECT_EQ(p.text().row(r), std::string(TextScreen::kColumns, ' ')) << "row " << r;
    }
}

TEST_F(EingabeDateiTest, TypedPathGetsPldOnlyWhenItHasNoDotAnywhere)
{
    struct Fall {
        std::string getippt, datei, dateir;
    };
    const Fall faelle[] = {
        {"messung", "messung.pld", "messung.pld"},
        {"a.b/messung", "a.b/messung", "a.b/messung"},
        {"mess.dat", "mess.dat", "mess.dat"},
    };
    fs::create_directory("a.b");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        dateiSchreiben(f.datei, datendateiMit(4));
        kapazitaeten(8, 100, 600);
        EXPECT_EQ(eingabeMit("1" + f.getippt + "<ret>"), -1);
        EXPECT_EQ(fe.keysLeft(), 0u);
        EXPECT_EQ(z.dateir, f.dateir);
        EXPECT_EQ(z.maxdaten, 1);
        EXPECT_EQ(z.d[0].punkte, 4);
        EXPECT_EQ(z.d[0].ys[3], 30.0);
        fs::remove(f.datei);
    }
}

TEST_F(EingabeDateiTest, ReturnAtThePathPromptEmptiesDateirAndShowsTheMenuAgain)
{
    z.dateir = "alt.pld";
    EXPECT_EQ(eingabeMit("1<ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(zeileBeiTaste(1, 21), "Wenn keine Datei eingegeben werden soll, mit RETURN beenden.");
    EXPECT_EQ(zeileBeiTaste(1, 6), "Bitte den vollstaendigen Pfad eingeben:");
    EXPECT_EQ(zeileBeiTaste(2, 6), "Welche Daten sollen dargestellt werden:");
    EXPECT_TRUE(z.dateir.empty());
}

TEST_F(EingabeDateiTest, RejectedFileLeadsBackToTheChoiceMenu)
{
    dateiSchreiben("kurz.pld", datendateiMit(0));
    EXPECT_EQ(eingabeMit("1kurz<ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(fe.delays(), std::vector<int>{2000});
    EXPECT_EQ(zeileBeiTaste(6, 6), "Welche Daten sollen dargestellt werden:");
    EXPECT_TRUE(z.dateir.empty());  // no later save writes over the refused file
}

// Whatever is typed at the path prompt is read only when it is a regular file no larger than
// a data file can be: a FIFO or a device never blocks the program or fills its memory.
TEST_F(EingabeDateiTest, PathPromptTakesOnlyRegularFilesOfADataFilesSize)
{
    kapazitaeten(1, 3, 600);
    fs::create_directory("ordner.pld");
    ASSERT_EQ(::mkfifo("rohr.pld", 0600), 0);
    dateiSchreiben("gross.pld", datendateiMit(3) + std::string(groessteDatendatei(z), '\n'));
    dateiSchreiben("passt.pld", datendateiMit(3) +
                                    std::string(groessteDatendatei(z) - datendateiMit(3).size(), '\n'));
    struct Fall {
        std::string pfad, meldung;
    };
    const Fall faelle[] = {
        {"ordner.pld", "Ein Verzeichnis, keine Datei: ordner.pld"},
        {"rohr.pld", "Keine gewöhnliche Datei (Gerät oder FIFO): rohr.pld"},
        {"/dev/./zero", "Keine gewöhnliche Datei (Gerät oder FIFO): /dev/./zero"},
        {"gross.pld", "Zu groß für eine Meßdatendatei: gross.pld"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        pausenbilder.clear();
        bilder.clear();
        EXPECT_EQ(eingabeMit("1" + f.pfad + "<ret><esc>"), kExitEingabeEsc);
        ASSERT_EQ(pausenbilder.size(), 1u);
        EXPECT_EQ(text(pausenbilder[0][23]), f.meldung);
        EXPECT_EQ(text(bilder.back()[6]), "Welche Daten sollen dargestellt werden:");
        EXPECT_TRUE(z.dateir.empty());
        EXPECT_EQ(z.maxdaten, 0);
    }
    // The largest file a data file can be is read.
    EXPECT_EQ(eingabeMit("1passt.pld<ret>"), -1);
    EXPECT_EQ(z.maxdaten, 1);
}

// A command-line file that does not load: the reason and the file's name, then the menu.
TEST_F(EingabeDateiTest, CommandLineFileThatDoesNotLoadIsNamed)
{
    fs::create_directory("ordner.pld");
    ASSERT_EQ(::mkfifo("rohr.pld", 0600), 0);
    struct Fall {
        std::string pfad, meldung;
        bool dateirBleibt;  // a free name may still become the data file
    };
    const Fall faelle[] = {
        {"neu.pld", "Datei nicht vorhanden: neu.pld", true},
        {"ordner.pld", "Ein Verzeichnis, keine Datei: ordner.pld", false},
        {"rohr.pld", "Keine gewöhnliche Datei (Gerät oder FIFO): rohr.pld", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        pausenbilder.clear();
        z.dateir = f.pfad;
        startdateiNichtGeoeffnet(z, p);
        ASSERT_EQ(pausenbilder.size(), 1u);
        EXPECT_EQ(text(pausenbilder[0][23]), f.meldung);
        EXPECT_EQ(z.dateir.str(), f.dateirBleibt ? f.pfad : "");
    }

    // A file that opens but is refused: the refusal, then its name.
    pausenbilder.clear();
    dateiSchreiben("tabelle.pld", "0 88,4\n2 80,1\n");  // decimal commas between blanks
    z.dateir = "tabelle.pld";
    EXPECT_EQ(eingabeMit("<esc>", true), kExitEingabeEsc);
    ASSERT_EQ(pausenbilder.size(), 2u);
    EXPECT_EQ(text(pausenbilder[0][23]),
              "Die Datei ist keine Meßdatendatei (Zeile 1) und wird nicht geladen!");
    EXPECT_EQ(text(pausenbilder[1][23]), "Datei nicht geladen: tabelle.pld");
    EXPECT_EQ(zeileBeiTaste(0, 6), "Welche Daten sollen dargestellt werden:");
    EXPECT_TRUE(z.dateir.empty());
}

TEST_F(EingabeDateiTest, CommandLineFileIsLoadedWithoutTheMenuAndAGoneOneShowsIt)
{
    dateiSchreiben("start.pld", datendateiMit(3));
    z.dateir = "start.pld";
    EXPECT_EQ(eingabeMit("", true), -1);
    EXPECT_EQ(z.maxdaten, 1);
    EXPECT_TRUE(bilder.empty());

    z.dateir = "weg.pld";
    EXPECT_EQ(eingabeMit("<esc>", true), kExitEingabeEsc);
    EXPECT_EQ(zeileBeiTaste(0, 6), "Welche Daten sollen dargestellt werden:");
}

TEST_F(EingabeDateiTest, PathThatNoLongerFitsDateirWithPldCountsAsNotOpenable)
{
    // 76 characters and ".pld" are 80, one more than dateir holds; a cut name would be
    // another file, which the end menu would then overwrite.
    const std::string lang(76, 'n');
    dateiSchreiben(lang + ".pld", datendateiMit(3));
    EXPECT_EQ(eingabeMit("1" + lang + "<ret><ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(text(bilder.at(78)[8]), "Datei konnte nicht geoeffnet werden.");
    EXPECT_TRUE(z.dateir.empty());
    EXPECT_EQ(z.maxdaten, 0);
}

// --- Directory listing ---------------------------------------------------------------------

class VerzeichnislisteTest : public EingabeDateiTest {
protected:
    // m01.pld .. m29.pld and M30.PLD, besides files and a directory that are no data files.
    void dreissigDateien(const fs::path& wo = ".")
    {
        for (int i = 1; i <= 29; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.pld", i);
            dateiSchreiben(wo / name, "");
        }
        dateiSchreiben(wo / "m30.PLD", "");
        dateiSchreiben(wo / "notiz.doc", "");
        fs::create_directory(wo / "ordner.pld");
    }
};

TEST_F(VerzeichnislisteTest, ThirtyFilesShowTwentyEightThenTheRestAfterJ)
{
    dreissigDateien();
    // Keys: 0 "1", 1..5 "fehlt", 6 RETURN, 7 "j" at the page question, 8 the next path.
    EXPECT_EQ(eingabeMit("1fehlt<ret>j<ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(zeileBeiTaste(7, 8), "Datei konnte nicht geoeffnet werden.");
    EXPECT_EQ(zeileBeiTaste(7, 12), "m01     .pld     m08     .pld     m15     .pld     m22     .pld");
    EXPECT_EQ(zeileBeiTaste(7, 18), "m07     .pld     m14     .pld     m21     .pld     m28     .pld");
    EXPECT_EQ(zeileBeiTaste(7, 19), "Sollen mehr Dateien gezeigt werden?");

    EXPECT_EQ(zeileBeiTaste(8, 6), "Bitte den vollstaendigen Pfad eingeben:");
    EXPECT_EQ(zeileBeiTaste(8, 8), "Datei konnte nicht geoeffnet werden.");
    EXPECT_EQ(zeileBeiTaste(8, 12), "m29     .pld");
    EXPECT_EQ(zeileBeiTaste(8, 13), "m30     .PLD");
    for (int r : {9, 10, 11, 14, 18, 19}) {
        EXPECT_EQ(zeileBeiTaste(8, r), "") << "row " << r;
    }
}

TEST_F(VerzeichnislisteTest, NAtThePageQuestionKeepsTheListForTheNextPath)
{
    dreissigDateien();
    // 7 "x" asks again, 8 "n", 9 the next path.
    EXPECT_EQ(eingabeMit("1fehlt<ret>xn<ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(zeileBeiTaste(8, 19), "Sollen mehr Dateien gezeigt werden?");
    EXPECT_EQ(zeileBeiTaste(9, 6), "Bitte den vollstaendigen Pfad eingeben:");
    EXPECT_EQ(zeileBeiTaste(9, 12), "m01     .pld     m08     .pld     m15     .pld     m22     .pld");
}

TEST_F(VerzeichnislisteTest, PathWithADirectoryListsThatDirectoryOnly)
{
    fs::create_directory("sub");
    dateiSchreiben("sub/a.pld", "");
    dateiSchreiben("b.pld", "");
    fs::create_directory("leer");
    // Keys 0..9 "1sub/fehlt", 10 RETURN, 11..16 "leer/x", 17 RETURN, 18 the next path.
    EXPECT_EQ(eingabeMit("1sub/fehlt<ret>leer/x<ret><ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(zeileBeiTaste(11, 12), "a       .pld");
    EXPECT_EQ(zeileBeiTaste(11, 13), "");
    EXPECT_EQ(zeileBeiTaste(18, 10), "Unter <leer/> ist keine [.pld]-Datei vorhanden!!");
    EXPECT_EQ(zeileBeiTaste(18, 12), "");
}

TEST_F(VerzeichnislisteTest, NoDataFileNamesTheCurrentDirectoryWhenItIsShortEnough)
{
    const std::string kurz = fs::current_path().string();
    fs::create_directories("ein_recht_langer_unterordner");
    struct Fall {
        fs::path wo;
        std::string ort;
    };
    const Fall faelle[] = {
        {ordner.path(), kurz.size() < 20 ? kurz : "*.pld"},
        {ordner.path() / "ein_recht_langer_unterordner", "*.pld"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo.string());
        fs::current_path(f.wo);
        bilder.clear();
        EXPECT_EQ(eingabeMit("1x<ret><ret><esc>"), kExitEingabeEsc);
        EXPECT_EQ(zeileBeiTaste(3, 10), "Unter <" + f.ort + "> ist keine [.pld]-Datei vorhanden!!");
    }
}

// Names on disk are UTF-8; listed and typed they are code page 437, and a name that code
// page 437 cannot hold is not offered.
TEST_F(VerzeichnislisteTest, UmlautNamesAreListedAndLoadedAsTyped)
{
    dateiSchreiben("Öl.pld", datendateiMit(4));
    dateiSchreiben("Maß.pld", "");
    dateiSchreiben("Łódź.pld", "");
    // Keys: 0 "1", 1 "x", 2 RETURN, 3..4 "Öl" at the next path prompt, 5 RETURN.
    EXPECT_EQ(eingabeMit("1x<ret>Öl<ret>"), -1);
    EXPECT_EQ(fe.keysLeft(), 0u);
    EXPECT_EQ(zeileBeiTaste(3, 12), "Maß     .pld");
    EXPECT_EQ(zeileBeiTaste(3, 13), "Öl      .pld");
    EXPECT_EQ(zeileBeiTaste(3, 14), "");
    EXPECT_EQ(zeileBeiTaste(5, 6), "Bitte den vollstaendigen Pfad eingeben:  Öl");
    EXPECT_EQ(z.dateir, "\x99l.pld");
    EXPECT_EQ(z.d[0].punkte, 4);
}

TEST_F(VerzeichnislisteTest, LongNamesAreCutToTheirColumnKeepingTheExtension)
{
    dateiSchreiben("a1_ein_sehr_langer_name.pld", "");
    for (int i = 2; i <= 8; ++i) {
        dateiSchreiben("a" + std::to_string(i) + ".pld", "");
    }
    EXPECT_EQ(eingabeMit("1x<ret><ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(zeileBeiTaste(3, 12), "a1_ein_sehr_.pld a8      .pld");
}

TEST_F(VerzeichnislisteTest, PossibleColumnFilesFollowThePldFilesOnTheSamePages)
{
    for (int i = 1; i <= 26; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "m%02d.pld", i);
        dateiSchreiben(name, "");
    }
    for (const char* name : {"b.TXT", "a.csv", "c.dat", "d.doc"}) {
        dateiSchreiben(name, "");
    }
    // Keys: 0 "1", 1 "x", 2 RETURN, 3 "j" at the page question, 4 the next path.
    EXPECT_EQ(eingabeMit("1x<ret>j<ret><esc>"), kExitEingabeEsc);
    EXPECT_EQ(zeileBeiTaste(3, 16), "m05     .pld     m12     .pld     m19     .pld     m26     .pld");
    EXPECT_EQ(zeileBeiTaste(3, 17), "m06     .pld     m13     .pld     m20     .pld     a       .csv");
    EXPECT_EQ(zeileBeiTaste(3, 18), "m07     .pld     m14     .pld     m21     .pld     b       .TXT");
    EXPECT_EQ(zeileBeiTaste(4, 12), "c       .dat");
    EXPECT_EQ(zeileBeiTaste(4, 13), "");
}

// --- Column files ---------------------------------------------------------------------------

TEST_F(EingabeDateiTest, ColumnFileIsLoadedFromThePathPromptAndTheCommandLine)
{
    const std::string spalten = "t\tHub\n0\t1,5\n1\t2\n2\t2,5\n";
    dateiSchreiben("hub.txt", spalten);
    EXPECT_EQ(eingabeMit("1hub.txt<ret>"), -1);
    EXPECT_EQ(z.maxdaten, 1);
    EXPECT_EQ(z.d[0].legende, "Hub");
    EXPECT_EQ(z.d[0].ys[0], 1.5);
    EXPECT_EQ(z.dateir, "hub.pld");

    kapazitaeten(8, 100, 600);
    z.dateir = "hub.txt";
    EXPECT_EQ(eingabeMit("", true), -1);
    EXPECT_EQ(z.maxdaten, 1);
    EXPECT_EQ(z.dateir, "hub.pld");
    EXPECT_EQ(dateiLesen("hub.txt"), spalten);
}

TEST_F(EingabeDateiTest, RefusedColumnFileShowsItsMessageAndLeadsBackToTheMenu)
{
    dateiSchreiben("breit.csv", "x;1;2;3\n0;1;2;3\n1;2;3;4\n2;3;4;5\n");
    kapazitaeten(2, 100, 600);
    EXPECT_EQ(eingabeMit("1breit.csv<ret><esc>"), kExitEingabeEsc);
    ASSERT_EQ(pausenbilder.size(), 1u);
    EXPECT_EQ(text(pausenbilder[0][23]),
              "Die Datei hat 3 Kurven, erlaubt sind 2 (plotrin.cfg: Anzahl der Meßkurven)!");
    EXPECT_EQ(zeileBeiTaste(11, 6), "Welche Daten sollen dargestellt werden:");
}

}  // namespace
}  // namespace plotrin::testing
