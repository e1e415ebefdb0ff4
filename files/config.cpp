// The configuration file plotrin.cfg: caption lines each followed by a value line, found in
// the current directory, beside the program or in the user's configuration directory.
#include "files/config.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/state.h"
#include "files/line_cursor.h"
#include "files/line_scan.h"
#include "model/dateimeldung.h"
#include "files/number_format.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/file_encoding.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "platform/regular_file.h"

namespace plotrin {

namespace {

constexpr const char* kDateiname = "plotrin.cfg";
constexpr int16_t kLegendenposMax = 4;  // 0 none, 1..4 the corners

// The default point symbols of curves 1 to 8.
constexpr const char* kStandardSymbole[kKurvenRecords] = {
    "\\boldmath$\\odot$",    "\\boldmath$\\oplus$",    "\\boldmath$\\otimes$",
    "\\boldmath$\\oslash$",  "\\boldmath$\\Box$",      "\\boldmath$\\Diamond$",
    "\\boldmath$\\bigtriangledown$", "\\boldmath$\\bigtriangleup$",
};

// The entries of the file in their order. `v` receives each entry's caption (UTF-8, one or
// more lines joined by "\n") and the value it holds; reader and writer share this one list.
template <class Z, class Besucher>
void eintraege(Z& z, Besucher& v)
{
    v.ganzzahl("Anzahl der Meßkurven:", z.MAXDATEN);
    v.ganzzahl("Anzahl der maximalen Meßunkte:", z.MAXS);
    v.ganzzahl("Anzahl der maximalen Kurvenpunkte:", z.MAXF);
    v.ganzzahl("Zahl der kontinuierlichen Kurvenfilterung:", z.kurvenfilter);
    v.ganzzahl("Entfernung der Kurve im Bereich der Meßpunkte:", z.punktfrei);
    v.zahl("Länge der Entfernung um die Meßpunkte:", z.punktweite);
    for (int n = 1; n <= kKurvenRecords; ++n) {
        v.text("Legende der " + std::to_string(n) + ". Kurve:", z.d[n - 1].cfglegende);
    }
    for (int n = 1; n <= kKurvenRecords; ++n) {
        v.text("Latexsymbole der " + std::to_string(n) + ". Kurve:", z.d[n - 1].cfgsymbol);
    }
    v.text("X-Achsenbeschriftung:", z.cfgx);
    v.text("Y-Achsenbeschriftung:", z.cfgy);
    v.text("Bildbeschriftung:", z.cfgb);
    v.zahl("Breite des Latex-Bildes [mm]:", z.ltex.breite);
    v.zahl("Höhe des Latex-Bildes [mm]:", z.ltex.hoehe);
    v.ganzzahl("Rahmen um das Latex-Bild:", z.ltex.rahmen);
    v.ganzzahl("Horizontales Raster im Latex-Bild:", z.ltex.rasterhor);
    v.ganzzahl("Vertikales Raster im Latex-Bild:", z.ltex.rastervert);
    v.ganzzahl("Legenden-Position im Latex-Bild (0=kein, 1=ol, 2=ul, 3=or, 4=ol):",
               z.ltex.legendenpos);
    v.ganzzahl("Meßpunkte:", z.ltex.messpunkte);
    v.ganzzahl("Kurvenzüge:", z.ltex.kurvenzug);
    v.ganzzahl("Ausführbare Tex- oder Latex-Datei erstellen:", z.ltex.lauffaehig);
    v.ganzzahl("Format der Tex- oder Latex-Datei:\n"
               "Tex- o. Latex-Datei, die nur mit PICTEX läuft (kein TEXCAD): = 1\n"
               "Latex-Datei, die nur mit PICTEX läuft (bedingt TEXCAD): = 2\n"
               "Latex-Datei mit \\emlines (bedingt TEXCAD): = 3\n"
               "Latex-Datei mit Kurven-Punkten anstelle von Kurvenzug: = 4",
               z.ltex.format);
    v.ganzzahl("Entfernen der Kurve im Bereich der Meßpunkte beim Latex-Bild:", z.ltex.entfernen);
    v.zahl("Länge der Entfernung um die Meßpunkte:", z.ltex.abstand);
    v.achse("Obere Achse (1. Existent, 2. gr.Striche, 3. kl.Striche, 4. Zahlen):", z.ltex.oben);
    v.achse("Untere Achse (1. Existent, 2. gr.Striche, 3. kl.Striche, 4. Zahlen):", z.ltex.unten);
    v.achse("Linke Achse (1. Existent, 2. gr.Striche, 3. kl.Striche, 4. Zahlen):", z.ltex.links);
    v.achse("Rechte Achse (1. Existent, 2. gr.Striche, 3. kl.Striche, 4. Zahlen):", z.ltex.rechts);
}

class Schreiber {
public:
    void ganzzahl(std::string_view caption, int16_t wert) { eintrag(caption, formatD(wert)); }
    void zahl(std::string_view caption, double wert) { eintrag(caption, formatG(wert)); }
    template <std::size_t N>
    void text(std::string_view caption, const TextField<N>& wert)
    {
        eintrag(caption, wert.str());
    }
    // The values in the caption's order: exists, big ticks, small ticks, numbers.
    void achse(std::string_view caption, const Achsendaten& a)
    {
        eintrag(caption, "1=" + formatD(a.vorhanden) + ", 2=" + formatD(a.grossstriche) +
                             ", 3=" + formatD(a.kleinstriche) + ", 4=" + formatD(a.zahlen));
    }

