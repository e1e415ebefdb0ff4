// The TeX output stream: DOS line ends, and records with a number that is not finite left out
// while every other argument is taken by its type.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "tracer/tex_stream.h"

namespace plotrin::testing {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TexStream, RecordsWithANumberThatIsNotFiniteAreLeftOut)
{
    struct Fall {
        const char* name;
        std::function<void(TexStream&)> schreiben;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"emline", [](TexStream& s) { s.printf("\\emline{%lg}{%lg}{1}{%lg}{%lg}{1}\n", 13.3, 15.1211, 13.3117, 2.0); },
         "\\emline{13.3}{15.1211}{1}{13.3117}{2}{1}\r\n"},
        {"emline with nan", [](TexStream& s) { s.printf("\\emline{%lg}{%lg}{1}{%lg}{%lg}{1}\n", 13.3, 15.1211, 13.3117, kNan); },
         ""},
        {"put with -nan", [](TexStream& s) { s.printf("\\put(%lg,%lg){\\circle*{%.4g}}\n", 29.3117, -kNan, 0.4); },
         ""},
        {"pair with inf", [](TexStream& s) { s.printf("%lg %lg ", -kInf, 1.0); }, ""},
        // Integers, texts and star widths before the number are passed over by their type.
        {"int before nan", [](TexStream& s) { s.printf("%d. %lg\n", 3, kNan); }, ""},
        {"int before number", [](TexStream& s) { s.printf("%d. %lg\n", 3, 2.5); }, "3. 2.5\r\n"},
        {"long before number", [](TexStream& s) { s.printf("%ld %zu %g", 7L, std::size_t{8}, 0.5); }, "7 8 0.5"},
        {"star width", [](TexStream& s) { s.printf("%*d|%.*g|%g", 3, 4, 2, 1.25, kInf); }, ""},
        {"star width finite", [](TexStream& s) { s.printf("%*d|%.*g", 3, 4, 2, 1.25); }, "  4|1.2"},
        {"text that reads inf", [](TexStream& s) { s.printf("{%s} %.3lg", "$\\infty$ nan", 1.5); },
         "{$\\infty$ nan} 1.5"},
        {"percent sign", [](TexStream& s) { s.printf("%% %lg", kNan); }, ""},
        {"percent sign finite", [](TexStream& s) { s.printf("%%lg %lg", 1.0); }, "%lg 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TexStream s;
        s.printf("a\n");
        f.schreiben(s);
        s.printf("b");
        EXPECT_EQ(s.bytes(), "a\r\n" + f.erwartet + "b");
    }
}

}  // namespace
}  // namespace plotrin::testing

namespace plotrin::testing {
namespace {

// The records are formatted without printf; every conversion the TeX writers use gives
// printf's bytes, on the values where %g changes notation, rounds up a digit or shows a sign.
TEST(TexStream, NumbersAreFormattedAsPrintfFormatsThem)
{
    const char* const formate[] = {"%g", "%lg", "%.4g", "%.3lg", "%.1g", "%.0g", "%.12g",
                                   "x=%lg|%d|%s|%%|"};
    const double werte[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2.5, 0.15, 1.5e-5, 1e-4, 9.99995e-5,
                            0.0001234567, 123.4565, 13.3117, 99999.95, 999999.5, 123456.0,
                            1e6, -1234567.0, 9.9999995, 1e15, 1e16, 1e100, -1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest()};
    for (const char* format : formate) {
        for (const double wert : werte) {
            char erwartet[512];
            std::snprintf(erwartet, sizeof erwartet, format, wert, -42, "$\\odot$");
            TexStream s;
            s.printf(format, wert, -42, "$\\odot$");
            EXPECT_EQ(s.bytes(), erwartet) << format << " with " << wert;
        }
    }
}

}  // namespace
}  // namespace plotrin::testing

namespace plotrin::testing {
namespace {

// A stream that hands its bytes on in chunks gives the sink exactly the bytes a stream in
// memory holds, line ends split across chunks included; after a failed chunk it stops.
TEST(TexStream, ChunksHandedToASinkAreTheWholeText)
{
    const auto schreiben = [](TexStream& s) {
        for (int i = 0; i < 20000; ++i) {
            s.printf("\\put(%d,%lg){x}\n", i, i * 0.37);
        }
        s.append("ende");
    };
    TexStream imSpeicher;
    schreiben(imSpeicher);

    std::string empfangen;
    int teile = 0;
    TexStream weiter{[&](std::string_view teil) {
        empfangen += teil;
        ++teile;
        return true;
    }};
    schreiben(weiter);
    EXPECT_TRUE(weiter.finish());
    EXPECT_EQ(empfangen, imSpeicher.bytes());
    EXPECT_GT(teile, 1) << "the text was not held as a whole";

    int versuche = 0;
    TexStream scheitert{[&](std::string_view) {
        ++versuche;
        return false;
    }};
    schreiben(scheitert);
    EXPECT_FALSE(scheitert.finish());
    EXPECT_EQ(versuche, 1);
}

}  // namespace
}  // namespace plotrin::testing
