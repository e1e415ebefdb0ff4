// What an end from outside would lose, and the emergency copy written then: when the data
// count as changed, and under which name the copy goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "model/curve_store.h"
#include "driver/notkopie.h"
#include "driver/plotrin.h"
#include "model/state.h"
#include "files/config.h"
#include "files/datafile.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "support/recording_frontend.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;
using testing::TempWorkDir;

const std::string kDaten =
    "1\n4\n0,1\n1,3\n2,2\n3,5\n4\n0,1\n1,3\n2,2\n3,5\n0\nProbe\n\\boldmath$\\odot$\n1.15\n"
    "Zeit\nWeg\nVersuch\n";

bool zeigt(const Plattform& p, int row, const char* utf8)
{
    return p.text().row(row).find(toCp437(utf8)) != std::string::npos;
}

// Runs the program on messung.pld until the script runs out (or the program ends), in the
// current directory; `hook` sees the screen before every key.
void laufen(Zustand& z, const std::string& script,
            std::function<void(const Plattform&)> hook = nullptr)
{
    Zustand defaults;
    cfg_defaults(defaults);
    TempWorkDir::write("plotrin.cfg", konfigurationsdatei(defaults));
    TempWorkDir::write("messung.pld", kDaten);
    testing::RecordingFrontend fe(script);
    if (hook) {
        fe.onKey(hook);
    }
    Plattform p{fe};
    try {
        plotrinMain(z, p, {(fs::current_path() / "plotrin").string(), "messung.pld"});
    } catch (const InputExhausted&) {
    }
}

TEST(Notkopie, ChangedMeansDifferentFromTheLastLoadOrSave)
{
    struct Fall {
        const char* script;  // where the program stands when the script runs out
        bool veraendert;
    };
    const Fall faelle[] = {
        {"", false},                  // just loaded
        {"<up>", true},               // a point moved
        {"<up>g", false},             // and put back to the loaded points
        {"b1Text<ret>", true},        // the x label, in the label dialogue
        {"q", false},                 // in the end menu without changes
        {"<up>q", true},              // in the end menu with changes
        {"<up>q<esc>", true},         // back in the editor
        {"<up>q2", false},            // saved, the configuration question waits
        {"<up>q4", false},            // given up on purpose
        {"<up>q3", false},            // given up, the next data input waits
        {"<up>q1", false},            // saved, the next data input waits
    };
    for (const Fall& f : faelle) {
        TempWorkDir dir;
        Zustand z;
        laufen(z, f.script);
        EXPECT_EQ(datenVeraendert(z), f.veraendert) << f.script;
    }
}

TEST(Notkopie, TypedDataNeverSavedCountAsChanged)
{
    Zustand z;
    cfg_defaults(z);
    EXPECT_FALSE(datenVeraendert(z));  // no data in work yet
    z.datenInArbeit = true;
    EXPECT_TRUE(datenVeraendert(z));
    z.gesicherteDaten = datendatei(z);
    EXPECT_FALSE(datenVeraendert(z));
}

TEST(Notkopie, WrittenBesideTheDataFileUnderAFreeName)
{
    TempWorkDir dir;
    testing::RecordingFrontend fe;
    Plattform p{fe};
    Zustand z;
    cfg_defaults(z);
    speicheranlegen(z, p);
    ASSERT_TRUE(einlesen(z, p, kDaten));
    fs::create_directory("daten");
    TempWorkDir::write("daten/messung.pld.save", "eine aeltere Notkopie");
    fs::create_symlink("anderswo", "daten/messung.pld.1.save");  // not followed
    struct Fall {
        std::string dateir;
        std::string kopie;
    };
    const Fall faelle[] = {
        {"daten/messung.pld", "daten/messung.pld.2.save"},
        {"daten/messung.pld", "daten/messung.pld.3.save"},
        {"", "plotrin.pld.save"},                        // typed data without a name
        {"fehlt/messung.pld", "messung.pld.save"},       // the directory is gone: here
    };
    for (const Fall& f : faelle) {
        z.dateir = f.dateir;
        const Notkopie kopie = notkopieSchreiben(z);
        EXPECT_EQ(kopie.fehler, WriteError::None) << f.dateir;
        EXPECT_EQ(kopie.datei, f.kopie);
        EXPECT_EQ(TempWorkDir::read(f.kopie), datendatei(z)) << f.kopie;
    }
    EXPECT_EQ(TempWorkDir::read("daten/messung.pld.save"), "eine aeltere Notkopie");
    EXPECT_FALSE(fs::exists("anderswo"));
}

// Closing the window in the editor (or one of its dialogues) asks through the end menu; the
// program then goes on as the user chooses there.
TEST(Notkopie, WindowClosedInTheEditorShowsTheEndMenu)
{
    struct Fall {
        const char* script;
        int schliessen;  // the key awaited when the window is closed: the "4" of the end menu
    };
    for (const Fall& f : {Fall{"<up>4n", 1}, Fall{"b1X<ret>4n", 4}}) {
        const char* script = f.script;
        TempWorkDir dir;
        Zustand z;
        int taste = 0;
        bool endmenue = false;
        int status = -1;
        Zustand defaults;
        cfg_defaults(defaults);
        TempWorkDir::write("plotrin.cfg", konfigurationsdatei(defaults));
        TempWorkDir::write("messung.pld", kDaten);
        testing::RecordingFrontend fe(script);
        fe.onKey([&](const Plattform& p) {
            if (taste++ == f.schliessen) {
                throw CloseRequested{};
            }
            endmenue = endmenue || zeigt(p, 8, "2. Soll das Programm beendet werden (Daten abspeichern)?");
        });
        Plattform p{fe};
        status = plotrinMain(z, p, {(fs::current_path() / "plotrin").string(), "messung.pld"});
        EXPECT_TRUE(endmenue) << script;
        EXPECT_EQ(status, kExitEnde) << script;
        EXPECT_EQ(fe.keysLeft(), 0u) << script;
        EXPECT_EQ(TempWorkDir::read("messung.pld"), kDaten) << script;
    }
}

}  // namespace
}  // namespace plotrin
