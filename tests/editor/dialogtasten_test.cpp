// The keys that open a dialogue: which of them compute the current curve again, that each
// returns to the picture with curve, point and mode as they were, and the hardcopy that the
// rebuild after "d" prints once.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "editor_fixture.h"

namespace plotrin::testing {
namespace {

class DialogtastenTest : public EditorTest {
protected:
    void SetUp() override
    {
        kurve(0, {0, 1, 2, 3}, {1, 3, 2, 4});
        kurve(1, {0, 1, 2}, {2, 1, 2});
    }
};

TEST_F(DialogtastenTest, RecomputeOnlyWhereTheKeyAsksForIt)
{
    struct Fall {
        bool kurvenmodus;
        const char* dialog;  // the dialogue's key and its answers
        bool berechnet;
    };
    const Fall faelle[] = {
        {false, "f1.5<ret>", false},  // the filter changes no trace shown in Linear-Modus
        {true, "f1.5<ret>", true},    // the computed curve follows the new factor
        {false, "v1", true},          {true, "v1", true},
        {false, "v<esc>", false},     {true, "v<esc>", false},
        {false, "l<esc>", true},      // the export writes computed points
        {true, "l<esc>", false},      // in Kurven-Modus they are up to date
        {false, "s<esc>", false},     {false, "o<esc>", false},
        {false, "b<esc>", false},     {false, "h<esc>", false},
        {false, "d<esc>", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kurvenmodus ? "k" : "") + f.dialog);
        kapazitaeten(8, 100, 600);
        SetUp();
        vergessen();
        const std::string skript = std::string("<ret>") + (f.kurvenmodus ? "k" : "") + f.dialog;
        const size_t dialogtaste = f.kurvenmodus ? 2 : 1;
        beiTaste = [&](size_t n) {
            if (n == dialogtaste) {
                d(0).xk.assign(d(0).xk.size(), -99.0);
            }
        };
        ASSERT_TRUE(lauf(skript + " "));
        EXPECT_EQ(d(0).xk[0] != -99.0, f.berechnet);
        EXPECT_TRUE(p.graph().graphicsScreenShown()) << "the picture is rebuilt";
        EXPECT_EQ(zuletzt().aktpunkt, 1);
        EXPECT_EQ(zuletzt().linearmodus, zustaende.at(dialogtaste).linearmodus);
        EXPECT_EQ(z.kurve, 0);
        EXPECT_EQ(zuletzt().karox, 1.0);
    }
}

class DruckTasteTest : public DialogtastenTest {
protected:
    void SetUp() override
    {
        DialogtastenTest::SetUp();
        drucker = std::filesystem::temp_directory_path() /
                  ("plotrin-editor-prn-" + std::to_string(::getpid()));
        std::filesystem::remove(drucker);
        p.setPrinterPath(drucker.string());
    }
    void TearDown() override { std::filesystem::remove(drucker); }

    std::filesystem::path drucker;
};

TEST_F(DruckTasteTest, EscapeInTheMenuPrintsNothing)
{
    ASSERT_TRUE(lauf("d<esc>n "));
    EXPECT_FALSE(std::filesystem::exists(drucker));
    EXPECT_EQ(zuletzt().druckart, 0);
}

TEST_F(DruckTasteTest, AChosenModeIsPrintedOnceAtTheFollowingRebuild)
{
    bool gedrucktVorN = false;
    beiTaste = [&](size_t n) {
        if (n == 2) {  // after "d1": the rebuild has printed
            gedrucktVorN = std::filesystem::exists(drucker);
            std::filesystem::remove(drucker);
        }
    };
    ASSERT_TRUE(lauf("d1n<pgdn>a "));
    EXPECT_TRUE(gedrucktVorN);
    EXPECT_EQ(zustaende.at(2).druckart, 0);
    EXPECT_FALSE(std::filesystem::exists(drucker)) << "later rebuilds print nothing";
}

}  // namespace
}  // namespace plotrin::testing
