// The measurement data file: the writer byte for byte, the reader as the scanf conversions
// parse, read-write-read, and every way a file is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/datafile.h"
#include "files/number_format.h"
#include "support/io_support.h"
#include "support/kapazitaeten.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;
using testing::promptText;
using testing::zustandMitSpeicher;

void punkte(Kurvendaten& k, std::vector<std::pair<double, double>> orig,
            std::vector<std::pair<double, double>> stuetz)
{
    k.punkteorig = static_cast<int16_t>(orig.size());
    for (std::size_t j = 0; j < orig.size(); ++j) {
        k.xorig[j] = orig[j].first;
        k.yorig[j] = orig[j].second;
    }
    k.punkte = static_cast<int16_t>(stuetz.size());
    for (std::size_t j = 0; j < stuetz.size(); ++j) {
        k.xs[j] = stuetz[j].first;
        k.ys[j] = stuetz[j].second;
    }
}

class Datendatei : public ::testing::Test {
protected:
    testing::RecordingFrontend fe;
    Plattform p{fe};
};

// Three curves: smoothing with excluded points 3 and 17, smoothing without excluded points,
// and a spline without smoothing whose weighting settings are not written.
TEST_F(Datendatei, WritesExactlyTheFormats)
{
    testing::TempWorkDir dir;
    Zustand z = zustandMitSpeicher();
    z.maxdaten = 3;
    Kurvendaten& a = z.d[0];
    punkte(a, {{1.5, 2.0}}, {{1.5, 2.0}, {1.0 / 3, 3e-7}, {1e21, -4.0}});
    a.verbindung = kVerbindungAusgleich;
    a.grad = 1.5;
    a.intervall = 3;
    a.anzohnegewicht = 2;
    a.ohnegewicht[0] = 3;
    a.ohnegewicht[1] = 17;
    a.legende = "Probe";
    a.latexsymbol = "\\boldmath$\\odot$";
    a.steigungsfaktor = 1.15;
    Kurvendaten& b = z.d[1];
    b.verbindung = kVerbindungAusgleich;
    b.grad = 0.5;
    b.intervall = 5;
    b.anzohnegewicht = 0;
    b.steigungsfaktor = 2.0;
    Kurvendaten& c = z.d[2];
    c.verbindung = kVerbindungSpline;
    c.grad = 0.7;
    c.anzohnegewicht = 1;
    c.latexsymbol = " a";
    c.steigungsfaktor = 1.0 / 3;
    z.x = "Zeit [s]";
    z.y = toCp437("Weg ü");
    z.b = "Bem.";
    z.scal = -1;
    z.abgleichx = {0.0, 1234567.8, 5.0};
    z.abgleichy = {-0.5, 0.1234567, 10.0};
    z.dateir = "messung.pld";

    ASSERT_TRUE(abspeichern(z, p));
    const std::string erwartet =
        "3\r\n"
        "1\r\n"
        "                 1.5,                   2\r\n"
        "3\r\n"
        "                 1.5,                   2\r\n"
        "     0.3333333333333,               3e-07\r\n"
        "               1e+21,                  -4\r\n"
        "1\r\n"
        "1.5,3\r\n"
        "2\r\n"
        "    3,   17,\r\n"
        "Probe\r\n"
        "\\boldmath$\\odot$\r\n"
        "1.15\r\n"
        "0\r\n0\r\n1\r\n0.5,5\r\n0\r\n\r\n\r\n2\r\n"
        "0\r\n0\r\n2\r\n\r\n a\r\n0.3333333333333\r\n"
        "Zeit [s]\r\n"
        "Weg \x81\r\n"
        "Bem.\r\n"
        "0 1.23457e+06 5\r\n"
        "-0.5 0.123457 10\r\n";
    EXPECT_EQ(testing::readBytes("messung.pld"), erwartet);
    EXPECT_EQ(datendatei(z), erwartet);
    EXPECT_TRUE(fe.delays().empty());

    z.scal = 0;  // without a manual scale the file ends with the caption
    ASSERT_TRUE(abspeichern(z, p));
    EXPECT_EQ(testing::readBytes("messung.pld"),
              erwartet.substr(0, erwartet.find("Bem.\r\n") + 6));
}