    std::string ausgabe;

private:
    void eintrag(std::string_view caption, const std::string& wertCp437)
    {
        ausgabe += toCp437(caption) + "\n" + wertCp437 + "\n";
    }
};

// Reads entry by entry: the caption lines are passed over unread; a value line that is
// missing or does not parse leaves the value as it was.
class Leser {
public:
    explicit Leser(std::string_view bytes) : zeilen_(bytes) {}

    void ganzzahl(std::string_view caption, int16_t& wert)
    {
        if (auto z = wertzeile(caption)) {
            LineScanner(*z).integer(wert);
        }
    }
    void zahl(std::string_view caption, double& wert)
    {
        if (auto z = wertzeile(caption)) {
            LineScanner(*z).number(wert);
        }
    }
    template <std::size_t N>
    void text(std::string_view caption, TextField<N>& wert)
    {
        if (auto z = wertzeile(caption)) {
            wert = *z;  // cut to the field
        }
    }
    // "1=%d, 2=%d, 3=%d, 4=%d": the values before the first mismatch are taken.
    void achse(std::string_view caption, Achsendaten& a)
    {
        auto z = wertzeile(caption);
        if (!z) {
            return;
        }
        LineScanner s(*z);
        int16_t* const felder[] = {&a.vorhanden, &a.grossstriche, &a.kleinstriche, &a.zahlen};
        for (std::size_t i = 0; i < std::size(felder); ++i) {
            if (i > 0) {
                if (!s.literal(',')) {
                    return;
                }
                s.skipBlanks();
            }
            if (!s.literal(static_cast<char>('1' + static_cast<int>(i))) || !s.literal('=') ||
                !s.integer(*felder[i])) {
                return;
            }
        }
    }

private:
    std::optional<std::string_view> wertzeile(std::string_view caption)
    {
        const auto captionZeilen =
            static_cast<std::size_t>(std::count(caption.begin(), caption.end(), '\n')) + 1;
        for (std::size_t i = 0; i < captionZeilen; ++i) {
            if (!zeilen_.next()) {
                return std::nullopt;
            }
        }
        return zeilen_.next();
    }

