// Document frame of the TeX export: preamble, figure and picture environments, font sizes,
// caption and end, in the section order of the four classic formats (5 and 6 have a frame of
// their own); the elements come from the LaTeX picture and PiCTeX writers.
#include "export/tex_dokument.h"

#include "model/state.h"
#include "export/latex2e_dokument.h"
#include "export/latex_bild.h"
#include "export/pictex_bild.h"
#include "export/tex_geometrie.h"
#include "tracer/tex_stream.h"
#include "export/tex_text.h"

namespace plotrin {
namespace {

// While the file is written, breite/hoehe hold the inner size; they are set back however the
// writing ends.
class InnenmassWaehrendSchreiben {
public:
    // Saves the entered size, then puts the inner size Wi, Hi into ltex. The destructor writes the
    // saved values back.
    InnenmassWaehrendSchreiben(Latexdaten& ltex, double Wi, double Hi)
        : ltex_(ltex), breite_(ltex.breite), hoehe_(ltex.hoehe)
    {
        ltex_.breite = Wi;
        ltex_.hoehe = Hi;
    }
    ~InnenmassWaehrendSchreiben()
    {
        ltex_.breite = breite_;
        ltex_.hoehe = hoehe_;
    }
    // A copy would restore the saved size a second time, so copying is deleted.
    InnenmassWaehrendSchreiben(const InnenmassWaehrendSchreiben&) = delete;
    InnenmassWaehrendSchreiben& operator=(const InnenmassWaehrendSchreiben&) = delete;

private:
    Latexdaten& ltex_;
    double breite_;
    double hoehe_;
};

// PiCTeX is loaded by \input of three files, both in plain TeX and in LaTeX.
constexpr const char* kPictexLaden = "\\input prepictex \\input pictex \\input postpictex\n";

// Plain TeX lacks the LaTeX commands of the default point symbols; each stand-in is defined
// only where the command is missing.
constexpr const char* kPlainErsatz =
    "\\ifx\\boldmath\\undefined\\font\\tenbsy=cmbsy10 \\font\\tenlasyb=lasyb10 "
    "\\def\\boldmath{\\textfont2=\\tenbsy\\let\\tenlasy=\\tenlasyb}\\fi\n"
    "\\ifx\\Box\\undefined\\font\\tenlasy=lasy10 "
    "\\def\\Box{\\mathord{\\hbox{\\tenlasy\\char\"32}}}\\fi\n"
    "\\ifx\\Diamond\\undefined\\font\\tenlasy=lasy10 "
    "\\def\\Diamond{\\mathord{\\hbox{\\tenlasy\\char\"33}}}\\fi\n";

// PiCTeX needs \fiverm, which LaTeX 2e no longer defines.
constexpr const char* kFivermErsatz = "\\ifx\\fiverm\\undefined\\font\\fiverm=cmr5 \\fi\n";

// Writes a LaTeX \documentstyle preamble with 12pt and german, plus emlines2 for the emlines
// format, and a fixed page layout. For LaTeX with PiCTeX, \fiverm is defined before PiCTeX is
// loaded, because PiCTeX needs it while loading.
void latexPraeambel(int16_t format, TexStream& lat)
{
    if (format == kFormatEmlines) {
        lat.printf("\\documentstyle[12pt,german,emlines2]{article}\n");
    } else {
        lat.printf("\\documentstyle[12pt,german]{article}\n");
    }
    lat.printf("\\parindent0.0em \\parskip1ex plus0.5ex minus0.2ex\n");
    lat.printf("\\renewcommand{\\baselinestretch}{1}\n");
    lat.printf("\\oddsidemargin0cm \\evensidemargin0cm \\topmargin-2.0cm\\headheight1.5cm\n");
    lat.printf("\\headsep0.5cm \\topskip0cm \\textheight23cm\\textwidth15.5cm\n");
    lat.printf("\\footheight1.5cm \\footskip2cm\n");
    if (format == kFormatLatexPictex) {
        lat.printf("%s", kFivermErsatz);
        lat.printf("%s", kPictexLaden);
    }
    lat.printf("\\begin{document}\n");
}

}  // namespace

// Formats 5 and 6 are handed on whole. The other four are sorted by flags: PiCTeX in plain TeX, a
// LaTeX picture inside PiCTeX, and the LaTeX picture with emlines or with dots. Each section below
// is written only for the formats whose flags it tests.
void schreibeDokument(Zustand& z, TexStream& lat, std::string_view ausgabe)
{
    const Latexdaten& ltex = z.ltex;
    const int16_t format = ltex.format;
    // These formats return before the size guard, so breite/hoehe keep the entered size for them.
    if (format == kFormatTikz || format == kFormatPgfplots) {
        schreibeLatex2eDokument(z, ausgabe, lat);
        return;
    }
    const bool lauffaehig = ltex.lauffaehig == 1;
    const bool nurPictex = format == kFormatPictex;
    const bool latexBild =
        format == kFormatLatexPictex || format == kFormatEmlines || format == kFormatPunkte;
    const bool pictexBild = format == kFormatPictex || format == kFormatLatexPictex;
    const bool latexKurvenBild = format == kFormatEmlines || format == kFormatPunkte;
    // W and H are copied before the guard replaces breite/hoehe, so they keep the entered outer
    // size. The geometry with Wi, Hi and the margins is derived from them.
    const double W = ltex.breite;
    const double H = ltex.hoehe;
    const Bildgeometrie g = bildgeometrie(W, H, z.abgleichx, z.abgleichy);

    // When lauffaehig is 1, the file becomes a standalone document: plain TeX with \magstep1 and
    // PiCTeX for format 1, a LaTeX preamble for the others. It is closed by \bye or \end{document}
    // below.
    if (nurPictex && lauffaehig) {
        lat.printf("\\magnification=\\magstep1\n\\noindent");
        lat.printf("%s", kPictexLaden);
        lat.printf("%s", kPlainErsatz);
    }
    if (latexBild && lauffaehig) {
        latexPraeambel(format, lat);
    }
    if (latexBild) {
        lat.printf("\\begin{figure}[ht]\n");
        // LaTeX with PiCTeX places the figure in display math, which "\endpicture \]" closes
        // further down. The other LaTeX formats centre it instead.
        if (format == kFormatLatexPictex) {
            lat.printf("\\vspace{-0.4cm}\n");
            lat.printf("\\[\n");
        } else {
            lat.printf("\\vspace{-0.5cm}\n");
            lat.printf("\\begin{center}\n");
        }
        // The font sizes F1 to F4 are looked up by schriftgroesse from the outer width W.
        lat.printf("%s", schriftgroesse(Schrifttabelle::F1, W));
    }
    if (pictexBild) {
        lat.printf("\\beginpicture\n");
        lat.printf("\\setcoordinatesystem units <1mm,1mm>\n");
        lat.printf("\\setplotarea x from 0 to %g, y from 0 to %g\n", g.plotX, g.plotY);
    }
    if (latexBild) {
        lat.printf("\\unitlength=1mm\n");
        if (format == kFormatLatexPictex) {
            // Closed after \end{picture} by " } [Bl] at 0 0", which anchors the LaTeX picture's
            // bottom-left corner at the PiCTeX origin.
            lat.printf("\\put {");  // the LaTeX picture becomes the content of a PiCTeX \put
        }
        // The picture and its optional frame take the full outer size W × H in mm.
        lat.printf("\\begin{picture}(%lg,%lg)\n", W, H);
        if (ltex.rahmen == 1) {
            lat.printf("\\thicklines\n");
            lat.printf("\\put(0,0){\\framebox(%lg,%lg)[bl]{}}\n", W, H);
        }
    }

    // From here until the function returns or unwinds, ltex.breite/hoehe hold the inner size for
    // the element writers and the tracer.
    const InnenmassWaehrendSchreiben innenmass(z.ltex, g.Wi, g.Hi);
    if (latexBild) {
        latexAchsen(z, g, lat);
    }
    if (format == kFormatEmlines) {
        // Sets the emlines line width before any curve is drawn.
        lat.printf("\\special{em:linewidth 0.6pt}\n");
    }
    if (latexKurvenBild) {
        lat.printf("%s", schriftgroesse(Schrifttabelle::F2, W));
        latexKurven(z, g, lat);
    }
    if (latexBild) {
        lat.printf("%s", schriftgroesse(Schrifttabelle::F3, W));
        latexLegende(z, g, lat);
        lat.printf("\\end{picture}\n");
        if (latexKurvenBild) {
            lat.printf("\\vspace{-0.2cm}\n");
        }
    }
    // In format 1, PiCTeX draws the axes, the Y label and the legend itself; the LaTeX formats did
    // this inside the picture.
    if (nurPictex) {
        pictexAchsen(z, g, lat);
    }
    if (pictexBild) {
        if (format == kFormatLatexPictex) {
            lat.printf(" } [Bl] at 0 0\n");
            lat.printf("%s", schriftgroesse(Schrifttabelle::F4, W));
            // The curves are shifted by the margins mx, my, the same offset at which the LaTeX
            // axes start.
            pictexKurven(z, g, g.mx, g.my, lat);
            lat.printf("\\endpicture \\]\n");
            lat.printf("\\vspace{-1.1cm}\n");
        } else {
            // Format 1 draws its axes from the PiCTeX origin, so the curves are not shifted.
            pictexKurven(z, g, 0.0, 0.0, lat);
            lat.printf("\\endpicture\n");
        }
    }
    if (latexBild) {
        // The caption text comes from z.b.
        lat.printf("\\caption{%s}\n", texText(z.b.view()).c_str());
        if (latexKurvenBild) {
            lat.printf("\\end{center}\n");
            lat.printf("\\vspace{-0.5cm}\n");
        }
        lat.printf("\\end{figure}\n");
        if (lauffaehig) {
            lat.printf("\\end{document}\n");
        }
    }
    if (nurPictex && lauffaehig) {
        lat.printf("\\bye\n");
    }
}

}  // namespace plotrin
