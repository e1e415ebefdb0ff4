// The curve store: capacity clamping, the one allocation at start-up, the out-of-memory end
// and the per-cycle clearing of the weight masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "allocation_failure.h"
#include "model/curve_store.h"
#include "model/state.h"
#include "model/keinspeicher.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

// The three capacities, before or after clamping, in the order MAXDATEN, MAXS, MAXF.
struct Kapazitaeten {
    int16_t maxdaten, maxs, maxf;
};

TEST(Kapazitaeten, ClampedToWhatTheStoreCanHold)
{
    struct Fall {
        Kapazitaeten ein, aus;
    };
    // By these cases MAXDATEN is held to 1..8, MAXS to 3..10000, and MAXF is raised to at least
    // MAXS and held to at most 30000; for example {8, 20000, 600} first clamps MAXS to 10000 and
    // then raises MAXF to match it.
    const Fall faelle[] = {
        {{8, 100, 600}, {8, 100, 600}},        // the defaults pass
        {{1, 3, 3}, {1, 3, 3}},                // the smallest sound store
        {{12, 100, 600}, {8, 100, 600}},       // only eight records exist
        {{0, 100, 600}, {1, 100, 600}},
        {{-4, 100, 600}, {1, 100, 600}},
        {{8, 2, 600}, {8, 3, 600}},            // fewer than three support points
        {{8, -1, -1}, {8, 3, 3}},
        {{8, 100, 50}, {8, 100, 100}},         // the linear connection copies all points
        {{8, 20000, 600}, {8, 10000, 10000}},
        {{8, 100, 32767}, {8, 100, 30000}},    // MAXF + 3 still fits an int16 count
    };
    for (const Fall& f : faelle) {
        Zustand z;
        z.MAXDATEN = f.ein.maxdaten;
        z.MAXS = f.ein.maxs;
        z.MAXF = f.ein.maxf;
        kapazitaetenbegrenzen(z);
        EXPECT_EQ(z.MAXDATEN, f.aus.maxdaten) << f.ein.maxdaten << " " << f.ein.maxs << " " << f.ein.maxf;
        EXPECT_EQ(z.MAXS, f.aus.maxs) << f.ein.maxdaten << " " << f.ein.maxs << " " << f.ein.maxf;
        EXPECT_EQ(z.MAXF, f.aus.maxf) << f.ein.maxdaten << " " << f.ein.maxs << " " << f.ein.maxf;
    }
}

// Disarming before and after each test keeps a failure armed in one test from hitting the
// allocations of another.
class CurveStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testing::allocateNormally(); }
    void TearDown() override { testing::allocateNormally(); }

    testing::RecordingFrontend frontend;
    Plattform p{frontend};
    Zustand z;
};

TEST_F(CurveStoreTest, ArraysHaveCapacityPlusThreeZeroEntries)
{
    z.MAXDATEN = 3;
    z.MAXS = 100;
    z.MAXF = 600;
    speicheranlegen(z, p);
    for (int i = 0; i < 3; ++i) {
        const Kurvendaten& k = z.d[i];
        for (const auto* a : {&k.xs, &k.ys, &k.xorig, &k.yorig, &k.gewichtsmaske}) {
            // MAXS + 3 = 103 entries, all zero.
            ASSERT_EQ(a->size(), 103u) << "curve " << i;
            EXPECT_EQ(std::count(a->begin(), a->end(), 0.0), 103) << "curve " << i;
        }
        // The natural spline's K + 1 points and the three spare entries behind them.
        for (const auto* a : {&k.xk, &k.yk}) {
            // MAXF + 1 points plus three spare entries: 600 + 4 = 604.
            ASSERT_EQ(a->size(), 604u) << "curve " << i;
            EXPECT_EQ(std::count(a->begin(), a->end(), 0.0), 604) << "curve " << i;
        }
        ASSERT_EQ(k.ohnegewicht.size(), 103u);
        EXPECT_EQ(std::count(k.ohnegewicht.begin(), k.ohnegewicht.end(), 0), 103);
        // Each allocated record starts with slope factor 1.15.
        EXPECT_EQ(k.steigungsfaktor, 1.15);
    }
    // Records beyond MAXDATEN get nothing.
    for (int i = 3; i < kKurvenRecords; ++i) {
        // Records beyond MAXDATEN keep empty arrays and a zero slope factor.
        EXPECT_TRUE(z.d[i].xs.empty());
        EXPECT_TRUE(z.d[i].xk.empty());
        EXPECT_EQ(z.d[i].steigungsfaktor, 0.0);
    }
}

