// The status line in the title: a table of editor states and their lines, and the editor
// handing it over after every key that changes it.
#include "editor/statuszeile.h"

#include "editor_fixture.h"
#include "platform/cp437.h"

namespace plotrin::testing {
namespace {

// Both cases in the table read their points from the two curves set up here: curve 0 has five
// points, so "Punkt j/5", and curve 1 has three, so "Punkt j/3", with "Kurve i/2" since there are
// two curves.
class StatuszeileTest : public EditorTest {
protected:
    void SetUp() override
    {
        kurve(0, {0, 1, 2, 3, 4}, {1, 3, 2, 4, 3});
        kurve(1, {0.125, 0.25, 0.5}, {-1.5, 2, 0});
    }
};

TEST_F(StatuszeileTest, LinesOfATableOfStates)
{
    struct Fall {
        const char* datei;
        int16_t kurve;
        int16_t aktpunkt;
        int16_t linearmodus;
        double streckeeich;
        double schrittX;  // abgleichx[1]: the decimals of the x axis numbers
        const char* legende;
        bool geaendert;
        const char* soll;
    };
    // The Schritt part follows streckeeich (1.0 gives 5, 3.0 gives 9, 0.3 gives 0, 1.1 gives "-"),
    // and the decimals of x follow schrittX, as the expected lines show.
    const Fall faelle[] = {
        {"", 0, 0, kAn, 1.0, 1.0, "Kurve", false,
         "PLOTRIN - Kurve 1/2 Kurve - Punkt 1/5 x=0.00 y=1.00 - Linear-Modus - Schritt 5"},
        {"daten/messung.pld", 1, 2, kAus, 3.0, 0.05, "Zähler", true,
         "PLOTRIN - messung.pld - Kurve 2/2 Zähler - Punkt 3/3 x=0.5000 y=0.00 - Kurven-Modus - "
         "Schritt 9 - geändert"},
        {"a.pld", 1, 0, kAn, 0.3, 0.5, "", false,
         "PLOTRIN - a.pld - Kurve 2/2 - Punkt 1/3 x=0.125 y=-1.50 - Linear-Modus - Schritt 0"},
        {"a.pld", 0, 4, kAn, 1.1, 200.0, "K", false,
         "PLOTRIN - a.pld - Kurve 1/2 K - Punkt 5/5 x=4.00 y=3.00 - Linear-Modus - Schritt -"},
        {"a.pld", 0, 7, kAn, 1.0, 1.0, "K", false,  // no such point: no point part
         "PLOTRIN - a.pld - Kurve 1/2 K - Linear-Modus - Schritt 5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.soll);
        z.dateir = f.datei;
        z.kurve = f.kurve;
        z.streckeeich = f.streckeeich;
        z.abgleichx[1] = f.schrittX;
        // The legend is stored in CP437, so "Zähler" must be converted before it is stored, and
        // the line is converted back before it is compared.
        d(f.kurve).legende = toCp437(f.legende);
        // An aktpunkt of 7 on a five-point curve is out of range, and the last case expects the
        // whole point part to be left out.
        e.aktpunkt = f.aktpunkt;
        e.linearmodus = f.linearmodus;
        EXPECT_EQ(fromCp437(statuszeile(z, e, f.geaendert)), f.soll);
    }
    // With maxdaten at 0 there are no curves, so even a changed state gives only the program name
    // and the file.
    z.maxdaten = 0;
    z.dateir = "b.pld";
    EXPECT_EQ(statuszeile(z, e, true), "PLOTRIN - b.pld") << "without curves";
    EXPECT_EQ(programmtitel(z), "PLOTRIN - b.pld");
}

TEST_F(StatuszeileTest, TheEditorShowsItAfterEveryChangeAndLeavesTheProgramTitle)
{
    z.dateir = "m.pld";
    // Making the saved data equal the current data starts the editor unchanged, so "geändert"
    // appears only after the edit and goes again once y is back to 3.00.
    z.gesicherteDaten = datendatei(z);
    // Per the expected list: <ret> moves to point 2, "5" sends nothing, <up> raises y by 0.5, k
    // switches the mode, 9 sets the step, u brings y back, and the last key ends the editor, which
    // is why lauf returns true and the program title comes back.
    ASSERT_TRUE(lauf("<ret>5<up>k9u "));
    std::vector<std::string> titel;
    // The frontend records titles in CP437, so each is decoded before it is compared with the
    // UTF-8 expectations.
    for (const std::string& t : fe.titles()) {
        titel.push_back(fromCp437(t));
    }
    const std::vector<std::string> soll = {
        "PLOTRIN - m.pld - Kurve 1/2 Kurve - Punkt 1/5 x=0.00 y=1.00 - Linear-Modus - Schritt 5",
        "PLOTRIN - m.pld - Kurve 1/2 Kurve - Punkt 2/5 x=1.00 y=3.00 - Linear-Modus - Schritt 5",
        // "5" changes nothing shown: no title is sent
        "PLOTRIN - m.pld - Kurve 1/2 Kurve - Punkt 2/5 x=1.00 y=3.50 - Linear-Modus - Schritt 5 - geändert",
        "PLOTRIN - m.pld - Kurve 1/2 Kurve - Punkt 2/5 x=1.00 y=3.50 - Kurven-Modus - Schritt 5 - geändert",
        "PLOTRIN - m.pld - Kurve 1/2 Kurve - Punkt 2/5 x=1.00 y=3.50 - Kurven-Modus - Schritt 9 - geändert",
        "PLOTRIN - m.pld - Kurve 1/2 Kurve - Punkt 2/5 x=1.00 y=3.00 - Kurven-Modus - Schritt 9",
        "PLOTRIN - m.pld",
    };
    EXPECT_EQ(titel, soll);
}

}  // namespace
}  // namespace plotrin::testing
