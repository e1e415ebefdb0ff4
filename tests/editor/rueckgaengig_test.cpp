// Undo and redo in the editor: random key sequences undone completely give back the saved file
// byte for byte and redone give the edited data again; runs of moves and drags are one step;
// the Karo goes to the changed point; the history keeps its memory bound.
#include <random>
#include <string>

#include "support/temp_dir.h"
#include "editor/verlauf.h"
#include "editor_fixture.h"
#include "files/datafile.h"
#include "platform/dos_files.h"

namespace plotrin::testing {
namespace {

// Keys that change data or the view, dialogues with their answers, and undo and redo among
// them; each entry is one key request of the editor or a whole dialogue.
struct Eintrag {
    const char* tasten;
};

const std::vector<Eintrag>& vorrat()
{
    static const std::vector<Eintrag> v = {
        {"<up>"},   {"<down>"}, {"<left>"}, {"<right>"}, {"<up>"}, {"<right>"}, {"<ret>"},
        {"<home>"}, {"<del>"},  {"<ins>"},  {"e"},       {"g"},    {"<pgdn>"},  {"<pgup>"},
        {"k"},      {"a"},      {"9"},      {"0"},       {"5"},    {"u"},       {"u"},
        {"r"},      {"<x1a>"},  {"<x19>"},
        {"b4Neue Legende<ret><ret>"}, {"b1X-Achse neu<ret><esc>"}, {"f2,5<ret>"},
        {"o13<ret>2<ret>0<ret>3<ret>4,5<ret><esc>"}, {"v1"}, {"v3"}, {"v21<ret>4<ret>n"},
        {"v<esc>"}, {"s3-1<ret>0,5<ret>24<ret>-2<ret>1<ret>12<ret>"}, {"s1"},
    };
    return v;
}

class RueckgaengigTest : public EditorTest {
protected:
    void SetUp() override
    {
        kurve(0, {0, 1, 2, 3, 4, 5}, {1, 3, 2, 4, 3, 5});
        kurve(1, {0, 0.5, 1.5, 2.5, 4}, {2, 1, 2, 1, 2}, kVerbindungAusgleich);
        kurve(2, {1, 2, 3, 4}, {0, 1, 0, 1}, kVerbindungNatuerlich);
        d(1).grad = 1.0;
        d(1).intervall = 3;
        d(1).anzohnegewicht = 1;
        d(1).ohnegewicht[0] = 2;
        d(1).gewichtsmaske[1] = 1.0;
        z.dateir = "messung.pld";
    }

    // The file as abspeichern writes it now.
    std::string gespeichert()
    {
        EXPECT_TRUE(abspeichern(z, p));
        return readWholeFile("messung.pld").value_or("");
    }

