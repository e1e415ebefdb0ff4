// The configuration file: the defaults byte for byte, reading, where it is looked for and
// created, and saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/config.h"
#include "support/io_support.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/program_exit.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;
using testing::EnvOverride;
using testing::readBytes;
using testing::writeBytes;

// Written by hand from the table of entries, in code page 437 with CR LF.
std::string standardDatei()
{
    auto bytes = readBytes(std::string(PLOTRIN_SOURCE_DIR) + "/tests/files/fixtures/standard.cfg");
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

std::string zusammenfuegen(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& z : zeilen) {
        text += z + "\n";
    }
    return text;
}

class Konfiguration : public ::testing::Test {
protected:
    testing::TempWorkDir dir;
    std::string bin = dir.str() + "bin/";
    std::string xdg = dir.str() + "xdg/";
    EnvOverride xdgVar{"XDG_CONFIG_HOME", xdg.c_str()};
    EnvOverride homeVar{"HOME", (dir.str() + "home").c_str()};
    testing::RecordingFrontend fe;
    Plattform p{fe};
    Zustand z;

    Konfiguration()
    {
        fs::create_directories("arbeit");
        fs::current_path("arbeit");
        writeBytes(bin + "plotrin", "");
    }

    // A configuration that differs from the defaults in MAXS only.
    static std::string mitMaxs(const std::string& wert)
    {
        std::vector<std::string> zeilen = splitLines(standardDatei());
        zeilen[3] = wert;
        return zusammenfuegen(zeilen);
    }
};

TEST_F(Konfiguration, DefaultsFileByteForByte)
{
    cfg_defaults(z);
    EXPECT_EQ(konfigurationsdatei(z), standardDatei());
}

TEST_F(Konfiguration, ReadsValuesByPlaceNotByCaption)
{
    std::vector<std::string> zeilen = splitLines(standardDatei());
    ASSERT_EQ(zeilen.size(), 86u);
    const std::string lang(400, 'l');
    zeilen[0] = "eine beliebige Überschrift";
    zeilen[1] = "5";
    zeilen[3] = "  50 Punkte";
    zeilen[5] = "300";
    zeilen[7] = "4";
    zeilen[9] = "1";
    zeilen[11] = "3.5";
    zeilen[13] = "";        // legend 1 empty; the next caption is still a caption
    zeilen[15] = lang;      // legend 2 cut to 79
    zeilen[43] = "$x$";     // symbol 8
    zeilen[45] = "Zeit";
    zeilen[49] = lang;      // caption cut to 299
    zeilen[51] = "120.5";
    zeilen[53] = "1e2";
    zeilen[61] = "3";
    zeilen[73] = "1";
    zeilen[77] = "2.25";
    zeilen[79] = "1=5, 2=6, 3=7, 4=8";  // vorhanden, grossstriche, kleinstriche, zahlen
    zeilen[85] = "1=0,2=0";             // the values up to the first mismatch are taken
    writeBytes("plotrin.cfg", zusammenfuegen(zeilen));

    cfg_einlesen(z, p, bin + "plotrin");
    EXPECT_EQ(z.dateicfg, "plotrin.cfg");
    EXPECT_EQ(z.MAXDATEN, 5);
    EXPECT_EQ(z.MAXS, 50);
    EXPECT_EQ(z.MAXF, 300);
    EXPECT_EQ(z.kurvenfilter, 4);
    EXPECT_EQ(z.punktfrei, 1);
    EXPECT_EQ(z.punktweite, 3.5);
    EXPECT_EQ(z.d[0].cfglegende, "");
    EXPECT_EQ(z.d[1].cfglegende, lang.substr(0, 79));
    EXPECT_EQ(z.d[2].cfglegende, "3");
    EXPECT_EQ(z.d[7].cfgsymbol, "$x$");
    EXPECT_EQ(z.cfgx, "Zeit");
    EXPECT_EQ(z.cfgy, "Y-Achse");
    EXPECT_EQ(z.cfgb, lang.substr(0, 299));
    EXPECT_EQ(z.ltex.breite, 120.5);
    EXPECT_EQ(z.ltex.hoehe, 100.0);
    EXPECT_EQ(z.ltex.legendenpos, 3);
    EXPECT_EQ(z.ltex.format, 1);
    EXPECT_EQ(z.ltex.abstand, 2.25);
    EXPECT_EQ(z.ltex.oben.vorhanden, 5);
    EXPECT_EQ(z.ltex.oben.grossstriche, 6);
    EXPECT_EQ(z.ltex.oben.kleinstriche, 7);
    EXPECT_EQ(z.ltex.oben.zahlen, 8);
    EXPECT_EQ(z.ltex.rechts.vorhanden, 0);
    EXPECT_EQ(z.ltex.rechts.grossstriche, 0);
    EXPECT_EQ(z.ltex.rechts.kleinstriche, 1);
    EXPECT_EQ(z.ltex.rechts.zahlen, 0);
    // initstring has run: the configured texts are in use.
    EXPECT_EQ(z.d[1].legende, lang.substr(0, 79));
    EXPECT_EQ(z.d[7].latexsymbol, "$x$");
    EXPECT_EQ(z.x, "Zeit");
    EXPECT_EQ(z.b, lang.substr(0, 299));
    EXPECT_FALSE(fs::exists(bin + "plotrin.cfg"));
}

