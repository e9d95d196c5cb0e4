#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Log, OutsideTextCanNeitherBreakALineNorReorderIt) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"fletchwind://level?id=7", "fletchwind://level?id=7"},
        {"弓箭手 Zoë 😀", "弓箭手 Zoë 😀"},
        {"a\nFAULT x\r\tb", "a\\nFAULT x\\r\\tb"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"back\\slash \\n", "back\\\\slash \\\\n"},
        // C1 controls, bidi embeddings, overrides and isolates, marks and line separators.
        {"\u0085\u009b\u061c\u200e\u200f", "\\u0085\\u009b\\u061c\\u200e\\u200f"},
        {"\u202agnp.exe\u202e\u2028\u2029\u2066\u2069", "\\u202agnp.exe\\u202e\\u2028\\u2029\\u2066\\u2069"},
        // Not UTF-8: stray and cut sequences, overlong forms, surrogates and beyond the last character.
        {"\x80 \xc3 \xe2\x82 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
         "\\x80 \\xc3 \\xe2\\x82 \\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
        {std::string_view("nul\0end", 7), "nul\\x00end"},
    };
    for (const auto& [text, logged] : cases) EXPECT_EQ(Log::Outside(text), logged) << logged;
}

TEST(Log, ALongLineIsCutBetweenCharacters) {
    const std::string text = "ab€😀";  // 1, 1, 3 and 4 bytes
    const std::pair<std::size_t, std::string_view> cases[]{
        {0, ""},    {2, "ab"},  {3, "ab"},   {4, "ab"},    {5, "ab€"},
        {6, "ab€"}, {8, "ab€"}, {9, "ab€😀"}, {20, "ab€😀"},
    };
    for (const auto& [bytes, kept] : cases) EXPECT_EQ(Log::CutAtCharacter(text, bytes), kept) << bytes;
    // Text that is not UTF-8 has no boundaries to keep.
    EXPECT_EQ(Log::CutAtCharacter("\x80\x80\x80\x80\x80\x80", 5).size(), 5u);
}

}  // namespace
}  // namespace engine
