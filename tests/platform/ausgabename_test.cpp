// The name rule of written files: the extension of the file-name part is replaced, a dot in
// a directory name is not an extension.
#include <gtest/gtest.h>

#include "platform/ausgabename.h"

namespace plotrin {
namespace {

TEST(Ausgabename, SchneidetAmErstenPunktDesDateinamens)
{
    const struct {
        const char* eingabe;
        const char* ohneErweiterung;
    } faelle[] = {
        {"plot.dat", "plot"},
        {"plot", "plot"},
        {"a.b.c", "a"},
        {"../bild", "../bild"},
        {"./bild", "./bild"},
        {"../bild.dat", "../bild"},
        {"mess.daten/bild", "mess.daten/bild"},
        {"/tmp/a.b/c.d.e", "/tmp/a.b/c"},
        {".versteckt", ""},
        {"dir/", "dir/"},
        {"", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.ohneErweiterung, schneideErweiterung(fall.eingabe)) << fall.eingabe;
    }
}

TEST(Ausgabename, HaengtDieErweiterungAn)
{
    EXPECT_EQ("../bild.tex", mitErweiterung("../bild", ".tex"));
    EXPECT_EQ("a.tex", mitErweiterung("a.b.c", ".tex"));
    EXPECT_EQ("daten/messung.pld", mitErweiterung("daten/messung.txt", ".pld"));
}

}  // namespace
}  // namespace plotrin
