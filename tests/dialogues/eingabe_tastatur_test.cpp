// Data input at the keyboard: points with the comma and x-must-increase rules, the scrolling
// entry area, the limits of a curve, and the save question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogues/dialog_fixture.h"
#include "files/datafile.h"
#include "dialogues/eingabe.h"

namespace plotrin::testing {
namespace {

namespace fs = std::filesystem;

// A point row as the entry area shows it: x after its prompt, "y = " in column 45.
std::string punktzeile(int nummer, const std::string& x, const std::string& y)
{
    char prompt[32];
    std::snprintf(prompt, sizeof prompt, "%3d. Eingabe x = ", nummer);
    std::string s = prompt + x;
    s.resize(42, ' ');
    return s + "y = " + y;
}

class EingabeTastaturTest : public DialogTest {
protected:
    // Runs the data input; after each curve RETURN leaves the labels and "1" makes it linear.
    void eingabeMit(std::string_view script)
    {
        tasten(script);
        EXPECT_EQ(endstatus([&] { eingabe(z, p, false); }), -1);
        EXPECT_EQ(fe.keysLeft(), 0u);
    }

    TempWorkDir ordner;
};

// Keys that end a curve: RETURN at x, RETURN in the label menu, "1" for linear.
constexpr const char* kKurveEnde = "<ret><ret>1";

TEST_F(EingabeTastaturTest, ReturnAtTheSaveQuestionKeepsTheTypedValuesWhateverDateirNames)
{
    dateiSchreiben("alt.pld", datendateiMit(5));
    z.dateir = "alt.pld";
    // y RETURN alone is asked again; a decimal comma counts as a point, the first one only;
    // 1,5 after 2 is no increase and is asked again.
    eingabeMit(std::string("21<ret><ret>2,5,7<ret>2<ret>3<ret>1,5<ret>3<ret>4<ret>") + kKurveEnde +
               "<ret><ret>");
    ASSERT_EQ(z.maxdaten, 1);
    const Kurvendaten& k = z.d[0];
    ASSERT_EQ(k.punkte, 3);
    ASSERT_EQ(k.punkteorig, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k.xs[i], i + 1.0);
        EXPECT_EQ(k.xorig[i], k.xs[i]);
        EXPECT_EQ(k.yorig[i], k.ys[i]);
    }
    EXPECT_EQ(k.ys[0], 2.5);
    EXPECT_EQ(k.ys[2], 4.0);
    EXPECT_EQ(k.verbindung, kVerbindungLinear);
    EXPECT_EQ(z.dateir, "alt.pld");
    EXPECT_EQ(dateiLesen("alt.pld"), datendateiMit(5));
}

TEST_F(EingabeTastaturTest, XMustExceedThePreviousOneByAMillionth)
{
    struct Fall {
        std::string x;
        double gespeichert;  // 9 when the value was asked for again
    };
    const Fall faelle[] = {
        {"1", 9.0}, {"0,5", 9.0}, {"1.0000005", 9.0}, {"1.000002", 1.000002}, {"abc", 9.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        kapazitaeten(8, 100, 600);
        bilder.clear();
        const bool wiederholt = f.gespeichert == 9.0;
        eingabeMit("21<ret>1<ret>" + f.x + "<ret>" + (wiederholt ? "9<ret>" : "") + "5<ret>" +
                   kKurveEnde + "<ret><ret>");
        EXPECT_EQ(z.d[0].punkte, 2);
        EXPECT_EQ(z.d[0].xs[1], f.gespeichert);
        if (wiederholt) {
            // The prompt comes again on the same row, over what was typed.
            const std::size_t nochmal = 5 + f.x.size() + 1;
            EXPECT_EQ(zeileBeiTaste(nochmal, 9).substr(0, 17), "  2. Eingabe x = ");
            EXPECT_EQ(zeileBeiTaste(nochmal, 10), "");
        }
    }
}

TEST_F(EingabeTastaturTest, ReturnOnTheFirstPointGoesStraightToTheSaveQuestion)
{
    eingabeMit("2<ret><ret>");
    EXPECT_EQ(z.maxdaten, 0);
    EXPECT_EQ(zeileBeiTaste(2, 21), "Sollen die Werte gespeichert werden?");
    EXPECT_EQ(zeileBeiTaste(2, 22), "nein = RETURN ; ja = Pfad eingeben:");
}

TEST_F(EingabeTastaturTest, TwelfthPointIsTypedInRow19AndTheListScrollsFromThenOn)
{
    std::string script = "2";
    for (int i = 1; i <= 13; ++i) {
        script += std::to_string(i) + "<ret>" + std::to_string(i) + "<ret>";
    }
    eingabeMit(script + kKurveEnde + "<ret><ret>");
    EXPECT_EQ(z.d[0].punkte, 13);

    const Bildschirm* zwoelf = bildMit(19, " 12. Eingabe x =");
    ASSERT_NE(zwoelf, nullptr);
    EXPECT_EQ(text((*zwoelf)[18]), punktzeile(11, "11", "11"));
    EXPECT_EQ(text((*zwoelf)[8]), punktzeile(1, "1", "1"));

    const Bildschirm* ende = bildMit(19, " 14. Eingabe x =");
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ(text((*ende)[8]), punktzeile(3, "3", "3"));
    EXPECT_EQ(text((*ende)[18]), punktzeile(13, "13", "13"));
    EXPECT_EQ(text((*ende)[6]), "Geben Sie die Funktionswerte des 1. Feldes ein.");
    EXPECT_EQ(text((*ende)[21]), "Mit x = RETURN wird die Eingabe beendet.");
    // The frame survives the scrolling: side lines in row 19, separator in row 20.
    EXPECT_EQ(fromCp437((*ende)[19].substr(0, 1)), "║");
    EXPECT_EQ(fromCp437((*ende)[19].substr(79, 1)), "║");
    EXPECT_EQ(fromCp437((*ende)[20].substr(0, 2)), "╟─");
}

TEST_F(EingabeTastaturTest, CurveAtCapacityEndsWithAMessageAndMaxdatenCurvesEndTheInput)
{
    kapazitaeten(2, 5, 600);
    std::string script = "2";
    for (int i = 1; i <= 5; ++i) {
        script += std::to_string(i) + "<ret>0<ret>";
    }
    // The full first curve goes on to its labels without a RETURN at x; the second curve
    // has a single point; after MAXDATEN curves comes the save question.
    eingabeMit(script + "<ret>1" + "7<ret>8<ret>" + kKurveEnde + "<ret>");
    EXPECT_EQ(z.maxdaten, 2);
    EXPECT_EQ(z.d[0].punkte, 5);
    EXPECT_EQ(z.d[1].punkte, 1);
    EXPECT_EQ(z.d[1].ys[0], 8.0);
    ASSERT_EQ(fe.delays(), std::vector<int>{2000});
    EXPECT_EQ(text(pausenbilder.at(0)[23]),
              "Die Kurve ist voll: mehr als 5 Meßpunkte sind nicht möglich.");
    EXPECT_EQ(bildMit(13, "  6. Eingabe x ="), nullptr);
}

TEST_F(EingabeTastaturTest, TypedValuesStopAtNineteenCharacters)
{
    eingabeMit("21234567890123456789012<ret>1<ret>" + std::string(kKurveEnde) + "<ret><ret>");
    EXPECT_EQ(z.d[0].xs[0], 1234567890123456789.0);
    EXPECT_EQ(fe.bells(), 3);
}

// --- Save question -------------------------------------------------------------------------

// One curve of three points, then the save question.
const std::string kDreiPunkte =
    std::string("21<ret>1<ret>2<ret>2<ret>3<ret>3<ret>") + kKurveEnde + "<ret>";

TEST_F(EingabeTastaturTest, SaveNameLosesEverythingFromItsFirstDotAndGetsPld)
{
    fs::create_directory("sub.d");
    struct Fall {
        std::string getippt, datei;
    };
    const Fall faelle[] = {
        {"mess.txt", "mess.pld"},
        {"a.b.c", "a.pld"},
        {"neu", "neu.pld"},
        {"sub.d/x.y", "sub.d/x.pld"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        kapazitaeten(8, 100, 600);
        eingabeMit(kDreiPunkte + f.getippt + "<ret>");
        EXPECT_EQ(z.dateir, f.datei);
        EXPECT_EQ(dateiLesen(f.datei), datendatei(z));
        EXPECT_EQ(dateiLesen(f.datei).substr(0, 6), "1\r\n3\r\n");
    }
}

TEST_F(EingabeTastaturTest, ExistingFileIsOverwrittenOnlyAfterJ)
{
    dateiSchreiben("da.pld", "alt");
    // "n" asks for a name again, "j" overwrites.
    eingabeMit(kDreiPunkte + "da<ret>nda<ret>j");
    EXPECT_EQ(dateiLesen("da.pld"), datendatei(z));
    EXPECT_EQ(z.dateir, "da.pld");
    const Bildschirm* frage = bildMit(22, "Datei existiert bereits. Überschreiben (j/n)?");
    ASSERT_NE(frage, nullptr);
    const std::size_t n = static_cast<std::size_t>(frage - bilder.data());
    EXPECT_EQ(zeileBeiTaste(n + 1, 22), "nein = RETURN ; ja = Pfad eingeben:");
}

TEST_F(EingabeTastaturTest, NameThatCannotBeWrittenIsReportedAndAskedAgain)
{
    z.dateir = "vorher.pld";
    eingabeMit(kDreiPunkte + "fehlt/x<ret><ret>");
    const Bildschirm* meldung = bildMit(21, "Datei konnte nicht geoeffnet werden (Verzeichnis fehlt)");
    ASSERT_NE(meldung, nullptr);
    EXPECT_EQ(text((*meldung)[22]), "nein = RETURN ; ja = Pfad eingeben:");
    EXPECT_EQ(z.dateir, "vorher.pld");
    EXPECT_EQ(z.maxdaten, 1);
    EXPECT_FALSE(fs::exists("fehlt"));
}

}  // namespace
}  // namespace plotrin::testing
