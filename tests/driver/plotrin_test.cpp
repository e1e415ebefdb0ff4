// Whole runs of the program on key scripts: the start with a command-line file, the end menu's
// choices, the configuration question, and the exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "model/curve_store.h"
#include "driver/plotrin.h"
#include "model/state.h"
#include "files/config.h"
#include "files/datafile.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;

// One curve of four points, with LF line ends: any save rewrites it with CR LF.
const std::string kDaten =
    "1\n4\n0,1\n1,3\n2,2\n3,5\n4\n0,1\n1,3\n2,2\n3,5\n0\nProbe\n\\boldmath$\\odot$\n1.15\n"
    "Zeit\nWeg\nVersuch\n";

std::string ohneCr(std::string s)
{
    std::erase(s, '\r');
    return s;
}

// The configuration file with the defaults, LF only: rewriting it gives CR LF.
std::string standardkonfiguration()
{
    Zustand z;
    cfg_defaults(z);
    return ohneCr(konfigurationsdatei(z));
}

// The data file as abspeichern writes the fixture after loading it (CR LF on disk).
std::string gespeicherteDaten()
{
    testing::RecordingFrontend fe;
    Plattform p{fe};
    Zustand z;
    cfg_defaults(z);
    speicheranlegen(z, p);
    EXPECT_TRUE(einlesen(z, p, kDaten));
    return toDosText(ohneCr(datendatei(z)));
}

struct Lauf {
    int status = -1;
    std::optional<std::string> daten;
    std::optional<std::string> konfiguration;
    std::string geschriebeneKonfiguration;  // what cfg_abspeichern writes at the end
    std::size_t tastenUebrig = 0;
    Zustand z;
    std::vector<std::string> zeilen;  // rows 1..25 at the end
    bool grafikSichtbar = false;
};

// Runs the program in a fresh directory holding plotrin.cfg and `datei`, with `argument`
// on the command line; `hook` sees the screen before every key.
Lauf laufen(const std::string& script, const std::string& datei = "messung.pld",
            const std::string& argument = "messung",
            std::function<void(const Plattform&)> hook = nullptr)
{
    testing::TempWorkDir dir;
    testing::TempWorkDir::write("plotrin.cfg", standardkonfiguration());
    fs::create_directories(fs::path(datei).parent_path().empty() ? "." : fs::path(datei).parent_path());
    testing::TempWorkDir::write(datei, kDaten);

    testing::RecordingFrontend fe(script);
    if (hook) {
        fe.onKey(hook);
    }
    Plattform p{fe};
    Lauf l;
    l.status = plotrinMain(l.z, p, {(dir.path() / "plotrin").string(), argument});
    l.daten = testing::TempWorkDir::read(datei);
    l.konfiguration = testing::TempWorkDir::read("plotrin.cfg");
    l.geschriebeneKonfiguration = toDosText(ohneCr(konfigurationsdatei(l.z)));
    l.tastenUebrig = fe.keysLeft();
    for (int r = 1; r <= 25; ++r) {
        l.zeilen.push_back(p.text().row(r));
    }
    l.grafikSichtbar = p.graph().graphicsScreenShown();
    return l;
}

bool zeigt(const Plattform& p, int row, const char* utf8)
{
    return p.text().row(row).find(toCp437(utf8)) != std::string::npos;
}

TEST(Programm, CommandLineFileShowsThePictureFirst)
{
    int tasten = 0;
    bool titel = true;
    bool grafik = false;
    const Lauf l = laufen("q4n", "messung.pld", "messung", [&](const Plattform& p) {
        if (tasten++ == 0) {
            titel = zeigt(p, 2, "PLOTRIN FÜR 1 BIS 8 KURVEN");
            grafik = p.graph().graphicsScreenShown();
        }
    });
    EXPECT_TRUE(grafik);
    EXPECT_FALSE(titel);
    EXPECT_EQ(l.z.maxdaten, 1);
    EXPECT_EQ(l.z.dateir.str(), "messung.pld");
    EXPECT_EQ(l.status, kExitEnde);
}

