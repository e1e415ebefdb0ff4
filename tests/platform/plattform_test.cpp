/*
 * Tests Plattform, the console layer over a RecordingFrontend that replays a key script and counts
 * bells and delays. It covers key reading, where an extended key arrives as 0 followed by its scan
 * code; echo and printf onto the text screen; line editing with readLine; and the scanf-like
 * readers built on readLine. Each test builds a fresh frontend and Plattform, drives them with
 * calls, then inspects the text screen, the cursor and what the frontend recorded. Reading past
 * the end of the script throws InputExhausted.
 */
#include "platform/plattform.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/program_exit.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

using testing::RecordingFrontend;

// Returns a text row with its trailing blanks removed, so expectations need not spell out the
// padding to 80 columns; an all-blank row gives "" because find_last_not_of returns npos and npos
// + 1 wraps to 0.
std::string screenRow(const Plattform& p, int row)
{
    std::string r = p.text().row(row);
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}

TEST(Plattform, GetchGivesZeroThenTheScanCode)
{
    RecordingFrontend keys("<right>a<f1>");
    Plattform p(keys);
    // An extended key is split over two reads, 0 and then its scan code; a plain character comes
    // back as itself in one read.
    EXPECT_EQ(p.getch(), 0);
    EXPECT_EQ(p.getch(), 77);
    EXPECT_EQ(p.getch(), 'a');
    // readKeyCode returns the whole key as one code, so F1 takes a single call instead of two
    // getch calls.
    EXPECT_EQ(p.readKeyCode(), keys::kF1);
    EXPECT_THROW(p.getch(), InputExhausted);
}

TEST(Plattform, FlushallDropsTheHalfReadExtendedKeyOnly)
{
    RecordingFrontend keys("<right>x");
    Plattform p(keys);
    EXPECT_EQ(p.getch(), 0);
    // Only the pending scan code of the half-read key is dropped; the 'x' already queued behind it
    // survives.
    p.flushall();
    EXPECT_EQ(p.getch(), 'x');  // not 'M', the scan code of cursor right
}

TEST(Plattform, GetcheEchoesCharactersButNotExtendedKeys)
{
    RecordingFrontend keys("j<f2>");
    Plattform p(keys);
    // Coordinates are 1-based, so column 3 leaves two blanks before the echo, as the row check
    // expects.
    p.gotoxy(3, 23);
    EXPECT_EQ(p.getche(), 'j');
    // The extended key yields 0 and then its scan code, as with getch, but neither byte is echoed,
    // so the cursor advances only once, to column 4.
    EXPECT_EQ(p.getche(), 0);
    EXPECT_EQ(p.getche(), 60);
    EXPECT_EQ(screenRow(p, 23), "  j");
    EXPECT_EQ(p.wherex(), 4);
}

TEST(Plattform, PrintfConvertsTheFormatAndRingsTheBell)
{
    RecordingFrontend keys;
    Plattform p(keys);
    p.gotoxy(3, 21);
    const std::string arg = "\x8E";  // arguments are code page 437 already
    // The format is converted to code page 437, so the ü becomes byte 0x81, while the %s argument
    // passes through unchanged; \a prints nothing and rings the frontend bell once.
    p.printf("Für %s %d%%\a", arg.c_str(), 42);
    EXPECT_EQ(screenRow(p, 21), "  F\x81r \x8E 42%");
    EXPECT_EQ(keys.bells(), 1);
    p.bell();
    EXPECT_EQ(keys.bells(), 2);
}

TEST(Plattform, PrintfLongerThanAnyFixedBuffer)
{
    RecordingFrontend keys;
    Plattform p(keys);
    // 1500 characters from column 1 wrap over 80-column rows: 18 full rows and 60 characters on
    // row 19, so row 5 must be all x.
    const std::string longText(1500, 'x');
    p.printf("%s", longText.c_str());
    EXPECT_EQ(p.text().row(5), std::string(80, 'x'));
}

TEST(Plattform, DelayGoesToTheFrontend)
{
    RecordingFrontend keys;
    Plattform p(keys);
    // The delay is handed to the frontend, which records each requested duration in order.
    p.delay(2000);
    EXPECT_EQ(keys.delays(), std::vector<int>{2000});
}

TEST(Plattform, ReadLineEditsAndEchoes)
{
    struct Case {
        const char* keys;
        std::size_t limit;
        const char* line;
        const char* shown;
        int bells;
    };
    // Each case holds the key script, the length limit, the returned line, the echo on row 21 and
    // the bell count. "abcdef" with limit 4 keeps "abcd" and rings once for each of e and f.
    // Backspace on an empty line does nothing. <left>, <f1> and byte 0x01 are ignored. <esc>
    // discards what was typed. A raw byte such as 0x81 is taken and echoed as it is.
    const Case cases[] = {
        {"abc<ret>", 79, "abc", "abc", 0},
        {"<ret>", 79, "", "", 0},
        {"abx<bs>c<ret>", 79, "abc", "abc", 0},
        {"<bs><bs>a<ret>", 79, "a", "a", 0},
        {"abcdef<ret>", 4, "abcd", "abcd", 2},
        {"abcd<bs>e<ret>", 4, "abce", "abce", 0},
        {"a<left><f1><x01>b<ret>", 79, "ab", "ab", 0},
        {"wrong<esc>ok<ret>", 79, "ok", "ok", 0},
        {"M<x81>ller<ret>", 79, "M\x81ller", "M\x81ller", 0},
    };
    for (const Case& c : cases) {
        RecordingFrontend keys(c.keys);
        Plattform p(keys);
        p.gotoxy(10, 21);
        EXPECT_EQ(p.readLine(c.limit), c.line) << c.keys;
        const std::string shown = c.shown;
        // The echo starts at column 10, after nine blanks; an empty line leaves the row blank.
        EXPECT_EQ(screenRow(p, 21), shown.empty() ? "" : std::string(9, ' ') + shown) << c.keys;
        EXPECT_EQ(keys.bells(), c.bells) << c.keys;
        EXPECT_EQ(p.wherey(), 22) << c.keys;  // RETURN ends the line
        EXPECT_EQ(p.wherex(), 1) << c.keys;
    }
}