// Values a short or damaged file does not give keep their defaults (never zeros).
TEST_F(Konfiguration, ShortOrDamagedFileKeepsTheDefaults)
{
    std::vector<std::string> zeilen = splitLines(standardDatei());
    zeilen[1] = "acht";
    zeilen[11] = "weit";
    zeilen.resize(52);  // ends with the width of the picture
    zeilen[51] = "99";
    writeBytes("plotrin.cfg", zusammenfuegen(zeilen));

    cfg_einlesen(z, p, bin + "plotrin");
    Zustand standard;
    cfg_defaults(standard);
    standard.ltex.breite = 99;
    standard.dateicfg = "plotrin.cfg";
    EXPECT_EQ(konfigurationsdatei(z), konfigurationsdatei(standard));
    EXPECT_EQ(z.ltex.hoehe, 90.0);
    EXPECT_EQ(z.MAXDATEN, 8);
}

TEST_F(Konfiguration, LegendPositionOutsideTheCornersMeansNone)
{
    for (const auto& [wert, erwartet] : std::vector<std::pair<std::string, int>>{
             {"7", 0}, {"-1", 0}, {"5", 0}, {"4", 4}, {"1", 1}}) {
        std::vector<std::string> zeilen = splitLines(standardDatei());
        zeilen[61] = wert;
        writeBytes("plotrin.cfg", zusammenfuegen(zeilen));
        Zustand neu;
        cfg_einlesen(neu, p, bin + "plotrin");
        EXPECT_EQ(neu.ltex.legendenpos, erwartet) << wert;
    }
}

TEST_F(Konfiguration, UnknownOutputFormatFallsBackToTheDefault)
{
    for (const auto& [wert, erwartet] : std::vector<std::pair<std::string, int>>{
             {"0", 3}, {"7", 3}, {"-2", 3}, {"1", 1}, {"4", 4}, {"5", 5}, {"6", 6}}) {
        std::vector<std::string> zeilen = splitLines(standardDatei());
        std::size_t formatzeile = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].rfind("Latex-Datei mit Kurven-Punkten", 0) == 0) {
                formatzeile = i + 1;
            }
        }
        ASSERT_NE(formatzeile, 0u);
        zeilen[formatzeile] = wert;
        writeBytes("plotrin.cfg", zusammenfuegen(zeilen));
        Zustand neu;
        cfg_einlesen(neu, p, bin + "plotrin");
        EXPECT_EQ(neu.ltex.format, erwartet) << wert;
    }
}

