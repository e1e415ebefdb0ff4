/*
 * Feeds a ScriptFrontend from a string stream and reads keys back through Plattform until
 * InputExhausted ends the script. A plain byte is a key, a 0 byte makes the next byte a scan code,
 * and CR, LF and CRLF each become 13.
 */
#include "frontends/script/script_frontend.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

// The loop ends only through InputExhausted, thrown once the stream is used up.
std::vector<int> readAll(const std::string& bytes)
{
    std::istringstream in(bytes);
    ScriptFrontend frontend(in);
    Plattform p(frontend);
    std::vector<int> out;
    try {
        for (;;) {
            out.push_back(p.readKeyCode());
        }
    } catch (const InputExhausted&) {
    }
    return out;
}

TEST(ScriptFrontend, BytesAreKeysAndZeroIntroducesAScanCode)
{
    struct Case {
        std::string bytes;
        std::vector<int> expected;
    };
    // A 0 before byte b yields 256 + b, so 0 then CR gives 269, never the 13 of a line end. In
    // "\r\r\n\n" the CRLF pair counts once, giving three 13s.
    const Case cases[] = {
        {"ab1", {'a', 'b', '1'}},
        {std::string("\0\x4D\0\x3B", 4), {keys::kRight, keys::kF1}},
        {std::string("\0\r\0\n", 4), {256 + 13, 256 + 10}},  // a scan code is never a line end
        {"a\r\nb\nc\rd", {'a', 13, 'b', 13, 'c', 13, 'd'}},
        {"\r\r\n\n", {13, 13, 13}},
        {"\n\r", {13, 13}},
        {std::string("\r\0\x48\n", 4), {13, keys::kUp, 13}},
        {"\x1b\x81", {27, 0x81}},
        {std::string("x\0", 2), {'x'}},  // a lone 0 at the end is no key
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readAll(c.bytes), c.expected) << testing::PrintToString(c.bytes);
    }
}

// The bell is counted rather than sounded, and delay does not block. After input runs out,
// lastScreen gives the text screen as newline-ended lines, with the empty row 2 as a blank line.
TEST(ScriptFrontend, CountsBellsNeverWaitsAndKeepsTheLastScreen)
{
    std::istringstream in("x");
    ScriptFrontend frontend(in);
    Plattform p(frontend);
    p.printf("Hallo\a");
    p.delay(60000);  // returns at once
    EXPECT_EQ(p.getch(), 'x');
    EXPECT_EQ(frontend.bells(), 1);
    p.gotoxy(1, 3);
    p.printf("Ende Ü");
    EXPECT_THROW(p.getch(), InputExhausted);
    const std::string screen = frontend.lastScreen();
    EXPECT_EQ(screen.substr(0, screen.find('\n')), "Hallo");
    EXPECT_NE(screen.find("\n\nEnde Ü\n"), std::string::npos);
}

}  // namespace
}  // namespace plotrin
