#include "platform/key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotrin {
namespace {

std::vector<int> codes(std::string_view script)
{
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
    EXPECT_EQ(keys::kRight, 256 + 77);
}

TEST(KeyText, MalformedScriptsAreRefused)
{
    for (const char* bad : {"<right", "<nokey>", "<x>", "<x1g>", "<x00>", "<s300>", "<>", "€"}) {
        EXPECT_FALSE(parseKeys(bad).has_value()) << bad;
    }
}

TEST(KeyText, FormatAndParseRoundTrip)
{
    for (const char* script :
         {"<right><right>j<esc>", "<f1>h<f10><lt>x>", "Name<bs><ret>", "<x8e><xe1><x09><x7f>",
          "<home><end><pgup><pgdn><ins><del><up><down><left>", "<s115> <s0>"}) {
        auto keys = parseKeys(script);
        ASSERT_TRUE(keys.has_value()) << script;
        EXPECT_EQ(formatKeys(*keys), script);
    }
    // Every byte and every scan code comes back as the same key.
    std::vector<Key> all;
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
    EXPECT_EQ(toScriptBytes(*keys), std::string("a\0\x4D\r\0\x3B", 6));
}

}  // namespace
}  // namespace plotrin