TEST_F(Konfiguration, WriteReadWriteKeepsEverything)
{
    cfg_defaults(z);
    z.MAXS = 250;
    z.punktweite = 0.125;
    z.d[3].cfglegende = toCp437("Öl ß");
    z.d[4].cfgsymbol = "";
    z.cfgb = "  Bemerkung";
    z.ltex.breite = 1.0 / 3;  // "%lg": six digits
    z.ltex.unten = {0, 1, 0, 1};
    z.ltex.format = 4;
    z.dateicfg = "plotrin.cfg";
    ASSERT_TRUE(cfg_abspeichern(z, p));
    EXPECT_EQ(readBytes("plotrin.cfg"), konfigurationsdatei(z));

    Zustand gelesen;
    cfg_einlesen(gelesen, p, bin + "plotrin");
    EXPECT_EQ(gelesen.ltex.breite, 0.333333);
    EXPECT_EQ(gelesen.ltex.unten.kleinstriche, 1);
    EXPECT_EQ(gelesen.ltex.unten.grossstriche, 0);
    z.ltex.breite = 0.333333;
    EXPECT_EQ(konfigurationsdatei(gelesen), konfigurationsdatei(z));
}

// A configuration saved by a UTF-8 editor reads as the code page 437 one does; characters
// code page 437 lacks are replaced with a message. A FIFO of the file's name is passed over
// instead of holding the start.
TEST_F(Konfiguration, Utf8FileReadsAsTheCodePage437One)
{
    std::vector<std::string> zeilen = splitLines(standardDatei());
    zeilen[45] = "Temperatur \xF8" "C";  // the X-axis label
    zeilen[49] = "Ma\xE1 \x84";          // the caption
    Zustand cp437;
    cfg_defaults(cp437);
    cfg_lesen(cp437, zusammenfuegen(zeilen));
    EXPECT_EQ(cp437.cfgx, "Temperatur \xF8" "C");

    // The whole file as a UTF-8 editor saves it, captions included.
    writeBytes("plotrin.cfg", fromCp437(zusammenfuegen(zeilen)));
    cfg_einlesen(z, p, bin + "plotrin");
    EXPECT_EQ(konfigurationsdatei(z), konfigurationsdatei(cp437));
    EXPECT_TRUE(fe.delays().empty());

    zeilen[45] = "\x9D";  // a placeholder for the character code page 437 lacks
    std::string utf8 = fromCp437(zusammenfuegen(zeilen));
    utf8.replace(utf8.find("\u00A5"), 2, "Łódź");
    writeBytes("plotrin.cfg", utf8);
    cfg_einlesen(z, p, bin + "plotrin");
    EXPECT_EQ(z.cfgx, std::string("?\xA2" "d?"));
    EXPECT_EQ(testing::promptText(p),
              toCp437("Configuration: Zeichen, die Codepage 437 nicht kennt, durch \"?\" ersetzt."));

    fs::remove("plotrin.cfg");
    ASSERT_EQ(::mkfifo("plotrin.cfg", 0600), 0);
    writeBytes(bin + "plotrin.cfg", mitMaxs("22"));
    cfg_einlesen(z, p, bin + "plotrin");
    EXPECT_EQ(z.MAXS, 22);
}

TEST_F(Konfiguration, CurrentDirectoryComesFirst)
{
    writeBytes("plotrin.cfg", mitMaxs("11"));
    writeBytes(bin + "plotrin.cfg", mitMaxs("22"));
    cfg_einlesen(z, p, bin + "plotrin");
    EXPECT_EQ(z.MAXS, 11);
    EXPECT_EQ(z.dateicfg, "plotrin.cfg");
}

TEST_F(Konfiguration, BesideTheRealProgramFile)
{
    writeBytes(bin + "plotrin.cfg", mitMaxs("22"));
    fs::create_directories(dir.str() + "link");
    fs::create_symlink(bin + "plotrin", dir.str() + "link/plotrin");
    cfg_einlesen(z, p, dir.str() + "link/plotrin");
    EXPECT_EQ(z.MAXS, 22);
    EXPECT_EQ(z.dateicfg, bin + "plotrin.cfg");
    EXPECT_FALSE(fs::exists("plotrin.cfg"));
    EXPECT_FALSE(fs::exists(xdg));
}

