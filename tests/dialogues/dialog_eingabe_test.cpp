// Typed numbers as the dialogues take them: the decimal comma, and what atof and atoi make
// of texts that are not plain numbers.
#include <gtest/gtest.h>

#include <string>

#include "dialogues/dialog_eingabe.h"

namespace plotrin {
namespace {

TEST(DialogEingabe, NumbersAreReadAsAtofAndAtoiReadThemWithoutInfinities)
{
    struct Fall {
        std::string getippt;
        double atof;
        long atoi;
    };
    const Fall faelle[] = {
        {"1,5", 1.5, 1},
        {"1,5,7", 1.5, 1},         // only the first comma is a decimal point
        {"  -2,5e1x", -25.0, -2},
        {",5", 0.5, 0},
        {"1e", 1.0, 1},
        {"+-3", 0.0, 0},
        {"abc", 0.0, 0},
        {"", 0.0, 0},
        {"1e999", 0.0, 1},         // beyond a double: no infinity reaches the data
        {"-1e999", 0.0, -1},
        {"99999999999999999999", 1e20, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const std::string text = kommaAlsPunkt(f.getippt);
        EXPECT_EQ(atofWert(text), f.atof);
        EXPECT_EQ(atoiWert(text), f.atoi);
    }
}

}  // namespace
}  // namespace plotrin