TEST_F(Datendatei, ReadWriteReadKeepsEverything)
{
    Zustand a = zustandMitSpeicher();
    a.maxdaten = 2;
    punkte(a.d[0], {{0.1, -1e-5}, {1.0 / 3, 7.0}, {2.5e-5, 1e15}, {123456789.0123, -2.0 / 3}},
           {{0.1, -1e-5}, {0.2, 1.0 / 7}, {2.5e-5, 1e15}, {3.0, 4.0}, {5.0, 6.0}});
    a.d[0].verbindung = kVerbindungAusgleich;
    a.d[0].grad = 0.75;
    a.d[0].intervall = 4;
    a.d[0].anzohnegewicht = 2;
    a.d[0].ohnegewicht[0] = 1;
    a.d[0].ohnegewicht[1] = 4;
    a.d[0].legende = "  beginnt mit Blanks";
    a.d[0].latexsymbol = "$\\bullet$";
    a.d[0].steigungsfaktor = 1.15;
    punkte(a.d[1], {{1, 1}, {2, 4}}, {{1, 1}, {2, 4}, {3, 9}});
    a.d[1].verbindung = kVerbindungNatuerlich;
    a.d[1].legende = toCp437("Öl ß");
    a.d[1].steigungsfaktor = 1.0 / 7;
    a.x = "";
    a.y = "Y";
    a.b = "Beschriftung, mit Komma";
    a.scal = -1;
    a.abgleichx = {-0.1234567, 2.5, 8};
    a.abgleichy = {1e-7, 1234567.0, 3.5};

    const std::string bytes = datendatei(a);
    Zustand z = zustandMitSpeicher();
    ASSERT_TRUE(einlesen(z, p, bytes));

    EXPECT_EQ(datendatei(z), datendatei(a));
    EXPECT_EQ(z.maxdaten, 2);
    for (int k = 0; k < 2; ++k) {
        const Kurvendaten& g = z.d[k];
        const Kurvendaten& o = a.d[k];
        EXPECT_EQ(g.punkteorig, o.punkteorig);
        EXPECT_EQ(g.punkte, o.punkte);
        for (int j = 0; j < o.punkte; ++j) {  // 13 significant digits survive
            EXPECT_EQ(formatG(g.xs[j], 13), formatG(o.xs[j], 13));
            EXPECT_EQ(formatG(g.ys[j], 13), formatG(o.ys[j], 13));
        }
        EXPECT_EQ(g.verbindung, o.verbindung);
        EXPECT_EQ(g.legende, o.legende);
        EXPECT_EQ(g.latexsymbol, o.latexsymbol);
    }
    EXPECT_EQ(z.d[0].xorig[3], 123456789.0123);
    EXPECT_EQ(z.d[0].grad, 0.75);
    EXPECT_EQ(z.d[0].intervall, 4);
    EXPECT_EQ(z.d[0].anzohnegewicht, 2);
    for (int i = 0; i < z.MAXS; ++i) {
        EXPECT_EQ(z.d[0].gewichtsmaske[i], (i == 0 || i == 3) ? 1.0 : 0.0) << i;
    }
    EXPECT_EQ(z.x, "");
    EXPECT_EQ(z.b, "Beschriftung, mit Komma");
    EXPECT_EQ(z.scal, -1);
    EXPECT_EQ(z.abgleichx, (std::array<double, 3>{-0.123457, 2.5, 8}));
    EXPECT_EQ(z.abgleichy, (std::array<double, 3>{1e-7, 1.23457e6, 3.5}));
    EXPECT_EQ(fe.delays().size(), 0u);
}

const std::string kKurve =  // 3 entered points, 3 support points, linear
    "3\n0,1\n1,3\n2,2\n3\n0,1\n1,3\n2,2\n0\nLegende\nSymbol\n1.15\n";
const std::string kEnde = "X\nY\nB\n";

TEST_F(Datendatei, LfOnlyFileAndTextLinesCutToTheirFields)
{
    Zustand z = zustandMitSpeicher();
    const std::string lang(400, 'a');
    ASSERT_TRUE(einlesen(z, p,
                         "1\n2\n0,1\n1,3\n3\n0,1\n1,3\n2,2\n0\n" + lang + "\n\n1.15 Rest\n" +
                             lang + "\n Y\n" + lang + "\n"));
    EXPECT_EQ(z.maxdaten, 1);
    EXPECT_EQ(z.d[0].punkteorig, 2);  // fewer than 3 entered points are fine
    EXPECT_EQ(z.d[0].punkte, 3);
    EXPECT_EQ(z.d[0].ys[1], 3.0);
    EXPECT_EQ(z.d[0].legende, lang.substr(0, 79));
    EXPECT_EQ(z.d[0].latexsymbol, "");
    EXPECT_EQ(z.d[0].steigungsfaktor, 1.15);
    EXPECT_EQ(z.x, lang.substr(0, 79));
    EXPECT_EQ(z.y, " Y");
    EXPECT_EQ(z.b, lang.substr(0, 299));
    EXPECT_EQ(z.scal, 1);
}

