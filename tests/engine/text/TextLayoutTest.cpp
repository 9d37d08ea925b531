/*
 * Shapes short marked-up strings, arranges them into lines and checks the glyph positions, line
 * count, scale and links that result. Expected widths and heights are measured with the same
 * engine rather than written as numbers, so the tests don't depend on a font's exact metrics.
 * Positions have their origin at the top left of the box, with y falling below zero from line to
 * line.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor {
namespace {

// The base size of 20 is what size tags are weighed against: <size=40> doubles a text.
ShapedText Shape(std::string_view markup) {
    return ShapedText::Shape(ParseMarkup(markup), {.size = 20});
}

float WidthOf(std::string_view markup) {
    return TextLayout::Measure(Shape(markup), {}).x;
}

float LineHeight() {
    return TextLayout::Measure(Shape("x"), {}).y;
}

/// The index of the leftmost character of each line.
std::vector<std::size_t> LineStarts(const TextLayout& layout) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Glyphs come line by line and those of one line share a pen height, so a change of height
        // starts a new line. A blank line has no glyph and leaves no entry: "one\n\ntwo" gives 0
        // and 5.
        if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) {
            starts.push_back(layout.glyphs[i].character);
        }
    }
    return starts;
}

TEST(TextLayout, WrapsBetweenWordsAndInsideThemOnlyWhenItMust) {
    struct Case {
        const char* text;
        const char* widestLine;
        std::vector<std::size_t> starts;
    };
    // Spaces at a break hang over the edge, so in "one   two" the next line starts at 6. A hyphen
    // allows a break after it, which puts "entry" at 6. The ideographic full stop may not begin a
    // line, so it takes the third star down with it and the second line starts at 2.
    const Case cases[] = {
        {"one two six", "one two six", {0}},   {"one two six", "one two", {0, 8}},  {"one   two", "one t", {0, 6}},
        {"one\n\ntwo", "one two six", {0, 5}}, {"no re-entry", "no re-en", {0, 6}}, {"oooooooo", "ooo", {0, 3, 6}},
        {"星星星。星", "星星星", {0, 2}},
    };
    for (const auto& [text, widestLine, starts] : cases) {
        const TextLayout layout = TextLayout::Arrange(Shape(text), {.size = {WidthOf(widestLine), 0}, .wraps = true});
        EXPECT_EQ(LineStarts(layout), starts) << text;
    }
    // The box is narrower than a letter, yet a line still takes one character; otherwise the
    // wrapping would never get on.
    EXPECT_EQ(TextLayout::Arrange(Shape("ab"), {.size = {1, 0}, .wraps = true}).lineCount, 2U);
    // The blank line and the one after the last line break count too: a, empty, b, empty.
    EXPECT_EQ(TextLayout::Arrange(Shape("a\n\nb\n"), {}).lineCount, 4U);
    EXPECT_FLOAT_EQ(TextLayout::WidestWord(Shape("a frigate is")), WidthOf("frigate"));
}

TEST(TextLayout, TagsChangeTheMeasure) {
    EXPECT_NEAR(WidthOf("<size=40>Fleet</size>"), 2 * WidthOf("Fleet"), 0.01);
    EXPECT_GT(WidthOf("<b>Fleet</b>"), WidthOf("Fleet"));
    // The tallest piece sets its line's height: 2 for the first line plus 1 for the second.
    EXPECT_NEAR(TextLayout::Measure(Shape("a<size=200%>b</size>\nc"), {}).y, 3 * LineHeight(), 0.01);
    EXPECT_EQ(TextLayout::Measure(Shape(""), {}), Vector2(0));
    EXPECT_GT(WidthOf(" "), 0);
}

TEST(TextLayout, AlignsInItsBoxOrAboutTheOriginWithoutOne) {
    const Rect cornered =
        TextLayout::Arrange(Shape("Go"), {.size = {200, 100}, .horizontal = Alignment::End, .vertical = Alignment::End})
            .block;
    EXPECT_NEAR(cornered.max.x, 200, 0.01);
    EXPECT_NEAR(cornered.min.y, -100, 0.01);

    const TextLayout centred =
        TextLayout::Arrange(Shape("Go\nhome"), {.horizontal = Alignment::Center, .vertical = Alignment::Center});
    EXPECT_NEAR(glm::length(centred.block.Center()), 0, 0.01);
    // Each line is centred by itself, so the pen starts at half the width of "Go", although the
    // block is as wide as "home".
    EXPECT_NEAR(centred.glyphs[0].pen.x, -WidthOf("Go") / 2, 0.01);
}

TEST(TextLayout, ShrinksNoMoreThanNeededAndThenCutsShort) {
    const ShapedText text = Shape("Orbital Shipyard");
    const float width = WidthOf("Orbital Shipyard");

    const TextLayout shrunk = TextLayout::Arrange(text, {.size = {width * 0.8f, 0}, .overflow = TextOverflow::Shrink});
    // The search may stop just below the fitting 0.8, hence a tolerance reaching from 0.789 to
    // 0.801.
    EXPECT_NEAR(shrunk.scale, 0.795, 0.006);
    EXPECT_FALSE(shrunk.truncated);

    const TextLayout cut = TextLayout::Arrange(text, {.size = {width * 0.3f, 0}, .overflow = TextOverflow::Shrink});
    // Fitting would take a scale of 0.3, but shrinking ends at 0.6 and the rest is cut off.
    EXPECT_FLOAT_EQ(cut.scale, 0.6f);
    EXPECT_TRUE(cut.truncated);
    EXPECT_LE(cut.block.Width(), width * 0.3f + 0.1f);

    // No two of these words fit on one line, which makes four lines; a height of 2.5 lines holds
    // only two whole ones.
    const TextLayout twoLines = TextLayout::Arrange(
        Shape("one two six ten"),
        {.size = {WidthOf("one t"), 2.5f * LineHeight()}, .wraps = true, .overflow = TextOverflow::Truncate});
    EXPECT_EQ(twoLines.lineCount, 2U);
    EXPECT_TRUE(twoLines.truncated);
}

TEST(TextLayout, EveryScriptFindsAFaceAndRightToLeftTextRunsBackwards) {
    for (const char* text : {"Привет", "艦隊", "함대", "สวัสดี", "नमस्ते", "مرحبا", "שלום", "<b>艦隊 ★</b>"}) {
        const TextLayout layout = TextLayout::Arrange(Shape(text), {});
        EXPECT_FALSE(layout.glyphs.empty()) << text;
        // Glyph 0 is what a font draws for a character it lacks.
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0U, &PlacedGlyph::id), 0) << text;
    }

    EXPECT_GT(WidthOf("ς"), 0) << "the game's face has an empty glyph for it";

    std::vector<std::size_t> leftToRight;
    // The Hebrew letters are characters 2 to 4 and come out as 4, 3, 2. The spaces at 1 and 5
    // place no glyph.
    for (const PlacedGlyph& glyph : TextLayout::Arrange(Shape("a אבג b"), {}).glyphs) {
        leftToRight.push_back(glyph.character);
    }
    EXPECT_EQ(leftToRight, (std::vector<std::size_t>{0, 4, 3, 2, 6}));
}

/// The game's face has neither the no-break spaces that locales group digits with nor the arrows of a rank's movement.
TEST(TextLayout, TheSpacesOfLocalesAndTheArrowsOfRanksAreDrawn) {
    for (const char* text : {"486\u202F200", "486\u00A0200", "<style=\"RankUp\">1</style>", "<b>5\u202F\u25BC-3</b>"}) {
        const TextLayout layout = TextLayout::Arrange(Shape(text), {});
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0U, &PlacedGlyph::id), 0) << text;
    }
    EXPECT_GT(WidthOf("486\u202F200"), WidthOf("486200"));
    EXPECT_GT(WidthOf("486\u00A0200"), WidthOf("486\u202F200"));
    // The styled rank has the narrow gap before its arrow, which the bare arrow lacks.
    EXPECT_GT(WidthOf("5<style=\"RankUp\">1</style>"), WidthOf("5\u25B21"));
}

TEST(TextLayout, ALinkIsFoundOnEachLineItCoversAndNowhereElse) {
    // The width breaks the line before "Fleet", so the first link covers the end of line one and
    // the start of line two.
    const TextLayout layout = TextLayout::Arrange(Shape("see <link=\"a\">Red Fleet</link> <link=\"b\">go</link>"),
                                                  {.size = {WidthOf("see Red F"), 0}, .wraps = true});
    const float first = -0.5f * LineHeight();
    const float second = -1.5f * LineHeight();

    EXPECT_EQ(layout.LinkAt({2, first}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({WidthOf("see R"), first}), 0U);
    EXPECT_EQ(layout.LinkAt({2, second}), 0U);
    EXPECT_EQ(layout.LinkAt({WidthOf("Fleet g"), second}), 1U);
    EXPECT_EQ(layout.LinkAt({2, second - LineHeight()}), std::nullopt);
}

} // namespace
} // namespace Com::Brenmoor