TEST_F(CurveStoreTest, AllocationClampsTheConfiguredCapacitiesFirst)
{
    z.MAXDATEN = 11;
    z.MAXS = 1;
    z.MAXF = 0;
    // The clamping turns 11, 1, 0 into 8, 3, 3, so every record gets xs of 3 + 3 = 6 and xk of 3 +
    // 4 = 7 entries.
    speicheranlegen(z, p);
    EXPECT_EQ(z.MAXDATEN, 8);
    for (const Kurvendaten& k : z.d) {
        EXPECT_EQ(k.xs.size(), 6u);
        EXPECT_EQ(k.xk.size(), 7u);
    }
}

// Each record takes eight arrays: xk, yk, xs, ys, xorig, yorig, gewichtsmaske, ohnegewicht.
TEST_F(CurveStoreTest, FailedAllocationNamesItsCurveAndEndsWithStatusOne)
{
    struct Fall {
        long allocation;
        int kurve;
    };
    // With eight arrays per record, allocation n falls in curve (n - 1) / 8 + 1: 1 and 8 fail in
    // curve 1, 9 in curve 2, and 8 * 7 + 3 = 59 in curve 8, at its third array.
    for (const Fall f : {Fall{1, 1}, Fall{8, 1}, Fall{9, 2}, Fall{8 * 7 + 3, 8}}) {
        testing::RecordingFrontend fe;
        Plattform pl{fe};
        Zustand zs;
        zs.MAXDATEN = 8;
        zs.MAXS = 100;
        zs.MAXF = 600;
        int status = 0;
        // The failure is armed after the fixture objects exist, so the count covers only the
        // allocations of speicheranlegen.
        testing::failAllocation(f.allocation);
        try {
            speicheranlegen(zs, pl);
        } catch (const ProgramExit& e) {
            status = e.status;
        }
        // Disarming happens before the checks because they build strings themselves, and an
        // allocation that has not yet failed would hit them instead.
        testing::allocateNormally();
        EXPECT_EQ(status, kExitEnde) << "allocation " << f.allocation;
        const std::string meldung =
            "Zu wenig Speicher zur Initialisieren der " + std::to_string(f.kurve) + ". Kurve!!";
        EXPECT_EQ(pl.text().row(1).substr(0, meldung.size()), meldung) << "allocation " << f.allocation;
        // The message stands alone on row 1, which is blank after it up to column 80.
        EXPECT_EQ(pl.text().row(1).substr(meldung.size()), std::string(80 - meldung.size(), ' '));
        // The slope factors are set only once every record has its arrays.
        EXPECT_EQ(zs.d[0].steigungsfaktor, 0.0);
    }
}

TEST_F(CurveStoreTest, KeinspeicherForAComputationLeavesGraphicsAndEnds)
{
    int treiber = 0;
    int modus = 0;
    p.graph().initgraph(&treiber, &modus, "");
    ASSERT_TRUE(p.graph().graphicsScreenShown());
    p.gotoxy(10, 10);
    p.printf("alt");
    int status = 0;
    try {
        // With -1 the message names the spline computation rather than a curve.
        keinspeicher(p, -1);
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, kExitEnde);
    EXPECT_FALSE(p.graph().graphicsScreenShown());
    const std::string meldung = "Zu wenig Speicher zum Berechnen der Spines!!";
    EXPECT_EQ(p.text().row(1).substr(0, meldung.size()), meldung);
    // Row 10 is blank again although "alt" was printed there, so the text screen is cleared before
    // the message.
    EXPECT_EQ(p.text().row(10), std::string(80, ' '));
    EXPECT_EQ(p.wherey(), 2);  // the message ends with a new line
}

TEST_F(CurveStoreTest, CycleClearsWeightMasksOnly)
{
    z.MAXDATEN = 2;
    z.MAXS = 5;
    z.MAXF = 10;
    speicheranlegen(z, p);
    for (Kurvendaten& k : z.d) {
        std::fill(k.gewichtsmaske.begin(), k.gewichtsmaske.end(), 1.0);
        k.steigungsfaktor = 1.4;
    }
    z.d[0].xs[2] = 7.0;
    z.streckeeich = 2.0;

    // Only the weight masks are zeroed; slope factors, curve data and streckeeich stay as they
    // were.
    gewichtsmaskenloeschen(z);
    for (int i = 0; i < 2; ++i) {
        const auto& m = z.d[i].gewichtsmaske;
        // The first MAXS = 5 entries of each mask are checked.
        EXPECT_EQ(std::count(m.begin(), m.begin() + 5, 0.0), 5) << "curve " << i;
        EXPECT_EQ(z.d[i].steigungsfaktor, 1.4);
    }
    EXPECT_EQ(z.d[0].xs[2], 7.0);
    EXPECT_EQ(z.streckeeich, 2.0);
}

}  // namespace
}  // namespace plotrin
