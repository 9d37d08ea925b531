#include "ui/text/TextTools.h"

#include "engine/text/Markup.h"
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

} // namespace
} // namespace Com::Brenmoor::Talvane
