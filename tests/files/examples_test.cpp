// The example data files load as they are and are written back byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "model/curve_store.h"
#include "model/state.h"
#include "files/config.h"
#include "files/datafile.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

// The writer's text as it lands on disk, with CR LF line ends.
std::string dosText(std::string text)
{
    std::erase(text, '\r');
    return toDosText(text);
}

class Beispiel : public ::testing::Test {
protected:
    // Loads examples/<name> into a store of the default capacities.
    std::string laden(const std::string& name)
    {
        cfg_defaults(z);
        speicheranlegen(z, p);
        const auto bytes = readWholeFile(
            fromSystemPath(std::string(PLOTRIN_SOURCE_DIR) + "/examples/" + name).value_or(""));
        EXPECT_TRUE(bytes.has_value()) << name;
        EXPECT_TRUE(einlesen(z, p, bytes.value_or(""))) << name;
        return bytes.value_or("");
    }

    testing::RecordingFrontend frontend;
    Plattform p{frontend};
    Zustand z;
};

TEST_F(Beispiel, MessungHasThreeConnectionModes)
{
    const std::string bytes = laden("messung.pld");
    EXPECT_EQ(dosText(datendatei(z)), bytes);
    ASSERT_EQ(z.maxdaten, 3);
    EXPECT_EQ(z.d[0].verbindung, kVerbindungAusgleich);
    EXPECT_EQ(z.d[1].verbindung, kVerbindungLinear);
    EXPECT_EQ(z.d[2].verbindung, kVerbindungNatuerlich);
    EXPECT_EQ(z.d[0].anzohnegewicht, 2);
    EXPECT_EQ(z.d[0].gewichtsmaske[2], 1.0);
    EXPECT_EQ(z.d[0].gewichtsmaske[8], 1.0);
    EXPECT_NE(z.d[0].xs[8], z.d[0].xorig[8]);  // a support point moved by hand
    EXPECT_EQ(z.scal, 1);
    EXPECT_NE(z.b.view().find('\x81'), std::string_view::npos);  // ü in code page 437
}

TEST_F(Beispiel, KennlinieHasAManualScale)
{
    const std::string bytes = laden("kennlinie.pld");
    EXPECT_EQ(dosText(datendatei(z)), bytes);
    ASSERT_EQ(z.maxdaten, 2);
    EXPECT_EQ(z.d[0].verbindung, kVerbindungSpline);
    EXPECT_EQ(z.d[1].verbindung, kVerbindungAusgleich);
    EXPECT_EQ(z.d[1].anzohnegewicht, 0);
    EXPECT_EQ(z.scal, -1);
    EXPECT_EQ(z.abgleichx, (std::array<double, 3>{0.0, 0.1, 8.0}));
    EXPECT_EQ(z.abgleichy, (std::array<double, 3>{0.0, 10.0, 5.0}));
}

}  // namespace
}  // namespace plotrin
