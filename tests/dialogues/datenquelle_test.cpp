// Data files of either kind loaded into the curve store, and the data of a column file saved
// as a .pld file beside it.
#include <gtest/gtest.h>

#include <string>

#include "files/datafile.h"
#include "dialogues/datenspeichern.h"
#include "files/datenquelle.h"
#include "support/io_support.h"
#include "platform/cp437.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

using testing::promptText;
using testing::readBytes;
using testing::writeBytes;

// Column file of a header row and three data rows: the first column is x and each further column
// is one curve, so two curves of three points. Decimal commas are read, so "20,5" becomes 20.5.
// The quoted header name loses its quotes, and the trailing semicolon leaves the second curve's
// name empty.
const std::string kSpalten = "Zeit;\"Temperatur\";\n0;20,5;1\n1;21;2\n2;21,5;3\n";

class Datenquelle : public ::testing::Test {
protected:
    Datenquelle()
    {
        z = testing::zustandMitSpeicher();
        z.cfgx = "X-Achse";
        z.cfgy = "Y-Achse";
        z.cfgb = "Bem.";
        // Each curve record gets its own configured legend and symbol, counting from one
        // ("1"/"S1", "2"/"S2", …), so a test can tell configured values from values taken from the
        // file.
        for (int k = 0; k < kKurvenRecords; ++k) {
            z.d[k].cfglegende = std::to_string(k + 1);
            z.d[k].cfgsymbol = "S" + std::to_string(k + 1);
        }
    }

    testing::RecordingFrontend fe;
    // p is built on fe, which is declared first and so already constructed.
    Plattform p{fe};
    Zustand z;
};

TEST_F(Datenquelle, ColumnFileGivesCurvesAsTypedInWithTheHeaderNames)
{
    // What an earlier file left must not survive in the new curves.
    z.d[0].verbindung = kVerbindungAusgleich;
    z.d[0].anzohnegewicht = 1;
    z.d[0].gewichtsmaske[1] = 1.0;
    z.d[1].latexsymbol = "alt";
    z.b = "alte Bemerkung";
    // A stale scale flag; reading must set it back to 1.
    z.scal = -1;

    ASSERT_TRUE(dateneinlesen(z, p, "daten/messung.csv", kSpalten));
    EXPECT_EQ(z.maxdaten, 2);
    // Only the x label comes from the file (the first header name); the y label and the caption
    // fall back to the configured texts.
    EXPECT_EQ(z.x, "Zeit");
    EXPECT_EQ(z.y, "Y-Achse");
    EXPECT_EQ(z.b, "Bem.");
    EXPECT_EQ(z.scal, 1);
    const Kurvendaten& a = z.d[0];
    EXPECT_EQ(a.punkte, 3);
    EXPECT_EQ(a.punkteorig, 3);
    // Row three gives x = 2 and, from "21,5", y = 21.5 for the first curve.
    EXPECT_EQ(a.xs[2], 2.0);
    EXPECT_EQ(a.yorig[2], 21.5);
    EXPECT_EQ(a.legende, "Temperatur");
    EXPECT_EQ(a.latexsymbol, "S1");
    // Connection, unweighted count and weight mask from the earlier data are reset to their
    // defaults.
    EXPECT_EQ(a.verbindung, kVerbindungLinear);
    EXPECT_EQ(a.anzohnegewicht, 0);
    EXPECT_EQ(a.gewichtsmaske[1], 0.0);
    // An empty header name leaves the configured legend.
    EXPECT_EQ(z.d[1].legende, "2");
    EXPECT_EQ(z.d[1].latexsymbol, "S2");
    EXPECT_EQ(z.d[1].ys[0], 1.0);

    // The save name is the read path with its extension replaced by .pld, in the same directory.
    // The flag makes the first save ask before it overwrites an existing file.
    EXPECT_EQ(z.dateir, "daten/messung.pld");
    EXPECT_TRUE(z.ueberschreibenFragen);
}