// Rows 7 to 9 belong to the smoothing spline only; other modes keep their settings.
TEST_F(Datendatei, WeightingSettingsOnlyForTheSmoothingSpline)
{
    Zustand z = zustandMitSpeicher();
    Kurvendaten& k = z.d[0];
    k.grad = 1.7;
    k.intervall = 4;
    k.anzohnegewicht = 1;
    k.ohnegewicht[0] = 2;
    k.gewichtsmaske[1] = 1.0;
    ASSERT_TRUE(einlesen(z, p, "1\n" + kKurve + kEnde));
    EXPECT_EQ(k.verbindung, 0);
    EXPECT_EQ(k.grad, 1.7);
    EXPECT_EQ(k.intervall, 4);
    EXPECT_EQ(k.anzohnegewicht, 1);
    EXPECT_EQ(k.ohnegewicht[0], 2);

    // Smoothing with numbers outside 1..punkte: they are dropped, and the mask follows the
    // list read, not what an earlier file left in it.
    k.gewichtsmaske[3] = 1.0;
    ASSERT_TRUE(einlesen(z, p,
                         "1\n0\n4\n0,1\n1,3\n2,2\n3,0\n1\n0.5,3\n3\n    2,    9,    0,\n"
                         "L\nS\n1\n" + kEnde));
    EXPECT_EQ(k.grad, 0.5);
    EXPECT_EQ(k.intervall, 3);
    EXPECT_EQ(k.anzohnegewicht, 1);
    EXPECT_EQ(k.ohnegewicht[0], 2);
    for (int i = 0; i < z.MAXS; ++i) {
        EXPECT_EQ(k.gewichtsmaske[i], i == 1 ? 1.0 : 0.0) << i;
    }

    ASSERT_TRUE(einlesen(z, p, "1\n0\n3\n0,1\n1,3\n2,2\n1\n2,5\n0\nL\nS\n1\n" + kEnde));
    EXPECT_EQ(k.anzohnegewicht, 0);
    EXPECT_EQ(k.gewichtsmaske[1], 0.0);
}

TEST_F(Datendatei, ManualScaleRows)
{
    struct Fall {
        std::string zeilen;  // after the caption
        int16_t scal;
        std::array<double, 3> x, y;
    };
    const std::array<double, 3> alt{7, 8, 9};
    const Fall faelle[] = {
        {"", 1, alt, alt},
        {"1 2 3\n4 5 6\n", -1, {1, 2, 3}, {4, 5, 6}},
        {"1 2 3\r\n4 5 6 Rest\r\n", -1, {1, 2, 3}, {4, 5, 6}},
        {"\n\n \r\n", 1, alt, alt},          // empty lines at the end are fine
        {"1 2 3\n4 5 6\n\n\x1a\x1a\n", -1, {1, 2, 3}, {4, 5, 6}},  // a DOS end-of-file mark
        {"1 2 3\n", 1, alt, alt},        // the y scale is missing: automatic scaling
        {"1 2 3\n4 x 6\n", 1, alt, alt},
        {"0 0 5\n0 1 5\n", 1, alt, alt},  // a zero step has no picture
        {"0 1 5\n0 1 0\n", 1, alt, alt},
    };
    for (const Fall& f : faelle) {
        Zustand z = zustandMitSpeicher();
        z.scal = -1;
        z.abgleichx = alt;
        z.abgleichy = alt;
        ASSERT_TRUE(einlesen(z, p, "1\n" + kKurve + kEnde + f.zeilen)) << f.zeilen;
        EXPECT_EQ(z.scal, f.scal) << f.zeilen;
        EXPECT_EQ(z.abgleichx, f.x) << f.zeilen;
        EXPECT_EQ(z.abgleichy, f.y) << f.zeilen;
    }
}

