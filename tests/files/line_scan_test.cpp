// The scanf number conversions of the file readers, one line at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "files/line_scan.h"

namespace plotrin {
namespace {

// "%20lg,%20lg", the point line of the data file.
TEST(LineScanner, PointLines)
{
    struct Fall {
        std::string line;
        bool ok;
        double x, y;
    };
    const Fall faelle[] = {
        {"                 1.5,                   2", true, 1.5, 2.0},
        {"0,1", true, 0.0, 1.0},
        {"\t-1e3,+2.5E-1 rest of the line", true, -1000.0, 0.25},
        {".5,5.", true, 0.5, 5.0},
        {"1,5,2", true, 1.0, 5.0},     // a comma separates, it is never a decimal point
        {"2e,3", false, 2.0, 0.0},     // "e" without digits is not taken: "," expected
        {"1.5 ,2", false, 1.5, 0.0},   // no blanks before the separator
        {"1.5;2", false, 1.5, 0.0},
        {"abc,2", false, 0.0, 0.0},
        {"", false, 0.0, 0.0},
        {"-,2", false, 0.0, 0.0},
        {"nan,2", false, 0.0, 0.0},
        {"1e999,2", false, 0.0, 0.0},
        // Width 20 after the blanks: the 21st digit is left for the separator, which fails.
        {"123456789012345678901,2", false, 12345678901234567890.0, 0.0},
        {"    12345678901234567890,2", true, 12345678901234567890.0, 2.0},
    };
    for (const Fall& f : faelle) {
        LineScanner s(f.line);
        double x = 0.0, y = 0.0;
        const bool ok = s.number(x, 20) && s.literal(',') && s.number(y, 20);
        EXPECT_EQ(ok, f.ok) << f.line;
        EXPECT_EQ(x, f.x) << f.line;
        EXPECT_EQ(y, f.y) << f.line;
    }
}

// "%d" and "%5d,": counts, flags and the excluded point list.
TEST(LineScanner, Integers)
{
    struct Fall {
        std::string line;
        std::size_t width;
        bool ok;
        int16_t wert;
        char naechstes;  // the character the scanner stands on afterwards ('\0': line end)
    };
    const Fall faelle[] = {
        {"42", 0, true, 42, '\0'},
        {"  -7 Kurven", 0, true, -7, ' '},
        {"+3", 0, true, 3, '\0'},
        {"1.9", 0, true, 1, '.'},
        {"32767", 0, true, 32767, '\0'},
        {"32768", 0, false, 99, '3'},
        {"-32769", 0, false, 99, '-'},
        {"x1", 0, false, 99, 'x'},
        {"    3,   17,", 5, true, 3, ','},
        {"123456,", 5, true, 12345, '6'},
    };
    for (const Fall& f : faelle) {
        LineScanner s(f.line);
        int16_t wert = 99;
        EXPECT_EQ(s.integer(wert, f.width), f.ok) << f.line;
        EXPECT_EQ(wert, f.wert) << f.line;
        if (f.naechstes == '\0') {
            double rest = 0.0;
            s.skipBlanks();
            EXPECT_FALSE(s.number(rest) || s.literal(',') || s.literal('.')) << f.line;
        } else {
            EXPECT_TRUE(s.literal(f.naechstes)) << f.line;
        }
    }
}

// "%lg %lg %lg": a blank in the format takes any number of blanks, also none.
TEST(LineScanner, BlankSeparatedNumbers)
{
    for (const std::string line : {"0 10 5", "0   10\t5", "0-10-5"}) {
        LineScanner s(line);
        double a = 1, b = 1, c = 1;
        ASSERT_TRUE(s.number(a));
        s.skipBlanks();
        ASSERT_TRUE(s.number(b));
        s.skipBlanks();
        ASSERT_TRUE(s.number(c));
        EXPECT_EQ(a, 0.0) << line;
        EXPECT_EQ(std::abs(b), 10.0) << line;
        EXPECT_EQ(std::abs(c), 5.0) << line;
    }
}

}  // namespace
}  // namespace plotrin
