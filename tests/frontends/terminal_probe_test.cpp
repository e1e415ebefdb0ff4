/*
 * Runs parseProbeReplies on raw bytes received after the probe. It must pick out the kitty
 * graphics reply, the primary device attributes reply and the report on pixel mouse positions from
 * among other input.
 */
#include "frontends/terminal/terminal_probe.h"

#include <gtest/gtest.h>

#include <utility>

namespace plotrin {
namespace {

// complete becomes true only once a device attributes reply ending in c has arrived. A kitty reply
// seen earlier is kept, an error reply counts as no kitty support, and other reports, such as one
// ending in R, are skipped.
TEST(TerminalProbe, RepliesAreFoundAmongOtherInput)
{
    struct Case {
        const char* received;
        bool complete;
        const char* attributes;
        bool kitty;
    };
    const Case cases[] = {
        {"", false, "", false},
        {"\x1b[?62;4;22c", true, "\x1b[?62;4;22c", false},
        {"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", true, "\x1b[?62;22c", true},
        {"\x1b_Gi=31;ENOTSUPPORTED:x\x1b\\\x1b[?1;2c", true, "\x1b[?1;2c", false},
        {"ab\x1b_Gi=31;OK\x1b\\", false, "", true},  // device attributes still to come
        {"\x1b[?62;4", false, "", false},
        {"\x1b[?12;4R\x1b[?6c", true, "\x1b[?6c", false},
    };
    for (const Case& c : cases) {
        const ProbeReplies r = parseProbeReplies(c.received);
        EXPECT_EQ(r.complete, c.complete) << testing::PrintToString(c.received);
        EXPECT_EQ(r.primaryDeviceAttributes, c.attributes) << testing::PrintToString(c.received);
        EXPECT_EQ(r.kittyGraphicsReply, c.kitty) << testing::PrintToString(c.received);
    }
}

// A report on mode 1016 with status 1 or 2 means pixel positions work. Status 0 or no report means
// cells, and the device attributes reply is read either way.
TEST(TerminalProbe, PixelMousePositionsWhereTheTerminalKnowsTheMode)
{
    const std::pair<const char*, bool> cases[] = {
        {"\x1b[?1016;2$y\x1b[?62;4c", true},   // known, not set
        {"\x1b[?1016;1$y\x1b[?62;4c", true},
        {"\x1b[?1016;0$y\x1b[?62;4c", false},  // not recognised
        {"\x1b[?62;4c", false},                // not answered
    };
    for (const auto& [received, pixels] : cases) {
        const ProbeReplies r = parseProbeReplies(received);
        EXPECT_EQ(r.sgrPixelMouse, pixels) << testing::PrintToString(received);
        EXPECT_EQ(r.primaryDeviceAttributes, "\x1b[?62;4c");
    }
}

}  // namespace
}  // namespace plotrin