    LineCursor zeilen_;
};

// The file's bytes when it is a regular file of a configuration's size (a FIFO of that name
// would hold the start forever).
std::optional<std::string> konfigurationsbytes(const std::string& pfad)
{
    constexpr std::size_t kHoechstens = 1 << 20;  // 41 entries of a few hundred characters
    BoundedRead gelesen = readRegularFile(pfad, kHoechstens);
    if (gelesen.refusal) {
        return std::nullopt;
    }
    return std::move(gelesen.bytes);
}

// Reads the file's bytes and says when characters code page 437 lacks were replaced.
void cfg_lesenMitMeldung(Zustand& z, Plattform& p, std::string bytes)
{
    if (cfg_lesen(z, std::move(bytes)).unmapped > 0) {
        dateimeldung(p, toCp437("Configuration: Zeichen, die Codepage 437 nicht kennt, durch "
                                "\"?\" ersetzt."));
    }
}

bool cfg_schreiben(const Zustand& z)
{
    return !z.dateicfg.empty() &&
           writeFileAtomically(z.dateicfg.str(), konfigurationsdatei(z));
}

// The directory of the running program, with its final "/": the real path of the program
// file, so a symbolic link in a PATH directory leads to the installed program. The paths
// here up to lesenOderAnlegen are the system's (UTF-8).
std::optional<std::string> programmverzeichnis(const std::string& programPath)
{
    std::string real;
    if (programPath.find('/') != std::string::npos) {
        std::unique_ptr<char, decltype(&std::free)> resolved(
            ::realpath(programPath.c_str(), nullptr), &std::free);
        real = resolved ? resolved.get() : programPath;
    } else {
        // Found through PATH: only the process knows where its program file lies.
        std::error_code fehler;
        real = std::filesystem::read_symlink("/proc/self/exe", fehler).string();
        if (fehler) {
            return std::nullopt;
        }
    }
    const std::string verzeichnis = fnsplit(real).directory;
    return verzeichnis.empty() ? "./" : verzeichnis;
}

std::string ohneSchlussstrich(std::string pfad)
{
    while (pfad.size() > 1 && pfad.back() == '/') {
        pfad.pop_back();
    }
    return pfad;
}

// $XDG_CONFIG_HOME/plotrin or ~/.config/plotrin (a relative XDG_CONFIG_HOME is ignored).
std::optional<std::string> benutzerverzeichnis()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return ohneSchlussstrich(xdg) + "/plotrin/";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return ohneSchlussstrich(home) + "/.config/plotrin/";
    }
    return std::nullopt;
}

// Reads the file at `systemPfad`, or creates it with the defaults when there is none yet;
// true when the configuration now comes from there.
bool lesenOderAnlegen(Zustand& z, Plattform& p, const std::string& systemPfad,
                      bool verzeichnisAnlegen)
{
    // dateicfg must hold the path exactly to save there later: a path too long, or one with
    // a character code page 437 lacks, is passed over.
    const std::optional<std::string> pfad = fromSystemPath(systemPfad);
    if (!pfad || pfad->size() > Text100::kCapacity) {
        return false;
    }
    z.dateicfg = *pfad;
    if (auto bytes = konfigurationsbytes(*pfad)) {
        cfg_lesenMitMeldung(z, p, std::move(*bytes));
        return true;
    }
    std::error_code fehler;
    if (std::filesystem::exists(std::filesystem::symlink_status(systemPfad, fehler))) {
        return false;  // there but unreadable: never replaced by the defaults
    }
    if (verzeichnisAnlegen) {
        std::filesystem::create_directories(fnsplit(systemPfad).directory, fehler);
    }
    cfg_defaults(z);
    return cfg_schreiben(z);
}

}  // namespace

FileTextDecoding cfg_lesen(Zustand& z, std::string bytes)
{
    const FileTextDecoding kodierung = decodeFileText(bytes);
    Leser leser(bytes);
    eintraege(z, leser);
    // A legend position the export does not know (a hand-edited file) means no legend.
    if (z.ltex.legendenpos < 0 || z.ltex.legendenpos > kLegendenposMax) {
        z.ltex.legendenpos = 0;
    }
    // An output format the writer does not know falls back to the default format.
    if (z.ltex.format < kFormatPictex || z.ltex.format > kFormatPgfplots) {
        z.ltex.format = kFormatEmlines;
    }
    return kodierung;
}

void cfg_defaults(Zustand& z)
{
    z.MAXDATEN = 8;
    z.MAXS = 100;
    z.MAXF = 600;
    z.kurvenfilter = 9;
    z.punktfrei = 0;
    z.punktweite = 2.0;
    for (int k = 0; k < kKurvenRecords; ++k) {
        z.d[k].cfglegende = std::to_string(k + 1);
        z.d[k].cfgsymbol = kStandardSymbole[k];
        z.d[k].legende = z.d[k].cfglegende.view();
        z.d[k].latexsymbol = z.d[k].cfgsymbol.view();
    }
    z.cfgx = "X-Achse";
    z.cfgy = "Y-Achse";
    z.cfgb = "Bem.";
    z.x = z.cfgx.view();
    z.y = z.cfgy.view();
    z.b = z.cfgb.view();

    Latexdaten& l = z.ltex;
    l.links = {1, 1, 1, 1};  // vorhanden, kleinstriche, grossstriche, zahlen
    l.rechts = {1, 1, 1, 0};
    l.oben = {1, 1, 1, 0};
    l.unten = {1, 1, 1, 1};
    l.breite = 140.0;
    l.hoehe = 90.0;
    l.rahmen = 1;
    l.rasterhor = 0;
    l.rastervert = 0;
    l.legendenpos = 0;
    l.messpunkte = 1;
    l.kurvenzug = 1;
    l.entfernen = 0;
    l.lauffaehig = 1;
    l.format = kFormatEmlines;
    l.abstand = 1.5;
}