// Values whose lines are missing at the end of the file keep their previous content.
TEST_F(Datendatei, MissingValuesAtTheEndKeepTheirContent)
{
    Zustand z = zustandMitSpeicher();
    z.x = "altes X";
    z.b = "alte Bem.";
    z.d[0].legende = "alte Legende";
    z.d[0].steigungsfaktor = 1.3;
    z.scal = -1;
    ASSERT_TRUE(einlesen(z, p, "1\n3\n0,1\n1,3\n2,2\n3\n0,1\n1,3\n2,2\n2\r\n"));
    EXPECT_EQ(z.d[0].verbindung, kVerbindungSpline);
    EXPECT_EQ(z.d[0].legende, "alte Legende");
    EXPECT_EQ(z.d[0].steigungsfaktor, 1.3);
    EXPECT_EQ(z.x, "altes X");
    EXPECT_EQ(z.b, "alte Bem.");
    EXPECT_EQ(z.scal, 1);
    // The editor opens after the prompt rows said so.
    EXPECT_EQ(promptText(p),
              "Die Datei endet vorzeitig: fehlende Werte bleiben wie voreingestellt.");
    EXPECT_EQ(fe.delays(), std::vector<int>{2000});
}

// A file that ends with its caption, or its scale, ended where it may: nothing is announced.
// A last line without its line end is taken when it does not end inside a number.
TEST_F(Datendatei, CompleteFilesAreNotAnnounced)
{
    for (const std::string& datei :
         {"1\n" + kKurve + kEnde, "1\n" + kKurve + kEnde + "1 2 3\n4 5 6\n",
          "1\n" + kKurve + "X\nY\nB", "1\n" + kKurve + kEnde + "1 2 3\n4 5 6 \r\n",
          "1\n" + kKurve.substr(0, kKurve.size() - 1) + " \n" + kEnde}) {
        testing::RecordingFrontend rf;
        Plattform pl{rf};
        Zustand z = zustandMitSpeicher();
        EXPECT_TRUE(einlesen(z, pl, datei)) << datei;
        EXPECT_EQ(rf.delays(), std::vector<int>{}) << datei;
    }
}

// A caption typed in a UTF-8 editor and one written in code page 437 read to the same text;
// characters code page 437 lacks become '?' with a message, and the file is written back in
// code page 437.
TEST_F(Datendatei, Utf8AndCodePage437ReadToTheSameText)
{
    const std::string cp437 = "1\n" + kKurve + "Temperatur \xF8" "C\nDruck \x84\nMa\xE1 \xE6m\n";
    const std::string utf8 = "1\n" + kKurve + "Temperatur °C\nDruck ä\nMaß µm\n";
    Zustand a = zustandMitSpeicher();
    Zustand b = zustandMitSpeicher();
    ASSERT_TRUE(einlesen(a, p, cp437));
    ASSERT_TRUE(einlesen(b, p, "\xEF\xBB\xBF" + utf8));  // with a byte order mark too
    ASSERT_TRUE(einlesen(b, p, utf8));
    EXPECT_EQ(a.x, "Temperatur \xF8" "C");
    EXPECT_EQ(datendatei(a), datendatei(b));
    const std::string texte = "Temperatur \xF8" "C\r\nDruck \x84\r\nMa\xE1 \xE6m\r\n";
    EXPECT_EQ(datendatei(b).substr(datendatei(b).size() - texte.size()), texte);
    EXPECT_TRUE(fe.delays().empty());

    Zustand c = zustandMitSpeicher();
    ASSERT_TRUE(einlesen(c, p, "1\n" + kKurve + "Łódź €\nY\nB\n"));
    EXPECT_EQ(c.x, "?\xA2" "d? ?");
    EXPECT_EQ(promptText(p), "Zeichen, die Codepage 437 nicht kennt, wurden durch \"?\" ersetzt.");
    // A control glyph in UTF-8 would become a line end: it is a '?' too.
    ASSERT_TRUE(einlesen(c, p, "1\n" + kKurve + "a◙b\nY\nB\n"));
    EXPECT_EQ(c.x, "a?b");
}

