/*
 * Holds the English and Spanish packs against each other, against the tags used in the sources and
 * the demo codex, and against rules of style. Most tests gather offending tags in a list and
 * expect it to be empty, so one run shows all of them. The pattern helpers return sets, which
 * makes comparisons blind to order and repetition. Tags that code puts together at run time can't
 * be found by reading sources, so the builders are called with each enum value instead.
 */
#include "base/Culture.h"
#include "base/Pattern.h"
#include "base/Strings.h"
#include "model/UsernameUtils.h"
#include "platform/Files.h"
#include "sandbox/world/DemoCodex.h"
#include "ui/text/DefaultTranslations.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <set>

namespace Com::Brenmoor::Talvane {
namespace {

// The included list calls TAG once for each entry, and the macro turns the name into a string. It
// is undefined again so that it can't leak into the code below.
constexpr const char* CatalogueTags[] = {
#define TAG(name) #name,
#include "ui/text/TranslationTags.inc"
#undef TAG
};

std::set<std::string> MatchesIn(std::string_view text, const Pattern& pattern) {
    std::set<std::string> matches;
    // The search goes on from the end of the last match, so a pattern must take up at least one
    // character; an empty match would be found again at the same place forever.
    for (auto match = pattern.Find(text, 0); match; match = pattern.Find(text, match->second)) {
        matches.emplace(text.substr(match->first, match->second - match->first));
    }
    return matches;
}

std::set<std::string> VariablesOf(std::string_view text) {
    // The match is lazy, so "{V:a} and {V:b}" gives two variables and not one long one.
    static const Pattern variable(R"(\{V:.+?\})");
    return MatchesIn(text, variable);
}

/// The tags that are written out whole in `text` and that the English pack lacks.
std::set<std::string> UnknownTagsIn(std::string_view text) {
    // A marker counts only if its tag is followed by a bar or a closing brace:
    // "{T:Drones_Level|a:1}" yields Drones_Level, while a literal that breaks off after
    // "{T:Region_" is passed over.
    static const Pattern wholeTag(R"((?<=\{T:)\w+(?=[|}]))");
    std::set<std::string> tags = MatchesIn(text, wholeTag);
    std::erase_if(tags, [](const std::string& tag) { return Translation::GetPack("EN")->Get(tag).has_value(); });
    return tags;
}

TEST(LanguagePacks, EveryTagHasATextInBothWithTheSameVariables) {
    const TranslationPack& english = *Translation::GetPack("EN");
    const TranslationPack& spanish = *Translation::GetPack("ES");
    // Starts from the catalogue and adds the tags of both packs, so a tag that stands in just one
    // of the three places is checked too.
    std::set<std::string> tags(std::begin(CatalogueTags), std::end(CatalogueTags));
    for (const TranslationPack* pack : {&english, &spanish}) {
        for (const auto& [tag, text] : pack->Translations()) {
            tags.insert(tag);
        }
    }

    std::vector<std::string> missing;
    for (const std::string& tag : tags) {
        const auto inEnglish = english.Get(tag);
        const auto inSpanish = spanish.Get(tag);
        // An empty text counts as missing. The variables are compared only when both texts exist,
        // which also keeps the optionals from being read while empty.
        if (Strings::IsNullOrEmpty(inEnglish) || Strings::IsNullOrEmpty(inSpanish)) {
            missing.push_back(tag);
        } else {
            EXPECT_EQ(VariablesOf(*inEnglish), VariablesOf(*inSpanish)) << tag;
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(LanguagePacks, KnowEveryTagWrittenInTheSources) {
    // Lines that hold nothing but a comment are removed first, since they may mention tags that
    // don't exist. A comment behind code on the same line is still read.
    const Pattern commentLine(R"((?m)^ *//.*$)");
    // The translations are searched as well, because a text may refer to other tags.
    for (const char* folder : {"src", "sandbox", "assets/translations"}) {
        const auto root = std::filesystem::path(TALVANE_SOURCE_DIR) / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                EXPECT_THAT(UnknownTagsIn(commentLine.RemoveFrom(ReadFile(entry.path()))), testing::IsEmpty())
                    << entry.path();
            }
        }
    }
}

TEST(LanguagePacks, KnowEveryTagOfTheDemoCodex) {
    EXPECT_THAT(UnknownTagsIn(Sandbox::DemoCodexMessage().ToJson()), testing::IsEmpty());
}

// Takes a plain function pointer, from which the compiler deduces the enum. A value added to the
// enum later is covered without a change here.
template <typename Enum>
void ExpectATextForEveryValue(std::string (*marker)(Enum)) {
    for (const Enum value : EnumValues<Enum>()) {
        EXPECT_THAT(UnknownTagsIn(marker(value)), testing::IsEmpty());
    }
}

TEST(LanguagePacks, KnowEveryTagThatABuilderForms) {
    using namespace TranslationConsts;
    ExpectATextForEveryValue(DailyMissionDescription);
    ExpectATextForEveryValue(DailyMissionSubtitle);
    ExpectATextForEveryValue(DroneMission_Short);
    ExpectATextForEveryValue(DroneMission_Long);
    // Qualified because ShipCategory is also the name of an enum in the surrounding namespace.
    ExpectATextForEveryValue(TranslationConsts::ShipCategory);
    ExpectATextForEveryValue(QualityLabel);
    // EffectLabel needs an amount as well, so a lambda supplies one. The plus turns it into a
    // function pointer; from the lambda itself the enum couldn't be deduced.
    ExpectATextForEveryValue(+[](ShipEffect effect) { return EffectLabel(effect, 1); });
    ExpectATextForEveryValue(BattleTypeLabel);
    ExpectATextForEveryValue(ItemTypeLabel);
    ExpectATextForEveryValue(LeagueClassLabel);
    ExpectATextForEveryValue(RegionVisualName);
    ExpectATextForEveryValue(RegionVisualDescription);
    ExpectATextForEveryValue(RegionBuildingName);
    ExpectATextForEveryValue(RegionBuildingDescription);
    ExpectATextForEveryValue(MemberRankName);
}

TEST(LanguagePacks, HoldOneTagALineSortedAndNoneTwice) {
    for (const char* language : {"EN", "ES"}) {
        const DefaultTranslationAsset asset = DefaultTranslations::GetTranslationAsset(language).value();
        std::vector<std::string> tags;
        for (const std::string& line : Strings::Split(asset.TranslationJson, '\n')) {
            // Splitting at the quotes leaves the tag as the second piece. Lines without a quote,
            // such as the braces around the entries, give a single piece and are skipped.
            if (const auto pieces = Strings::Split(line, '"'); pieces.size() > 1) {
                tags.push_back(pieces[1]);
            }
        }
        // Sorting alone would let equal neighbours pass. A repeated tag makes two lines but one
        // entry in the pack, so the counts differ. The same comparison fails if two tags share a
        // line.
        EXPECT_EQ(std::ssize(tags), asset.GetPack().Count()) << language;
        const auto misplaced = std::ranges::is_sorted_until(tags);
        // GoogleTest evaluates the message only when the check fails, and then the iterator points
        // at a tag, so reading it is valid.
        EXPECT_TRUE(misplaced == tags.end()) << language << ": " << *misplaced;
    }
}

/// What ends the line as it is read: its last mark, past closing markup and spaces.
std::string_view LastMarkOf(std::string_view line) {
    // Spaces and tags may alternate at the end, so both are stripped until neither is left:
    // "Go.</b> " becomes "Go.</b>", then "Go.", whose last mark is the full stop. A closing
    // bracket without an opening one is ordinary text and ends the loop.
    while (!line.empty()) {
        // The cast is needed because isspace is undefined for negative values, which the bytes of
        // accented letters have where char is signed.
        if (std::isspace(static_cast<unsigned char>(line.back()))) {
            line.remove_suffix(1);
        } else if (line.back() == '>' && line.rfind('<') != std::string_view::npos) {
            line = line.substr(0, line.rfind('<'));
        } else {
            break;
        }
    }
    // The ellipsis takes three bytes in UTF-8 and is tested as a whole. Otherwise the last byte is
    // enough, since the other marks are ASCII; an empty line gives an empty mark.
    return line.ends_with("\u2026") ? "\u2026" : line.substr(line.empty() ? 0 : line.size() - 1);
}

bool EndsASentence(std::string_view line) {
    const std::string_view mark = LastMarkOf(line);
    return mark == "." || mark == "!" || mark == "?" || mark == "\u2026";
}

// The Spanish of a prompt reads as its English does, line for line: a sentence that the English closes is closed, and
// no text trails off in two full stops, but for the sign-in's progress list, whose steps always have.
TEST(LanguagePacks, SpanishEndsTheSentencesThatTheEnglishEnds) {
    const TranslationPack& english = *Translation::GetPack("EN");
    const TranslationPack& spanish = *Translation::GetPack("ES");
    const std::set<std::string, std::less<>> trailingOff{"AuthFlow_StepAccount", "AuthFlow_StepConnect",
                                                         "AuthFlow_StepLogin", "AuthFlow_StepStatus"};
    std::vector<std::string> open;
    std::vector<std::string> doubled;
    for (const auto& [tag, text] : english.Translations()) {
        const std::string inSpanish = spanish.Get(tag).value_or("");
        const std::vector<std::string> lines = Strings::Split(text, '\n');
        const std::vector<std::string> spanishLines = Strings::Split(inSpanish, '\n');
        // Lines can only be paired when both texts have the same number, so texts that are divided
        // differently are left out of this comparison.
        if (lines.size() == spanishLines.size()) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // Checked in one direction: Spanish may close a line that English leaves open.
                if (EndsASentence(lines[i]) && !EndsASentence(spanishLines[i])) {
                    open.push_back(tag);
                }
            }
        }
        for (const std::string* pack : {&text, &inSpanish}) {
            // The exemption covers the tag in both languages.
            if (trailingOff.contains(tag)) {
                break;
            }
            // Finds runs of exactly two full stops. "Wait.." is reported; in "Wait..." the three
            // match and the search jumps past them. The look at the character before keeps the
            // rest of a longer run, such as five, from being taken for a pair.
            for (std::size_t at = pack->find(".."); at != std::string::npos; at = pack->find("..", at + 3)) {
                if (pack->compare(at, 3, "...") != 0 && (at == 0 || (*pack)[at - 1] != '.')) {
                    doubled.push_back(tag);
                }
            }
        }
    }
    EXPECT_THAT(open, testing::IsEmpty());
    EXPECT_THAT(doubled, testing::IsEmpty());
}

// A figure that a text writes out itself reads as those that the client writes into the texts do, in the way of the
// pack's own language: "2,000" in English and "2.000" in Spanish.
TEST(LanguagePacks, WriteTheirOwnFiguresAsTheirLanguageGroupsDigits) {
    // Removed before the search, so that digits in a size, a colour or a placeholder aren't taken
    // for figures.
    static const Pattern markup(R"(<[^>]*>|\{[^}]*\})");
    // A figure begins and ends with a digit, which leaves the full stop of "2,000." outside. One
    // that touches a letter, or follows a # sign, is not a figure.
    static const Pattern figure(R"((?<![\w#.,])\d[\d.,]*\d(?![\w]))");
    std::vector<std::string> misgrouped;
    for (const auto& [language, locale] : {std::pair("EN", "en_US"), {"ES", "es_ES"}}) {
        const Culture culture = Culture::Named(locale);
        for (const auto& [tag, text] : Translation::GetPack(language)->Translations()) {
            for (const std::string& written : MatchesIn(markup.RemoveFrom(text), figure)) {
                std::string digits = written;
                std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
                // Reduces the figure to its digits and formats them again: "2,000" gives 2000 and
                // then "2,000" in English, so it passes, while a bare "2000" or "2.000" there is
                // reported. Figures of fewer than four digits need no grouping, which also lets a
                // decimal such as "1.5" through.
                if (digits.size() >= 4 && written != FormatArgument(std::stoll(digits)).Formatted("N0", culture)) {
                    misgrouped.push_back(Format("{0} {1}: {2}", language, tag, written));
                }
            }
        }
    }
    EXPECT_THAT(misgrouped, testing::IsEmpty());
}

/// A bounty is a reward in Spanish, never a price; a debris field is a field of rubble ("escombros") as the map names
/// it, not of remains; and a place is spelt as its name is wherever a text names it.
TEST(LanguagePacks, SpanishCallsEachThingByOneName) {
    const TranslationPack& english = *Translation::GetPack("EN");
    const TranslationPack& spanish = *Translation::GetPack("ES");
    // The stem is cut short so that it finds both the singular and the plural, "bounties".
    static const Pattern bounty("bount", Pattern::Case::Ignored);
    static const Pattern price("precio", Pattern::Case::Ignored);
    static const Pattern debrisField("debris field", Pattern::Case::Ignored);
    static const Pattern rubble("escombros", Pattern::Case::Ignored);
    static const Pattern regionName(R"(^Region_r_\w+Name$)");
    std::vector<std::string> names;
    for (const auto& [tag, text] : spanish.Translations()) {
        if (regionName.IsFoundIn(tag)) {
            names.push_back(text);
        }
    }
    // Guards the check below: if the tags were renamed and the pattern found no names, the
    // spelling test would pass without comparing anything.
    ASSERT_GE(names.size(), 5U);

    std::vector<std::string> priced;
    std::vector<std::string> renamed;
    std::vector<std::string> misspelt;
    for (const auto& [tag, text] : spanish.Translations()) {
        // The English text decides whether a rule applies, and the Spanish one is then examined. A
        // tag without English gives an empty text, to which neither rule applies.
        const std::string said = english.Get(tag).value_or("");
        if (bounty.IsFoundIn(said) && price.IsFoundIn(text)) {
            priced.push_back(tag);
        }
        if (debrisField.IsFoundIn(said) && !rubble.IsFoundIn(text)) {
            renamed.push_back(tag);
        }
        // Written all in small letters it is the common noun ("el cinturón de asteroides"); with a capital it is the
        // place, and spelt as its name.
        for (const std::string& name : names) {
            // The quoting makes the name match literally even if it holds characters with a
            // meaning in patterns. Case is ignored to find the variants, which are then compared
            // exactly.
            for (const std::string& written : MatchesIn(text, Pattern("\\Q" + name + "\\E", Pattern::Case::Ignored))) {
                if (written != name && std::ranges::any_of(written, [](char c) { return std::isupper(c) != 0; })) {
                    misspelt.push_back(tag + ": " + written);
                }
            }
        }
    }
    EXPECT_THAT(priced, testing::IsEmpty());
    EXPECT_THAT(renamed, testing::IsEmpty());
    EXPECT_THAT(misspelt, testing::IsEmpty());
}

/// The security corporation is named in the texts as its name reads wherever the game shows it.
TEST(LanguagePacks, NameTheSecurityCorporationAsItsNameReads) {
    const std::string name = UsernameUtils::Pretty(UsernameUtils::VXSecurity._id);
    ASSERT_EQ(name, "VX Security");
    // Allows any signs between the two words, or none, so that spellings run together, hyphenated
    // or in other capitals are found and can be held against the name.
    static const Pattern written(R"(VX\W*Security)", Pattern::Case::Ignored);
    std::vector<std::string> misnamed;
    for (const char* language : {"EN", "ES"}) {
        for (const auto& [tag, text] : Translation::GetPack(language)->Translations()) {
            for (const std::string& found : MatchesIn(text, written)) {
                if (found != name) {
                    misnamed.push_back(std::string(language) + " " + tag + ": " + found);
                }
            }
        }
    }
    EXPECT_THAT(misnamed, testing::IsEmpty());
}

TEST(TranslationConsts, BuildersFormMarkers) {
    using namespace TranslationConsts;
    EXPECT_EQ(MemberRankName(MemberRank::Owner), Corp_RankOwner);
    EXPECT_EQ(DailyMissionSubtitle(DailyGoalType::CollectOre), DailyMissions_CollectOreSubTitle);
    // Levels are counted from 0 in code and from 1 on screen.
    EXPECT_EQ(Drones_LevelLabel(0), "{T:Drones_Level|a:1}");
    // The amount is written into the marker with its digits already grouped.
    EXPECT_EQ(EffectLabel(ShipEffect::ShieldBoostAdditive, 1500), "{T:Bonus_ShieldBoostAdditive|a:1,500}");
    EXPECT_EQ(QualityLabel(ItemQuality::Exotic), "<color=#BE0057>{T:ItemQuality_Exotic}</color>");
    // A quality outside the enum gets no colour, and its number takes the place of the name in the
    // tag.
    EXPECT_EQ(QualityLabel(static_cast<ItemQuality>(9)), "{T:ItemQuality_9}");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
