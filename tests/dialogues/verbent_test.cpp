// The connection-mode dialogue: the four modes, ESC, the weighting bounds, and the list of
// points left out of the weighting with its scrolling and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogues/dialog_fixture.h"
#include "dialogues/verbent.h"

namespace plotrin::testing {
namespace {

class VerbindenTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        z.maxdaten = 2;
        geladen(z.d[1], 20);
    }

    // A curve as loaded from a file: smoothing spline with points 3 and 17 left out.
    static void geladen(Kurvendaten& k, int16_t punkte)
    {
        k.punkte = punkte;
        k.verbindung = kVerbindungSpline;
        k.grad = 1.5;
        k.intervall = 4;
        k.anzohnegewicht = 2;
        k.ohnegewicht[0] = 3;
        k.ohnegewicht[1] = 17;
        k.ohnegewicht[2] = 0;
        k.gewichtsmaske.assign(k.gewichtsmaske.size(), 0.0);
        k.gewichtsmaske[2] = 1.0;
        k.gewichtsmaske[16] = 1.0;
    }

    int verbindenMit(std::string_view script)
    {
        tasten(script);
        const int ergebnis = verbinden(z, p, 1);
        EXPECT_EQ(fe.keysLeft(), 0u);
        return ergebnis;
    }

    // The excluded points as the record holds them: the list up to its count, and the
    // 1-based numbers whose mask entry is set.
    std::vector<int> liste() const
    {
        const Kurvendaten& k = z.d[1];
        return {k.ohnegewicht.begin(), k.ohnegewicht.begin() + k.anzohnegewicht};
    }
    std::vector<int> maske() const
    {
        std::vector<int> nummern;
        for (std::size_t i = 0; i < z.d[1].gewichtsmaske.size(); ++i) {
            if (z.d[1].gewichtsmaske[i] != 0.0) {
                nummern.push_back(static_cast<int>(i) + 1);
            }
        }
        return nummern;
    }
};

TEST_F(VerbindenTest, EscReturns27AndTheOtherModesLeaveTheWeightingAlone)
{
    struct Fall {
        std::string taste;
        int ergebnis;
        int16_t verbindung;
    };
    const Fall faelle[] = {
        {"<esc>", kEsc, kVerbindungSpline},
        {"1", 1, kVerbindungLinear},
        {"x3", 1, kVerbindungSpline},
        {"4", 1, kVerbindungNatuerlich},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        geladen(z.d[1], 20);
        EXPECT_EQ(verbindenMit(f.taste), f.ergebnis);
        EXPECT_EQ(z.d[1].verbindung, f.verbindung);
        EXPECT_EQ(z.d[1].grad, 1.5);
        EXPECT_EQ(z.d[1].intervall, 4);
        EXPECT_EQ(liste(), (std::vector<int>{3, 17}));
        EXPECT_EQ(maske(), (std::vector<int>{3, 17}));
    }
    EXPECT_EQ(zeileBeiTaste(0, 6), "1. Sollen die Meßpunkte nur linear verbunden werden?");
    EXPECT_EQ(zeileBeiTaste(0, 12), "4. Soll ein anderer Spline angewendet werden?");
    EXPECT_EQ(zeileBeiTaste(0, 21), " Welchen Spline-Typ wollen Sie für die 2. Kurve nehmen?");
}

