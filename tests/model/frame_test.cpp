// The title box and the row clearing inside it.
#include <gtest/gtest.h>

#include <string>

#include "model/frame.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

std::string wiederholt(const std::string& utf8, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += utf8;
    }
    return s;
}

// A row of the frame in code page 437: `links`, 78 x `fuell`, `rechts`.
std::string linie(const char* links, const char* fuell, const char* rechts)
{
    // Converted to code page 437, a row has 1 + 78 + 1 = 80 cells.
    return toCp437(links + wiederholt(fuell, 78) + rechts);
}

// A framed row with `text` from column `spalte`.
std::string gerahmt(int spalte = 2, const std::string& text = "")
{
    // Column 2 is the first cell inside the frame, so the text is preceded by spalte - 2 spaces,
    // 24 for column 26, and then padded to 78 cells.
    std::string innen = std::string(static_cast<std::size_t>(spalte - 2), ' ') + text;
    innen += std::string(78 - innen.size(), ' ');
    return toCp437("║") + innen + toCp437("║");
}

class FrameTest : public ::testing::Test {
protected:
    // Rows are compared as the text screen stores them, in code page 437 bytes.
    std::string row(int r) const { return p.text().row(r); }

    testing::RecordingFrontend frontend;
    Plattform p{frontend};
};

TEST_F(FrameTest, MainmenueDrawsFrameTitleAndVersion)
{
    p.gotoxy(5, 25);
    // Text on row 25 must be gone after mainmenue.
    p.printf("Rest");  // the screen is cleared first
    mainmenue(p);

    const std::string oben = linie("╔", "═", "╗");
    const std::string trenner = linie("╟", "─", "╢");
    const std::string unten = linie("╚", "═", "╝");
    EXPECT_EQ(row(1), oben);
    EXPECT_EQ(row(2), gerahmt(26, toCp437("PLOTRIN FÜR 1 BIS 8 KURVEN")));
    EXPECT_EQ(row(3), gerahmt(28, toCp437("Version 1.0 für Linux")));
    EXPECT_EQ(row(4), trenner);
    // Samples of the empty framed rows above and below the lower separator.
    for (int r : {5, 12, 19, 21, 23}) {
        EXPECT_EQ(row(r), gerahmt()) << "row " << r;
    }
    EXPECT_EQ(row(20), trenner);
    EXPECT_EQ(row(24), unten);
    // The side line at column 80 of row 24 did not scroll the screen.
    EXPECT_EQ(row(25), std::string(80, ' '));

    // The cursor stands behind the version line.
    EXPECT_EQ(p.wherex(), 28 + 21);
    // The cursor is left on row 3, the version line.
    EXPECT_EQ(p.wherey(), 3);
}

TEST_F(FrameTest, MainmenueResetsTheWindowToTheWholeScreen)
{
    // A narrowed window is set first; the whole frame must still be drawn at rows 1 and 24.
    p.window(10, 5, 40, 10);
    mainmenue(p);
    EXPECT_EQ(row(1), linie("╔", "═", "╗"));
    EXPECT_EQ(row(24), linie("╚", "═", "╝"));
}

TEST_F(FrameTest, ZeiloeClearsOnlyItsRowsAndKeepsTheSides)
{
    mainmenue(p);
    for (int r = 5; r <= 23; ++r) {
        // Row 20 is the separator line, so it is not filled.
        if (r == 20) {
            continue;
        }
        p.gotoxy(2, r);
        p.printf("%s", std::string(78, 'x').c_str());
    }
    // The title rows are saved to show that clearing lower rows leaves them unchanged.
    const std::string kopf = row(2) + row(3) + row(4);

    zeiloe(p, 21, 23);
    for (int r = 21; r <= 23; ++r) {
        EXPECT_EQ(row(r), gerahmt()) << "row " << r;
    }
    EXPECT_EQ(row(20), linie("╟", "─", "╢"));
    EXPECT_EQ(row(24), linie("╚", "═", "╝"));
    EXPECT_EQ(row(19), toCp437("║") + std::string(78, 'x') + toCp437("║"));

    zeiloe(p, 6, 19);
    for (int r = 6; r <= 19; ++r) {
        EXPECT_EQ(row(r), gerahmt()) << "row " << r;
    }
    EXPECT_EQ(row(5), toCp437("║") + std::string(78, 'x') + toCp437("║"));
    EXPECT_EQ(row(2) + row(3) + row(4), kopf);
    EXPECT_EQ(row(25), std::string(80, ' '));
}

TEST_F(FrameTest, ZeiloeWithFirstRowAfterLastChangesNothing)
{
    mainmenue(p);
    p.gotoxy(3, 10);
    p.printf("Text");
    const std::string vorher = p.text().snapshot();
    // A first row after the last is a no-op: the snapshot stays the same.
    zeiloe(p, 11, 10);
    EXPECT_EQ(p.text().snapshot(), vorher);
}

}  // namespace
}  // namespace plotrin
