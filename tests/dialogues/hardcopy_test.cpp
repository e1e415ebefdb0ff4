// The hardcopy menu and the printer byte stream: band headers, column order, the 24-pin dot
// triplets, the replaced bytes 10 and 26, the CR LF of the text stream, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dialogues/dialog_fixture.h"
#include "picture/hard2.h"
#include "dialogues/hardent.h"

namespace plotrin::testing {
namespace {

namespace fs = std::filesystem;

std::string bytes(std::initializer_list<int> werte)
{
    std::string s;
    for (int w : werte) {
        s += static_cast<char>(w);
    }
    return s;
}

const std::string kAnfang = bytes({27, 65, 8});
const std::string kBandende = bytes({13, 13, 10});
const std::string kSchluss = bytes({27, 87, 0, 13, 13, 10, 12});

// A graphics screen of one adapter, its pixels set one by one, printed into "prn".
class Druckbild {
public:
    explicit Druckbild(int adapter) : p(fe, adapter)
    {
        int treiber = bgi::kDetect;
        int modus = 0;
        p.graph().initgraph(&treiber, &modus, "");
        z.grafik.MaxX = static_cast<int16_t>(p.graph().getmaxx());
        z.grafik.MaxY = static_cast<int16_t>(p.graph().getmaxy());
    }

    void punkt(int x, int y)
    {
        p.graph().moveto(x, y);
        p.graph().lineto(x, y);
        ASSERT_NE(p.graph().getpixel(x, y), 0u);
    }

    std::string drucken(int16_t mode)
    {
        druck(z, p, mode);
        return dateiLesen(p.printerPath());
    }