TEST(Plattform, ScanDoubleReadsLikePercentLg)
{
    struct Case {
        const char* keys;
        bool ok;
        double value;
    };
    // No case parses to this value, so a false result can be checked to have left the target
    // unchanged.
    const double kUntouched = -7.25;
    // Blank lines are skipped until one has text, and the longest numeric prefix is taken: "
    // -3e2xyz" gives -300, "1e" gives 1, and "12,5" gives 12 because the comma ends the number.
    // Input without digits, inf, nan and the out-of-range 1e999 are refused.
    const Case cases[] = {
        {"12.5<ret>", true, 12.5},
        {"  -3e2xyz<ret>", true, -300.0},
        {"<ret>   <ret>4<ret>", true, 4.0},
        {".5<ret>", true, 0.5},
        {"7.<ret>", true, 7.0},
        {"1e<ret>", true, 1.0},
        {"+2E-1<ret>", true, 0.2},
        {"12,5<ret>", true, 12.0},
        {"abc<ret>", false, kUntouched},
        {"-<ret>", false, kUntouched},
        {".<ret>", false, kUntouched},
        {"inf<ret>", false, kUntouched},
        {"nan<ret>", false, kUntouched},
        {"1e999<ret>", false, kUntouched},
    };
    for (const Case& c : cases) {
        RecordingFrontend keys(c.keys);
        Plattform p(keys);
        double value = kUntouched;
        EXPECT_EQ(p.scanDouble(value), c.ok) << c.keys;
        EXPECT_EQ(value, c.value) << c.keys;
        // The whole script is used up in every case, so the rest of the line after the number is
        // consumed with it.
        EXPECT_EQ(keys.keysLeft(), 0u) << c.keys;
    }
}

TEST(Plattform, ScanIntReadsASixteenBitNumber)
{
    struct Case {
        const char* keys;
        bool ok;
        int16_t value;
    };
    const int16_t kUntouched = 99;
    // Signs are accepted, reading stops at the first non-digit ("2.9" gives 2), and exactly the
    // int16_t range -32768 to 32767 is accepted; larger magnitudes and input starting with a
    // non-digit return false.
    const Case cases[] = {
        {"3<ret>", true, 3},        {"<ret> -12x<ret>", true, -12}, {"+7<ret>", true, 7},
        {"2.9<ret>", true, 2},      {"32767<ret>", true, 32767},    {"-32768<ret>", true, -32768},
        {"32768<ret>", false, kUntouched}, {"-99999999999<ret>", false, kUntouched},
        {"x3<ret>", false, kUntouched},    {"-<ret>", false, kUntouched},
    };
    for (const Case& c : cases) {
        RecordingFrontend keys(c.keys);
        Plattform p(keys);
        int16_t value = kUntouched;
        EXPECT_EQ(p.scanInt(value), c.ok) << c.keys;
        EXPECT_EQ(value, c.value) << c.keys;
    }
}

TEST(Plattform, ScanWordSkipsBlankLinesAndCutsTheWord)
{
    // The blank first line is skipped, the word ends at the blank and " rest" is dropped with its
    // line, so the second call reads "abcdefgh", which limit 5 cuts to "abcde".
    RecordingFrontend keys("<ret>  daten.pld rest<ret>abcdefgh<ret>");
    Plattform p(keys);
    EXPECT_EQ(p.scanWord(79), "daten.pld");
    EXPECT_EQ(p.scanWord(5), "abcde");
}

TEST(Plattform, ScanReadsEndWithTheInput)
{
    // The only line is blank, so scanDouble skips it, reaches the end of input and throws instead
    // of returning false.
    RecordingFrontend keys("<ret>");
    Plattform p(keys);
    double value = 0;
    EXPECT_THROW(p.scanDouble(value), InputExhausted);
}

TEST(Plattform, TextOnTheGraphicsScreenLandsInItsCell)
{
    RecordingFrontend keys;
    Plattform p(keys);
    int driver = bgi::kDetect, mode = 0;
    p.graph().initgraph(&driver, &mode, "");
    p.graph().setgraphmode(mode);
    ASSERT_TRUE(p.graph().graphicsScreenShown());
    // A copy of the pixels, taken before the text is written, so the loop can find every pixel the
    // text changed.
    const auto before = p.graph().framebuffer().pixels;
    p.gotoxy(2, 2);
    p.printf("#");
    const auto& fb = p.graph().framebuffer();
    // The character cell (2, 2) is 8 pixels wide; something in it was set, nothing outside.
    bool inside = false;
    bool outside = false;
    for (int y = 0; y < fb.height; ++y) {
        for (int x = 0; x < fb.width; ++x) {
            const auto i = static_cast<std::size_t>(y * fb.width + x);
            // Text column 2 maps to pixels 8 to 15; vertically only y < 32 is required.
            if (fb.pixels[i] != before[i]) {
                (x >= 8 && x < 16 && y < 32 ? inside : outside) = true;
            }
        }
    }
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
    // The character is also stored in the text grid while the graphics screen is shown.
    EXPECT_EQ(p.text().cell(2, 2), '#');
}

}  // namespace
}  // namespace plotrin
