/*
 * Tests how markers in texts are expanded, where tags and variables are looked up, and how packs
 * and the starting language are chosen. A tag is sought in the requested language and then in
 * English; a variable comes from the tag itself or the caller, and last from the global ones.
 * Packs are merged into shared state, so the fixture adds a few small entries of its own to
 * whatever is there.
 */
#include "ui/text/Translation.h"

#include "ui/text/DefaultTranslations.h"
#include "ui/text/LanguageCode.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Com::Brenmoor::Talvane {
namespace {

class Translating : public testing::Test {
protected:
    Translating() {
        // "Only" is missing from the Spanish pack to show the fallback to English, "Pair" takes
        // two variables, and "Outer" and "Loop" hold tags themselves, the latter its own.
        Translation::AddPack(DefaultTranslationAsset{"EN", R"({"Hi": "Hello", "Only": "English", "Mute": "x",
            "Pair": "{V:a} and {V:b}", "Outer": "[{T:Hi}]", "Loop": "+{T:Loop}"})"}
                                 .GetPack());
        Translation::AddPack(DefaultTranslationAsset{"ES", R"({"Hi": "Hola", "Mute": ""})"}.GetPack());
        Translation::SetCurrentLanguage("ES");
    }
};

TEST_F(Translating, ExpandsMarkers) {
    // "Loop" stops after ten rounds. Only the first colon splits a variable, so b becomes "12:30",
    // and the first of two equal names wins. A tag with variables of its own does not see the
    // caller's b. A marker ends at the first closing brace: a becomes "{V:x", and the brace left
    // over then closes "{V:x and 2}", which is unknown. Unknown or malformed markers get a
    // question mark; those that are empty, unclosed or broken by a line end stay untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"{T:Hi}, {T:Only}, {T:Hi}{T:Mute}", "Hola, English, Hola"},
        {"{T:Outer}", "[Hola]"},
        {"{T:Loop}", "++++++++++{T:Loop}"},
        {"{T:Pair|a:1|b:12:30}", "1 and 12:30"},
        {"{T:Pair|a:1|a:2|b:3}", "1 and 3"},
        {"{T:Pair}", "{?V:a} and caller"},
        {"{T:Pair|a:1}", "1 and {?V:b}"},
        {"{T:Pair|b:2|a:{V:x}}", "{?V:x and 2}"},
        {"{T:Hi|a}", "{?T:Hi|a}"},
        {"{T:Hi\n} {T:} {T:Hi", "{T:Hi\n} {T:} {T:Hi"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Translation::TranslateString(text, "b", "caller"), expected) << text;
    }
    // Falls back to English, not to the current language, which is Spanish here.
    EXPECT_EQ(Translation::TranslateString("{T:Hi}", "FR", Translation::Variables()), "Hello");
}

TEST_F(Translating, GlobalVariablesAreReadLateAndComeLast) {
    std::string name = "Ann";
    Translation::AddGlobalDymanic("b", [&] { return name; });
    name = "Bob";
    // The function is called on expansion and so gives the later name. Unlike a caller's variable,
    // a global one also serves a tag that brings its own.
    EXPECT_EQ(Translation::TranslateString("{T:Pair|a:1}"), "1 and Bob");
    EXPECT_EQ(Translation::TranslateString("{T:Pair}", {{"a", "1"}, {"b", "2"}}), "1 and 2");
    // A global name can be registered only once.
    EXPECT_THROW(Translation::AddGlobalDymanic("b", "again"), std::invalid_argument);
}

TEST_F(Translating, AValueThatRepeatsItselfCannotExhaustMemory) {
    std::string value;
    // Each round of expansion multiplies the text by 50: the third gives 125,000 markers of 5
    // bytes, the fourth would exceed 31 million bytes.
    for (int i = 0; i < 50; ++i) {
        value += "{V:a}";
    }
    EXPECT_LT(Translation::TranslateString("{V:a}", "a", value).size(), 1'000'000U);
}

TEST_F(Translating, OnlyATagThatNoPackHasIsReported) {
    std::vector<std::string> missing;
    const ScopedSubscription watch(
        Translation::OnMissingTag.Add([&](std::string_view tag) { missing.emplace_back(tag); }));
    // "Only" is found in English and therefore not reported.
    EXPECT_EQ(Translation::TranslateString("{T:Only} {T:None}"), "English {?T:None}");
    EXPECT_THAT(missing, testing::ElementsAre("None"));
}

TEST(TranslationPacks, AreLoadedByCodeAloneAndMerged) {
    // Only a plain language code names a pack; one with path parts gives null.
    EXPECT_EQ(Translation::GetPack("EN.json/../Default_EN"), nullptr);
    // Counted beforehand, as entries added by other tests may be in the pack already.
    const int shipped = Translation::GetPack("ES")->Count();

    const auto extra = DefaultTranslationAsset{"ES", R"({"Zz": "z", "Button_Back": "b"})"}.GetPack();
    EXPECT_EQ(extra.ToJson(), R"({"Button_Back":"b","Zz":"z"})");
    Translation::AddPack(extra);
    // "Button_Back" exists and is replaced, so two entries raise the count by one.
    EXPECT_EQ(Translation::GetPack("ES")->Count(), shipped + 1);
    EXPECT_EQ(Translation::GetTranslation("Button_Back", "ES"), "b");

    // A cut-off text, an array and a value that is no string must each throw.
    for (const char* broken : {"{", "[]", R"({"a": 1})"}) {
        EXPECT_ANY_THROW((DefaultTranslationAsset{"EN", broken}.GetPack())) << broken;
    }
}

TEST(LanguageCode, FollowsTheDeviceInTheServersSpelling) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_MX.UTF-8", "ES"}, {"he_IL", "IW"}, {"nb_NO", "NO"}, {"hi_IN", "EN"}};
    // Cleared so that only LC_ALL decides, whatever the machine has set.
    unsetenv("LANGUAGE");
    for (const auto& [locale, code] : cases) {
        setenv("LC_ALL", locale, 1);
        // Init reads the locale anew in each round.
        DefaultTranslations::Init();
        EXPECT_EQ(Translation::CurrentISOCode(), code);
    }
    EXPECT_EQ(LanguageCode::ISOCode(SystemLanguage::Basque), "EU");
    // Basque has a code of its own, yet texts for it are taken from English.
    EXPECT_EQ(LanguageCode::ISOCodeForTranslation(SystemLanguage::Basque), "EN");
    EXPECT_EQ(LanguageCode::ISOCode(SystemLanguage::Hindi), "EN");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
