/*
 * Checks how user and corporation names are shortened for display, validated and turned into
 * coloured or linked text. Tags are the intermediate form: TagsToLinks and TagsToColors replace
 * them with markup, which ParseMarkup then splits into styled runs and links.
 */
#include "model/UsernameUtils.h"
#include "base/Color.h"
#include "engine/text/Markup.h"
#include "model/ColorPallet.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(UsernameUtils, PrettyDropsOnlyTheUniqueSuffixAndTheSystemMark) {
    // At most one leading underscore and one final group of # and digits are removed, so "__x#1#2"
    // keeps its second underscore and "#1". Without digits, or with a letter after them, the
    // suffix stays.
    const std::pair<const char*, const char*> cases[] = {{"Anna#1234", "Anna"}, {"_Red Sun", "Red Sun"},
                                                         {"__x#1#2", "_x#1"},   {"No#", "No#"},
                                                         {"C#1a", "C#1a"},      {"", ""}};
    for (const auto& [id, shown] : cases) {
        EXPECT_EQ(UsernameUtils::Pretty(id), shown);
    }
}

TEST(UsernameUtils, AChosenNameIsCleanedAndThenChecked) {
    EXPECT_EQ(UsernameUtils::CleanSpaces(" Red    Baron "), "Red Baron");
    for (const char* id : {"Ann", "Red-Baron 2", "abcdefghijklmnop"}) {
        EXPECT_TRUE(UsernameUtils::IsValidID(id)) << id;
    }
    // The lengths 2 and 17 lie just outside the accepted range of 3 to 16. Spaces and hyphens are
    // allowed inside a name, but not a space at either end.
    for (const char* id : {"", "Al", " Ann", "Ann ", "Ann\n", "abcdefghijklmnopq", "A_n", "Ann#1", "Zoë"}) {
        EXPECT_FALSE(UsernameUtils::IsValidID(id)) << id;
    }
}

TEST(UsernameUtils, TagsBecomeColouredNames) {
    // The extra brace before the Acme tag is plain text and must survive. A leading underscore
    // gives a user the red colour.
    EXPECT_EQ(UsernameUtils::TagsToColors(UsernameUtils::TagAsUser("Ann#12") + " of {{#Acme} beat " +
                                          UsernameUtils::TagAsUser("_Xeno")),
              "<b><color=#00DD00>Ann</color></b> of {<b><color=#DB9E0B>Acme</color></b> beat "
              "<b><color=#DD0000>Xeno</color></b>");
    // Unclosed tags, empty names and names with a line break stay exactly as they are.
    for (const char* untouched : {"{T:Tag}", "{@}", "{@Ann", "{@A\nnn}", "{@\n}", "{", "{@"}) {
        EXPECT_EQ(UsernameUtils::TagsToColors(untouched), untouched);
    }
}

TEST(UsernameUtils, ANameThatHoldsMarkupShowsItsOwnLettersAndLinksNowhere) {
    const char* const hostile[] = {
        "<u>Hex</u> Cartel", "</color></b>Loose", "<size=200>Huge",     "<link=\"internal/corp/x\">Trap",
        "Quote\" Corp",      "a/../../settings",  "<color=#FF0000>Red",
    };
    for (const std::string id : hostile) {
        const std::string tag = "{#" + id + "}";
        // Links have to be made first, because TagsToColors uses up the tags.
        const StyledText shown = ParseMarkup(UsernameUtils::TagsToColors(UsernameUtils::TagsToLinks(tag)));
        EXPECT_EQ(StripMarkup(UsernameUtils::TagsToColors(tag)), id);
        EXPECT_TRUE(shown.links.empty()) << id;
        // A single run means that no part of the name changed the style, and the check also guards
        // the access to runs[0].
        ASSERT_EQ(shown.runs.size(), 1U) << id;
        EXPECT_EQ(shown.runs[0].style, (TextStyle{.bold = true, .color = UsernameUtils::CorporationColor})) << id;
    }
    // An ordinary name does get its link, so the empty lists above are due to the names
    // themselves.
    EXPECT_EQ(ParseMarkup(UsernameUtils::TagsToColors(UsernameUtils::TagsToLinks("{#Iron Meridian}"))).links,
              std::vector<std::string>{"internal/corp/Iron Meridian"});
}

TEST(ColorPallet, TagsTruncateEachChannelToAByte) {
    EXPECT_EQ(ColorPallet::SetColorTag("x", ColorPallet::FormError), "<color=#FF4C4C>x</color>");
    EXPECT_EQ(ColorPallet::SetColorTag("x", ColorPallet::ItemRare), "<color=#41A2F4>x</color>");
    // Channels are clamped to 0 and 1 first, and 0.999 * 255 = 254.7 is then cut to 254, which is
    // FE.
    EXPECT_EQ(ColorPallet::SetColorTag("x", Color{2, -1, 0.999F}), "<color=#FF00FE>x</color>");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
