// Column files: which files are taken for one, their cells and numbers, the curves read from
// them, and every refusal with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/spaltendatei.h"
#include "files/spaltenformat.h"
#include "platform/cp437.h"

namespace plotrin {
namespace {

using Art = Spaltenergebnis::Art;

// Expected curve of a case: its name in UTF-8, compared with the reader's code page 437 name after
// fromCp437, and the x and y values of the points it kept, in file order.
struct Kurve {
    std::string name;  // UTF-8
    std::vector<double> x, y;
};

// Reads `bytes` as a column file with room for `kurven` curves of `punkte` points each; every case
// uses the defaults of 8 and 100 unless it passes its own limits.
Spaltenergebnis lesen(const std::string& bytes, int kurven = 8, int punkte = 100)
{
    return spaltendateiLesen(bytes, Spaltengrenzen{kurven, punkte});
}

TEST(Spaltenformat, CellsAndNumbersFollowTheSeparator)
{
    struct Fall {
        std::string zeile;
        Trenner t;
        std::vector<std::string> zellen;
    };
    // Inside quotes a separator is kept and a doubled quote gives one quote; blanks around a
    // semicolon cell are dropped (" 3" gives "3"); whitespace merges runs and ignores blanks at
    // both ends; a separator at the end gives an empty last cell, so "1;;" has three cells.
    const Fall faelle[] = {
        {"\"Zeit; s\";\"a \"\"b\"\"\" ; 3", Trenner::Semikolon, {"Zeit; s", "a \"b\"", "3"}},
        {"  1   2\t 3  ", Trenner::Leerraum, {"1", "2", "3"}},
        {"\"x y\"  2", Trenner::Leerraum, {"x y", "2"}},
        {"1;;", Trenner::Semikolon, {"1", "", ""}},
        {"a\tb c\t", Trenner::Tab, {"a", "b c", ""}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(zellen(f.zeile, f.t), f.zellen) << f.zeile;
    }

    // A cell, the separator of its file, and the number expected, or an empty optional where the
    // cell is refused.
    struct Zahl {
        std::string zelle;
        Trenner t;
        std::optional<double> wert;
    };
    // The separator decides the decimal comma: "1,5" is 1.5 with semicolons and tabs, but is
    // refused in comma and whitespace files. A point is taken with semicolons and blanks too.
    // Mixed marks, two commas, nan, inf, values beyond double, trailing text and the empty cell
    // are all refused.
    const Zahl zahlen[] = {
        {"1,5", Trenner::Semikolon, 1.5},  {"-2,5e3", Trenner::Tab, -2500.0},
        {"1,5", Trenner::Komma, {}},       {"1,5", Trenner::Leerraum, {}},
        {"1.5", Trenner::Semikolon, 1.5},  {"+.5", Trenner::Leerraum, 0.5},
        {"1.234,5", Trenner::Semikolon, {}}, {"1,2,3", Trenner::Tab, {}},
        {"nan", Trenner::Komma, {}},       {"inf", Trenner::Komma, {}},
        {"1e999", Trenner::Komma, {}},     {"12abc", Trenner::Komma, {}},
        {"", Trenner::Komma, {}},
    };
    // zellenzahl returns an optional, so a refused cell compares equal only to an empty
    // expectation.
    for (const Zahl& z : zahlen) {
        EXPECT_EQ(zellenzahl(z.zelle, z.t), z.wert) << z.zelle;
    }
}

// Files that are read as curves, and what they give.
TEST(Spaltendatei, ReadsEachKindOfFile)
{
    // `was` is the trace text of the case; xname and yname are the axis names expected after
    // conversion to UTF-8; `kurven` lists the curves in file order.
    struct Fall {
        const char* was;
        std::string bytes;
        std::string xname, yname;  // UTF-8
        std::vector<Kurve> kurven;
    };
    // The first header cell becomes xname. In the blank-separated block file the second header
    // cell becomes yname and the curves stay unnamed; in the column files the remaining header
    // cells name the curves and yname stays empty. An empty or text cell drops only that curve's
    // point ("Druck" has no x = 1, "b" has no x = 2.5). Header names arrive in code page 437 from
    // code page 1252, code page 437 or UTF-8 input.
    const Fall faelle[] = {
        {"spreadsheet export: semicolons, decimal commas, quoted header, CR LF, a gap",
         "\"Zeit [s]\";\"Temperatur\";\"Druck\"\r\n0;20,5;1013\r\n1;21;\r\n2;21,5;1012,5\r\n"
         "3;22;1012\r\n",
         "Zeit [s]", "",
         {{"Temperatur", {0, 1, 2, 3}, {20.5, 21, 21.5, 22}},
          {"Druck", {0, 2, 3}, {1013, 1012.5, 1012}}}},
        {"gnuplot blocks: blanks, a header, blocks after one or two blank lines",
         "# Messreihe\nt  \"s in m\"\n0 1\n1 2\n2 4\n\n\n0 3\n1 5\n2 8\n\n-1 0\n0 0\n1e1 1\n\n",
         "t", "s in m",
         {{"", {0, 1, 2}, {1, 2, 4}}, {"", {0, 1, 2}, {3, 5, 8}}, {"", {-1, 0, 10}, {0, 0, 1}}}},
        {"tab file: UTF-8 byte order mark, # and % comments, header, comments between rows",
         "\xEF\xBB\xBF# Logger 7\r\n% Kanal 2\r\nt\tT in °C\r\n0\t1,5\r\n# Pause\r\n1\t2,5\r\n"
         "2\t4\r\n",
         "t", "",
         {{"T in °C", {0, 1, 2}, {1.5, 2.5, 4}}}},
        {"comma file with points, a text cell leaves its curve without a point",
         "x,a,b\n1.5,2,7\n2.5,3e2,n/a\n3.5,-1,8\n4.5,0,9\n",
         "x", "",
         {{"a", {1.5, 2.5, 3.5, 4.5}, {2, 300, -1, 0}}, {"b", {1.5, 3.5, 4.5}, {7, 8, 9}}}},
        {"a row of empty cells is a blank line; no header, so no names",
         "1;2;3\n;;\n2;3;4\n3;4;5\n",
         "", "",
         {{"", {1, 2, 3}, {2, 3, 4}}, {"", {1, 2, 3}, {3, 4, 5}}}},
        {"code page 1252 header", "Zeit;Gr\xF6\xDF" "e in \xB5m\n1;2\n2;3\n3;4\n",
         "Zeit", "",
         {{"Größe in µm", {1, 2, 3}, {2, 3, 4}}}},
        {"code page 437 header", "Zeit;Ma\xE1 in \xF8\n1;2\n2;3\n3;4\n",
         "Zeit", "",
         {{"Maß in °", {1, 2, 3}, {2, 3, 4}}}},
        {"UTF-8 header without byte order mark; characters code page 437 lacks become ?",
         "x;Preis in €;Größe\n1;2;3\n2;3;4\n3;4;5\n",
         "x", "",
         {{"Preis in ?", {1, 2, 3}, {2, 3, 4}}, {"Größe", {1, 2, 3}, {3, 4, 5}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Spaltenergebnis e = lesen(f.bytes);
        // ASSERT inside the loop ends the whole test, not only this case, so later cases go
        // unchecked after a refusal.
        ASSERT_EQ(e.art, Art::Angenommen) << fromCp437(e.meldung);
        EXPECT_EQ(fromCp437(e.daten.xname), f.xname);
        EXPECT_EQ(fromCp437(e.daten.yname), f.yname);
        // Checked with ASSERT so the loop below never indexes past either vector.
        ASSERT_EQ(e.daten.kurven.size(), f.kurven.size());
        for (std::size_t k = 0; k < f.kurven.size(); ++k) {
            EXPECT_EQ(fromCp437(e.daten.kurven[k].name), f.kurven[k].name) << k;
            EXPECT_EQ(e.daten.kurven[k].x, f.kurven[k].x) << k;
            EXPECT_EQ(e.daten.kurven[k].y, f.kurven[k].y) << k;
        }
    }
}

// Files that do not begin with rows of numbers go to the .pld reader untouched.
TEST(Spaltendatei, LeavesEverythingElseToTheDataFileReader)
{
    // Each entry is a whole file; the empty file and one of only a comment and a blank line show
    // that a file with no row of numbers at all is left alone.
    const std::string faelle[] = {
        "1\r\n3\r\n                   0,                   1\r\n",  // a .pld: its count first
        "0\r\nX-Achse\r\nY-Achse\r\nBem.\r\n",                     // a .pld without curves
        "",
        "# nur ein Kommentar\n\n",
        "x;y\n",                        // names and nothing else
        "Messung vom Montag\n1;2\n",    // one name is no header of two columns
        "1,5 2,5\n2,5 3,5\n",           // blanks with decimal commas: neither kind of file
        "1\n2\n3\n",                    // one column: no curve
        "x;y\n1;y\n2;3\n",               // text in the first row of numbers
    };
    // Every file is read with the default limits, so none of them could be turned away for lack of
    // room.
    for (const std::string& bytes : faelle) {
        EXPECT_EQ(lesen(bytes).art, Art::KeineSpaltendatei) << bytes;
    }
}

TEST(Spaltendatei, RefusesWhatTheCurvesCannotTakeNamingTheLine)
{
    struct Fall {
        const char* was;
        std::string bytes;
        int kurven, punkte;
        std::string meldung;  // UTF-8
    };
    // x and nine curves: with a limit of 8 this gives the program's own maximum message, not the
    // configured-limit message of the two cases after it.
    const std::string zehnSpalten = "x;1;2;3;4;5;6;7;8;9\n0;0;0;0;0;0;0;0;0;0\n";
    // In "equal x in one curve" row 2 gives curve 2 the point x = 2 and row 3 gives it x = 2
    // again, so x must rise within each curve. A new block may start lower (5 after 2), but must
    // rise inside itself. In "more points" curve 1 has five points and curve 2 only four, so curve
    // 1 is named.
    const Fall faelle[] = {
        {"ragged row", "x;a;b\n1;2;3\n2;3\n3;4;5\n", 8, 100,
         "Zeile 3 hat 2 Spalten statt 3: die Datei wird nicht geladen!"},
        {"text in the middle", "# Kopf\n1 2\n2 3\nKalibrierung neu\n3 4\n", 8, 100,
         "Zeile 4: keine Zahl in der 1. Spalte, die Datei wird nicht geladen!"},
        {"x missing in a row", "1;2\n;3\n", 8, 100,
         "Zeile 2: keine Zahl in der 1. Spalte, die Datei wird nicht geladen!"},
        {"decreasing x", "t,s\n0,1\n1,2\n0.5,3\n", 8, 100,
         "Zeile 4: x nimmt nicht zu, die Splines brauchen steigende x-Werte!"},
        {"equal x in one curve", "1;2;\n2;3;4\n2;;5\n3;4;6\n", 8, 100,
         "Zeile 3: x nimmt nicht zu, die Splines brauchen steigende x-Werte!"},
        {"decreasing x within a block", "0 1\n1 2\n2 3\n\n5 1\n4 2\n", 8, 100,
         "Zeile 6: x nimmt nicht zu, die Splines brauchen steigende x-Werte!"},
        {"too many columns for the program", zehnSpalten, 8, 100,
         "Die Datei hat 9 Kurven, das Programm kann höchstens 8 aufnehmen!"},
        {"more curves than configured", "1;2;3;4\n2;3;4;5\n3;4;5;6\n", 2, 100,
         "Die Datei hat 3 Kurven, erlaubt sind 2 (plotrin.cfg: Anzahl der Meßkurven)!"},
        {"more blocks than configured", "0 1\n1 2\n2 3\n\n0 1\n1 2\n2 3\n", 1, 100,
         "Die Datei hat 2 Kurven, erlaubt sind 1 (plotrin.cfg: Anzahl der Meßkurven)!"},
        {"more points than configured", "1;2;1\n2;3;1\n3;4;\n4;5;1\n5;6;1\n", 8, 4,
         "Kurve 1: 5 Meßpunkte, erlaubt 4 (plotrin.cfg: maximale Meßpunkte)!"},
        {"a curve of fewer than three points", "x;a;b\n1;2;\n2;3;4\n3;4;\n", 8, 100,
         "Kurve 2 hat weniger als 3 Meßpunkte, zu wenig fuer das Programm!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Spaltenergebnis e = lesen(f.bytes, f.kurven, f.punkte);
        // Refusals must be Abgelehnt, not KeineSpaltendatei, so the file is not passed on to the
        // .pld reader.
        ASSERT_EQ(e.art, Art::Abgelehnt);
        EXPECT_EQ(fromCp437(e.meldung), f.meldung);
        // The bound is on the code page 437 bytes, in which ö and ß take one byte each.
        EXPECT_LE(e.meldung.size(), 77u);  // the prompt row inside the frame
    }
}

}  // namespace
}  // namespace plotrin
