/*
 * Checks UTF-8 cutting and repair, and the string helpers for trimming, splitting, encoding and
 * parsing.
 */
#include "base/Strings.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {

TEST(Utf8, CutsOnlyAtWholeCharacters) {
    const std::string text = "añ🚀b";
    // The rocket takes two UTF-16 units and the others one each. A cut at 3 would split it, so it
    // is left out whole.
    EXPECT_EQ(Utf8::Utf16Length(text), 5);
    EXPECT_EQ(Utf8::Truncate(text, 3), "añ");
    EXPECT_EQ(Utf8::Truncate(text, 4), "añ🚀");
    EXPECT_EQ(Utf8::Truncate(text, 99), text);
    EXPECT_EQ(Utf8::TruncateBytes(text, 2), "a");
    EXPECT_EQ(Utf8::WithoutLastCharacter("añ🚀"), "añ");
}

TEST(Utf8, ReplacesInvalidSequences) {
    // A stray byte and an unfinished sequence of two bytes each become one replacement character.
    EXPECT_EQ(Utf8::Sanitize("a\xFFz\xE2\x82"), "a\uFFFDz\uFFFD");
    EXPECT_FALSE(Utf8::IsValid("\xC0\xAF"));
    EXPECT_TRUE(Utf8::IsValid("\uFFFD"));
}

TEST(Strings, HandleTextOfAnyScript) {
    EXPECT_EQ(Utf8::ToUpper("señal щит"), "SEÑAL ЩИТ");
    EXPECT_EQ(Strings::Trim("\u3000 a b\t\n"), "a b");
    EXPECT_TRUE(Strings::IsBlank(" \u00A0"));
    EXPECT_EQ(Strings::PercentEncode("Añ #1/~"), "A%C3%B1%20%231%2F~");
    EXPECT_THAT(Strings::Split(",a,", ','), testing::ElementsAre("", "a", ""));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
}

TEST(Strings, ParseOnlyWholeNumbersThatFit) {
    EXPECT_EQ(Strings::ParseInt(" +42 "), 42);
    // The last one is one above the largest int.
    for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"}) {
        EXPECT_EQ(Strings::ParseInt(text), std::nullopt) << text;
    }
}

} // namespace Com::Brenmoor
