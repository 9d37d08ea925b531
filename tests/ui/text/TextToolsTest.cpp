/*
 * Pins down the exact output of the text helpers and of the folding of accented letters to plain
 * ones. The first tests each feed short strings to one helper, with edge cases such as empty
 * lines, unclosed tags and negative numbers. The diacritics tests look at the same data from three
 * sides: whole UTF-8 strings, the tables of each language, and the mapping generated from them.
 * The order of the languages matters throughout, because the first one that names a letter decides
 * its replacement.
 */
#include "ui/text/TextTools.h"

#include "engine/text/Markup.h"
#include "ui/text/DiacriticsHelper.h"
#include "ui/text/Translation.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(TextTools, WordWrapCountsCharactersAndKeepsEmptyLines) {
    // The ö takes two bytes in UTF-8 but counts as one character, so "one twö " with its closing
    // space is exactly 8 wide. The doubled space shrinks to one.
    EXPECT_EQ(TextTools::WordWrap("one  twö six", 8), "one twö \nsix ");
    // The empty line in the middle stays without a space, and the final line break adds no further
    // line.
    EXPECT_EQ(TextTools::WordWrap("a\n\nb\n", 8), "a \n\nb ");
}

TEST(TextTools, ColoursOnlySignedPercentages) {
    // The sign picks the colour, so "7%" stays plain.
    EXPECT_EQ(TextTools::TagPercentsToColours("+2.5% -10% 7%"),
              "<color=#00DD00>+2.5%</color> <color=#DD0000>-10%</color> 7%");
}

TEST(TextTools, StripsOnlyElementsThatCloseOnTheirLine) {
    // The second "<" finds its ">" only after the line break and is therefore kept as text.
    EXPECT_EQ(TextTools::StripHTML("<b>a</b> < b\n> c"), "a < b\n> c");
}

TEST(TextTools, LiteralTextSurvivesInsideOurOwnMarkup) {
    // AsLiteral puts an invisible U+2060 after each opening brace, so the markers are not
    // expanded. Its "<b>" also outlives StripMarkup, which takes away only the surrounding "<i>".
    const std::string text = "<i>" + TextTools::AsLiteral("<b>{T:Button_Back}{V:a}") + "</i>";
    EXPECT_EQ(StripMarkup(Translation::TranslateString(text)), "<b>{\u2060T:Button_Back}{\u2060V:a}");
}

TEST(TextTools, GroupsThousands) {
    EXPECT_EQ(TextTools::ThousandSeperate(1234567), "1,234,567");
    EXPECT_EQ(TextTools::ThousandSeperate(0), "0");
    // Too large for 32 bits, and the minus sign must not count as a digit when grouping.
    EXPECT_EQ(TextTools::ThousandSeperate(-12345678901), "-12,345,678,901");
}

TEST(Diacritics, FoldByTheFirstLanguageThatNamesTheLetter) {
    // The last two cases hold invalid UTF-8: a stray byte is kept and folding goes on after it,
    // and a lone lead byte stays as it is. The literals are split because an "e" right after \xFF
    // would be read as part of the escape.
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
        // Text has diacritics exactly when folding changes it. The string_view makes this a
        // comparison of contents, not of pointers.
        EXPECT_EQ(DiacriticsHelper::HasDiacritics(text), std::string_view(text) != expected) << text;
    }
}

TEST(Diacritics, EachLanguageHasAPlainLetterForEveryAccentInTheMappingsOrder) {
    using namespace DiacriticsHelper;
    // The number of pairs is written out, since a letter lost from both strings would still leave
    // them equally long.
    struct Language {
        std::u32string_view accents;
        std::u32string_view plain;
        std::size_t pairs;
    };
    const Language languages[] = {
        {ArabicAccents, ArabicReplace, 20},       {BulgarianAccents, BulgarianReplace, 2},
        {CatalanAccents, CatalanReplace, 9},      {CroatianAccents, CroatianReplace, 5},
        {CzechAccents, CzechReplace, 17},         {DutchAccents, DutchReplace, 6},
        {EnglishAccents, EnglishReplace, 1},      {EstonianAccents, EstonianReplace, 4},
        {FilipinoAccents, FilipinoReplace, 15},   {FrenchAccents, FrenchReplace, 16},
        {GermanAccents, GermanReplace, 4},        {GreekAccents, GreekReplace, 11},
        {HungarianAccents, HungarianReplace, 9},  {IcelandicAccents, IcelandicReplace, 1},
        {ItalianAccents, ItalianReplace, 7},      {LatvianAccents, LatvianReplace, 1},
        {PolishAccents, PolishReplace, 9},        {PortugueseAccents, PortugueseReplace, 12},
        {RomanianAccents, RomanianReplace, 7},    {RussianAccents, RussianReplace, 1},
        {SlovakianAccents, SlovakianReplace, 17}, {SpanishAccents, SpanishReplace, 5},
        {TurkishAccents, TurkishReplace, 9},      {UkarainianAccents, UkarainianReplace, 2},
    };
    // Must stop the test on failure, as the loop below would read past a shorter array.
    ASSERT_EQ(std::size(languages), LanguageCount);
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        const Language& language = languages[index];
        EXPECT_EQ(language.accents.size(), language.pairs) << index;
        EXPECT_EQ(language.plain.size(), language.pairs) << index;
        // Compares by index, so a language moved to another place fails even if its letters are
        // unchanged.
        EXPECT_EQ(GetAccents()[index], language.accents) << index;
        EXPECT_EQ(GetReplace()[index], language.plain) << index;
    }
}

TEST(Diacritics, CapitalsFoldToCapitalsAndAnEarlierLanguageWins) {
    using namespace DiacriticsHelper;
    // ß and İ come back unchanged, while the other three letters get their capitals.
    EXPECT_EQ(ToUpper(U"äßİ\u03AC\u044A"), U"Äßİ\u0386\u042A");
    EXPECT_EQ(ToReplace(U"aous"), U"AOUS");
    const Mappings mappings = GenerateDiacriticsMappings();
    const std::pair<char32_t, char32_t> cases[] = {
        {U'ä', U'a'},           {U'Ä', U'A'},           {U'ß', U's'},           {U'\u0130', U'i'},
        {U'\u044A', U'\u044C'}, {U'\u042A', U'\u042C'}, {U'\u062E', U'\u062D'}, {U'Ș', U'S'},
    };
    for (const auto& [accent, plain] : cases) {
        // The cast prints the code point as a number; C++20 streams of char do not accept a
        // char32_t.
        EXPECT_EQ(mappings.at(accent), plain) << static_cast<std::uint32_t>(accent);
    }
    // Plain letters are no keys, so a lookup that finds nothing means the letter stays.
    EXPECT_FALSE(mappings.contains(U'a'));
    EXPECT_EQ(DiacriticsMappings(), mappings);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