TEST_F(Datenquelle, SaveNameIsNeverTheColumnFileItself)
{
    struct Fall {
        std::string pfad, dateir;
    };
    // Only a dot in the last path component starts an extension, and the last such dot counts:
    // "a.b/werte" gets .pld appended and "werte.2024.txt" loses ".txt". A .pld of either letter
    // case gets no save name.
    const Fall faelle[] = {
        {"a.b/werte", "a.b/werte.pld"},
        {"werte.2024.txt", "werte.2024.pld"},
        {"werte.pld", ""},
        {"WERTE.PLD", ""},
        {std::string(76, 'n') + ".c", ""},  // NAME.pld would not fit dateir
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(dateneinlesen(z, p, f.pfad, kSpalten)) << f.pfad;
        EXPECT_EQ(z.dateir, f.dateir) << f.pfad;
        // The question flag is set exactly when a save name was derived.
        EXPECT_EQ(z.ueberschreibenFragen, !f.dateir.empty()) << f.pfad;
    }
}

TEST_F(Datenquelle, PldFileGoesToTheDataFileReader)
{
    z.ueberschreibenFragen = true;
    // The same layout as the fixture's datendateiMit: curve count, the two point lists, then a
    // value that the expectation shows as spline connection, then legend, symbol and the texts.
    ASSERT_TRUE(dateneinlesen(z, p, "m.pld", "1\n3\n0,1\n1,3\n2,2\n3\n0,1\n1,3\n2,2\n2\nL\nS\n1\nX\nY\nB\n"));
    EXPECT_EQ(z.d[0].verbindung, kVerbindungSpline);
    EXPECT_EQ(z.d[0].legende, "L");
    EXPECT_FALSE(z.ueberschreibenFragen);
}

TEST_F(Datenquelle, RefusedColumnFileLeavesTheStoreAndShowsWhy)
{
    ASSERT_TRUE(dateneinlesen(z, p, "gut.csv", kSpalten));
    z.dateir = "gut.pld";
    EXPECT_FALSE(dateneinlesen(z, p, "schlecht.csv", "1;2\n0;3\n"));
    EXPECT_EQ(promptText(p), "Zeile 2: x nimmt nicht zu, die Splines brauchen steigende x-Werte!");
    EXPECT_EQ(fe.delays(), std::vector<int>{2000});
    // The store and the save name still hold the first file, so the refused file changed none of
    // them.
    EXPECT_EQ(z.maxdaten, 2);
    EXPECT_EQ(z.d[0].legende, "Temperatur");
    EXPECT_EQ(z.dateir, "gut.pld");
}

TEST_F(Datenquelle, ExistingPldIsReplacedOnlyAfterJ)
{
    testing::TempWorkDir dir;
    ASSERT_TRUE(dateneinlesen(z, p, "messung.csv", kSpalten));
    // An existing .pld with foreign content makes the save ask first.
    writeBytes("messung.pld", "alt");
    writeBytes("messung.csv", kSpalten);

    fe.add("n");
    EXPECT_FALSE(datenspeichern(z, p));
    EXPECT_EQ(readBytes("messung.pld"), "alt");
    EXPECT_TRUE(z.ueberschreibenFragen);
    EXPECT_EQ(promptText(p, 22), "");  // the question is gone again

    std::vector<std::string> frage;
    // Rows 22 and 23 are captured while the question waits for its key.
    fe.onKey([&](const Plattform& pl) {
        frage = {promptText(pl, 22), promptText(pl, 23)};
    });
    fe.add("j");
    EXPECT_TRUE(datenspeichern(z, p));
    EXPECT_EQ(frage, (std::vector<std::string>{
                         toCp437("Datei existiert bereits. Überschreiben (j/n)?"),
                         "Die Daten werden als <messung.pld> gespeichert."}));
    EXPECT_EQ(readBytes("messung.pld"), datendatei(z));
    EXPECT_EQ(readBytes("messung.csv"), kSpalten);
    EXPECT_FALSE(z.ueberschreibenFragen);

    // Once written, the file is this data's own: saved again without a question.
    EXPECT_TRUE(datenspeichern(z, p));
    EXPECT_EQ(fe.keysLeft(), 0u);
}

TEST_F(Datenquelle, NewPldIsWrittenWithoutAQuestion)
{
    testing::TempWorkDir dir;
    ASSERT_TRUE(dateneinlesen(z, p, "messung.dat", kSpalten));
    EXPECT_TRUE(datenspeichern(z, p));
    EXPECT_EQ(readBytes("messung.pld"), datendatei(z));
}

}  // namespace
}  // namespace plotrin