TEST_F(Konfiguration, CreatedWithTheDefaultsBesideTheProgram)
{
    z.d[2].legende = "alt";
    cfg_einlesen(z, p, bin + "plotrin");
    EXPECT_EQ(z.dateicfg, bin + "plotrin.cfg");
    EXPECT_EQ(readBytes(bin + "plotrin.cfg"), standardDatei());
    EXPECT_EQ(z.MAXDATEN, 8);
    EXPECT_EQ(z.d[2].legende, "3");
    EXPECT_EQ(z.d[6].latexsymbol, "\\boldmath$\\bigtriangledown$");
    EXPECT_EQ(z.x, "X-Achse");
    EXPECT_EQ(z.ltex.format, 3);
    EXPECT_FALSE(fs::exists("plotrin.cfg"));
    EXPECT_FALSE(fs::exists(xdg));
}

// Where the program's directory cannot take the file, the user's configuration directory
// is read, or created with the defaults.
TEST_F(Konfiguration, UserConfigurationDirectoryComesLast)
{
    const std::string schreibgeschuetzt = "/proc/plotrin";  // no file can be created there
    cfg_einlesen(z, p, schreibgeschuetzt);
    EXPECT_EQ(z.dateicfg, xdg + "plotrin/plotrin.cfg");
    EXPECT_EQ(readBytes(xdg + "plotrin/plotrin.cfg"), standardDatei());

    writeBytes(xdg + "plotrin/plotrin.cfg", mitMaxs("33"));
    Zustand zweiter;
    cfg_einlesen(zweiter, p, schreibgeschuetzt);
    EXPECT_EQ(zweiter.MAXS, 33);

    // A path too long for dateicfg is passed over like an unwritable directory.
    const std::string tief = dir.str() + std::string(100, 'v') + "/plotrin";
    writeBytes(tief, "");
    Zustand dritter;
    cfg_einlesen(dritter, p, tief);
    EXPECT_EQ(dritter.MAXS, 33);
    EXPECT_FALSE(fs::exists(fnsplit(tief).directory + "plotrin.cfg"));

    // Something that is there but cannot be read is never replaced by the defaults.
    fs::create_directories(bin + "plotrin.cfg");
    Zustand vierter;
    cfg_einlesen(vierter, p, bin + "plotrin");
    EXPECT_EQ(vierter.MAXS, 33);
    EXPECT_TRUE(fs::is_directory(bin + "plotrin.cfg"));
}

// dateicfg holds the code page 437 form of the path. A directory whose name code page 437
// cannot hold is passed over: a '?' in its place would name another directory.
TEST_F(Konfiguration, ProgramDirectoryWithUmlautsAndOneWithoutACodePage437Form)
{
    const std::string oel = dir.str() + "Öl/";
    writeBytes(oel + "plotrin", "");
    writeBytes(oel + "plotrin.cfg", mitMaxs("44"));
    cfg_einlesen(z, p, oel + "plotrin");
    EXPECT_EQ(z.MAXS, 44);
    EXPECT_EQ(z.dateicfg, dir.str() + "\x99l/plotrin.cfg");
    z.MAXS = 55;
    ASSERT_TRUE(cfg_abspeichern(z, p));
    EXPECT_EQ(readBytes(oel + "plotrin.cfg"), konfigurationsdatei(z));

    const std::string lodz = dir.str() + "Łódź/";
    writeBytes(lodz + "plotrin", "");
    fs::create_directories(dir.str() + "?ód?");
    Zustand zweiter;
    cfg_einlesen(zweiter, p, lodz + "plotrin");
    EXPECT_EQ(zweiter.dateicfg, xdg + "plotrin/plotrin.cfg");
    EXPECT_FALSE(fs::exists(lodz + "plotrin.cfg"));
    EXPECT_TRUE(fs::is_empty(dir.str() + "?ód?"));
}