TEST(Programm, EndMenuChoices)
{
    const std::string gespeichert = gespeicherteDaten();
    const std::string konfiguration = standardkonfiguration();
    struct Fall {
        const char* script;
        int status;
        bool speichert;
        bool konfiguriert;
    };
    const Fall faelle[] = {
        {"q1<esc>", kExitEingabeEsc, true, false},  // save, then the next cycle's menu
        {"q2n", kExitEnde, true, false},
        {"q2<esc>", kExitEnde, true, false},
        {"q3<esc>", kExitEingabeEsc, false, false},
        {"q4n", kExitEnde, false, false},
        {"q4j", kExitEnde, false, true},
        {"q4J", kExitEnde, false, false},             // only the lower-case j
        {"qx5<right><f1>4n", kExitEnde, false, false},  // other keys only repeat the menu
    };
    for (const Fall& f : faelle) {
        const Lauf l = laufen(f.script);
        EXPECT_EQ(l.status, f.status) << f.script;
        EXPECT_EQ(l.tastenUebrig, 0u) << f.script;
        EXPECT_EQ(l.daten, f.speichert ? gespeichert : kDaten) << f.script;
        EXPECT_EQ(l.konfiguration, f.konfiguriert ? l.geschriebeneKonfiguration : konfiguration) << f.script;
        if (f.status == kExitEnde) {
            // The end: graphics released, the screen cleared.
            EXPECT_FALSE(l.grafikSichtbar) << f.script;
            EXPECT_EQ(l.zeilen, std::vector<std::string>(25, std::string(80, ' '))) << f.script;
        }
    }
}

// The UTF-8 argument becomes a code page 437 dateir through which the file is loaded and
// saved again under its own name.
TEST(Programm, CommandLineFileWithAnUmlautIsLoadedAndSavedBack)
{
    const Lauf l = laufen("q2n", "Öl.pld", "Öl");
    EXPECT_EQ(l.status, kExitEnde);
    EXPECT_EQ(l.tastenUebrig, 0u);
    EXPECT_EQ(l.z.maxdaten, 1);
    EXPECT_EQ(l.z.dateir.str(), "\x99l.pld");
    EXPECT_EQ(l.daten, gespeicherteDaten());
}

TEST(Programm, EscInEndMenuReturnsToTheEditor)
{
    // "7" reaches the editor (step factor 1.5) only if ESC went back to it.
    const Lauf l = laufen("q<esc>7q4n");
    EXPECT_EQ(l.status, kExitEnde);
    EXPECT_EQ(l.tastenUebrig, 0u);
    EXPECT_EQ(l.z.streckeeich, 1.5);
    EXPECT_EQ(l.daten, kDaten);
}

TEST(Programm, NewCycleResetsLabelsAndScaleButKeepsTheStep)
{
    bool menue = false;
    const Lauf l = laufen("7q3<esc>", "messung.pld", "messung", [&](const Plattform& p) {
        // The next cycle shows the title box and the data input menu.
        menue = zeigt(p, 2, "PLOTRIN FÜR 1 BIS 8 KURVEN") && zeigt(p, 6, "Welche Daten");
    });
    EXPECT_TRUE(menue);
    EXPECT_EQ(l.status, kExitEingabeEsc);
    EXPECT_EQ(l.z.streckeeich, 1.5);
    EXPECT_EQ(l.z.x.str(), l.z.cfgx.str());
    EXPECT_EQ(l.z.b.str(), l.z.cfgb.str());
    EXPECT_EQ(l.z.d[0].legende.str(), l.z.d[0].cfglegende.str());
    EXPECT_EQ(l.z.scal, 1);
    EXPECT_EQ(l.z.zaehler, 0);
}

TEST(Programm, FailedSaveStaysInTheEndMenu)
{
    // The data file's directory disappears while the end menu waits.
    std::string zeile23;
    int menuetasten = 0;
    const Lauf l = laufen("q24n", "daten/messung.pld", "daten/messung", [&](const Plattform& p) {
        if (zeigt(p, 21, "Für welche Zahl haben Sie sich entschieden?")) {
            const int taste = menuetasten++;
            if (taste == 0) {
                fs::remove_all("daten");
            } else if (taste == 1) {
                zeile23 = p.text().row(23);  // the menu asks again after the failed save
            }
        }
    });
    EXPECT_EQ(l.status, kExitEnde);
    EXPECT_EQ(l.tastenUebrig, 0u);  // "4" was read by the end menu, "n" by the question
    // The save's message stays visible while the menu asks again.
    ASSERT_EQ(zeile23.size(), 80u);
    EXPECT_NE(zeile23.substr(1, 78), std::string(78, ' '));
}

TEST(Programm, LackOfMemoryInTheEditorEndsWithTheComputationMessage)
{
    const Lauf l = laufen("q4n", "messung.pld", "messung", [](const Plattform&) { throw std::bad_alloc(); });
    EXPECT_EQ(l.status, kExitEnde);
    const std::string meldung = "Zu wenig Speicher zum Berechnen der Spines!!";
    EXPECT_EQ(l.zeilen[0], meldung + std::string(80 - meldung.size(), ' '));
    EXPECT_EQ(l.daten, kDaten);
}

}  // namespace
}  // namespace plotrin