    TempWorkDir dir;
};

TEST_F(RueckgaengigTest, UndoingEverythingGivesTheSavedFileBackAndRedoTheEdits)
{
    const std::string datei = gespeichert();
    ASSERT_TRUE(einlesen(z, p, datei));
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(einlesen(z, p, datei));
        vergessen();
        std::mt19937 zufall(seed);
        std::uniform_int_distribution<size_t> wahl(0, vorrat().size() - 1);
        std::string skript;
        for (int i = 0; i < 150; ++i) {
            skript += vorrat()[wahl(zufall)].tasten;
        }
        // Redone to the newest step, so that redoing everything below comes back here.
        skript += std::string(parseKeys(skript)->size(), 'r');
        // Every key asked for, in the editor or a dialogue, is one request of the frontend.
        const size_t anfragen = parseKeys(skript)->size();
        // Every key makes at most one step: this many undos reach the entry whatever came.
        const size_t zurueck = anfragen + 2;
        std::string nachEdit, nachUndo;
        int toeneNachEdit = 0;
        beiTaste = [&](size_t n) {
            if (n == anfragen) {
                nachEdit = datendatei(z);
                toeneNachEdit = fe.bells();
            } else if (n == anfragen + zurueck) {
                nachUndo = gespeichert();
            }
        };
        ASSERT_TRUE(lauf(skript + std::string(zurueck, 'u') + std::string(zurueck, 'r') + " "));
        ASSERT_FALSE(nachEdit.empty());
        EXPECT_EQ(nachUndo, datei) << skript;
        EXPECT_EQ(datendatei(z), nachEdit) << "redo brings every edit back: " << skript;
        EXPECT_GE(fe.bells() - toeneNachEdit, 4) << "past either end the tone sounds";
    }
}

struct Fall {
    const char* skript;      // keys after which the state is compared
    size_t undos;            // "u" pressed this many times at the end
    const char* vergleich;   // the keys whose state the undos must give back
    int aktpunkt;            // where the Karo stands afterwards
};

TEST_F(RueckgaengigTest, StepsAndWhereTheKaroGoes)
{
    const Fall faelle[] = {
        {"<up><up><up>", 1, "", 0},                  // a run of moves of one point: one step
        {"<up><ret><up>", 1, "<up><ret>", 1},        // another point: a step of its own
        {"<up><ret><home><up>", 1, "<up><ret><home>", 0},  // the run ends with any other key
        {"<up><left><down><right><right>", 1, "", 0},
        {"<ret><ret><del>", 1, "<ret><ret>", 2},     // the deleted point is back and current
        {"<ret><ins>", 1, "<ret>", 1},
        {"<ret><up>g", 1, "<ret><up>", 1},
        {"<ret><up>g", 2, "", 1},
        {"<pgdn><up><pgdn><up>", 1, "<pgdn><up><pgdn>", 0},
        {"<pgdn><ret><up><pgdn><pgdn><up>", 2, "<pgdn><ret>", 1},  // back on curve 2, point 2
        {"b4Neu<ret><ret>", 1, "", 0},
        {"b3Bildunterschrift<ret><ret>b1X<ret><ret>", 1, "b3Bildunterschrift<ret><ret>", 0},
        {"f3<ret>", 1, "", 0},
        {"o3<ret>1,5<ret><esc>", 1, "", 0},
        {"<pgdn>v1", 1, "<pgdn>", 0},
        {"s3-1<ret>0,5<ret>24<ret>-2<ret>1<ret>12<ret><up>", 2, "", 0},
        {"<up><x1a>", 0, "", 0},                     // Ctrl+Z
        {"<up>uu<x19>", 0, "<up>", 0},               // Ctrl+Y after two undos, one beeping
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        kapazitaeten(8, 100, 600);
        SetUp();
        ASSERT_TRUE(lauf(std::string(f.vergleich) + " "));
        const std::string soll = datendatei(z);
        const int16_t sollKurve = z.kurve;
        const double sollPunktweite = z.punktweite;  // the options are not in the data file

        kapazitaeten(8, 100, 600);
        SetUp();
        ASSERT_TRUE(lauf(std::string(f.skript) + std::string(f.undos, 'u') + " "));
        EXPECT_EQ(datendatei(z), soll);
        EXPECT_EQ(z.kurve, sollKurve);
        EXPECT_EQ(z.punktweite, sollPunktweite);
        EXPECT_EQ(zuletzt().aktpunkt, f.aktpunkt);
        const Kurvendaten& kd = d(z.kurve);
        EXPECT_EQ(zuletzt().karox, kd.xs[static_cast<size_t>(f.aktpunkt)]) << "the Karo on the point";
        EXPECT_EQ(zuletzt().karoy, kd.ys[static_cast<size_t>(f.aktpunkt)]);
    }
}

TEST_F(RueckgaengigTest, NothingToUndoOrRedoSoundsTheTone)
{
    const int vorher = fe.bells();
    ASSERT_TRUE(lauf("ur<up>r "));
    EXPECT_EQ(fe.bells() - vorher, 3);
}

TEST_F(RueckgaengigTest, UndoShowsThePictureAsItWas)
{
    bilderAufnehmen = true;
    // "n" draws the picture afresh, as the undo does: both must show the same.
    ASSERT_TRUE(lauf("<ret><ret>n<del><up>uu "));
    EXPECT_TRUE(gleicheBilder(bilder.at(3), bilder.at(7)));
    EXPECT_FALSE(gleicheBilder(bilder.at(3), bilder.at(5))) << "the picture did change between";
}

TEST_F(RueckgaengigTest, ADragIsOneStep)
{
    const Bildpixel a = datenZuPixel(z, {d(0).xs[2], d(0).ys[2]});
    const std::string ziehen = "<press " + std::to_string(a.spalte) + " " + std::to_string(a.zeile) +
                               "><drag " + std::to_string(a.spalte) + " " + std::to_string(a.zeile - 10) +
                               "><drag " + std::to_string(a.spalte + 3) + " " + std::to_string(a.zeile - 20) +
                               "><release " + std::to_string(a.spalte + 3) + " " + std::to_string(a.zeile - 20) + ">";
    ASSERT_TRUE(lauf("<up>" + ziehen + "u "));
    EXPECT_EQ(d(0).ys[0], 1.0 + kSchrittY) << "the key move before the drag stays";
    EXPECT_EQ(d(0).ys[2], 2.0);
    EXPECT_EQ(d(0).xs[2], 2.0);
    EXPECT_EQ(zuletzt().aktpunkt, 2);
}

// The history alone: at 100 points a curve it holds more than 1,000 steps, and a small bound
// drops the oldest steps first.
TEST_F(RueckgaengigTest, MemoryBound)
{
    kapazitaeten(8, 100, 600);
    std::vector<double> x, y;
    for (int i = 0; i < 100; ++i) {
        x.push_back(i);
        y.push_back(0);
    }
    kurve(0, x, y);
    for (const std::size_t grenze : {Verlauf::kSpeichergrenze, std::size_t{100'000}}) {
        SCOPED_TRACE(grenze);
        kurve(0, x, y);
        Verlauf verlauf(grenze);
        verlauf.beginnen(z);
        for (int schritt = 1; schritt <= 1200; ++schritt) {
            d(0).ys[static_cast<size_t>(schritt % 100)] = schritt;
            verlauf.festhalten(z, {}, {});
            EXPECT_LE(verlauf.speicher(), grenze);
        }
        if (grenze == Verlauf::kSpeichergrenze) {
            EXPECT_EQ(verlauf.rueckgaengigSchritte(), 1200u);
        } else {
            EXPECT_LT(verlauf.rueckgaengigSchritte(), 1200u);
            EXPECT_GT(verlauf.rueckgaengigSchritte(), 10u);
        }
        // The newest steps are the ones kept: undoing them all gives their first state.
        const std::size_t behalten = verlauf.rueckgaengigSchritte();
        while (verlauf.rueckgaengig(z)) {
        }
        const int erster = static_cast<int>(1200 - behalten);
        for (int i = 0; i < 100; ++i) {
            // Point i was last set at the highest step <= erster with that remainder.
            int wert = 0;
            for (int s = 1; s <= erster; ++s) {
                if (s % 100 == i) {
                    wert = s;
                }
            }
            ASSERT_EQ(d(0).ys[static_cast<size_t>(i)], wert) << "point " << i;
        }
        EXPECT_EQ(verlauf.wiederholSchritte(), behalten);
    }
}

}  // namespace
}  // namespace plotrin::testing
