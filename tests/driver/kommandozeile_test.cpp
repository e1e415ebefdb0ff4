// The command-line rule: which name becomes dateir, and when the start-file flag is set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/kommandozeile.h"
#include "model/state.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

TEST(Kommandozeile, NameAndStartFlag)
{
    testing::TempWorkDir dir;
    testing::TempWorkDir::write("messung.pld", "0\n\n\n\n");
    std::filesystem::create_directory("a.b");
    testing::TempWorkDir::write("a.b/messung", "0\n\n\n\n");
    std::filesystem::create_directory("verz.pld");

    struct Fall {
        std::string argument;
        std::string dateir;
        bool startdatei;
    };
    const Fall faelle[] = {
        {"messung", "messung.pld", true},          // no dot: ".pld" appended
        {"messung.pld", "messung.pld", true},
        {"fehlt", "fehlt.pld", false},             // not readable: the menu follows
        {"a.b/messung", "a.b/messung", true},      // a dot in the directory keeps the name
        {"a.b/fehlt", "a.b/fehlt", false},
        {"../messung", "../messung", false},       // a leading ".." counts as a dot
        {"verz", "verz.pld", false},               // a directory is no data file
    };
    for (const Fall& f : faelle) {
        Zustand z;
        EXPECT_EQ(kommandozeileauswerten(z, {"/opt/plotrin/plotrin", f.argument, "weiteres"}), f.startdatei)
            << f.argument;
        EXPECT_EQ(z.dateir.str(), f.dateir) << f.argument;
    }
}

TEST(Kommandozeile, WithoutArgumentNothingChanges)
{
    Zustand z;
    z.dateir = "alt.pld";
    EXPECT_FALSE(kommandozeileauswerten(z, {"plotrin"}));
    EXPECT_FALSE(kommandozeileauswerten(z, {}));
    EXPECT_EQ(z.dateir.str(), "alt.pld");
}

// dateir holds 79 characters: a longer name is refused, not cut to another file's name.
TEST(Kommandozeile, NameLongerThanDateirIsRefused)
{
    testing::TempWorkDir dir;
    const std::string passt(75, 'm');  // with ".pld" exactly 79 characters
    testing::TempWorkDir::write(passt + ".pld", "0\n\n\n\n");
    testing::TempWorkDir::write(passt + "m.pl", "0\n\n\n\n");  // what the cut name would open

    Zustand z;
    EXPECT_TRUE(kommandozeileauswerten(z, {"plotrin", passt}));
    EXPECT_EQ(z.dateir.str(), passt + ".pld");

    Zustand lang;
    EXPECT_FALSE(kommandozeileauswerten(lang, {"plotrin", passt + "m"}));
    EXPECT_TRUE(lang.dateir.empty());
    EXPECT_FALSE(kommandozeileauswerten(lang, {"plotrin", std::string(79, 'm') + ".pld"}));
    EXPECT_TRUE(lang.dateir.empty());
}

// The argument comes as UTF-8 and goes into dateir in code page 437, so the data input finds
// the file under the name dateir holds; a name code page 437 cannot hold is refused whole.
TEST(Kommandozeile, ArgumentWithUmlautsLoadsItsFile)
{
    testing::TempWorkDir dir;
    testing::TempWorkDir::write("Öl.pld", "0\n\n\n\n");
    testing::TempWorkDir::write("Maß.pld", "0\n\n\n\n");
    testing::TempWorkDir::write("?ód?.pld", "0\n\n\n\n");  // what a '?' would open
    std::string umlaute;
    for (int i = 0; i < 75; ++i) {
        umlaute += "ö";  // 75 characters of two UTF-8 bytes each; with ".pld" 79 in dateir
    }
    testing::TempWorkDir::write(umlaute + ".pld", "0\n\n\n\n");

    struct Fall {
        std::string argument;
        std::string dateir;
        bool startdatei;
    };
    const Fall faelle[] = {
        {"Öl", "\x99l.pld", true},
        {"Maß.pld", "Ma\xE1.pld", true},
        {umlaute, std::string(75, '\x94') + ".pld", true},
        {"Übel", "\x9A" "bel.pld", false},
        {"Łódź", "", false},
        {"\xD6l.pld", "", false},  // not UTF-8
    };
    for (const Fall& f : faelle) {
        Zustand z;
        EXPECT_EQ(kommandozeileauswerten(z, {"plotrin", f.argument}), f.startdatei) << f.argument;
        EXPECT_EQ(z.dateir.str(), f.dateir) << f.argument;
    }
}

}  // namespace
}  // namespace plotrin
