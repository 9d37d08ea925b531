#include "ui/text/TextTools.h"

#include "engine/text/Markup.h"
#include "ui/text/DiacriticsHelper.h"
#include "ui/text/Translation.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(TextTools, WordWrapCountsCharactersAndKeepsEmptyLines) {
    EXPECT_EQ(TextTools::WordWrap("one  twö six", 8), "one twö \nsix ");
    EXPECT_EQ(TextTools::WordWrap("a\n\nb\n", 8), "a \n\nb ");
}

TEST(TextTools, ColoursOnlySignedPercentages) {
    EXPECT_EQ(TextTools::TagPercentsToColours("+2.5% -10% 7%"),
              "<color=#00DD00>+2.5%</color> <color=#DD0000>-10%</color> 7%");
}

TEST(TextTools, StripsOnlyElementsThatCloseOnTheirLine) {
    EXPECT_EQ(TextTools::StripHTML("<b>a</b> < b\n> c"), "a < b\n> c");
}

TEST(TextTools, LiteralTextSurvivesInsideOurOwnMarkup) {
    const std::string text = "<i>" + TextTools::AsLiteral("<b>{T:Button_Back}{V:a}") + "</i>";
    EXPECT_EQ(StripMarkup(Translation::TranslateString(text)), "<b>{\u2060T:Button_Back}{\u2060V:a}");
}

TEST(TextTools, GroupsThousands) {
    EXPECT_EQ(TextTools::ThousandSeperate(1234567), "1,234,567");
    EXPECT_EQ(TextTools::ThousandSeperate(0), "0");
    EXPECT_EQ(TextTools::ThousandSeperate(-12345678901), "-12,345,678,901");
}

TEST(Diacritics, FoldByTheFirstLanguageThatNamesTheLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arger", "Arger"},
        {"Ärger", "Arger"},
        {"ß İ", "s i"},
        {"\u044A\u042A", "\u044C\u042C"},
        {"\u062E", "\u062D"},
        {"\u0390", "\u03B9"},
        {"a\xFF"
         "é",
         "a\xFF"
         "e"},
        {"\xC3", "\xC3"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DiacriticsHelper::RemoveDiacritics(text), expected) << text;
        EXPECT_EQ(DiacriticsHelper::HasDiacritics(text), std::string_view(text) != expected) << text;
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane
