// The written files in today's TeX: every format as a complete document and as a fragment in a
// small wrapper document, through the DVI and the PDF engine; any TeX error fails the test, and
// the umlaut of a label or caption must come out in the PDF's text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "export_fixture.h"
#include "tex_lauf.h"

namespace plotrin::testing {
namespace {

namespace fs = std::filesystem;

// A picture as a user makes one: all eight default symbols, a grid, a frame, a legend,
// umlauts in the labels and the caption.
Zustand bild(int16_t format, bool lauffaehig, bool entfernen)
{
    Zustand z = exportZustand();
    Latexdaten& l = z.ltex;
    l.format = format;
    l.lauffaehig = lauffaehig ? 1 : 0;
    l.entfernen = entfernen ? 1 : 0;
    l.rasterhor = 1;
    l.rastervert = 1;
    l.legendenpos = 3;
    l.oben.zahlen = 1;
    z.x = cp("Zeit in µs");
    z.y = cp("Länge in mm²");
    z.b = cp("Größe über der Zeit bei 20°C");
    z.abgleichx = {0, 1, 5};
    z.abgleichy = {0, 10, 3};
    z.maxdaten = kKurvenRecords;
    for (int k = 0; k < kKurvenRecords; ++k) {
        const double h = 2.0 * k;
        setzeKurve(z, k, {{0, h}, {0.5, h + 3}, {1, h + 5}, {2, h + 9}, {3, h + 12}, {4, h + 13},
                          {5, h + 14}},
                   {{1, h + 5}, {3, h + 12}});
    }
    z.d[0].legende = cp("Meßreihe ä");
    return z;
}

struct Fall {
    int16_t format;
    bool lauffaehig;
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << "format " << fall.format << (fall.lauffaehig ? ", document" : ", fragment");
}

std::string fallName(const ::testing::TestParamInfo<Fall>& info)
{
    return "Format" + std::to_string(info.param.format) +
           (info.param.lauffaehig ? "Dokument" : "Fragment");
}

class TexUebersetzen : public ::testing::TestWithParam<Fall> {};

// What a user writes around a fragment: plain TeX needs PiCTeX and the commands of the default
// point symbols; LaTeX needs latexsym, and pictex or emlines2 as the format asks.
std::string rahmendokument(int16_t format)
{
    if (format == kFormatPictex) {
        return "\\input prepictex \\input pictex \\input postpictex\n"
               "\\font\\tenbsy=cmbsy10 \\def\\boldmath{\\textfont2=\\tenbsy}\n"
               "\\font\\tenlasy=lasy10 \\def\\Box{\\mathord{\\hbox{\\tenlasy\\char\"32}}}\n"
               "\\def\\Diamond{\\mathord{\\hbox{\\tenlasy\\char\"33}}}\n"
               "\\input teil.tex\n"
               "\\bye\n";
    }
    std::string paket = "\\usepackage{latexsym}\n";
    if (format == kFormatLatexPictex) {
        paket += "\\usepackage{pictex}\n";
    } else if (format == kFormatEmlines) {
        paket += "\\usepackage{emlines2}\n";
    }
    return "\\documentclass{article}\n" + paket +
           "\\begin{document}\n\\input{teil.tex}\n\\end{document}\n";
}

TEST_P(TexUebersetzen, OhneFehlerUndMitUmlaut)
{
    const Fall fall = GetParam();
    const bool plain = fall.format == kFormatPictex;
    const char* dviEngine = plain ? "tex" : "latex";
    const char* pdfEngine = plain ? "pdftex" : "pdflatex";
    if (!programmDa(dviEngine) || !programmDa(pdfEngine) || !programmDa("pdftotext")) {
        // ./test.sh installs them; a suite without TeX would prove nothing about the files.
        FAIL() << "TeX Live or poppler-utils is not installed (run ./test.sh)";
    }
    TempWorkDir tmp;
    // Fragments are written with cut curves, documents without: both curve paths get compiled.
    Zustand z = bild(fall.format, fall.lauffaehig, !fall.lauffaehig);
    const std::string bytes = dokument(z);
    const char* haupt = "haupt.tex";
    if (fall.lauffaehig) {
        std::ofstream(tmp.path() / haupt, std::ios::binary) << bytes;
    } else {
        std::ofstream(tmp.path() / "teil.tex", std::ios::binary) << bytes;
        std::ofstream(tmp.path() / haupt, std::ios::binary) << rahmendokument(fall.format);
    }
    EXPECT_EQ("", uebersetze(tmp.path(), dviEngine, haupt));
    EXPECT_TRUE(fs::exists(tmp.path() / "haupt.dvi"));
    ASSERT_EQ("", uebersetze(tmp.path(), pdfEngine, haupt));
    const std::string text = pdfText(tmp.path() / "haupt.pdf");
    // Format 1 has no caption; its legend carries the umlauts there.
    const char* umlaut = plain ? "Meßreihe ä" : "Größe über der Zeit";
    EXPECT_NE(std::string::npos, text.find(umlaut)) << text;
    if (const char* behalten = std::getenv("PLOTRIN_TEX_BEHALTEN")) {
        fs::copy_file(tmp.path() / "haupt.pdf",
                      fs::path(behalten) / (fallName({fall, 0}) + ".pdf"),
                      fs::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(AlleFormate, TexUebersetzen,
                         ::testing::Values(Fall{kFormatPictex, true}, Fall{kFormatPictex, false},
                                           Fall{kFormatLatexPictex, true},
                                           Fall{kFormatLatexPictex, false},
                                           Fall{kFormatEmlines, true}, Fall{kFormatEmlines, false},
                                           Fall{kFormatPunkte, true}, Fall{kFormatPunkte, false}),
                         fallName);

}  // namespace
}  // namespace plotrin::testing
