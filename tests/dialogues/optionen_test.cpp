// The slope filter dialogue and the general options: accepted and refused values, the comma
// rule and the 19-character lines.
#include <gtest/gtest.h>

#include <string>

#include "dialogues/dialog_fixture.h"
#include "dialogues/optionen.h"

namespace plotrin::testing {
namespace {

class FilterTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        z.maxdaten = 3;
        z.kurve = 1;
    }
};

TEST_F(FilterTest, FactorOfAtLeastOneIsTakenAndLessBeepsAndAsksAgain)
{
    struct Fall {
        std::string tasten;
        double faktor;
        int toene;
    };
    // Each case is a key script, the factor expected in z.d[1] and the tones it should cause.
    // "0.99<ret>1<ret>" has 0.99 refused with one tone before 1 is taken. "1,2,3" gives 1.2, and
    // the blank line and "abc" before it cause two tones.
    const Fall faelle[] = {
        {"1<ret>", 1.0, 0},
        {"1,5<ret>", 1.5, 0},
        {"2.5e1<ret>", 25.0, 0},
        {"0.99<ret>1<ret>", 1.0, 1},
        {"<ret>abc<ret>1,2,3<ret>", 1.2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        // The loop shares one fixture, so every case rebuilds the capacities and selects curve 1
        // again before its keys are queued.
        kapazitaeten(8, 100, 600);
        z.kurve = 1;
        // The frontend keeps counting tones across cases, so each case compares a difference.
        const int vorher = fe.bells();
        tasten(f.tasten);
        filter(z, p);
        // No key may be left over: the dialogue must have read the whole script, including the
        // keys after a refusal.
        EXPECT_EQ(fe.keysLeft(), 0u);
        EXPECT_EQ(z.d[1].steigungsfaktor, f.faktor);
        EXPECT_EQ(z.d[0].steigungsfaktor, 1.15);
        EXPECT_EQ(fe.bells() - vorher, f.toene);
    }
}

TEST_F(FilterTest, RefusedValueIsShownAsTheOldFactor)
{
    // Keys 0 to 3 type "0.99" and key 4 is its RETURN. At key 5, the empty line, the screen
    // already offers the refused 0.99 as the old factor. At key 6 it offers 0.
    tasten("0.99<ret><ret>1<ret>");
    filter(z, p);
    EXPECT_EQ(zeileBeiTaste(0, 6), "Der Wert des Filterungsfaktors bestimmt, wieviel der 600 Punkte, die");
    EXPECT_EQ(zeileBeiTaste(0, 12), "gewählt werde.");
    EXPECT_EQ(zeileBeiTaste(0, 13), "Der alte Steigungsfaktor der aktuellen Kurve ist: 1.15");
    EXPECT_EQ(zeileBeiTaste(0, 15), "Geben Sie bitte den neuer Steigungsfaktor ein:");
    EXPECT_EQ(zeileBeiTaste(5, 13), "Der alte Steigungsfaktor der aktuellen Kurve ist: 0.99");
    EXPECT_EQ(zeileBeiTaste(6, 13), "Der alte Steigungsfaktor der aktuellen Kurve ist: 0");
}

class OptionenTest : public DialogTest {
protected:
    // These three values differ from every value a case sets, so a refused entry shows up as an
    // unchanged field.
    void SetUp() override
    {
        DialogTest::SetUp();
        z.kurvenfilter = 9;
        z.punktfrei = 1;
        z.punktweite = 2.0;
    }
};

TEST_F(OptionenTest, RefusedValuesKeepTheOldOneAndOnlyEscLeaves)
{
    struct Fall {
        std::string tasten;
        int16_t kurvenfilter, punktfrei;
        double punktweite;
    };
    // The first key picks the parameter and the rest is its new value. "15" sets the filter to 5,
    // "33,5" reads the comma as a decimal point, and the last case changes all three in turn.
    const Fall faelle[] = {
        {"<esc>", 9, 1, 2.0},
        {"1<ret><esc>", 9, 1, 2.0},
        {"1-3<ret><esc>", 9, 1, 2.0},
        {"15<ret><esc>", 5, 1, 2.0},
        {"140000<ret><esc>", 9, 1, 2.0},
        {"2<ret><esc>", 9, 0, 2.0},
        {"27<ret><esc>", 9, 1, 2.0},
        {"2x<ret><esc>", 9, 0, 2.0},
        {"3<ret><esc>", 9, 1, 2.0},
        {"3-1<ret><esc>", 9, 1, 2.0},
        {"33,5<ret><esc>", 9, 1, 3.5},
        {"x<esc>", 9, 1, 2.0},
        {"112<ret>20<ret>30,25<ret><esc>", 12, 0, 0.25},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        // SetUp runs again so each case starts from 9, 1 and 2.0.
        SetUp();
        tasten(f.tasten);
        // ESC is the only way out, so every script ends with it and the result is always kEsc.
        EXPECT_EQ(optionen(z, p), kEsc);
        EXPECT_EQ(fe.keysLeft(), 0u);
        EXPECT_EQ(z.kurvenfilter, f.kurvenfilter);
        EXPECT_EQ(z.punktfrei, f.punktfrei);
        EXPECT_EQ(z.punktweite, f.punktweite);
    }
}

TEST_F(OptionenTest, MenuShowsTheNewValuesAndLinesStopAtNineteenCharacters)
{
    // 25 digits are typed but the line takes 19, so 19 ones are stored and each of the 6 extra
    // keys sounds the tone.
    tasten("3" + std::string(25, '1') + "<ret>1<ret><esc>");
    optionen(z, p);
    EXPECT_EQ(z.punktweite, 1111111111111111111.0);
    EXPECT_EQ(fe.bells(), 6);
    // The redrawn menu asks for key 27: one key for "3", 25 digits and one RETURN.
    const std::size_t zweitesMenue = 1 + 25 + 1;
    EXPECT_EQ(zeileBeiTaste(0, 6), "Folgende allgemeine Parameter können durch Wahl der entsprechenden");
    EXPECT_EQ(zeileBeiTaste(0, 9), "1.) Kontinuierliche Kurvenfilterung = 9");
    EXPECT_EQ(zeileBeiTaste(0, 11),
              "2.) Darstellung der Kurven, ohne die jeweilingen Meßpunkte zu berühren = 1");
    EXPECT_EQ(zeileBeiTaste(0, 13), "3.) Länge der freien Strecke um die Meßpunkte = 2");
    EXPECT_EQ(zeileBeiTaste(0, 21), "Welchen Parameter wollen sie verändern (mit <ESC> zurrück):");
    EXPECT_EQ(zeileBeiTaste(1, 16), "Neuer Abstand =");
    // The menu prints the long value with six significant digits, hence 1.11111e+18.
    EXPECT_EQ(zeileBeiTaste(zweitesMenue, 13),
              "3.) Länge der freien Strecke um die Meßpunkte = 1.11111e+18");
    EXPECT_EQ(zeileBeiTaste(zweitesMenue, 16), "");
}

}  // namespace
}  // namespace plotrin::testing
