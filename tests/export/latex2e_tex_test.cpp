// The TikZ and pgfplots files in a real TeX: complete and as a fragment, with pdfLaTeX and
// LuaLaTeX, with hostile labels; and format 5 rendered beside format 3 of the same picture,
// whose curves must lie on each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "latex2e_fixture.h"
#include "tex_lauf.h"

namespace plotrin::testing {
namespace {

namespace fs = std::filesystem;

// One run: the format, complete document or fragment, and the engine program.
struct Fall {
    int16_t format;
    bool lauffaehig;
    const char* engine;
};

// Google Test uses PrintTo to show the parameter in messages.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << "format " << f.format << (f.lauffaehig ? ", document, " : ", fragment, ") << f.engine;
}

// E.g. "Format5Dokumentpdflatex"; test names may hold only letters, digits and underscores, which
// the engine names keep.
std::string fallName(const ::testing::TestParamInfo<Fall>& info)
{
    return "Format" + std::to_string(info.param.format) +
           (info.param.lauffaehig ? "Dokument" : "Fragment") + info.param.engine;
}

// What a user writes around a fragment, and a restyled curve as a document may ask for.
std::string rahmendokument(int16_t format)
{
    const std::string paket = format == kFormatPgfplots
                                  ? "\\usepackage{pgfplots}\n\\pgfplotsset{compat=1.16}\n"
                                    "\\pgfplotsset{plotrin kurve 2/.style={red, dashed}}\n"
                                  : "\\usepackage{tikz}\n";
    return "\\documentclass{article}\n" + paket +
           "\\begin{document}\n\\input{teil.tex}\nSiehe Bild~\\ref{fig:teil}.\n\\end{document}\n";
}

class Latex2eUebersetzen : public ::testing::TestWithParam<Fall> {};

// A missing program fails the test instead of skipping it.
TEST_P(Latex2eUebersetzen, OhneFehlerMitUmlautenUndSonderzeichen)
{
    const Fall fall = GetParam();
    if (!programmDa(fall.engine) || !programmDa("pdftotext")) {
        FAIL() << fall.engine << " or poppler-utils is not installed (run ./test.sh)";
    }
    TempWorkDir tmp;
    Zustand z = berechnetesBild(fall.format);
    z.ltex.lauffaehig = fall.lauffaehig ? 1 : 0;
    // The fragment also cuts its curves into runs at gaps.
    z.ltex.entfernen = fall.lauffaehig ? 0 : 1;
    z.ltex.rasterhor = z.ltex.rastervert = 1;
    z.ltex.oben.zahlen = 1;
    // Y numbers up to 100000 need the power-of-ten factor.
    z.abgleichy = {0, 20000, 5};  // numbers with a power of ten
    boeseEingaben(z);
    TexStream lat;
    const char* haupt = "haupt.tex";
    if (fall.lauffaehig) {
        schreibeDokument(z, lat, haupt);
        std::ofstream(tmp.path() / haupt, std::ios::binary) << lat.bytes();
    } else {
        schreibeDokument(z, lat, "teil.tex");
        std::ofstream(tmp.path() / "teil.tex", std::ios::binary) << lat.bytes();
        std::ofstream(tmp.path() / haupt, std::ios::binary) << rahmendokument(fall.format);
    }
    // An empty result means the engine ran without a TeX error.
    ASSERT_EQ("", uebersetze(tmp.path(), fall.engine, haupt));
    if (!fall.lauffaehig) {
        // A second run resolves the reference to the figure's label.
        ASSERT_EQ("", uebersetze(tmp.path(), fall.engine, haupt));
    }
    const std::string text = pdfText(tmp.path() / "haupt.pdf");
    // These texts must come back from the PDF as typed, umlauts composed by pdfText.
    for (const char* erwartet : {"Größe über der Zeit", "Meßreihe ä", "$ & 50% #1", "µs"}) {
        EXPECT_NE(std::string::npos, text.find(erwartet)) << erwartet << "\n" << text;
    }
    if (!fall.lauffaehig) {
        EXPECT_NE(std::string::npos, text.find("Siehe Bild 1.")) << text;
    }
    if (const char* behalten = std::getenv("PLOTRIN_TEX_BEHALTEN")) {
        // The TestParamInfo is built with index 0 just to reuse fallName for the file name.
        fs::copy_file(tmp.path() / "haupt.pdf", fs::path(behalten) / (fallName({fall, 0}) + ".pdf"),
                      fs::copy_options::overwrite_existing);
    }
}

// Eight cases: both formats, as document and fragment, with both engines.
INSTANTIATE_TEST_SUITE_P(
    TikzUndPgfplots, Latex2eUebersetzen,
    ::testing::Values(Fall{kFormatTikz, true, "pdflatex"}, Fall{kFormatTikz, false, "pdflatex"},
                      Fall{kFormatTikz, true, "lualatex"}, Fall{kFormatTikz, false, "lualatex"},
                      Fall{kFormatPgfplots, true, "pdflatex"},
                      Fall{kFormatPgfplots, false, "pdflatex"},
                      Fall{kFormatPgfplots, true, "lualatex"},
                      Fall{kFormatPgfplots, false, "lualatex"}),
    fallName);

// A grey picture read from pdftoppm's PGM output.
struct Graubild {
    int breite = 0, hoehe = 0;
    std::vector<unsigned char> pixel;
    // Pixels are stored row by row; values below 128 count as dark.
    bool dunkel(int x, int y) const { return pixel[static_cast<std::size_t>(y * breite + x)] < 128; }
};

// pdftoppm with -singlefile writes stamm.pgm; a failed command returns a picture of width 0, which
// the test checks.
Graubild rendere(const fs::path& pdf, int dpi)
{
    const fs::path stamm = pdf.parent_path() / (pdf.stem().string() + "-bild");
    const std::string befehl = "pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " '" +
                               pdf.string() + "' '" + stamm.string() + "'";
    Graubild b;
    if (std::system(befehl.c_str()) != 0) {
        return b;
    }
    std::ifstream in(stamm.string() + ".pgm", std::ios::binary);
    std::string kennung;
    int maximum = 0;
    in >> kennung >> b.breite >> b.hoehe >> maximum;
    in.get();
    b.pixel.resize(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe));
    in.read(reinterpret_cast<char*>(b.pixel.data()), static_cast<std::streamsize>(b.pixel.size()));
    return b;
}

