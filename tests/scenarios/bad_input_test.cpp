// Bad input as a new user gives it: files that are no data files named on the command line,
// and curves of one and two points typed, saved and loaded again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/plotrin.h"
#include "model/state.h"
#include "files/config.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

std::string standardkonfiguration()
{
    Zustand z;
    cfg_defaults(z);
    return konfigurationsdatei(z);
}

// Row 23 at every pause: the messages shown for a while, as UTF-8 without the frame.
struct Meldungen : testing::RecordingFrontend {
    void delay(const Plattform& screen, int milliseconds) override
    {
        RecordingFrontend::delay(screen, milliseconds);
        std::string zeile = fromCp437(screen.text().row(23).substr(2, 77));
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        zeilen.push_back(zeile);
    }
    std::vector<std::string> zeilen;
};

// A refused file, then one curve of one point typed at the keyboard and not saved; the end menu's save then has
// no file to write to and says so, instead of writing over the refused file.
TEST(FalscheEingabe, RefusedFileIsNeverSavedOver)
{
    const std::string kurve =
        "1\n3\n0,1\n1,3\n2,2\n3\n0,1\n1,3\n2,2\n0\nL\nS\n1.15\nX\nY\nB\n";
    struct Fall {
        std::string name, bytes, meldung;
    };
    const Fall faelle[] = {
        // Columns with decimal commas between blanks are neither a column file nor a .pld.
        {"zweispaltig.txt", "0 88,4\n2 80,1\n4 75,3\n6 71,9\n",
         "Die Datei ist keine Meßdatendatei (Zeile 1) und wird nicht geladen!"},
        {"tabelle.csv", "x;y\r\n2;88,4\r\n0;80,1\r\n",
         "Zeile 3: x nimmt nicht zu, die Splines brauchen steigende x-Werte!"},
        {"muell.pld", kurve + "Rest\n", "Die Datei ist keine Meßdatendatei (Zeile 17) und wird nicht geladen!"},
        {"kurz.pld", kurve.substr(0, 21), "Die Datei ist abgeschnitten (Zeile 7) und wird nicht geladen!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testing::TempWorkDir dir;
        testing::TempWorkDir::write("plotrin.cfg", standardkonfiguration());
        testing::TempWorkDir::write(f.name, f.bytes);

        Meldungen fe;
        fe.add("2" "1<ret>2<ret><ret>" "<ret>" "1" "<ret>" "<ret>");  // one point, no save
        fe.add("q" "2" "4n");  // save and quit, which fails; quit without saving
        Plattform p{fe};
        Zustand z;
        EXPECT_EQ(plotrinMain(z, p, {"plotrin", f.name}), 1);
        EXPECT_EQ(fe.keysLeft(), 0u);
        ASSERT_EQ(fe.zeilen.size(), 3u);
        EXPECT_EQ(fe.zeilen[0], f.meldung);
        EXPECT_EQ(fe.zeilen[1], "Datei nicht geladen: " + f.name);
        EXPECT_EQ(fe.zeilen[2], "Daten nicht gespeichert (kein Dateiname)");
        EXPECT_EQ(testing::TempWorkDir::read(f.name), f.bytes);
    }
}

// Keyboard entry accepts curves of one and two points and saves them; the file loads again,
// and the editor refuses with the tone what needs a third point.
TEST(FalscheEingabe, CurvesOfOneAndTwoPointsLoadAgain)
{
    testing::TempWorkDir dir;
    testing::TempWorkDir::write("plotrin.cfg", standardkonfiguration());
    testing::RecordingFrontend fe;
    fe.add("2" "1<ret>2<ret><ret>" "<ret>" "1");          // curve 1: one point
    fe.add("0<ret>0<ret>1<ret>1<ret><ret>" "<ret>" "1");  // curve 2: two points
    fe.add("<ret>" "kurz<ret>");                          // saved as kurz.pld
    fe.add("q" "3");                                      // start again without saving
    fe.add("1kurz<ret>");                                 // and load what was typed
    fe.add("<del>e<pgdn><del>" "q4n");
    Plattform p{fe};
    Zustand z;
    EXPECT_EQ(plotrinMain(z, p, {"plotrin"}), 1);
    EXPECT_EQ(fe.keysLeft(), 0u);
    ASSERT_EQ(z.maxdaten, 2);
    EXPECT_EQ(z.d[0].punkte, 1);
    EXPECT_EQ(z.d[1].punkte, 2);
    EXPECT_EQ(z.d[1].ys[1], 1.0);
    EXPECT_EQ(fe.bells(), 3);  // no deleting below two points, no inserting beside one
    EXPECT_EQ(z.dateir.str(), "kurz.pld");
}

}  // namespace
}  // namespace plotrin
