// The command-line rule: which name becomes dateir, and when the start-file flag is set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/kommandozeile.h"
#include "driver/state.h"
#include "temp_dir.h"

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

}  // namespace
}  // namespace plotrin
