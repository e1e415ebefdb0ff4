// Batch runs of the program as a process: the TeX file, printer bytes and picture equal what
// the interactive program writes for the same keys; bad input gets its message and status and
// touches nothing; the README's Makefile recipe works in parallel.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/png/framebuffer_png.h"
#include "platform/graphics_device.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;

// PLOTRIN_BINARY_DIR is a string literal macro joined to the suffix at compile time; every command
// puts the path in single quotes.
const std::string kProgramm = PLOTRIN_BINARY_DIR "/frontends/plotrin";

// The whole file as bytes; a file that cannot be opened yields an empty string, which several
// checks below rely on for files not yet written.
std::string lesen(const fs::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode keeps CR LF in the fixtures as written; the temporary stream closes the file at the
// end of the statement.
void schreiben(const fs::path& datei, const std::string& bytes)
{
    std::ofstream(datei, std::ios::binary) << bytes;
}

// A fresh directory for one test, removed afterwards; it is also HOME for the runs, so no
// configuration outside it is read or written.
class Verzeichnis {
public:
    // mkdtemp replaces the six X characters in place, hence the writable string; on failure the
    // constructor throws, so a Verzeichnis always has its directory.
    Verzeichnis()
    {
        std::string muster = (fs::temp_directory_path() / "plotrin-batch-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        pfad_ = muster;
    }
    ~Verzeichnis()
    {
        std::error_code ignoriert;
        // Owner permissions are added to the top directory before removal; errors go into an
        // error_code, so the destructor never throws.
        fs::permissions(pfad_, fs::perms::owner_all, fs::perm_options::add, ignoriert);
        fs::remove_all(pfad_, ignoriert);
    }
    // Not copyable: two copies would remove the same directory twice.
    Verzeichnis(const Verzeichnis&) = delete;
    Verzeichnis& operator=(const Verzeichnis&) = delete;

    // `dir / "name"` gives a path inside the directory.
    fs::path operator/(const std::string& name) const { return pfad_ / name; }
    const fs::path& pfad() const { return pfad_; }

    // Every file below the directory with its bytes (directories and special files by type).
    std::map<std::string, std::string> inhalt() const
    {
        std::map<std::string, std::string> alle;
        for (const auto& e : fs::recursive_directory_iterator(pfad_)) {
            const std::string name = fs::relative(e.path(), pfad_).string();
            // Symbolic links are checked first and never followed, so geraet.pld records its
            // target name rather than reading /dev/null; a FIFO records "(kein Inhalt)" and is
            // never opened, which would block. A file the user cannot read gives an empty string
            // before and after alike, so the comparisons still hold.
            alle[name] = e.is_symlink()     ? "-> " + fs::read_symlink(e.path()).string()
                         : e.is_regular_file() ? lesen(e.path())
                                               : "(kein Inhalt)";
        }
        return alle;
    }

private:
    fs::path pfad_;
};

// Outcome of one run: exit status (-1 when the shell did not exit normally) and the bytes written
// to standard output and standard error.
struct Lauf {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program in `dir` with `args` (shell words) and `keys` on standard input.
Lauf starten(const Verzeichnis& dir, const std::string& args, const std::string& keys = "")
{
    // Written even when empty, so the program meets end of input after the keys instead of a
    // terminal.
    schreiben(dir / ".tasten", keys);
    // cd makes relative names resolve inside the directory; HOME and an empty XDG_CONFIG_HOME keep
    // the configuration search there; timeout ends a program that waits for keys. `args` is pasted
    // unquoted so the shell splits it into words.
    const std::string befehl = "cd '" + dir.pfad().string() + "' && HOME='" +
                               dir.pfad().string() + "' XDG_CONFIG_HOME= timeout 60 '" +
                               kProgramm + "' " + args + " <.tasten >.out 2>.err";
    Lauf lauf;
    const int roh = std::system(befehl.c_str());
    // system returns a wait status; the shell passes on the program's exit code, or timeout's own
    // code when the time runs out.
    lauf.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    lauf.out = lesen(dir / ".out");
    lauf.err = lesen(dir / ".err");
    // The helper files are removed, so inhalt() after a run lists only what the program wrote.
    fs::remove(dir / ".tasten");
    fs::remove(dir / ".out");
    fs::remove(dir / ".err");
    return lauf;
}

// Four curves, one of each connection mode (the smoothing one with a point left out of the
// weighting), some support points moved away from the loaded ones, and a manual scale.
constexpr char kMessdaten[] =
    "4\r\n"
    "5\r\n0,1\r\n1,3\r\n2,2.5\r\n3,4\r\n4,3.5\r\n"
    "5\r\n0,1\r\n1,3.2\r\n2,2.5\r\n3,4\r\n4,3.5\r\n"
    "0\r\nLinear\r\n\\boldmath$\\odot$\r\n1.15\r\n"
    "6\r\n0,0.5\r\n0.8,1.5\r\n1.6,1.2\r\n2.4,2.8\r\n3.2,2.2\r\n4,3\r\n"
    "6\r\n0,0.5\r\n0.8,1.5\r\n1.6,1.2\r\n2.4,2.8\r\n3.2,2.2\r\n4,3\r\n"
    "1\r\n1,2\r\n1\r\n    3,\r\nAusgleich\r\n\\boldmath$\\oplus$\r\n1.15\r\n"
    "4\r\n0,4\r\n1.5,3\r\n2.5,1.5\r\n4,0.5\r\n"
    "4\r\n0,4\r\n1.5,2.6\r\n2.5,1.5\r\n4,0.5\r\n"
    "2\r\nSpline \x94\r\n\\boldmath$\\Box$\r\n1.2\r\n"
    "5\r\n0,2\r\n1,2.5\r\n2,2\r\n3,1\r\n4,2\r\n"
    "5\r\n0,2\r\n1,2.5\r\n2,2\r\n3,1\r\n4,2\r\n"
    "-1\r\nNat\x81rlich\r\n\\boldmath$\\Diamond$\r\n1.15\r\n"
    "Zeit t [s]\r\nSpannung U [V]\r\nBem.: Stapel gegen Dialog\r\n"
    "0 0.5 8\r\n0 1 5\r\n";

// The default configuration with some values changed: `werte` maps the start of a caption
// line to the value written on the line after it.
std::string konfiguration(const std::map<std::string, std::string>& werte)
{
    // The fixture has CR LF lines; getline splits at LF and keeps each CR, so a replaced value
    // gets "\r" appended and each line is written back with "\n", restoring CR LF everywhere.
    const std::string standard = lesen(PLOTRIN_SOURCE_DIR "/tests/files/fixtures/standard.cfg");
    std::vector<std::string> zeilen;
    std::istringstream in(standard);
    for (std::string z; std::getline(in, z);) {
        zeilen.push_back(z);
    }
    // rfind at position 0 is a prefix test, so each key picks the first line starting with it, and
    // a short key such as "Ausf" must be unique at that point; the value goes on the line after
    // the caption.
    for (const auto& [anfang, wert] : werte) {
        const auto it = std::find_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) {
            return z.rfind(anfang, 0) == 0;
        });
        // A missing caption, or one on the last line with no value line after it, throws, so a
        // changed fixture cannot quietly leave a default in place.
        if (it == zeilen.end() || it + 1 == zeilen.end()) {
            throw std::runtime_error("no caption " + anfang);
        }
        *(it + 1) = wert + "\r";
    }
    std::string out;
    for (const std::string& z : zeilen) {
        out += z + "\n";
    }
    return out;
}

// Gaps around the points in the TeX file and on the screen, a grid and a legend, so that the
// comparison covers the cut curves.
std::string exportKonfiguration(int format, int lauffaehig)
{
    // Only the first two values vary; the other four are fixed, so two configurations from here
    // differ only in format and kind.
    return konfiguration({{"Latex-Datei mit Kurven-Punkten", std::to_string(format)},
                          {"Ausf", std::to_string(lauffaehig)},
                          {"Entfernen der Kurve", "1"},
                          {"Entfernung der Kurve", "1"},
                          {"Legenden-Position", "3"},
                          {"Horizontales Raster", "1"}});
}

TEST(Batch, ExportEqualsTheInteractiveExportForEveryFormat)
{
    // Collects the eight interactive files; the final size check shows each combination writes
    // different bytes, so equality below cannot hold if format or kind were ignored.
    std::set<std::string> verschiedene;
    for (int format = 1; format <= 4; ++format) {
        for (int lauffaehig = 0; lauffaehig <= 1; ++lauffaehig) {
            SCOPED_TRACE("format " + std::to_string(format) + ", lauffaehig " +
                         std::to_string(lauffaehig));
            Verzeichnis dir;
            schreiben(dir / "messdaten.pld", kMessdaten);
            schreiben(dir / "plotrin.cfg", exportKonfiguration(format, lauffaehig));
            // A configuration with the other format and kind, which the options override.
            schreiben(dir / "anders.cfg", exportKonfiguration(format % 4 + 1, 1 - lauffaehig));

            // "l", RETURN at the dialogue, the file name, RETURN; leave, quit without saving.
            const Lauf dialog = starten(dir, "messdaten.pld", "l\rbild\rq4n");
            // The interactive run ends with status 1 after these keys; ASSERT stops the test here,
            // since every later comparison needs bild.tex.
            ASSERT_EQ(dialog.status, 1) << dialog.err;
            const std::string erwartet = lesen(dir / "bild.tex");
            // The size floor and the opening command (\beginpicture for formats 1 and 2,
            // \begin{picture} for 3 and 4) show that a real picture was written.
            ASSERT_GT(erwartet.size(), 2000u);
            EXPECT_NE(erwartet.find(format <= 2 ? "\\beginpicture" : "\\begin{picture}"),
                      std::string::npos);
            verschiedene.insert(erwartet);

            // Given without extension, the name is found as messdaten.pld and the export goes to
            // messdaten.tex beside it, with plotrin.cfg from the search.
            const Lauf gesucht = starten(dir, "--export messdaten");
            EXPECT_EQ(gesucht.status, 0) << gesucht.err;
            EXPECT_EQ(gesucht.err, "");
            EXPECT_EQ(lesen(dir / "messdaten.tex"), erwartet);

            // "-o -" sends the TeX text to standard output; EXPECT_TRUE with == avoids printing
            // kilobytes of text on a mismatch.
            const Lauf optionen =
                starten(dir, "--export --config=anders.cfg --format=" + std::to_string(format) +
                                 (lauffaehig == 1 ? " --complete" : " --fragment") +
                                 " -o - messdaten.pld");
            EXPECT_EQ(optionen.status, 0) << optionen.err;
            EXPECT_TRUE(optionen.out == erwartet) << "standard output differs";
        }
    }
    EXPECT_EQ(verschiedene.size(), 8u) << "every format and kind writes its own file";
}

// The 8-pin horizontal printer bytes of a picture, as the hardcopy sends them: bands of 8
// rows, one byte a column (top pixel in bit 7), the bytes 10 and 26 replaced, each band ended
// by CR LF through the DOS text stream (13 13 10).
std::string achtNadelnHorizontal(const Framebuffer& fb)
{
    // Width goes low byte first: 640 columns give 640 & 0xFF = 128 and 640 >> 8 = 2.
    std::string out = {27, 65, 8};
    // There are (height - 1) / 8 + 1 bands, 60 for 480 rows; in a last partial band the rows past
    // the height stay 0 through the y < fb.height test.
    for (int band = 0; band <= (fb.height - 1) / 8; ++band) {
        out += {27, 76, static_cast<char>(fb.width & 0xFF), static_cast<char>(fb.width >> 8)};
        for (int x = 0; x < fb.width; ++x) {
            unsigned byte = 0;
            for (int j = 0; j < 8; ++j) {
                const int y = band * 8 + j;
                // Row j of the band sets the bit 128 >> j: row 0 gives 128, row 7 gives 1.
                byte |= y < fb.height && fb.at(x, y) != 0 ? 128u >> j : 0u;
            }
            // A column byte of 10 is sent as 14 and one of 26 as 18, so neither value appears in
            // the column data.
            out += static_cast<char>(byte == 10 ? 14 : byte == 26 ? 18 : byte);
        }
        out += "\r\r\n";
    }
    return out + std::string{27, 87, 0, '\r', '\r', '\n', '\f'};
}

TEST(Batch, HardcopyAndPictureEqualTheInteractiveHardcopy)
{
    Verzeichnis dir;
    schreiben(dir / "messdaten.pld", kMessdaten);
    schreiben(dir / "plotrin.cfg", exportKonfiguration(3, 1));
    // The hardcopy menu's keys for the modes 1 to 4.
    const char kTaste[] = {'2', '4', '1', '3'};
    // The interactive hardcopy of each mode, the reference for the batch runs and for the PNG.
    std::map<int, std::string> gedruckt;
    for (int modus = 1; modus <= 4; ++modus) {
        SCOPED_TRACE(modus);
        // "d" opens the hardcopy menu and the key picks the mode; the interactive program writes
        // to a file named prn in the working directory, which each mode's run overwrites.
        const Lauf dialog =
            starten(dir, "messdaten.pld", std::string("d") + kTaste[modus - 1] + "q4n");
        ASSERT_EQ(dialog.status, 1) << dialog.err;
        gedruckt[modus] = lesen(dir / "prn");
        const Lauf stapel = starten(dir, "--hardcopy=stapel.prn --mode=" + std::to_string(modus) +
                                             " messdaten.pld");
        EXPECT_EQ(stapel.status, 0) << stapel.err;
        EXPECT_TRUE(lesen(dir / "stapel.prn") == gedruckt[modus]);
    }
    // Without --mode the bytes must equal mode 1.
    const Lauf vorgabe = starten(dir, "--hardcopy=vorgabe.prn messdaten.pld");
    EXPECT_EQ(vorgabe.status, 0) << vorgabe.err;
    EXPECT_TRUE(lesen(dir / "vorgabe.prn") == gedruckt[1]) << "the first mode by default";

    // The PNG shows exactly the pixels the hardcopy prints: the picture without the Karo.
    const Lauf bild = starten(dir, "--png=bild.png messdaten.pld");
    ASSERT_EQ(bild.status, 0) << bild.err;
    const Lauf gross = starten(dir, "--png=gross.png --scale=3 messdaten.pld");
    ASSERT_EQ(gross.status, 0) << gross.err;
    // An initialised VGA device supplies the framebuffer passed to readFramebufferPng for each
    // file.
    GraphicsDevice vga(bgi::kVga);
    int treiber = bgi::kDetect, modus = 0;
    vga.initgraph(&treiber, &modus, "");
    const auto klein = readFramebufferPng((dir / "bild.png").string(), vga.framebuffer());
    const auto gross3 = readFramebufferPng((dir / "gross.png").string(), vga.framebuffer());
    ASSERT_TRUE(klein && gross3);
    ASSERT_EQ(klein->width, 640);
    ASSERT_EQ(klein->height, 480);
    // The 1:1 PNG, packed as printer bytes, must equal the mode 4 hardcopy byte for byte.
    EXPECT_TRUE(achtNadelnHorizontal(*klein) == gedruckt[4]);
    ASSERT_EQ(gross3->width, 3 * 640);
    ASSERT_EQ(gross3->height, 3 * 480);
    // Each pixel of the scaled picture must equal the 1:1 pixel at (x / 3, y / 3), so scale 3 only
    // repeats pixels.
    int abweichend = 0;
    for (int y = 0; y < gross3->height; ++y) {
        for (int x = 0; x < gross3->width; ++x) {
            abweichend += gross3->at(x, y) != klein->at(x / 3, y / 3) ? 1 : 0;
        }
    }
    EXPECT_EQ(abweichend, 0) << "every pixel a 3 x 3 square";
}

TEST(Batch, RepeatableSilentAndWithoutConfigurationWritten)
{
    Verzeichnis dir;
    schreiben(dir / "messdaten.pld", kMessdaten);
    const std::string tasten = "l\rbild\rq4n";
    // The same keys the interactive runs use, to show that batch options never read them.
    schreiben(dir / "tasten", tasten);
    const std::string alles = "--export --png=b.png --hardcopy=b.prn messdaten.pld";
    // Standard input is left unread: what follows in the same shell reads all of it.
    const std::string befehl = "cd '" + dir.pfad().string() + "' && HOME='" +
                               dir.pfad().string() + "' XDG_CONFIG_HOME= sh -c \"'" + kProgramm +
                               "' " + alles + " && cat\" <tasten >rest 2>fehler";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << lesen(dir / "fehler");
    EXPECT_EQ(lesen(dir / "rest"), tasten);
    EXPECT_EQ(lesen(dir / "fehler"), "");
    // Snapshot after the first run, with every output written.
    const auto erster = dir.inhalt();

    // A second identical run must leave every byte as it was and write nothing to standard output.
    const Lauf zweiter = starten(dir, alles);
    EXPECT_EQ(zweiter.status, 0) << zweiter.err;
    EXPECT_EQ(zweiter.out, "") << "nothing drawn";
    EXPECT_TRUE(dir.inhalt() == erster) << "the same bytes again";
    const Lauf ausgabe = starten(dir, "--export -o - messdaten.pld");
    EXPECT_TRUE(ausgabe.out == lesen(dir / "messdaten.tex"));

    // No configuration is created, though none existed before, and no temporary file remains.
    const std::set<std::string> erwartet = {"b.png", "b.prn", "fehler", "messdaten.pld",
                                            "messdaten.tex", "rest", "tasten"};
    std::set<std::string> namen;
    for (const auto& [name, bytes] : dir.inhalt()) {
        namen.insert(name);
    }
    EXPECT_EQ(namen, erwartet) << "no configuration, no temporary file left";
}

// The interactive program takes --config too: the file named is used, or created when it
// does not exist, and the file of the search stays as it is.
TEST(Batch, InteractiveProgramUsesTheNamedConfiguration)
{
    Verzeichnis dir;
    schreiben(dir / "messdaten.pld", kMessdaten);
    const std::string gesucht = exportKonfiguration(3, 1);
    schreiben(dir / "plotrin.cfg", gesucht);
    schreiben(dir / "eigene.cfg", exportKonfiguration(1, 0));

    // eigene.cfg asks for format 1 as a fragment, while the searched plotrin.cfg asks for format 3
    // complete; the checks below show the named file won.
    const Lauf dialog = starten(dir, "--config=eigene.cfg messdaten.pld", "l\rbild\rq4n");
    ASSERT_EQ(dialog.status, 1) << dialog.err;
    const Lauf stapel = starten(dir, "--config=eigene.cfg --export -o - messdaten.pld");
    EXPECT_EQ(stapel.status, 0) << stapel.err;
    EXPECT_TRUE(stapel.out == lesen(dir / "bild.tex"));
    EXPECT_EQ(stapel.out.rfind("\\beginpicture", 0), 0u) << "format 1 as a fragment";

    // "q4j" quits and answers yes to saving, which creates the named neu.cfg; plotrin.cfg must
    // keep its bytes.
    const Lauf neu = starten(dir, "--config=neu.cfg messdaten.pld", "q4j");
    EXPECT_EQ(neu.status, 1) << neu.err;
    EXPECT_TRUE(fs::exists(dir / "neu.cfg"));
    EXPECT_TRUE(lesen(dir / "plotrin.cfg") == gesucht);

    // A directory as configuration makes the interactive program exit with status 2 and name the
    // file.
    fs::create_directory(dir / "ordner.cfg");
    const Lauf ordner = starten(dir, "--config=ordner.cfg messdaten.pld", "q4n");
    EXPECT_EQ(ordner.status, 2);
    EXPECT_NE(ordner.err.find("ordner.cfg"), std::string::npos) << ordner.err;
}

TEST(Batch, BadInputGetsItsMessageAndStatusAndTouchesNothing)
{
    const bool root = ::geteuid() == 0;  // root reads and writes past the permissions
    struct Fall {
        std::string args;
        int status;
        std::string meldung;                 // a part of the one line on standard error
        std::set<std::string> neu;           // files the run writes
        // Marks cases that depend on permissions, skipped when running as root.
        bool nurAlsBenutzer = false;
    };
    // The statuses match the usage, data, no-input, cannot-create and configuration codes of
    // sysexits.h. A name without extension gets ".pld" added. In the last case the files are
    // processed in order: messdaten.tex and zweite.tex are written although fehlt.pld between them
    // fails.
    const std::vector<Fall> faelle = {
        {"--export fehlt.pld", 66, "plotrin: fehlt.pld: nicht gefunden", {}},
        {"--export fehlt", 66, "plotrin: fehlt.pld: nicht gefunden", {}},
        {"--export ordner.pld", 66, "ordner.pld: ist ein Verzeichnis", {}},
        {"--export fifo.pld", 66, "fifo.pld: ist keine normale Datei", {}},
        {"--export geraet.pld", 66, "geraet.pld: ist keine normale Datei", {}},
        {"--export text.pld", 65, "text.pld: Die Datei ist fehlerhaft (Zeile 1)", {}},
        {"--export wenig.pld", 65, "wenig.pld: Die Anzahl der eingegebenen Meßpunkte", {}},
        {"--export leer.pld", 65, "leer.pld: Die Datei enthält keine Kurve.", {}},
        {"--export gesperrt.pld", 66, "gesperrt.pld: keine Leseberechtigung", {}, true},
        {"--export --config=fehlt.cfg messdaten.pld", 78, "fehlt.cfg: Konfiguration nicht", {}},
        {"--export --config=ordner.pld messdaten.pld", 78, "ordner.pld: Konfiguration ist ein", {}},
        {"--export -o fehlt/a.tex messdaten.pld", 73,
         "fehlt/a.tex: kann nicht geschrieben werden: Verzeichnis fehlt", {}},
        {"--png=fehlt/a.png messdaten.pld", 73, "fehlt/a.png: kann nicht geschrieben werden", {}},
        {"--export -o nurlesen/a.tex messdaten.pld", 73, "keine Schreibberechtigung", {}, true},
        {"--export -o messdaten.pld messdaten.pld", 73, "messdaten.pld: ist die Datendatei", {}},
        {"--export daten.tex", 73, "daten.tex: ist die Datendatei selbst", {}},
        {"--hardcopy=ordner.pld messdaten.pld", 73, "ordner.pld: ist keine normale Datei", {}},
        {"--export -o geraet.pld messdaten.pld", 73, "geraet.pld: ist keine normale Datei", {}},
        // The picture is refused before anything of that file is written.
        {"--export --png=ordner.pld messdaten.pld", 73, "ordner.pld: ist keine normale", {}},
        {"--export messdaten.pld fehlt.pld zweite.pld", 66, "fehlt.pld: nicht gefunden",
         {"messdaten.tex", "zweite.tex"}},
    };
    for (const Fall& f : faelle) {
        if (f.nurAlsBenutzer && root) {
            continue;
        }
        SCOPED_TRACE(f.args);
        Verzeichnis dir;
        // Each case gets a fresh directory with the whole set of inputs, so one case's files
        // cannot affect another.
        schreiben(dir / "messdaten.pld", kMessdaten);
        schreiben(dir / "zweite.pld", kMessdaten);
        schreiben(dir / "daten.tex", kMessdaten);
        schreiben(dir / "text.pld", "Das ist keine Datendatei.\n");
        schreiben(dir / "wenig.pld", "1\n0\n0\n0\nA\nB\n1.15\nx\ny\nb\n");
        schreiben(dir / "leer.pld", "0\nx\ny\nb\n");
        schreiben(dir / "gesperrt.pld", kMessdaten);
        fs::permissions(dir / "gesperrt.pld", fs::perms::none);
        fs::create_directory(dir / "ordner.pld");
        fs::create_directory(dir / "nurlesen");
        fs::permissions(dir / "nurlesen", fs::perms::owner_read | fs::perms::owner_exec);
        ASSERT_EQ(::mkfifo((dir / "fifo.pld").c_str(), 0600), 0);
        fs::create_symlink("/dev/null", dir / "geraet.pld");
        // Snapshot before the run; afterwards only the names in `neu` may be added.
        const auto vorher = dir.inhalt();

        const Lauf lauf = starten(dir, f.args);
        EXPECT_EQ(lauf.status, f.status) << lauf.err;
        EXPECT_NE(lauf.err.find(f.meldung), std::string::npos) << lauf.err;
        // Exactly one line on standard error, whatever the failure.
        EXPECT_EQ(std::count(lauf.err.begin(), lauf.err.end(), '\n'), 1) << lauf.err;
        EXPECT_EQ(lauf.out, "");

        auto nachher = dir.inhalt();
        for (const std::string& name : f.neu) {
            // erase returns 1 only when the file exists, so each expected output must be present;
            // the rest must equal the snapshot.
            EXPECT_EQ(nachher.erase(name), 1u) << name << " not written";
        }
        EXPECT_TRUE(nachher == vorher) << "a file was touched";
    }
}

TEST(Batch, UsageErrorsHelpAndVersion)
{
    Verzeichnis dir;
    for (const char* args : {"--export", "--bogus messdaten.pld", "--export -o a.tex a.pld b.pld",
                             "--format=9 --export a.pld", "--export --fenster a.pld",
                             "--mode=2 a.pld", "--export -o"}) {
        SCOPED_TRACE(args);
        const Lauf lauf = starten(dir, args);
        // Status 64 for every usage error, with the message and the usage line.
        EXPECT_EQ(lauf.status, 64);
        EXPECT_EQ(lauf.err.rfind("plotrin: ", 0), 0u) << lauf.err;
        EXPECT_NE(lauf.err.find("Aufruf: plotrin"), std::string::npos);
        // starten removes its helper files, so an empty directory means the program wrote nothing.
        EXPECT_TRUE(dir.inhalt().empty()) << "nothing written";
    }

    // The help text must name every option, the exit statuses and the meanings of the interactive
    // statuses 1 to 4.
    const Lauf hilfe = starten(dir, "--help");
    EXPECT_EQ(hilfe.status, 0);
    for (const char* teil :
         {"--grafik=", "--fenster", "--config=", "--help", "--version", "--export", "--format=",
          "--complete", "--fragment", "-o AUS.tex", "--png=", "--scale=", "--hardcopy=", "--mode=",
          "Exit-Status", " 64", " 65", " 66", " 73", " 78", "1 Ende", "2 keine", "3 ESC", "4 die"}) {
        EXPECT_NE(hilfe.out.find(teil), std::string::npos) << teil;
    }

    const Lauf version = starten(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("plotrin ", 0), 0u);
    // "plotrin " is eight characters, so out[8] is the first character of the version and must be
    // a digit.
    EXPECT_TRUE(version.out.size() > 9 && std::isdigit(static_cast<unsigned char>(version.out[8])))
        << version.out;
}

// The README's Makefile recipe, as written there, over the examples with two jobs.
TEST(Batch, ReadmeMakefileRecipeRunsInParallel)
{
    const std::string readme = lesen(PLOTRIN_SOURCE_DIR "/README.md");
    // The first fenced make block; 8 is the length of "```make\n", and the closing fence is
    // searched for after it.
    const std::size_t anfang = readme.find("```make\n");
    ASSERT_NE(anfang, std::string::npos);
    const std::size_t ende = readme.find("```", anfang + 8);
    const std::string makefile = readme.substr(anfang + 8, ende - anfang - 8);
    ASSERT_NE(makefile.find("--export"), std::string::npos) << makefile;

    Verzeichnis dir;
    std::vector<std::string> beispiele;
    // Every .pld example is copied in, and its stem is kept to check its targets.
    for (const auto& e : fs::directory_iterator(PLOTRIN_SOURCE_DIR "/examples")) {
        if (e.path().extension() == ".pld") {
            fs::copy_file(e.path(), dir / e.path().filename().string());
            beispiele.push_back(e.path().stem().string());
        }
    }
    // At least two examples, so -j2 really runs two jobs at once.
    ASSERT_GE(beispiele.size(), 2u);
    schreiben(dir / "Makefile", makefile);
    // PLOTRIN on the make command line gives the recipe the built program; make's output goes to
    // make.log, shown on failure.
    const std::string befehl = "cd '" + dir.pfad().string() + "' && HOME='" +
                               dir.pfad().string() + "' make -s -j2 PLOTRIN='" + kProgramm +
                               "' >make.log 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << lesen(dir / "make.log");
    for (const std::string& name : beispiele) {
        SCOPED_TRACE(name);
        // Each made .tex must equal a direct export to standard output, and the .png must exist.
        const Lauf direkt = starten(dir, "--export -o - " + name + ".pld");
        ASSERT_EQ(direkt.status, 0) << direkt.err;
        EXPECT_GT(direkt.out.size(), 1000u);
        EXPECT_TRUE(lesen(dir / (name + ".tex")) == direkt.out);
        EXPECT_TRUE(fs::exists(dir / (name + ".png")));
    }
}

}  // namespace
}  // namespace plotrin