TEST_F(Konfiguration, HomeConfigWithoutAnAbsoluteXdgDirectory)
{
    EnvOverride relativ{"XDG_CONFIG_HOME", "relativ"};
    cfg_einlesen(z, p, "/proc/plotrin");
    EXPECT_EQ(z.dateicfg, dir.str() + "home/.config/plotrin/plotrin.cfg");
    EXPECT_EQ(readBytes(dir.str() + "home/.config/plotrin/plotrin.cfg"), standardDatei());
    EXPECT_FALSE(fs::exists("relativ"));
}

TEST_F(Konfiguration, NoPlaceLeftEndsWithStatusTwo)
{
    EnvOverride nirgends{"XDG_CONFIG_HOME", "/proc/plotrin-xdg"};
    p.printf("alter Bildschirm");
    try {
        cfg_einlesen(z, p, "/proc/plotrin");
        FAIL() << "cfg_einlesen returned";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 2);
    }
    const std::string meldung = toCp437(
        "Configurationsdatei, /proc/plotrin-xdg/plotrin/plotrin.cfg, konnte nicht eröffnet "
        "werden!!");
    EXPECT_EQ(p.text().row(1) + p.text().row(2),
              meldung + std::string(160 - meldung.size(), ' '));
}

TEST_F(Konfiguration, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    cfg_defaults(z);
    z.dateicfg = "fehlt/plotrin.cfg";
    EXPECT_FALSE(cfg_abspeichern(z, p));
    EXPECT_EQ(testing::promptText(p),
              "Configuration nicht gespeichert (Verzeichnis fehlt): fehlt/plotrin.cfg");
    EXPECT_EQ(fe.delays(), std::vector<int>{2000});
    EXPECT_TRUE(fs::is_empty("."));

    fs::create_directory("plotrin.cfg");  // a directory where the file should go
    z.dateicfg = "plotrin.cfg";
    EXPECT_FALSE(cfg_abspeichern(z, p));
    EXPECT_TRUE(fs::is_directory("plotrin.cfg"));

    // A write-protected configuration is refused and stays as it is.
    testing::writeBytes("geschuetzt.cfg", "alt");
    fs::permissions("geschuetzt.cfg", fs::perms::owner_read);
    z.dateicfg = "geschuetzt.cfg";
    EXPECT_FALSE(cfg_abspeichern(z, p));
    EXPECT_EQ(testing::promptText(p), toCp437("Configuration nicht gespeichert "
                                              "(Datei ist schreibgeschützt): geschuetzt.cfg"));
    EXPECT_EQ(testing::readBytes("geschuetzt.cfg"), "alt");
}

TEST_F(Konfiguration, InitstringPutsTheConfiguredTextsInUse)
{
    for (int k = 0; k < kKurvenRecords; ++k) {
        z.d[k].cfglegende = "L" + std::to_string(k);
        z.d[k].cfgsymbol = "S" + std::to_string(k);
        z.d[k].legende = "geaendert";
        z.d[k].latexsymbol = "geaendert";
    }
    z.cfgx = "cx";
    z.cfgy = "cy";
    z.cfgb = "cb";
    z.x = "geaendert";
    z.y = "geaendert";
    z.b = "geaendert";
    initstring(z);
    for (int k = 0; k < kKurvenRecords; ++k) {
        EXPECT_EQ(z.d[k].legende, "L" + std::to_string(k));
        EXPECT_EQ(z.d[k].latexsymbol, "S" + std::to_string(k));
    }
    EXPECT_EQ(z.x, "cx");
    EXPECT_EQ(z.y, "cy");
    EXPECT_EQ(z.b, "cb");
    EXPECT_EQ(z.cfgx, "cx");
}

}  // namespace
}  // namespace plotrin