// The frame: the first and last rows and columns that are dark over most of their length.
struct Rahmen {
    int links = -1, rechts = -1, oben = -1, unten = -1;
};

// Rows with more than a third dark pixels are frame rows; the columns are judged against the frame
// height found from those rows, so rows come first; no frame leaves -1.
Rahmen rahmen(const Graubild& b)
{
    Rahmen r;
    for (int y = 0; y < b.hoehe; ++y) {
        int dunkle = 0;
        for (int x = 0; x < b.breite; ++x) {
            dunkle += b.dunkel(x, y) ? 1 : 0;
        }
        if (dunkle > b.breite / 3) {
            r.oben = r.oben < 0 ? y : r.oben;
            r.unten = y;
        }
    }
    for (int x = 0; x < b.breite; ++x) {
        int dunkle = 0;
        for (int y = 0; y < b.hoehe; ++y) {
            dunkle += b.dunkel(x, y) ? 1 : 0;
        }
        if (dunkle > (r.unten - r.oben) / 2) {
            r.links = r.links < 0 ? x : r.links;
            r.rechts = x;
        }
    }
    return r;
}

// The share of dark pixels of `a` in the window that have no dark pixel of `b` within
// `toleranz` pixels, the two pictures placed on each other by their frames.
double abweichung(const Graubild& a, const Rahmen& ra, const Graubild& b, const Rahmen& rb,
                  int x0, int y0, int x1, int y1, int toleranz, int& anzahl)
{
    int fern = 0;
    anzahl = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Coordinates are relative to each picture's frame corner, so both pictures are laid
            // on each other.
            if (!a.dunkel(ra.links + x, ra.oben + y)) {
                continue;
            }
            ++anzahl;
            bool nah = false;
            for (int dy = -toleranz; dy <= toleranz && !nah; ++dy) {
                for (int dx = -toleranz; dx <= toleranz && !nah; ++dx) {
                    nah = b.dunkel(rb.links + x + dx, rb.oben + y + dy);
                }
            }
            fern += nah ? 0 : 1;
        }
    }
    // A window without dark pixels counts as full deviation, so an empty picture cannot pass.
    return anzahl == 0 ? 1.0 : static_cast<double>(fern) / anzahl;
}

