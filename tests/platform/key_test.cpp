/*
 * Checks the text form of scripted input. parseKeys turns a script into a sequence of Key values,
 * or no value when the script is malformed. The script may contain plain characters, named keys in
 * angle brackets, <xNN> byte codes, <sNNN> extended codes and mouse events. formatKeys writes a
 * sequence back as script text, and toScriptBytes gives the byte form. The tests cover the
 * expected codes, rejection of malformed input, exact round trips and the byte layout.
 */
#include "platform/key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotrin {
namespace {

std::vector<int> codes(std::string_view script)
{
    // A failed parse is recorded and yields an empty list, so it cannot be confused with the empty
    // script's own empty result.
    auto keys = parseKeys(script);
    EXPECT_TRUE(keys.has_value()) << script;
    std::vector<int> out;
    if (keys) {
        for (Key k : *keys) {
            out.push_back(k.code());
        }
    }
    return out;
}

TEST(KeyText, NamedKeysParseToTheProgramsCodes)
{
    struct Case {
        const char* script;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"<right><left><up><down>", {keys::kRight, keys::kLeft, keys::kUp, keys::kDown}},
        {"<home><end><pgup><pgdn><ins><del>",
         {keys::kHome, keys::kEnd, keys::kPgUp, keys::kPgDn, keys::kIns, keys::kDel}},
        {"<f1><f10>", {keys::kF1, keys::kF10}},
        {"<esc><ret><bs><lt>", {27, 13, 8, '<'}},
        {"12,5<ret>", {'1', '2', ',', '5', 13}},
        {"a>b", {'a', '>', 'b'}},
        {"<RIGHT><F2>", {keys::kRight, keys::kF2}},
        {"<x8e><x81>", {0x8E, 0x81}},
        {"Müß", {'M', 0x81, 0xE1}},
        {"<s115>", {keys::kExtended + 115}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codes(c.script), c.expected) << c.script;
    }
    // Extended keys lie 256 above their scan code: here 77, which the byte form writes as 0x4D.
    EXPECT_EQ(keys::kRight, 256 + 77);
}

TEST(KeyText, MalformedScriptsAreRefused)
{
    // Rejected scripts include an unclosed bracket, an unknown name, hex with no or bad digits, a
    // zero byte, a scan code of 300, empty brackets, a character with no byte code, mouse events
    // with the wrong number of values, and an unknown event name.
    for (const char* bad : {"<right", "<nokey>", "<x>", "<x1g>", "<x00>", "<s300>", "<>", "€",
                            "<press 1>", "<press a 2>", "<klick 1 2>", "<drag 1 2 3>"}) {
        EXPECT_FALSE(parseKeys(bad).has_value()) << bad;
    }
}

TEST(KeyText, FormatAndParseRoundTrip)
{
    for (const char* script :
         {"<right><right>j<esc>", "<f1>h<f10><lt>x>", "Name<bs><ret>", "<x8e><xe1><x09><x7f>",
          "<home><end><pgup><pgdn><ins><del><up><down><left>", "<s115> <s0>",
          "<press 120 200><drag 121 -3><release 0 0><rpress 639 479><rdrag 1 2><rrelease 3 4>"}) {
        auto keys = parseKeys(script);
        ASSERT_TRUE(keys.has_value()) << script;
        // The exact text must come back, so the formatted output uses lower-case names and <lt>
        // for '<' while leaving '>' literal.
        EXPECT_EQ(formatKeys(*keys), script);
    }
    // Every byte and every scan code comes back as the same key.
    std::vector<Key> all;
    // Code 0 is left out because <x00> is rejected.
    for (int code = 1; code < 256; ++code) {
        all.emplace_back(code);
        all.emplace_back(keys::kExtended + code);
    }
    auto back = parseKeys(formatKeys(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(KeyText, ScriptBytesPutZeroBeforeTheScanCode)
{
    auto keys = parseKeys("a<right><ret><f1>");
    ASSERT_TRUE(keys.has_value());
    // Each extended key becomes a 0 byte followed by its scan code, and <ret> becomes the byte 13.
    EXPECT_EQ(toScriptBytes(*keys), std::string("a\0\x4D\r\0\x3B", 6));
    // Mouse events have no byte form.
    EXPECT_EQ(toScriptBytes(*parseKeys("<press 1 2>b<release 1 2>")), "b");
}

TEST(KeyText, MouseEventsCarryActionButtonAndPosition)
{
    const auto keys = parseKeys("<rdrag 7 -9>x");
    ASSERT_TRUE(keys.has_value());
    ASSERT_EQ(keys->size(), 2u);
    ASSERT_TRUE((*keys)[0].isPointer());
    EXPECT_FALSE((*keys)[0].extended());
    // A negative coordinate such as -9 is kept as given.
    EXPECT_EQ((*keys)[0].pointer(), (PointerEvent{PointerAction::Drag, PointerButton::Right, 7, -9}));
    EXPECT_FALSE((*keys)[1].isPointer());
    // Equality also compares the position, so events that differ only in y are unequal.
    EXPECT_FALSE(Key(PointerEvent{PointerAction::Press, PointerButton::Left, 1, 2}) ==
                 Key(PointerEvent{PointerAction::Press, PointerButton::Left, 1, 3}));
}

}  // namespace
}  // namespace plotrin
