// LaTeX2e frame of formats 5 and 6: \documentclass and the packages of the format, then the
// figure with the picture, caption and label. Every byte written is ASCII.
#include "export/latex2e_dokument.h"

#include "model/state.h"
#include "export/pgfplots_bild.h"
#include "export/tex_geometrie.h"
#include "tracer/tex_stream.h"
#include "export/tex_text.h"
#include "export/tikz_bild.h"

namespace plotrin {
namespace {

constexpr const char* kMarkenvorsatz = "fig:";
constexpr const char* kOhneName = "plotrin";
// The oldest pgfplots behaviour the files are written for (Debian and TeX Live since 2019).
constexpr const char* kPgfplotsKompatibel = "1.16";

// The output file's name without directory and extension.
std::string_view stamm(std::string_view ausgabe)
{
    if (const std::size_t schraeg = ausgabe.find_last_of('/'); schraeg != std::string_view::npos) {
        ausgabe.remove_prefix(schraeg + 1);
    }
    return ausgabe.substr(0, ausgabe.find('.'));
}

bool markenzeichen(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_';
}

void praeambel(int16_t format, TexStream& lat)
{
    lat.printf("\\documentclass{article}\n");
    lat.printf("\\usepackage[margin=20mm]{geometry}\n");
    if (format == kFormatPgfplots) {
        lat.printf("\\usepackage{pgfplots}\n");
        lat.printf("\\pgfplotsset{compat=%s}\n", kPgfplotsKompatibel);
    } else {
        lat.printf("\\usepackage{tikz}\n");
    }
    lat.printf("\\begin{document}\n");
}

// What a document needs around a fragment, said in its first line.
void einbindehinweis(int16_t format, std::string_view ausgabe, TexStream& lat)
{
    std::string name;  // the comment stays ASCII
    for (const char c : stamm(ausgabe)) {
        name += c >= ' ' && c <= '~' ? c : '?';
    }
    if (format == kFormatPgfplots) {
        lat.printf("%% Einbinden mit \\usepackage{pgfplots}, \\pgfplotsset{compat=%s} und "
                   "\\input{%s}\n",
                   kPgfplotsKompatibel, name.c_str());
    } else {
        lat.printf("%% Einbinden mit \\usepackage{tikz} und \\input{%s}\n", name.c_str());
    }
}

}  // namespace

std::string abbildungsmarke(std::string_view ausgabe)
{
    const std::string_view name = stamm(ausgabe);
    std::string marke = kMarkenvorsatz;
    if (name.empty()) {
        return marke + kOhneName;
    }
    for (const char c : name) {
        marke += markenzeichen(c) ? c : '-';
    }
    return marke;
}

void schreibeLatex2eDokument(const Zustand& z, std::string_view ausgabe, TexStream& lat)
{
    const Latexdaten& ltex = z.ltex;
    const bool lauffaehig = ltex.lauffaehig == 1;
    if (lauffaehig) {
        praeambel(ltex.format, lat);
    } else {
        einbindehinweis(ltex.format, ausgabe, lat);
    }
    lat.printf("\\begin{figure}[ht]\n");
    lat.printf("\\centering\n");
    if (ltex.format == kFormatPgfplots) {
        pgfplotsBild(z, lat);
    } else {
        const Bildgeometrie g = bildgeometrie(ltex.breite, ltex.hoehe, z.abgleichx, z.abgleichy);
        lat.printf("%s", schriftgroesse(Schrifttabelle::F1, g.W));
        tikzBild(z, g, lat);
    }
    lat.printf("\\caption{%s}\n", texTextWoertlich(z.b.view()).c_str());
    lat.printf("\\label{%s}\n", abbildungsmarke(ausgabe).c_str());
    lat.printf("\\end{figure}\n");
    if (lauffaehig) {
        lat.printf("\\end{document}\n");
    }
}

}  // namespace plotrin