    RecordingFrontend fe;
    Plattform p;
    Zustand z;
};

// The stream of a screen: every band its header, then `spalten` columns of `breite` bytes,
// zero except where `gesetzt` names (band, column).
std::string strom(const std::string& kopf, int baender, int spalten, int breite,
                  const std::map<std::pair<int, int>, std::string>& gesetzt = {})
{
    std::string s = kAnfang;
    for (int b = 0; b < baender; ++b) {
        s += kopf;
        for (int c = 0; c < spalten; ++c) {
            const auto it = gesetzt.find({b, c});
            s += it != gesetzt.end() ? it->second : std::string(static_cast<std::size_t>(breite), '\0');
        }
        s += kBandende;
    }
    return s + kSchluss;
}

class HardcopyTest : public ::testing::Test {
protected:
    TempWorkDir ordner;
};

TEST_F(HardcopyTest, EmptyScreensGiveTheBandsAndHeadersOfEachAdapterAndMode)
{
    struct Fall {
        int adapter;
        int16_t mode;
        std::string kopf;
        int baender, spalten, breite;
    };
    const Fall faelle[] = {
        {bgi::kEga, 3, bytes({27, 42, 33, 128, 2}), 44, 640, 3},
        {bgi::kEga, 1, bytes({27, 42, 32, 94, 1}), 80, 350, 3},
        {bgi::kVga, 2, bytes({27, 75, 224, 1}), 80, 480, 1},
        {bgi::kVga, 4, bytes({27, 76, 128, 2}), 60, 640, 1},
        {bgi::kHercMono, 3, bytes({27, 42, 33, 208, 2}), 44, 720, 3},
        {bgi::kHercMono, 2, bytes({27, 75, 92, 1}), 90, 348, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "adapter " << f.adapter << " mode " << f.mode);
        Druckbild bild(f.adapter);
        EXPECT_EQ(bild.drucken(f.mode), strom(f.kopf, f.baender, f.spalten, f.breite));
        EXPECT_EQ(bild.fe.bells(), 0);
    }
}

TEST_F(HardcopyTest, HorizontalTwentyFourPinsPrintEachPixelAsThreeDots)
{
    Druckbild bild(bgi::kEga);
    bild.punkt(5, 0);                  // band 0, pixel 0
    bild.punkt(6, 2);                  // pixel 2 spans the first two bytes,
    bild.punkt(6, 5);                  // pixel 5 the last two
    for (int y = 0; y < 8; ++y) {
        bild.punkt(7, y);
    }
    bild.punkt(100, 9);                // band 1, pixel 1
    bild.punkt(639, 349);              // last band, pixel 5; rows 350 and 351 lie off screen
    const std::map<std::pair<int, int>, std::string> gesetzt = {
        {{0, 5}, bytes({224, 0, 0})},
        {{0, 6}, bytes({3, 128 + 1, 192})},
        {{0, 7}, bytes({255, 255, 255})},
        {{1, 100}, bytes({28, 0, 0})},
        {{43, 639}, bytes({0, 1, 192})},
    };
    EXPECT_EQ(bild.drucken(3), strom(bytes({27, 42, 33, 128, 2}), 44, 640, 3, gesetzt));
}

TEST_F(HardcopyTest, EightPinBytesTenAndTwentySixAreSentAsFourteenAndEighteen)
{
    Druckbild bild(bgi::kEga);
    bild.punkt(10, 4);  // pixels 4 and 6: 10, sent as pixels 4, 5 and 6
    bild.punkt(10, 6);
    bild.punkt(11, 3);  // pixels 3, 4 and 6: 26, sent as pixels 3 and 6
    bild.punkt(11, 4);
    bild.punkt(11, 6);
    bild.punkt(12, 1);  // pixel 1 alone: 64
    const std::map<std::pair<int, int>, std::string> gesetzt = {
        {{0, 10}, bytes({14})},
        {{0, 11}, bytes({18})},
        {{0, 12}, bytes({64})},
    };
    EXPECT_EQ(bild.drucken(4), strom(bytes({27, 76, 128, 2}), 44, 640, 1, gesetzt));
}

TEST_F(HardcopyTest, VerticalModesPrintTheScreenTurnedFromTheBottomRowUp)
{
    Druckbild bild(bgi::kEga);
    bild.punkt(0, 349);  // band 0 (screen columns 0..7), first column, top pin
    bild.punkt(9, 0);    // band 1, last column, pixel 1
    const std::map<std::pair<int, int>, std::string> gesetzt = {
        {{0, 0}, bytes({224, 0, 0})},
        {{1, 349}, bytes({28, 0, 0})},
    };
    EXPECT_EQ(bild.drucken(1), strom(bytes({27, 42, 32, 94, 1}), 80, 350, 3, gesetzt));
}

TEST_F(HardcopyTest, ScreensTheHeaderCannotCountAndUnopenablePrintersAreReported)
{
    struct Fall {
        int16_t maxX, maxY, mode;
        std::string drucker, meldung;
    };
    const std::string passt = "Dieser Bildschirm paßt nicht zu dieser Hardcopy.";
    const Fall faelle[] = {
        {639, 199, 1, "prn", passt},  // the 200 rows of CGA turned by a quarter
        {639, 199, 2, "prn", passt},
        {319, 199, 3, "prn", passt},
        {767, 349, 4, "prn", passt},
        {639, 349, 3, "fehlt/prn", "Drucker konnte nicht geoeffnet werden (Verzeichnis fehlt)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung + " " + std::to_string(f.mode));
        Druckbild bild(bgi::kEga);
        bild.z.grafik.MaxX = f.maxX;
        bild.z.grafik.MaxY = f.maxY;
        bild.p.setPrinterPath(f.drucker);
        druck(bild.z, bild.p, f.mode);
        EXPECT_FALSE(fs::exists(f.drucker));
        EXPECT_EQ(fromCp437(bild.p.text().row(1)).substr(1, f.meldung.size()), f.meldung);
        EXPECT_EQ(bild.fe.bells(), 1);
    }
}

// The printer path is code page 437 like every path the program holds; the file on disk has
// the system's UTF-8 name.
TEST_F(HardcopyTest, PrinterPathWithAnUmlautWritesTheUtf8NamedFile)
{
    Druckbild bild(bgi::kEga);
    bild.p.setPrinterPath("Drucker-\x99l");
    druck(bild.z, bild.p, 3);
    EXPECT_EQ(dateiLesen("Drucker-Öl"), strom(bytes({27, 42, 33, 128, 2}), 44, 640, 3));
    EXPECT_FALSE(fs::exists("Drucker-\x99l"));
    EXPECT_EQ(bild.fe.bells(), 0);
}

// A symbolic link named "prn" is not followed: the printer data would overwrite its target.
TEST_F(HardcopyTest, APrinterFileThatIsASymbolicLinkIsRefused)
{
    {
        std::ofstream("andere.txt", std::ios::binary) << "wichtig";
    }
    fs::create_symlink("andere.txt", "prn");
    Druckbild bild(bgi::kEga);
    druck(bild.z, bild.p, 3);
    EXPECT_EQ(dateiLesen("andere.txt"), "wichtig");
    EXPECT_TRUE(fs::is_symlink("prn"));
    const std::string meldung = "Drucker nicht geoeffnet: prn ist ein symbolischer Verweis.";
    EXPECT_EQ(fromCp437(bild.p.text().row(1)).substr(1, meldung.size()), meldung);
    EXPECT_EQ(bild.fe.bells(), 1);
}

TEST_F(HardcopyTest, MenuKeysGiveTheModesAndOtherKeysShowItAgain)
{
    struct Fall {
        std::string tasten;
        int mode;
    };
    const Fall faelle[] = {
        {"1", 3}, {"2", 1}, {"3", 4}, {"4", 2}, {"<esc>", 27}, {"x<f1>9<ret>2", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        RecordingFrontend fe(f.tasten);
        Plattform p(fe);
        mainmenue(p);
        EXPECT_EQ(graphent(p), f.mode);
        EXPECT_EQ(fe.keysLeft(), 0u);
        EXPECT_EQ(text(p.text().row(6)), "Es soll eine Hardcopy vom Bildschirm gemacht werden.");
        EXPECT_EQ(text(p.text().row(8)), "1. Soll der Graph horizontal ausgedruckt werden (24 Nadeln)?");
        EXPECT_EQ(text(p.text().row(14)), "4. Soll der Graph vertikal ausgedruckt werden (8 Nadeln)?");
        EXPECT_EQ(text(p.text().row(21)), "Die gewünschte Nummer eingeben (zurück mit <ESC>).");
    }
}

}  // namespace
}  // namespace plotrin::testing
