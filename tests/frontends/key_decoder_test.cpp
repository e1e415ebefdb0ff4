#include "frontends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotrin {
namespace {

std::vector<int> codes(const DecodeResult& r)
{
    std::vector<int> out;
    for (Key k : r.keys) {
        out.push_back(k.code());
    }
    return out;
}

TEST(KeyDecoder, SequencesOfCommonTerminalsGiveThePcCodes)
{
    struct Case {
        const char* bytes;
        std::vector<int> expected;
    };
    using namespace keys;
    const Case cases[] = {
        // cursor keys, CSI and SS3 (application mode, tmux)
        {"\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
        {"\x1bOA\x1bOB\x1bOC\x1bOD", {kUp, kDown, kRight, kLeft}},
        // Home/Pos1 and End in all their forms
        {"\x1b[H\x1b[F\x1bOH\x1bOF", {kHome, kEnd, kHome, kEnd}},
        {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {kHome, kEnd, kHome, kEnd}},
        {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kIns, kDel, kPgUp, kPgDn}},
        // F1..F10: SS3, VT220 tilde, Linux console
        {"\x1bOP\x1bOQ\x1bOR\x1bOS", {kF1, kF2, kF3, kF4}},
        {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {kF1, kF2, kF3, kF4, kF5}},
        {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {kF6, kF7, kF8, kF9, kF10}},
        {"\x1b[[A\x1b[[E", {kF1, kF5}},
        // modifiers are dropped
        {"\x1b[1;5C\x1b[3;2~\x1b[1;2P", {kRight, kDel, kF1}},
        // RETURN, backspace, tab, plain letters
        {"\r\na\x7f\b\tZ", {kReturn, kReturn, 'a', kBackspace, kBackspace, '\t', 'Z'}},
        // Alt+letter and ESC twice
        {"\x1bx", {kEsc, 'x'}},
        {"\x1b\x1b[C", {kEsc, kRight}},
        // umlauts and other code page 437 letters from UTF-8
        {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c\xc3\x9f", {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1}},
        {"\xc2\xb5\xc2\xb0\xc2\xb1", {0xE6, 0xF8, 0xF1}},
        // replies and unknown sequences name no key
        {"\x1b[?62;4;22c\x1b_Gi=31;OK\x1b\\q\x1b[200~\x1b[E", {'q'}},
        {"\x1b]11;rgb:0/0/0\x07w", {'w'}},
    };
    for (const Case& c : cases) {
        const std::string bytes = c.bytes;
        const DecodeResult r = decodeKeys(bytes, true);
        EXPECT_EQ(codes(r), c.expected) << testing::PrintToString(bytes);
        EXPECT_EQ(r.consumed, bytes.size()) << testing::PrintToString(bytes);
        EXPECT_EQ(r.refused, 0) << testing::PrintToString(bytes);
    }
    // The byte 0 (Ctrl+Space) is dropped: it would start an extended key.
    const DecodeResult nul = decodeKeys(std::string("\0a", 2), true);
    EXPECT_EQ(codes(nul), std::vector<int>{'a'});
}

TEST(KeyDecoder, SgrMouseReportsBecomeMouseEvents)
{
    using A = PointerAction;
    using B = PointerButton;
    struct Case {
        const char* bytes;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"\x1b[<0;12;7M", {Key(PointerEvent{A::Press, B::Left, 12, 7})}},
        {"\x1b[<32;13;8M\x1b[<0;13;8m", {Key(PointerEvent{A::Drag, B::Left, 13, 8}),
                                          Key(PointerEvent{A::Release, B::Left, 13, 8})}},
        {"\x1b[<2;1000;700M", {Key(PointerEvent{A::Press, B::Right, 1000, 700})}},
        {"\x1b[<18;5;5M", {Key(PointerEvent{A::Press, B::Right, 5, 5})}},  // with Ctrl
        {"\x1b[<1;5;5M\x1b[<64;5;5M\x1b[<65;5;5Mq", {Key('q')}},          // middle, wheel
        {"\x1b[<0;5M\x1b[<0;5;12345678Mq", {Key('q')}},                    // broken
    };
    for (const Case& c : cases) {
        const DecodeResult r = decodeKeys(c.bytes, false);
        EXPECT_EQ(r.keys, c.keys) << testing::PrintToString(c.bytes);
    }
    // Half a report waits for its end.
    EXPECT_TRUE(decodeKeys("\x1b[<0;12", true).keys.empty());
    EXPECT_EQ(decodeKeys("\x1b[<0;12", true).consumed, 0u);
}

TEST(KeyDecoder, UnfinishedSequencesWaitUnlessNothingMoreComes)
{
    struct Case {
        const char* bytes;
        std::size_t consumedWaiting;       // with more to come
        std::vector<int> keysWhenComplete;  // when nothing more comes
    };
    const Case cases[] = {
        {"\x1b", 0, {keys::kEsc}},
        {"a\x1b", 1, {'a', keys::kEsc}},
        {"\x1b[", 0, {keys::kEsc, '['}},
        {"\x1b[1", 0, {keys::kEsc, '[', '1'}},
        {"\x1bO", 0, {keys::kEsc, 'O'}},
        {"x\xc3", 1, {'x'}},  // half an umlaut: refused at the end
    };
    for (const Case& c : cases) {
        const std::string bytes = c.bytes;
        const DecodeResult waiting = decodeKeys(bytes, true);
        EXPECT_EQ(waiting.consumed, c.consumedWaiting) << testing::PrintToString(bytes);
        const DecodeResult done = decodeKeys(bytes, false);
        EXPECT_EQ(codes(done), c.keysWhenComplete) << testing::PrintToString(bytes);
        EXPECT_EQ(done.consumed, bytes.size()) << testing::PrintToString(bytes);
    }
}

TEST(KeyDecoder, CharactersOutsideTheCodePageAreRefused)
{
    struct Case {
        const char* bytes;
        std::vector<int> expected;
        int refused;
    };
    const Case cases[] = {
        {"a\xe2\x82\xac" "b", {'a', 'b'}, 1},          // euro sign
        {"\xe2\x86\x90", {}, 1},                        // left arrow glyph: would be ESC
        {"\xe2\x98\xba", {}, 1},                        // smiley glyph: would be byte 1
        {"\xc3" "A", {'A'}, 1},                         // broken UTF-8
        {"\xc1\x81", {}, 1},                            // overlong 'A'
        {"\xf0\x9f\x98\x80z", {'z'}, 1},                // emoji
    };
    for (const Case& c : cases) {
        const std::string bytes = c.bytes;
        const DecodeResult r = decodeKeys(bytes, false);
        EXPECT_EQ(codes(r), c.expected) << testing::PrintToString(bytes);
        EXPECT_EQ(r.refused, c.refused) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace plotrin