// Curves of one or two support points, as keyboard entry writes them, load; a curve without
// any is refused, and the store stays as it was.
TEST_F(Datendatei, CurvesWithoutSupportPointsAreRejectedAfterLoading)
{
    const std::string meldung =
        toCp437("Die Anzahl der eingegebenen Meßpunkte ist zu gering fuer das Programm!");
    struct Fall {
        std::string datei;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"0\n" + kEnde, true},
        {"1\n" + kKurve + kEnde, true},
        {"1\n4\n0,1\n1,3\n2,2\n3,3\n2\n0,1\n1,3\n0\nL\nS\n1\n" + kEnde, true},
        {"2\n" + kKurve + "3\n0,1\n1,3\n2,2\n1\n5,5\n0\nL\nS\n1\n" + kEnde, true},
        {"1\n1\n5,5\n0\n0\nL\nS\n1\n" + kEnde, false},
        {"2\n" + kKurve + "0\n0\n2\nL\nS\n1\n" + kEnde, false},
    };
    for (const Fall& f : faelle) {
        testing::RecordingFrontend rf;
        Plattform pl{rf};
        Zustand z = zustandMitSpeicher();
        EXPECT_EQ(einlesen(z, pl, f.datei), f.angenommen) << f.datei;
        EXPECT_EQ(promptText(pl), f.angenommen ? "" : meldung) << f.datei;
        EXPECT_EQ(rf.delays(), f.angenommen ? std::vector<int>{} : std::vector<int>{2000});
        EXPECT_EQ(z.maxdaten, f.angenommen ? f.datei[0] - '0' : 0) << f.datei;
    }

    // A curve of one point reads back as written.
    Zustand z = zustandMitSpeicher();
    ASSERT_TRUE(einlesen(z, p, faelle[3].datei));
    EXPECT_EQ(z.d[1].punkte, 1);
    EXPECT_EQ(z.d[1].xs[0], 5.0);
    Zustand wieder = zustandMitSpeicher();
    ASSERT_TRUE(einlesen(wieder, p, datendatei(z)));
    EXPECT_EQ(datendatei(wieder), datendatei(z));
}

// A file the curve store cannot take is refused with a message; the store stays as it was.
TEST_F(Datendatei, RefusedFilesLeaveTheStoreUntouched)
{
    const std::string unvollstaendig =
        toCp437("Die Datei ist unvollständig und wird nicht geladen!");
    const std::string zuVieleKurven =
        toCp437("Die Datei enthält mehr Kurven, als das Programm aufnehmen kann!");
    const std::string zuVielePunkte =
        toCp437("Die Datei enthält mehr Meßpunkte, als eine Kurve aufnehmen kann!");
    const auto fehlerhaft = [](int zeile) {
        return toCp437("Die Datei ist fehlerhaft (Zeile " + std::to_string(zeile) +
                       ") und wird nicht geladen!");
    };
    const auto keineDatendatei = [](int zeile) {
        return toCp437("Die Datei ist keine Meßdatendatei (Zeile " + std::to_string(zeile) +
                       ") und wird nicht geladen!");
    };
    const auto abgeschnitten = [](int zeile) {
        return toCp437("Die Datei ist abgeschnitten (Zeile " + std::to_string(zeile) +
                       ") und wird nicht geladen!");
    };
    struct Fall {
        std::string datei;
        std::string meldung;
    };
    const std::string glatt = "3\n0,1\n1,3\n2,2\n3\n0,1\n1,3\n2,2\n";  // rows 2 to 5
    const Fall faelle[] = {
        {"", unvollstaendig},
        {"\n", fehlerhaft(1)},
        {"eins\n", fehlerhaft(1)},
        {"-1\n" + kEnde, fehlerhaft(1)},
        {"9\n" + kKurve + kEnde, zuVieleKurven},
        {"1\n101\n", zuVielePunkte},
        {"1\n3\n0,1\n1,3\n2,2\n101\n", zuVielePunkte},
        {"1\n3\n0,1\n1;3\n2,2\n", fehlerhaft(4)},
        {"1\n3\n0,1\n1,3\n", unvollstaendig},
        {"1\n3\n0,1\n1,3\n2,2\n", unvollstaendig},
        {"1\n" + glatt + "linear\n", fehlerhaft(10)},
        {"1\n" + glatt + "1\n0.5;3\n0\n", fehlerhaft(11)},
        {"1\n" + glatt + "1\n0.5,3\n", unvollstaendig},
        {"1\n" + glatt + "1\n0.5,3\n101\n", fehlerhaft(12)},
        {"1\n" + glatt + "1\n0.5,3\n2\n    1,  abc,\n", fehlerhaft(13)},
        {"1\n" + glatt + "1\n0.5,3\n2\n", unvollstaendig},
        {"1\n" + glatt + "0\nL\nS\nsteil\n", fehlerhaft(13)},
        // Not a data file: a count line holding more, or lines no count accounts for.
        {"0 88.4\n2 80.1\n4 75.3\n", keineDatendatei(1)},
        {"0,88.4\n2,80.1\n", keineDatendatei(1)},
        {"1\n3 Punkte\n", keineDatendatei(2)},
        {"1\n" + glatt.substr(0, 14) + "3 3\n", keineDatendatei(6)},
        {"1\n" + glatt + "1\n0.5,3\n2 9\n", keineDatendatei(12)},
        {"1\n" + kKurve + kEnde + "1 2\n4 5 6\n", keineDatendatei(17)},
        {"1\n" + kKurve + kEnde + "\nMüll\n", keineDatendatei(18)},
        {"1\n" + kKurve + kEnde + "1 2 3\n4 5 6\n7\n", keineDatendatei(19)},
        // The last line, without its line end, cut inside a number.
        {"1\n3\n0,1\n1,3\n2,2", abgeschnitten(5)},
        {"1\n" + glatt + "0\nL\nS\n1.1", abgeschnitten(13)},
        {"1\n" + kKurve + kEnde + "1 2 3\n4 5 6", abgeschnitten(18)},
        {"1\n" + kKurve + kEnde + "1 2 3", abgeschnitten(17)},
    };
    for (const Fall& f : faelle) {
        testing::RecordingFrontend rf;
        Plattform pl{rf};
        Zustand z = zustandMitSpeicher();
        ASSERT_TRUE(einlesen(z, pl, "1\n" + kKurve + kEnde));
        const std::string vorher = datendatei(z);

        EXPECT_FALSE(einlesen(z, pl, f.datei)) << f.datei;
        EXPECT_EQ(promptText(pl), f.meldung) << f.datei;
        EXPECT_EQ(rf.delays(), std::vector<int>{2000}) << f.datei;
        EXPECT_EQ(datendatei(z), vorher) << f.datei;
        EXPECT_EQ(z.maxdaten, 1);
    }
}