TEST(Latex2eBild, TikzKurvenLiegenAufDenEmlineKurven)
{
    if (!programmDa("pdflatex") || !programmDa("pdftoppm")) {
        FAIL() << "pdflatex or poppler-utils is not installed (run ./test.sh)";
    }
    TempWorkDir tmp;
    // At 150 dpi one millimetre is about 5.9 pixels.
    constexpr int kDpi = 150;
    Graubild bilder[2];
    Rahmen rahmen2[2];
    const int16_t formate[] = {kFormatEmlines, kFormatTikz};
    for (int f = 0; f < 2; ++f) {
        Zustand z = berechnetesBild(formate[f]);
        z.ltex.entfernen = 1;
        z.ltex.abstand = 2.0;
        z.ltex.messpunkte = 0;  // the symbols differ in shape by design; the curves may not
        z.ltex.legendenpos = 0;
        const std::string name = "format" + std::to_string(formate[f]);
        TexStream lat;
        schreibeDokument(z, lat, name + ".tex");
        std::ofstream(tmp.path() / (name + ".tex"), std::ios::binary) << lat.bytes();
        // Each format goes through its own pdflatex run and is rendered at the same resolution.
        ASSERT_EQ("", uebersetze(tmp.path(), "pdflatex", (name + ".tex").c_str()));
        bilder[f] = rendere(tmp.path() / (name + ".pdf"), kDpi);
        ASSERT_GT(bilder[f].breite, 0);
        rahmen2[f] = rahmen(bilder[f]);
        ASSERT_GE(rahmen2[f].links, 0);
    }
    // Both frames are 140 x 90 mm.
    const double mmPixel = kDpi / 25.4;
    for (const Rahmen& r : rahmen2) {
        // Both frames must be 140 x 90 mm within 3 pixels, so the overlay by frames is meaningful.
        EXPECT_NEAR(140 * mmPixel, r.rechts - r.links, 3);
        EXPECT_NEAR(90 * mmPixel, r.unten - r.oben, 3);
    }
    // The inner plot area, inside the ticks (margins 14 and 12 mm, ticks up to 2.1 mm long).
    const int x0 = static_cast<int>((14 + 2.5) * mmPixel);
    const int x1 = static_cast<int>((140 - 14 - 2.5) * mmPixel);
    const int y0 = static_cast<int>((12 + 2.5) * mmPixel);
    const int y1 = static_cast<int>((90 - 12 - 2.5) * mmPixel);
    int dunkelTikz = 0;
    int dunkelEmline = 0;
    // Compared both ways with 2 pixels of tolerance, so neither extra lines nor missing ones pass.
    const double tikzFern = abweichung(bilder[1], rahmen2[1], bilder[0], rahmen2[0], x0, y0, x1,
                                       y1, 2, dunkelTikz);
    const double emlineFern = abweichung(bilder[0], rahmen2[0], bilder[1], rahmen2[1], x0, y0, x1,
                                         y1, 2, dunkelEmline);
    // Over 500 dark pixels in each window show the curves were drawn at all.
    EXPECT_GT(dunkelTikz, 500);  // three curves are really there
    EXPECT_GT(dunkelEmline, 500);
    // At most one dark pixel in a hundred may lie away from the other picture's curves.
    EXPECT_LT(tikzFern, 0.01) << dunkelTikz << " dark pixels";
    EXPECT_LT(emlineFern, 0.01) << dunkelEmline << " dark pixels";
    // When PLOTRIN_TEX_BEHALTEN names a directory, both PDFs are copied there for inspection.
    if (const char* behalten = std::getenv("PLOTRIN_TEX_BEHALTEN")) {
        for (const char* name : {"format3", "format5"}) {
            fs::copy_file(tmp.path() / (std::string(name) + ".pdf"),
                          fs::path(behalten) / (std::string(name) + ".pdf"),
                          fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace
}  // namespace plotrin::testing