void initstring(Zustand& z)
{
    z.x = z.cfgx.view();
    z.y = z.cfgy.view();
    z.b = z.cfgb.view();
    for (Kurvendaten& k : z.d) {
        k.legende = k.cfglegende.view();
        k.latexsymbol = k.cfgsymbol.view();
    }
}

std::string konfigurationsdatei(const Zustand& z)
{
    Schreiber schreiber;
    eintraege(z, schreiber);
    return toDosText(schreiber.ausgabe);
}

void cfg_einlesen(Zustand& z, Plattform& p, const std::string& programPath,
                  const std::string& konfigPfad)
{
    // Values a short or damaged file does not give keep their defaults rather than zero.
    cfg_defaults(z);

    if (!konfigPfad.empty()) {
        if (lesenOderAnlegen(z, p, konfigPfad, false)) {
            initstring(z);
            return;
        }
        z.dateicfg = toCp437(konfigPfad);  // the message names the file asked for
        p.clrscr();
        p.printf("Configurationsdatei, %s, konnte nicht eröffnet werden!!", z.dateicfg.c_str());
        throw ProgramExit{kExitKonfig};
    }

    z.dateicfg = kDateiname;
    if (auto bytes = konfigurationsbytes(kDateiname)) {
        cfg_lesenMitMeldung(z, p, std::move(*bytes));
        initstring(z);
        return;
    }

    // Beside the program file: replacing the last three characters of its path by "cfg"
    // fits a name ending in ".exe"; the Linux program file has no extension, so the file
    // there is always named plotrin.cfg. The user's configuration directory comes last, for
    // an installed program whose directory cannot be written.
    if (auto verzeichnis = programmverzeichnis(programPath);
        verzeichnis && lesenOderAnlegen(z, p, *verzeichnis + kDateiname, false)) {
        initstring(z);
        return;
    }
    if (auto verzeichnis = benutzerverzeichnis();
        verzeichnis && lesenOderAnlegen(z, p, *verzeichnis + kDateiname, true)) {
        initstring(z);
        return;
    }

    p.clrscr();
    p.printf("Configurationsdatei, %s, konnte nicht eröffnet werden!!", z.dateicfg.c_str());
    throw ProgramExit{kExitKonfig};
}

void cfg_ausBytes(Zustand& z, const std::string& bytes)
{
    cfg_defaults(z);
    cfg_lesen(z, bytes);
    initstring(z);
}

void cfg_nurLesen(Zustand& z, const std::string& programPath)
{
    std::vector<std::string> orte = {kDateiname};
    if (auto verzeichnis = programmverzeichnis(programPath)) {
        orte.push_back(*verzeichnis + kDateiname);
    }
    if (auto verzeichnis = benutzerverzeichnis()) {
        orte.push_back(*verzeichnis + kDateiname);
    }
    for (const std::string& ort : orte) {
        const FileContents datei = readRegularFile(ort);
        if (datei.problem == ReadProblem::none) {
            cfg_ausBytes(z, datei.bytes);
            return;
        }
    }
    cfg_defaults(z);
    initstring(z);
}

bool cfg_abspeichern(const Zustand& z, Plattform& p)
{
    const WriteError fehler = z.dateicfg.empty()
                                  ? WriteError::NoName
                                  : replaceFile(z.dateicfg.str(), konfigurationsdatei(z));
    if (fehler == WriteError::None) {
        return true;
    }
    dateimeldung(p, toCp437("Configuration nicht gespeichert (") +
                        writeErrorText(fehler) + "): " + z.dateicfg.str());
    return false;
}

}  // namespace plotrin