TEST_F(Datendatei, MoreCurvesThanConfigured)
{
    Zustand z = zustandMitSpeicher();
    z.MAXDATEN = 1;
    EXPECT_FALSE(einlesen(z, p, "2\n" + kKurve + kKurve + kEnde));
    EXPECT_EQ(z.maxdaten, 0);
    EXPECT_TRUE(einlesen(z, p, "1\n" + kKurve + kEnde));

    // Arrays smaller than MAXS bound the points too.
    Zustand klein = zustandMitSpeicher();
    for (std::vector<double>* a : {&klein.d[0].xs, &klein.d[0].ys, &klein.d[0].xorig,
                                   &klein.d[0].yorig, &klein.d[0].gewichtsmaske}) {
        a->resize(2 + kReserve);
    }
    klein.d[0].ohnegewicht.resize(2 + kReserve);
    EXPECT_FALSE(einlesen(klein, p, "1\n" + kKurve + kEnde));
    EXPECT_EQ(klein.d[0].punkte, 0);
}

TEST_F(Datendatei, AFailedSaveSaysSoAndWritesNothing)
{
    testing::TempWorkDir dir;
    struct Fall {
        std::string dateir;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"", "Daten nicht gespeichert (kein Dateiname)"},
        {"fehlt/messung.pld",
         "Daten nicht gespeichert (Verzeichnis fehlt): fehlt/messung.pld"},
    };
    for (const Fall& f : faelle) {
        testing::RecordingFrontend rf;
        Plattform pl{rf};
        Zustand z = zustandMitSpeicher();
        z.dateir = f.dateir;
        EXPECT_FALSE(abspeichern(z, pl));
        EXPECT_EQ(promptText(pl), f.meldung);
        EXPECT_EQ(rf.delays(), std::vector<int>{2000});
        EXPECT_TRUE(fs::is_empty(".")) << f.dateir;
    }

    // A write-protected file is refused, though the directory would let it be replaced.
    {
        testing::RecordingFrontend rf;
        Plattform pl{rf};
        Zustand z = zustandMitSpeicher();
        testing::writeBytes("messung.pld", "alt");
        fs::permissions("messung.pld", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        z.dateir = "messung.pld";
        EXPECT_FALSE(abspeichern(z, pl));
        EXPECT_EQ(promptText(pl), toCp437("Daten nicht gespeichert (Datei ist "
                                          "schreibgeschützt): messung.pld"));
        EXPECT_EQ(testing::readBytes("messung.pld"), "alt");
        fs::remove("messung.pld");
    }

    // A long name is cut at the frame.
    testing::RecordingFrontend rf;
    Plattform pl{rf};
    Zustand z = zustandMitSpeicher();
    z.dateir = "fehlt/" + std::string(70, 'n') + ".pld";
    EXPECT_FALSE(abspeichern(z, pl));
    EXPECT_EQ(promptText(pl).size(), 77u);
    EXPECT_EQ(pl.text().row(23).substr(79), toCp437("║"));
}

}  // namespace
}  // namespace plotrin
