// The scaling dialogue: its screen, the three choices, the comma rule, refused manual scales
// and the length of a typed number.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dialogues/scaleent.h"
#include "model/frame.h"
#include "model/state.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"

namespace plotrin::testing {
namespace {

using Skala = std::array<double, 3>;

class ScaleentTest : public ::testing::Test {
protected:
    ScaleentTest() : p(fe)
    {
        mainmenue(p);
        z.scal = 0;
        z.abgleichx = {7, 7, 7};
        z.abgleichy = {8, 8, 8};
        fe.onKey([this](const Plattform& pl) { meldungen.push_back(zeile(pl, 22)); });
    }

    int dialog(std::string_view script)
    {
        fe.add(script);
        const int ergebnis = scaleent(z, p);
        EXPECT_EQ(fe.keysLeft(), 0u) << "the dialogue ended before its keys";
        return ergebnis;
    }

    // Columns `von`..`bis` of a row as UTF-8, trailing blanks removed.
    static std::string zeile(const Plattform& pl, int row, int von = 3, int bis = 79)
    {
        std::string r = fromCp437(pl.text().row(row).substr(von - 1, bis - von + 1));
        r.erase(r.find_last_not_of(' ') + 1);
        return r;
    }
    std::string zeile(int row, int von = 3, int bis = 79) const { return zeile(p, row, von, bis); }

    RecordingFrontend fe;
    Plattform p;
    Zustand z;
    std::vector<std::string> meldungen;  // row 22 whenever a key was asked for
};

TEST_F(ScaleentTest, EscLeavesEverythingAsItWas)
{
    EXPECT_EQ(dialog("<esc>"), kEsc);
    EXPECT_EQ(zeile(6), "1. Soll automatisch neu scaliert werden?");
    EXPECT_EQ(zeile(8), "2. Soll eine teilweise manuelle Scalierung durchgerführt werden?");
    EXPECT_EQ(zeile(10), "3. Soll eine vollständige manuelle Scalierung durchgerführt werden?");
    EXPECT_EQ(zeile(21), "Welche Entscheidung soll durchgeführt werden?");
    EXPECT_EQ(z.scal, 0);
    EXPECT_EQ(z.abgleichx, (Skala{7, 7, 7}));
    EXPECT_EQ(z.abgleichy, (Skala{8, 8, 8}));
}

TEST_F(ScaleentTest, OtherKeysAskAgainUntilAChoice)
{
    // Alt+N is the extended key whose scan code is the code of "1" (49): no choice either.
    EXPECT_EQ(dialog("x4<s49><f1>1"), 1);
    EXPECT_EQ(z.scal, 1);
    EXPECT_EQ(z.abgleichx, (Skala{7, 7, 7}));
}

TEST_F(ScaleentTest, PartlyManualRoundsTheTypedRange)
{
    struct Fall {
        std::string tasten;
        Skala x, y;
    };
    const Fall faelle[] = {
        {"3<ret>87<ret>2<ret>9<ret>", {0, 10, 9}, {2, 2, 4}},
        {"87<ret>3<ret>9<ret>2<ret>", {0, 10, 9}, {2, 2, 4}},  // either order
        {"0,12<ret>0,47<ret>-3,2<ret>7,9<ret>", {0.1, 0.05, 8}, {-4, 2, 6}},
        {"5<ret>5<ret><ret>abc<ret>", {4, 0.5, 4}, {-1, 0.5, 4}},  // no span: around the value
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        z.zaehler = kAbgleichGroesse - 1;  // nearly full: the dialogue must not overfill it
        EXPECT_EQ(dialog("2" + f.tasten), -1);
        EXPECT_EQ(z.scal, -1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(z.abgleichx[i], f.x[i], 1e-12);
            EXPECT_NEAR(z.abgleichy[i], f.y[i], 1e-12);
        }
        EXPECT_LE(z.zaehler, kAbgleichGroesse);
    }
    EXPECT_EQ(zeile(13, 3, 39), "X-Achse.");
    EXPECT_EQ(zeile(13, 40), "Y-Achse.");
    EXPECT_EQ(zeile(15, 3, 39), "Anfangswert: 5");
    EXPECT_EQ(zeile(17, 40), "Endwert: abc");
}

TEST_F(ScaleentTest, FullyManualTakesTheValuesAsTyped)
{
    EXPECT_EQ(dialog("3" "-1,5<ret>2,5<ret>4<ret>" "100<ret>0.25<ret>2,5<ret>"), -1);
    EXPECT_EQ(z.abgleichx, (Skala{-1.5, 2.5, 4}));
    EXPECT_EQ(z.abgleichy, (Skala{100, 0.25, 2.5}));
    EXPECT_EQ(z.scal, -1);
    EXPECT_EQ(zeile(19, 3, 39), "Anzahl der Schritte: 4");
    EXPECT_EQ(zeile(19, 40), "Anzahl der Schritte: 2,5");
    EXPECT_EQ(fe.bells(), 0);
}

TEST_F(ScaleentTest, FullyManualRefusesScalesThatWouldDivideByZero)
{
    // Step 0 (also an empty line), a negative step, fewer than one step, and a number too
    // large for a double are asked again, each with a message and the warning tone.
    EXPECT_EQ(dialog("3" "1e999<ret>0<ret>" "0<ret><ret>-2<ret>3<ret>" "0,5<ret>0<ret>2<ret>"
                     "0<ret>1<ret>1<ret>"),
              -1);
    EXPECT_EQ(z.abgleichx, (Skala{0, 3, 2}));
    EXPECT_EQ(z.abgleichy, (Skala{0, 1, 1}));
    EXPECT_EQ(fe.bells(), 6);
    const auto gezeigt = [&](const std::string& m) {
        return std::find(meldungen.begin(), meldungen.end(), m) != meldungen.end();
    };
    EXPECT_TRUE(gezeigt("Keine gültige Zahl! Bitte neu eingeben."));
    EXPECT_TRUE(gezeigt("Die Schrittweite muß größer als 0 sein! Bitte neu eingeben."));
    EXPECT_TRUE(gezeigt("Die Anzahl der Schritte muß mindestens 1 sein! Bitte neu eingeben."));
    EXPECT_EQ(zeile(22), "") << "the message goes once a value is taken";
    EXPECT_EQ(zeile(17, 3, 39), "Schrittweite: 3") << "the refused text is cleared";
}

TEST_F(ScaleentTest, TypedNumberStaysInItsHalfOfTheScreen)
{
    // "Anfangswert: " ends in column 15; the X field ends in column 38, before the Y column.
    const std::string lang(30, '1');
    EXPECT_EQ(dialog("3" + lang + "<ret>1<ret>1<ret>" "0<ret>1<ret>" + lang + "<ret>"), -1);
    EXPECT_EQ(z.abgleichx[0], std::stod(std::string(23, '1')));
    EXPECT_EQ(z.abgleichy[2], std::stod(std::string(19, '1')));  // from column 61 to 79
    EXPECT_EQ(fe.bells(), 7 + 11);
    EXPECT_EQ(zeile(15, 3, 39), "Anfangswert: " + std::string(23, '1'));
    EXPECT_EQ(zeile(15, 40), "Anfangswert: 0");
    EXPECT_EQ(p.text().cell(80, 19), 0xBA) << "the frame stays";
}

}  // namespace
}  // namespace plotrin::testing
