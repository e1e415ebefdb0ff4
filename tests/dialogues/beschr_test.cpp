// The label dialogue: the menu for one curve, texts typed anew in place of the old ones, the
// caption running on into row 14, and the field limits.
#include <gtest/gtest.h>

#include <string>

#include "dialogues/dialog_fixture.h"
#include "dialogues/beschr.h"

namespace plotrin::testing {
namespace {

class BeschriftungTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        z.x = "X-Achse";
        z.y = "Y-Achse";
        z.b = "Bem.";
        z.d[2].legende = "Messung 3";
        z.d[2].latexsymbol = "\\boldmath$\\odot$";
    }

    void beschriftungMit(std::string_view script, int16_t k = 2)
    {
        tasten(script);
        EXPECT_EQ(endstatus([&] { beschriftung(z, p, k); }), -1);
        EXPECT_EQ(fe.keysLeft(), 0u);
    }
};

TEST_F(BeschriftungTest, MenuShowsTheTextsOfTheCurvePassedCountingFromOne)
{
    beschriftungMit("<esc>");
    EXPECT_EQ(zeileBeiTaste(0, 6), "Folgende Beschriftungen können verändert werden:");
    EXPECT_EQ(zeileBeiTaste(0, 9), "1. X-Achsenbeschriftung:  X-Achse");
    EXPECT_EQ(zeileBeiTaste(0, 11), "2. Y-Achsenbeschriftung:  Y-Achse");
    EXPECT_EQ(zeileBeiTaste(0, 13), "3. Bildunterschrift:  Bem.");
    EXPECT_EQ(zeileBeiTaste(0, 15), "4. Legende zur 3. Kurve:  Messung 3");
    EXPECT_EQ(zeileBeiTaste(0, 17), "5. Latex-Symbol der 3. Kurve:  \\boldmath$\\odot$");
    EXPECT_EQ(zeileBeiTaste(0, 19), "<ESC> Verlassen des Menues.");
    EXPECT_EQ(zeileBeiTaste(0, 21), "Welche Art von Beschriftung soll vorgenommen werden:");
}

TEST_F(BeschriftungTest, ReturnOrEscLeaveEveryTextAsItWas)
{
    for (const char* taste : {"<ret>", "<esc>", "9<esc>"}) {
        SCOPED_TRACE(taste);
        beschriftungMit(taste);
        EXPECT_EQ(z.x, "X-Achse");
        EXPECT_EQ(z.y, "Y-Achse");
        EXPECT_EQ(z.b, "Bem.");
        EXPECT_EQ(z.d[2].legende, "Messung 3");
        EXPECT_EQ(z.d[2].latexsymbol, "\\boldmath$\\odot$");
    }
}

TEST_F(BeschriftungTest, EachKeyReplacesItsTextAndReturnAloneEmptiesIt)
{
    beschriftungMit("1Zeit [s]<ret>2U<ret>3Kennlinie<ret>4<ret>5$\\ast$<ret><esc>");
    EXPECT_EQ(z.x, "Zeit [s]");
    EXPECT_EQ(z.y, "U");
    EXPECT_EQ(z.b, "Kennlinie");
    EXPECT_TRUE(z.d[2].legende.empty());
    EXPECT_EQ(z.d[2].latexsymbol, "$\\ast$");
    EXPECT_TRUE(z.d[0].legende.empty());
    // The old text is blanked before the new one is typed in its place.
    EXPECT_EQ(zeileBeiTaste(12, 11), "2. Y-Achsenbeschriftung:  U");
    // The menu shows the new texts.
    EXPECT_EQ(zeileBeiTaste(bilder.size() - 1, 9), "1. X-Achsenbeschriftung:  Zeit [s]");
}

TEST_F(BeschriftungTest, LongCaptionRunsIntoRow14WhichIsClearedForTheNextOne)
{
    const std::string lang(70, 'c');
    // Keys: 0 "3", 1..70 the caption, 71 RETURN, 72 "3", 73 "k", 74 RETURN, 75 ESC.
    beschriftungMit("3" + lang + "<ret>3k<ret><esc>");
    EXPECT_EQ(z.b, "k");
    // Row 13 holds 56 characters of the caption from column 25, row 14 the other 14.
    EXPECT_EQ(zeileBeiTaste(71, 14), std::string(12, 'c'));
    EXPECT_EQ(zeileBeiTaste(74, 13), "3. Bildunterschrift:  k");
    EXPECT_EQ(zeileBeiTaste(74, 14), "");
}

TEST_F(BeschriftungTest, TypedTextsStopAtTheirFieldSize)
{
    const std::string text90(90, 'a');
    const std::string text310(310, 'b');
    beschriftungMit("1" + text90 + "<ret>3" + text310 + "<ret><esc>");
    EXPECT_EQ(z.x, std::string(79, 'a'));
    EXPECT_EQ(z.b, std::string(299, 'b'));
    EXPECT_EQ(fe.bells(), 11 + 11);
}

}  // namespace
}  // namespace plotrin::testing
