// The editor's loop and key table: the state at entry, the leave keys, ignored keys, letters in
// both cases, the step factor, the XOR toggles, the rebuild and the point counts.
#include <string>

#include "editor_fixture.h"
#include "tracer/kurve.h"
#include "picture/bild.h"

namespace plotrin::testing {
namespace {

class SchleifeTest : public EditorTest {
protected:
    // Each test starts from the three curves that anlegen lays down, so a case that runs the
    // editor again calls anlegen itself to get the same starting data back.
    void SetUp() override { anlegen(); }

    // Three curves of different connection modes, on fresh arrays.
    void anlegen()
    {
        // Fresh arrays and a cleared record on every call, so a loop case is not affected by what
        // the previous case edited or recorded.
        kapazitaeten(8, 100, 600);
        vergessen();
        kurve(0, {0, 1, 2, 3, 4}, {1, 3, 2, 4, 3});
        kurve(1, {0.5, 2, 3.5, 5}, {6, 5, 7, 6}, kVerbindungSpline);
        kurve(2, {1, 2, 4}, {2, 1, 2}, kVerbindungNatuerlich);
    }
};

TEST_F(SchleifeTest, EveryEntryStartsOnCurveOneInLinearModusWithTheStepFactorKept)
{
    // The first run leaves on curve 1 with the mode, view and number toggles changed and digit 7
    // pressed, which sets the step factor to 1.5 in the table of the digit test.
    ASSERT_TRUE(lauf("<pgdn><ret>kaz7<right>d<esc> "));
    ASSERT_EQ(z.kurve, 1);
    vergessen();

    // A second entry with Space alone: the state recorded at its only request shows what the
    // editor sets on entry.
    ASSERT_TRUE(lauf(" "));
    const Editorzustand& s = zustaende.at(0);
    EXPECT_EQ(z.kurve, 0);
    EXPECT_EQ(s.aktpunkt, 0);
    EXPECT_EQ(s.linearmodus, 1);
    EXPECT_EQ(s.allekurven, 1);
    EXPECT_EQ(s.zahlenanzeige, 0);
    EXPECT_EQ(s.druckart, 0);
    EXPECT_EQ(s.karox, 0.0);
    EXPECT_EQ(s.karoy, 1.0);
    // Only the step factor survives the entry, so both steps are 1.5 times their base, for example
    // kSchrittX * 1.5.
    EXPECT_EQ(z.streckeeich, 1.5);
    EXPECT_EQ(s.schrittx, kSchrittX * 1.5);
    EXPECT_EQ(s.schritty, kSchrittY * 1.5);
    EXPECT_TRUE(p.graph().graphicsScreenShown());
}

TEST_F(SchleifeTest, OnlySpaceAndQLeave)
{
    // Each leave key ends the run at its first request, so exactly one state is recorded.
    for (const char* taste : {" ", "q", "Q"}) {
        SCOPED_TRACE(taste);
        vergessen();
        EXPECT_TRUE(lauf(taste));
        EXPECT_EQ(zustaende.size(), 1U) << "one key ends the editor";
    }
    fe.add("<ret> ");
    EXPECT_EQ(veraenderung(z, p), 1);
}

TEST_F(SchleifeTest, EscAndKeysOutsideTheTableChangeNothing)
{
    bilderAufnehmen = true;
    // Six keys make six requests and six pictures; picture 0 is taken before Esc acts, so each
    // later picture must equal it.
    ASSERT_TRUE(lauf("<esc>x<f2><f10># "));
    ASSERT_EQ(bilder.size(), 6U);
    for (size_t i = 1; i < bilder.size(); ++i) {
        EXPECT_TRUE(gleicheBilder(bilder[i], bilder[0])) << "key " << i;
        EXPECT_EQ(zustaende[i].aktpunkt, 0);
        EXPECT_EQ(zustaende[i].linearmodus, 1);
    }
    EXPECT_EQ(xs(0), (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(fe.bells(), 0);
}

TEST_F(SchleifeTest, UpperAndLowerCaseLettersActAlike)
{
    for (const char buchstabe : {'k', 'a', 'z', 'e', 'g'}) {
        SCOPED_TRACE(buchstabe);
        const auto skript = [](char c) { return "<ret><up>" + std::string(1, c) + " "; };
        bilderAufnehmen = true;
        ASSERT_TRUE(lauf(skript(buchstabe)));
        const Editorzustand klein = zuletzt();
        const Pixel kleinBild = bilder.back();
        const std::vector<double> kleinXs = xs(0);

        anlegen();
        // Moves the letter to upper case, for example 'k' - 'a' + 'A' gives 'K'.
        ASSERT_TRUE(lauf(skript(static_cast<char>(buchstabe - 'a' + 'A'))));
        EXPECT_EQ(zuletzt().linearmodus, klein.linearmodus);
        EXPECT_EQ(zuletzt().allekurven, klein.allekurven);
        EXPECT_EQ(zuletzt().zahlenanzeige, klein.zahlenanzeige);
        EXPECT_EQ(zuletzt().aktpunkt, klein.aktpunkt);
        EXPECT_EQ(xs(0), kleinXs);
        EXPECT_TRUE(gleicheBilder(bilder.back(), kleinBild));
        // Fresh curves again, because the next letter's lower-case run must not start from this
        // upper-case edit.
        anlegen();
    }
}

TEST_F(SchleifeTest, DigitsSetTheStepFactorForTheNextMoveAndLeaveThePicture)
{
    const double faktor[] = {0.3, 0.4, 0.6, 0.7, 0.9, 1.0, 1.2, 1.5, 2.0, 3.0};
    for (int ziffer = 0; ziffer <= 9; ++ziffer) {
        SCOPED_TRACE(ziffer);
        anlegen();
        bilderAufnehmen = true;
        // <ret> makes point 1 current, so picture 1 comes before the digit and picture 2 comes
        // after it.
        ASSERT_TRUE(lauf("<ret>" + std::to_string(ziffer) + "<up> "));
        EXPECT_EQ(z.streckeeich, faktor[ziffer]);
        EXPECT_TRUE(gleicheBilder(bilder[2], bilder[1])) << "a digit leaves the picture as it is";
        EXPECT_EQ(d(0).xs[1], 1.0);
        // The vertical step is 65/130 = 0.5 times the factor; for digit 7 the point moves from 3.0
        // to 3.0 + 0.5 * 1.5 = 3.75, while its x stays at 1.0.
        EXPECT_EQ(d(0).ys[1], 3.0 + 65.0 / 130.0 * faktor[ziffer]);
        EXPECT_EQ(zuletzt().schrittx, 10.0 / 160.0 * faktor[ziffer]);
    }
}

// Drawing Karo and trace twice in XOR removes them exactly: an edit undone by its inverse,
// and every switch pressed twice, restore the picture to the pixel.
TEST_F(SchleifeTest, InverseKeySequencesRestoreThePicture)
{
    const char* folgen[] = {
        "<up><down>", "<left><right>", "<ret><home>",  "<home><ret>",
        "kk",         "zz",            "aa",           "<f3><f3><f4><f4>",
        "k<up><down>k", "<ret>k<right><left>k<home>", "k<up>k<down>", "<ret>ek<del>k<home><home>",
    };
    for (const char* folge : folgen) {
        SCOPED_TRACE(folge);
        anlegen();
        bilderAufnehmen = true;
        ASSERT_TRUE(lauf(std::string(folge) + " "));
        // The last picture is taken before Space acts, so it shows the state after the whole
        // sequence.
        EXPECT_TRUE(gleicheBilder(bilder.back(), bilder.front()));
    }
}

// The picture after any edits and "n" is the picture that bild draws from the same data, with
// the Karo on the current point.
TEST_F(SchleifeTest, RebuildAfterEditsEqualsAFreshPicture)
{
    const char* skripte[] = {
        "<ret><right><up>e<up><del>n",
        "k<ret><ret><down>e<ret>n",
        "<pgdn><ret><up>k<left>a<up>n",
        "<pgup>e<up><up><f5>zn",
    };
    for (const char* skript : skripte) {
        SCOPED_TRACE(skript);
        anlegen();
        z.scal = 1;  // automatic scaling at the first picture
        bilderAufnehmen = true;
        ASSERT_TRUE(lauf(std::string(skript) + " "));

        // A second platform draws the reference picture from a copy of the edited state, so the
        // editor's framebuffer is left untouched.
        RecordingFrontend fe2;
        Plattform p2(fe2);
        Zustand z2 = z;
        initgraphik(z2, p2);
        // The vertical scale is taken over from the edited state after initgraphik, so both
        // pictures use the same one.
        z2.yfak = z.yfak;
        const Editorzustand& s = zuletzt();
        bild(z2, p2, s.linearmodus, s.allekurven, 0, s.zahlenanzeige);
        double kx = z.d[z.kurve].xs[s.aktpunkt];
        double ky = z.d[z.kurve].ys[s.aktpunkt];
        // Draws the single current point as the Karo on top of the fresh picture.
        lines(z2, p2, &kx, &ky, 1, z2.xp, z2.yp, z2.xl, z2.yl, -9, 0, z2.kurve);
        EXPECT_TRUE(gleicheBilder(bilder.back(), p2.graph().framebuffer().pixels));
        // Guards against a trivial match: had the edits changed nothing, the first comparison
        // would prove nothing.
        EXPECT_FALSE(gleicheBilder(bilder.back(), bilder.front())) << "the edits changed the picture";
    }
}

TEST_F(SchleifeTest, PointCountsShowEveryCurveAndComeBackWithEachRebuild)
{
    std::vector<std::string> zeilen;
    // Request 1 comes right after the first z, so the text rows read then hold the counts it
    // printed.
    beiTaste = [&](size_t n) {
        if (n == 1) {
            for (int r = 2; r <= 4; ++r) {
                zeilen.push_back(p.text().row(r));
            }
        }
    };
    bilderAufnehmen = true;
    // Requests are z, n, <up>, z and Space, so picture i shows the screen after the first i keys.
    ASSERT_TRUE(lauf("zn<up>z "));

    for (int i = 0; i < 3; ++i) {
        // Each count row reads, from text column 1, the curve's number, a dot and its point count,
        // for example "2. " followed by d(1).kurvenpunkte.
        const std::string erwartet = std::to_string(i + 1) + ". " + std::to_string(d(i).kurvenpunkte);
        EXPECT_EQ(zeilen.at(static_cast<size_t>(i)).substr(1, erwartet.size()), erwartet);
    }
    const int h = p.graph().textCellHeight();
    // Looks for any lit pixel in text column 2 of a 1-based text row; with a cell height of 16,
    // row 2 covers y 16 to 31 and x 8 to 15, with MaxX + 1 as the row stride.
    const auto zelleGesetzt = [&](const Pixel& bild, int zeile) {
        const int breite = z.grafik.MaxX + 1;
        for (int y = (zeile - 1) * h; y < zeile * h; ++y) {
            for (int x = 8; x < 16; ++x) {  // text column 2
                if (bild[static_cast<size_t>(y * breite + x)] != 0) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int zeile = 2; zeile <= 4; ++zeile) {
        SCOPED_TRACE(zeile);
        EXPECT_FALSE(zelleGesetzt(bilder.at(0), zeile));
        EXPECT_TRUE(zelleGesetzt(bilder.at(1), zeile)) << "z shows the counts";
        EXPECT_TRUE(zelleGesetzt(bilder.at(2), zeile)) << "the rebuild prints them again";
        EXPECT_FALSE(zelleGesetzt(bilder.at(4), zeile)) << "the second z blanks them";
    }
    EXPECT_EQ(p.text().row(2).substr(1, 6), "      ");
    EXPECT_EQ(zuletzt().zahlenanzeige, 0);
}

TEST(EditorOhneKurven, ShowsTheEmptyPictureUntilALeaveKeyAndTouchesNoCurve)
{
    // Edits, a curve switch, a digit and letters outside the table before q, none of which may
    // touch a curve when there are none.
    RecordingFrontend fe("<up><del>ek<pgdn>g7hvq");
    Plattform p(fe);
    Zustand z;
    z.MAXDATEN = 8;
    z.MAXS = 100;
    z.MAXF = 600;
    speicheranlegen(z, p);
    bildmassesetzen(z);
    z.streckeeich = 1.0;
    z.scal = 1;
    initgraphik(z, p);
    z.maxdaten = 0;
    z.d[0].punkte = 0;  // what a previous cycle left in the first record stays as it is
    z.d[0].xs[0] = 42.0;
    // A full copy to check afterwards that the editor left the first record exactly as it was.
    const Zustand vorher = z;

    Editorzustand e;
    EXPECT_EQ(veraenderung(z, p, e), 1);
    // Every key was read, so the editor asked for input until q instead of stopping early.
    EXPECT_EQ(fe.keysLeft(), 0U);
    EXPECT_TRUE(p.graph().graphicsScreenShown()) << "the empty picture was shown";
    EXPECT_EQ(z.d[0].xs, vorher.d[0].xs);
    EXPECT_EQ(z.d[0].ys, vorher.d[0].ys);
    EXPECT_EQ(z.d[0].xk, vorher.d[0].xk);
    EXPECT_EQ(z.d[0].punkte, 0);
    EXPECT_EQ(z.d[0].verbindung, vorher.d[0].verbindung);
    // The digit 7 in the script left the step factor at 1.0.
    EXPECT_EQ(z.streckeeich, 1.0);
    EXPECT_EQ(fe.bells(), 0);
}

}  // namespace
}  // namespace plotrin::testing
