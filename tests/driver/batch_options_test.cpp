// The batch options: each option's value, and the combinations refused as usage errors.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "driver/batch_options.h"
#include "model/state.h"

namespace plotrin {
namespace {

// Result of parsing a whole argument list with lesen.
struct Gelesen {
    BatchOptions o;
    std::string fehler;  // the first error
    std::vector<std::string> rest;  // arguments that are no batch option
};

// Feeds each argument to takeBatchOption together with the one after it, or nullptr at the end.
// The return value counts the arguments taken, and 0 means the argument belongs to rest.
Gelesen lesen(std::initializer_list<const char*> args)
{
    const std::vector<const char*> v(args);
    Gelesen g;
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::string fehler;
        // Passing the following argument lets "-o" take it as its file name. The nullptr at the
        // end makes a lone "-o" an error.
        const int genommen =
            takeBatchOption(g.o, v[i], i + 1 < v.size() ? v[i + 1] : nullptr, fehler);
        if (genommen == 0) {
            g.rest.emplace_back(v[i]);
            continue;
        }
        // The error string is fresh on every call, and only the first non-empty error is kept.
        if (g.fehler.empty()) {
            g.fehler = fehler;
        }
        // The loop adds one itself. "-o" "-" returns 2, so i moves past "-".
        i += static_cast<std::size_t>(genommen) - 1;
    }
    return g;
}

TEST(BatchOptions, ValuesAreRead)
{
    const Gelesen g = lesen({"--export", "--format=1", "--fragment", "-o", "-", "--png=b.png",
                             "--scale=4", "--hardcopy=d.prn", "--mode=3", "a.pld", "--fenster"});
    EXPECT_EQ(g.fehler, "");
    EXPECT_TRUE(g.o.exportTex);
    EXPECT_EQ(g.o.format, kFormatPictex);
    EXPECT_EQ(g.o.lauffaehig, 0);
    EXPECT_EQ(g.o.output, "-");  // "-o" takes the next argument even when it starts with '-'
    EXPECT_EQ(g.o.png, "b.png");
    EXPECT_EQ(g.o.scale, 4);
    EXPECT_EQ(g.o.hardcopy, "d.prn");
    EXPECT_EQ(g.o.mode, 3);
    // Non-batch arguments keep their order, whether they come before or after the options.
    EXPECT_EQ(g.rest, (std::vector<std::string>{"a.pld", "--fenster"}));

    EXPECT_EQ(lesen({"--fragment", "--complete"}).o.lauffaehig, 1) << "the last one holds";
    for (const char* f : {"--format=1", "--format=2", "--format=3", "--format=4", "--format=5",
                          "--format=6"}) {
        // f[9] is the character after the nine-character prefix "--format=", so "--format=4" must
        // give format 4.
        EXPECT_EQ(lesen({f}).o.format, f[9] - '0') << f;
    }
    EXPECT_EQ(lesen({"--format=tikz"}).o.format, kFormatTikz);
    EXPECT_EQ(lesen({"--format=pgfplots"}).o.format, kFormatPgfplots);
}

TEST(BatchOptions, BadValuesAreRefused)
{
    struct Fall {
        std::initializer_list<const char*> args;
        const char* fehler;
    };
    for (const Fall& f : {
             // The value is checked whole and case-sensitively: "3x" and "TikZ" are refused, and
             // an empty value shows as nothing between the colon and the parenthesis.
             Fall{{"--format=7"}, "Unbekanntes Format: 7 (erlaubt: 1, 2, 3, 4, 5, 6, tikz, pgfplots)"},
             Fall{{"--format=TikZ"}, "Unbekanntes Format: TikZ (erlaubt: 1, 2, 3, 4, 5, 6, tikz, pgfplots)"},
             Fall{{"--format="}, "Unbekanntes Format:  (erlaubt: 1, 2, 3, 4, 5, 6, tikz, pgfplots)"},
             Fall{{"--format=3x"}, "Unbekanntes Format: 3x (erlaubt: 1, 2, 3, 4, 5, 6, tikz, pgfplots)"},
             Fall{{"--scale=0"}, "Unbekannter Maßstab: 0 (erlaubt: 1 bis 4)"},
             Fall{{"--scale=5"}, "Unbekannter Maßstab: 5 (erlaubt: 1 bis 4)"},
             Fall{{"--mode=2.5"}, "Unbekannter Druckmodus: 2.5 (erlaubt: 1 bis 4)"},
             Fall{{"--mode=-1"}, "Unbekannter Druckmodus: -1 (erlaubt: 1 bis 4)"},
             Fall{{"--png="}, "--png= braucht einen Dateinamen."},
             Fall{{"--hardcopy="}, "--hardcopy= braucht einen Dateinamen."},
             Fall{{"-o"}, "-o braucht einen Dateinamen."},
             Fall{{"-o", ""}, "-o braucht einen Dateinamen."},
         }) {
        EXPECT_EQ(lesen(f.args).fehler, f.fehler) << *f.args.begin();
    }
}

// checkBatchOptions gets the parsed options and the number of data files, and std::nullopt means
// the combination is accepted. No options and no files is the interactive program.
TEST(BatchOptions, CombinationsThatMakeNoSense)
{
    struct Fall {
        std::initializer_list<const char*> args;
        std::size_t dateien;
        std::optional<std::string> fehler;
    };
    const std::string nurExport = "--format, --complete, --fragment und -o gelten nur mit --export.";
    const std::string nurEine = "-o, --png und --hardcopy gehen nur mit einer einzigen Datendatei.";
    for (const Fall& f : {
             Fall{{}, 0, std::nullopt},  // the interactive program
             Fall{{}, 3, std::nullopt},
             Fall{{"--export"}, 5, std::nullopt},
             Fall{{"--export", "-o", "a.tex"}, 1, std::nullopt},
             Fall{{"--png=a.png", "--scale=2", "--hardcopy=a.prn", "--mode=4", "--export"}, 1,
                  std::nullopt},
             Fall{{"--export"}, 0, "Keine Datendatei angegeben."},
             Fall{{"--png=a.png"}, 0, "Keine Datendatei angegeben."},
             Fall{{"--export", "-o", "a.tex"}, 2, nurEine},
             Fall{{"--png=a.png"}, 2, nurEine},
             Fall{{"--hardcopy=a.prn"}, 2, nurEine},
             Fall{{"--format=2"}, 1, nurExport},
             Fall{{"--fragment"}, 1, nurExport},
             Fall{{"-o", "a.tex", "--png=a.png"}, 1, nurExport},
             Fall{{"--export", "--scale=2"}, 1, "--scale gilt nur mit --png."},
             Fall{{"--export", "--mode=2"}, 1, "--mode gilt nur mit --hardcopy."},
             Fall{{"--export", "-o", "-", "--png=-"}, 1,
                  "Nur eine Ausgabe kann auf die Standardausgabe (-) gehen."},
         }) {
        const Gelesen g = lesen(f.args);
        // Parsing itself must succeed, so any error compared below comes from checkBatchOptions
        // alone.
        ASSERT_EQ(g.fehler, "");
        // The message names the first argument, or "(keine)" for an empty list, with the file
        // count.
        EXPECT_EQ(checkBatchOptions(g.o, f.dateien), f.fehler)
            << (f.args.size() > 0 ? *f.args.begin() : "(keine)") << " with " << f.dateien;
    }
}

}  // namespace
}  // namespace plotrin
