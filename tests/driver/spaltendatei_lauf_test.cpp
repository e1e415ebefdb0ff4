// A column file named on the command line: its curves are the first picture, and the end
// menu saves them as NAME.pld beside it, asking before it replaces one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "driver/plotrin.h"
#include "model/state.h"
#include "files/config.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

const std::string kCsv = "Zeit;Weg\r\n0;1,5\r\n1;3\r\n2;2,5\r\n3;5\r\n";

struct Lauf {
    int status = -1;
    std::size_t tastenUebrig = 0;
    std::optional<std::string> csv, pld;
    Zustand z;
};

// Runs the program on messung.csv with the default configuration; `pld` is put beside it
// first when given.
Lauf laufen(const std::string& script, const std::optional<std::string>& pld = std::nullopt)
{
    testing::TempWorkDir dir;
    Zustand standard;
    cfg_defaults(standard);
    testing::TempWorkDir::write("plotrin.cfg", konfigurationsdatei(standard));
    testing::TempWorkDir::write("messung.csv", kCsv);
    if (pld) {
        testing::TempWorkDir::write("messung.pld", *pld);
    }
    testing::RecordingFrontend fe(script);
    Plattform p{fe};
    Lauf l;
    l.status = plotrinMain(l.z, p, {(dir.path() / "plotrin").string(), "messung.csv"});
    l.tastenUebrig = fe.keysLeft();
    l.csv = testing::TempWorkDir::read("messung.csv");
    l.pld = testing::TempWorkDir::read("messung.pld");
    return l;
}

TEST(Spaltendateilauf, EndMenuSavesBesideTheColumnFileAskingBeforeItReplaces)
{
    struct Fall {
        const char* script;
        std::optional<std::string> vorher;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {"q2n", std::nullopt, true},  // no messung.pld yet: no question
        {"q2jn", "alt", true},        // "j" replaces it
        {"q2n4n", "alt", false},      // "n" goes back to the end menu; "4" quits unsaved
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.script);
        const Lauf l = laufen(f.script, f.vorher);
        EXPECT_EQ(l.status, kExitEnde);
        EXPECT_EQ(l.tastenUebrig, 0u);
        EXPECT_EQ(l.csv, kCsv);
        EXPECT_EQ(l.z.maxdaten, 1);
        EXPECT_EQ(l.z.d[0].legende, "Weg");
        EXPECT_EQ(l.z.dateir, "messung.pld");
        ASSERT_TRUE(l.pld.has_value());
        if (!f.gespeichert) {
            EXPECT_EQ(l.pld, f.vorher);
            continue;
        }
        // The saved file is an ordinary data file of the same curve.
        EXPECT_EQ(l.pld->substr(0, 6), "1\r\n4\r\n");
        EXPECT_NE(l.pld->find("Weg\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace plotrin