TEST_F(VerbindenTest, GradAndIntervallAreAskedAgainOutsideTheirBoundsAndNKeepsTheList)
{
    struct Fall {
        std::string tasten;
        double grad;
        int16_t intervall;
    };
    const Fall faelle[] = {
        {"0.49<ret>2.01<ret>0.5<ret>2<ret>6<ret>3<ret>", 0.5, 3},
        {"2.0<ret>5<ret>", 2.0, 5},
        // Not a number leaves the value as it was; blank lines are passed over.
        {"<ret>abc<ret>4.5<ret>1<ret>x<ret>7<ret>4<ret>", 1.0, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        geladen(z.d[1], 20);
        z.d[1].grad = 0.0;
        z.d[1].intervall = 0;
        EXPECT_EQ(verbindenMit("2" + f.tasten + "xn"), 1);
        EXPECT_EQ(z.d[1].grad, f.grad);
        EXPECT_EQ(z.d[1].intervall, f.intervall);
        EXPECT_EQ(z.d[1].verbindung, kVerbindungAusgleich);
        EXPECT_EQ(liste(), (std::vector<int>{3, 17}));
        EXPECT_EQ(maske(), (std::vector<int>{3, 17}));
    }
    const Bildschirm* frage =
        bildMit(6, "Soll die angegebene Gewichtung der Funktionswerte veraendert werden?");
    ASSERT_NE(frage, nullptr);
    EXPECT_EQ(text((*frage)[15]), "");
}

TEST_F(VerbindenTest, ZeroAsTheFirstExcludedPointClearsListAndMask)
{
    EXPECT_EQ(verbindenMit("21<ret>3<ret>j0<ret>"), 1);
    EXPECT_EQ(z.d[1].anzohnegewicht, 0);
    EXPECT_EQ(z.d[1].ohnegewicht[0], 0);
    EXPECT_TRUE(maske().empty());
    EXPECT_EQ(z.d[1].verbindung, kVerbindungAusgleich);
    // Key 6 is the 0.
    EXPECT_EQ(zeileBeiTaste(6, 6), "Geben Sie die Nummern der Funktionswerte ein,");
    EXPECT_EQ(zeileBeiTaste(6, 8), "die nicht gewichtet werden sollen.");
    EXPECT_EQ(zeileBeiTaste(6, 10), "Eingaben aus dem 2. Feld:");
    EXPECT_EQ(zeileBeiTaste(6, 23), "Mit '0' und RETURN wird die Eingabe beendet.");
}

TEST_F(VerbindenTest, NumbersAreKeptAsTypedAndOnesOutsideTheCurveAreAskedAgain)
{
    // 21 and -1 lie outside 1..20, "abc" is no number: each is asked again with a tone.
    EXPECT_EQ(verbindenMit("21<ret>3<ret>j5<ret>21<ret>-1<ret>abc<ret>2<ret>5<ret>0<ret>"), 1);
    EXPECT_EQ(liste(), (std::vector<int>{5, 2, 5}));
    EXPECT_EQ(z.d[1].ohnegewicht[3], 0);
    EXPECT_EQ(maske(), (std::vector<int>{2, 5}));
    EXPECT_EQ(fe.bells(), 3);
    const Bildschirm* hinweis = bildMit(22, "Nur die Nummern 1 bis 20, oder 0 zum Beenden.");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(text((*hinweis)[11]), "Eingaben aus dem 2. Feld:");
    EXPECT_EQ(zeile(22), "");
}

TEST_F(VerbindenTest, TenthNumberIsTypedInRow19AndTheListScrollsAfterIt)
{
    std::string script = "21<ret>3<ret>j";
    for (int n = 1; n <= 11; ++n) {
        script += std::to_string(n) + "<ret>";
    }
    EXPECT_EQ(verbindenMit(script + "0<ret>"), 1);
    EXPECT_EQ(z.d[1].anzohnegewicht, 11);

    // Keys: 0..5 up to "j", then "1<ret>" .. "9<ret>" take 18 keys: the tenth number starts
    // at key 24, the eleventh at 27.
    EXPECT_EQ(zeileBeiTaste(24, 19), "Eingaben aus dem 2. Feld:");
    EXPECT_EQ(zeileBeiTaste(24, 18), "Eingaben aus dem 2. Feld:  9");
    EXPECT_EQ(zeileBeiTaste(24, 10), "Eingaben aus dem 2. Feld:  1");
    // After the tenth number the list has moved up by one row.
    EXPECT_EQ(zeileBeiTaste(27, 10), "Eingaben aus dem 2. Feld:  2");
    EXPECT_EQ(zeileBeiTaste(27, 18), "Eingaben aus dem 2. Feld:  10");
    EXPECT_EQ(zeileBeiTaste(27, 19), "Eingaben aus dem 2. Feld:");
    EXPECT_TRUE(gerahmt(19));
    EXPECT_EQ(fromCp437(p.text().row(20).substr(0, 2)), "╟─");
}

TEST_F(VerbindenTest, FullListRefusesFurtherNumbersUntilTheClosingZero)
{
    // A full list (MAXS numbers) does not end the entry by itself: the closing 0 and its RETURN
    // belong to the dialogue (verbindenMit checks that no key is left over), further numbers are
    // refused with the tone, and the 0 goes into the entry behind the MAXS numbers.
    struct Fall {
        int16_t maxs;
        std::string nummern;
        std::vector<int> liste;
        std::vector<int> maske;
        int toene;
    };
    const Fall faelle[] = {
        {3, "2<ret>3<ret>1<ret>0<ret>", {2, 3, 1}, {1, 2, 3}, 0},
        {3, "2<ret>3<ret>1<ret>2<ret>3<ret>0<ret>", {2, 3, 1}, {1, 2, 3}, 2},
        {4, "4<ret>4<ret>1<ret>2<ret>1<ret>9<ret>0<ret>", {4, 4, 1, 2}, {1, 2, 4}, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummern);
        kapazitaeten(8, f.maxs, 600);
        z.d[1].punkte = f.maxs;
        const int toeneVorher = fe.bells();
        EXPECT_EQ(verbindenMit("21<ret>3<ret>j" + f.nummern), 1);
        EXPECT_EQ(liste(), f.liste);
        EXPECT_EQ(z.d[1].ohnegewicht[f.maxs], 0);
        EXPECT_EQ(maske(), f.maske);
        EXPECT_EQ(z.d[1].verbindung, kVerbindungAusgleich);
        EXPECT_EQ(fe.bells() - toeneVorher, f.toene);
    }
    EXPECT_NE(bildMit(22, "Mehr als 4 Nummern sind nicht möglich, 0 beendet die Eingabe."), nullptr);
}

}  // namespace
}  // namespace plotrin::testing
