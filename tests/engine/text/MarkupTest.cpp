/*
 * Feeds strings with tags to the parser and checks what comes out: the plain UTF-16 text, the
 * style runs over it and the list of link targets. Style checks go through one helper that finds a
 * letter's first occurrence and then the run covering it. Further tests take the stripping,
 * literal and escaping functions that have to agree with the parser on what counts as a tag.
 */
#include "engine/text/Markup.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor {
namespace {

/// The style of the first occurrence of a letter.
TextStyle StyleOf(const StyledText& text, char16_t letter) {
    const std::size_t place = text.text.find(letter);
    // Runs carry only their end, so the first one ending beyond the place covers it; this needs
    // them in ascending order. With ends 1 and 3, place 1 belongs to the second run, as 1 > 1
    // fails. The letter must occur in the text, or no run is found.
    return std::ranges::find_if(text.runs, [place](const StyleRun& run) { return run.end > place; })->style;
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(Markup, NestedTagsCombineAndEachRestoresWhatItFound) {
    // The tags overlap on purpose: </b> closes while <i> is still open, so e loses bold yet stays
    // italic. Closing the green gives back the red around it.
    const StyledText text = ParseMarkup("a<color=#FF0000><b>b<link=\"internal/user/Ann#7\"><color=#00ff00>c</color>"
                                        "<i>d</b>e</i></link></color>f");
    const Color red{1, 0, 0};

    EXPECT_EQ(text.text, u"abcdef");
    EXPECT_EQ(text.links, std::vector<std::string>{"internal/user/Ann#7"});
    EXPECT_EQ(StyleOf(text, 'b'), (TextStyle{.bold = true, .color = red}));
    EXPECT_EQ(StyleOf(text, 'c'), (TextStyle{.bold = true, .color = Color{0, 1, 0}, .link = 0}));
    EXPECT_EQ(StyleOf(text, 'd'), (TextStyle{.bold = true, .italic = true, .color = red, .link = 0}));
    EXPECT_EQ(StyleOf(text, 'e'), (TextStyle{.italic = true, .color = red, .link = 0}));
    EXPECT_EQ(StyleOf(text, 'f'), TextStyle{});
}

TEST(Markup, SizesAreReadInTheirUnitsAndHeldToReasonableLimits) {
    // A plain number sets size and a percentage sets scale, each replacing the other. c gets 0.5
    // and not 0.9 × 0.5, so percentages don't multiply.
    const StyledText text =
        ParseMarkup("<size=18>a<size=90%>b<size=50%>c<size=0.2>d<size=1e30>e<size=99999%>f<size=0.00001>g");

    EXPECT_EQ(StyleOf(text, 'a').size, 18);
    EXPECT_EQ(StyleOf(text, 'b'), TextStyle{.scale = 0.9f});
    EXPECT_EQ(StyleOf(text, 'c'), TextStyle{.scale = 0.5f});
    // A fraction is read in another unit: 0.2 × 102.4 = 20.48.
    EXPECT_FLOAT_EQ(StyleOf(text, 'd').size.value(), 20.48f);
    EXPECT_EQ(StyleOf(text, 'e').size, 256);
    EXPECT_EQ(StyleOf(text, 'f').scale, 4);
    // Sizes are held between 4 and 256, and a scale to at most 4.
    EXPECT_EQ(StyleOf(text, 'g').size, 4);
}

TEST(Markup, RankStylesStandOutAndTellRiseFromFall) {
    const StyledText text = ParseMarkup("<style=\"Rank1\">1</style><style=\"Rank2\">2</style>"
                                        "<style=\"RankUp\">u</style><style=\"RankDown\">d</style>");

    EXPECT_EQ(text.text, u"12\u202F\u25B2u\u202F\u25BCd");
    EXPECT_GT(StyleOf(text, '1').scale, StyleOf(text, '2').scale);
    EXPECT_GT(StyleOf(text, 'u').color.value().g, StyleOf(text, 'u').color.value().r);
    EXPECT_GT(StyleOf(text, 'd').color.value().r, StyleOf(text, 'd').color.value().g);
    EXPECT_EQ(StyleOf(text, u'\u25B2'), StyleOf(text, 'u'));
}

TEST(Markup, AMovementIsArrowedAndSetApartFromItsRankByOneGapOnly) {
    // The gap comes only where the movement directly follows visible text; at the start, after a
    // space or after a line break there is none.
    const struct {
        const char* markup;
        const char16_t* shown;
    } cases[] = {
        {"Rank: 5<style=\"RankUp\">1</style>", u"Rank: 5\u202F\u25B21"},
        {"5 <style=\"RankDown\">-3</style>", u"5 \u25BC-3"},
        {"5\n<style=\"RankUp\">1,200</style>", u"5\n\u25B21,200"},
        {"<size=80%><style=\"RankDown\">-2</style></size>", u"\u25BC-2"},
        {"<style=\"Rank1\">1</style> <style=\"Rank2\">2</style>", u"1 2"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(ParseMarkup(markup).text, shown) << markup;
    }
}

TEST(Markup, WhatIsNoTagIsShownAsItIs) {
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "</>", "<b", "<u>x</u>", "</b>", "<b=1>", "<color>", "<color=red>", "<color=#12345>",
          "<size=>", "<size=%>", "<size=-3>", "<size=nan>", "<size=12px>", "<style=\"Other\">"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    // The outer brackets belong to no tag and stay. What is left looks like a tag but isn't read a
    // second time.
    EXPECT_EQ(StripMarkup("<<b>x</b>>"), "<x>");
    EXPECT_EQ(ParseLiteral("<b>x</b>").text, u"<b>x</b>");
}

TEST(Markup, EscapedTextNeitherOpensNorClosesTags) {
    // The escaped part ends in a bracket and i> follows outside it, so the seam would open an
    // italic tag if that last bracket were left bare.
    const StyledText text = ParseMarkup("<b>" + EscapeMarkup("</b><size=99>x<") + "i>y</b>");

    EXPECT_EQ(text.text, u"</b><size=99>x<i>y");
    ASSERT_EQ(text.runs.size(), 1U);
    EXPECT_EQ(text.runs[0].style, TextStyle{.bold = true});
    EXPECT_EQ(EscapeMarkup(EscapeMarkup("</b><")), EscapeMarkup("</b><"));
}

TEST(Markup, HostileTextIsTamed) {
    EXPECT_EQ(ParseMarkup("a\xFF\x01\r\u202E\tb\n").text, u"a\uFFFD b\n");
    // One letter and four of its 500 accents remain.
    EXPECT_EQ(ParseMarkup("e" + Repeated("\u0301", 500)).text.size(), 5U);
    EXPECT_EQ(ParseMarkup(Repeated("<b><i>", 20'000) + "x").text, u"x");

    // Each rocket takes two UTF-16 units and the x shifts them to odd places, so a cut at an even
    // length would split a pair.
    const StyledText endless = ParseMarkup("x" + Repeated("\U0001F680", 100'000));
    EXPECT_LE(endless.text.size(), StyledText::MaxLength);
    EXPECT_TRUE(endless.text.ends_with(u"\U0001F680"));
}

} // namespace
} // namespace Com::Brenmoor
