// A whole working cycle as a person would go through it: two curves typed in, saved, edited,
// exported, saved again from the end menu, and loaded in a second cycle from that file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/plotrin.h"
#include "model/state.h"
#include "files/config.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"
#include "support/temp_dir.h"

namespace plotrin {
namespace {

std::string standardkonfiguration()
{
    Zustand z;
    cfg_defaults(z);
    return konfigurationsdatei(z);
}

TEST(Arbeitszyklus, TypedCurvesAreSavedEditedExportedAndLoadedAgain)
{
    testing::TempWorkDir dir;
    testing::TempWorkDir::write("plotrin.cfg", standardkonfiguration());

    testing::RecordingFrontend fe;
    // First cycle: keyboard entry.
    fe.add("2");
    fe.add("1<ret>2<ret>2<ret>3<ret>3<ret>1,5<ret><ret>");  // curve 1: three points, comma
    fe.add("<ret>");                                        // labels: leave unchanged
    fe.add("3");                                            // spline without smoothing
    fe.add("0<ret>0<ret>1<ret>1<ret>2<ret>4<ret>4<ret>2<ret><ret>");  // curve 2
    fe.add("4Gerade<ret><ret>");                            // legend of curve 2
    fe.add("1");                                            // linear
    fe.add("<ret>");                                        // no third curve
    fe.add("zyklus.txt<ret>");                              // save as zyklus.pld
    // Editor: move the first point of curve 1 right, export, leave.
    fe.add("<right>l<ret>zyklus<ret>q");
    // End menu: save and start again; second cycle loads the saved file.
    fe.add("1");
    fe.add("1zyklus<ret>");
    fe.add("q4n");

    Plattform p{fe};
    Zustand z;
    const int status = plotrinMain(z, p, {"plotrin"});

    EXPECT_EQ(status, 1);
    EXPECT_EQ(fe.keysLeft(), 0u);

    // The second cycle holds what the first one saved from the end menu.
    ASSERT_EQ(z.maxdaten, 2);
    const Kurvendaten& k1 = z.d[0];
    ASSERT_EQ(k1.punkte, 3);
    EXPECT_EQ(k1.verbindung, kVerbindungSpline);
    EXPECT_DOUBLE_EQ(k1.xorig[0], 1.0);
    EXPECT_GT(k1.xs[0], 1.0) << "the edit of the first point was saved";
    EXPECT_LT(k1.xs[0], 2.0);
    EXPECT_DOUBLE_EQ(k1.ys[2], 1.5) << "decimal comma";
    const Kurvendaten& k2 = z.d[1];
    ASSERT_EQ(k2.punkte, 4);
    EXPECT_EQ(k2.verbindung, kVerbindungLinear);
    EXPECT_EQ(k2.legende.str(), "Gerade");
    EXPECT_DOUBLE_EQ(k2.xs[3], 4.0);

    // The typed name lost its extension; the export wrote a complete format 3 document.
    EXPECT_FALSE(normalFileExists("zyklus.txt"));
    const auto daten = readWholeFile("zyklus.pld");
    ASSERT_TRUE(daten.has_value());
    EXPECT_EQ(daten->substr(0, 3), "2\r\n");
    const auto tex = readWholeFile("zyklus.tex");
    ASSERT_TRUE(tex.has_value());
    EXPECT_EQ(tex->rfind("\\documentstyle[12pt,german,emlines2]{article}\r\n", 0), 0u);
    EXPECT_NE(tex->find("\\emline{"), std::string::npos);
    EXPECT_NE(tex->find("\\end{document}\r\n"), std::string::npos);
}

}  // namespace
}  // namespace plotrin
