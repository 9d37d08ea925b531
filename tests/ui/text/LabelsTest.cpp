/*
 * Sends text through the labels and checks what comes out: the formatted markup, the lines after
 * wrapping, and the links that a tap follows. Taps land on positions measured from the laid-out
 * text, so a label needs its size and a step before it is tapped. Internal links reach the
 * fixture's list through a subscription, unless a label has a click handler of its own.
 */
#include "engine/text/Markup.h"
#include "engine/text/TextRenderer.h"
#include "runtime/URIHandler.h"
#include "support/ui/PointerTest.h"
#include "ui/text/TextDisplay.h"
#include "ui/text/TextDisplayPro.h"
#include "ui/text/TextShadow.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;

class Labels : public PointerTest {
protected:
    template <class Label = TextDisplayPro>
    static Label& AddLabel() {
        auto& renderer = AddObject().Add<TextRenderer>();
        renderer.SetUnitsPerPixel(WorldUnitsPerCanvasPixel);
        renderer.SetFontSize(40);
        return renderer.Add<Label>();
    }

    // The fraction runs from the left edge of the drawn text to its right edge, at half its
    // height, so it aims best at a single line.
    void TapText(const BaseTextDisplay& label, float fraction) {
        const Rect area = label.TextMesh().TextRect();
        Tap(At(Lerp(area.min.x, area.max.x, fraction), area.Center().y));
    }

    std::vector<std::string> followed;
    // Declared after the list that it fills, and therefore destroyed before it.
    ScopedSubscription watch{URIHandler::OnInternalURI.Add([this](const std::string& to) { followed.push_back(to); })};
};

TEST_F(Labels, AHiddenLabelIsFormattedAndMeasuredOnceForEachText) {
    auto& label = AddLabel();
    label.Object().SetActive(false);
    int changes = 0;
    label.OnTextChanged.Add([&] { ++changes; });

    label.SetText("{T:Button_Back} {@Ann#12}");
    // The same text again must not count as a change; neither must showing the label further down,
    // which leaves the counter at 1.
    label.SetText("{T:Button_Back} {@Ann#12}");
    EXPECT_EQ(label.Text(), Translation::TranslateString("{T:Button_Back} <b><color=#00DD00>Ann</color></b>"));
    // Measured while the object is still inactive, so the layout can't depend on the label being
    // shown.
    EXPECT_GT(label.TextMesh().NaturalSize().x, 1);

    label.Object().SetActive(true);
    EXPECT_EQ(changes, 1);
}

TEST_F(Labels, NamesAreLinksWhereverTheLayoutPutsThem) {
    auto& label = AddLabel();
    label.SetText("{@Annabel#12} has joined {#Acme Ltd}");
    label.MakeInteractive();
    label.TextMesh().Area().SetSize({10, 6});
    Step();

    for (const float fraction : {0.1f, 0.5f, 0.9f}) {
        TapText(label, fraction);
    }
    // Three taps give two links, for the one in the middle hits the plain words between the names.
    // The number stays in the link.
    EXPECT_THAT(followed, ElementsAre("user/Annabel#12", "corp/Acme Ltd"));

    std::string heard;
    label.OnLinkClicked.Add([&](const std::string& link) { heard = link; });
    TapText(label, 0.1f);
    // A handler on the label receives the whole link with its internal/ prefix, and the tap no
    // longer reaches the shared event, so the list keeps its two entries.
    EXPECT_EQ(heard, "internal/user/Annabel#12");
    EXPECT_EQ(followed.size(), 2U);
}

TEST_F(Labels, APlayersTextBringsNoMarkupButNames) {
    auto& label = AddLabel();
    label.MakeInteractive();
    // A name that would climb out of its link is shown by its letters, with no link.
    const std::pair<const char*, const char*> smuggled[] = {
        {R"({@a"><link="external/x})", R"(a"><link="external/x)"}, {"{@../x}", "../x"}, {"{#a{@}", "{#a{@}"}};
    for (const auto& [text, shown] : smuggled) {
        label.SetText(text);
        EXPECT_EQ(StripMarkup(label.Text()), shown);
        EXPECT_THAT(ParseMarkup(label.Text()).links, testing::IsEmpty()) << text;
    }

    label.SetLiteral(true);
    label.SetText(R"(<link="external/x">{T:x|a:1|a:2}</link> {@Ann})");
    // In literal mode tags and translation markers remain as letters, while a name in braces still
    // becomes a link.
    EXPECT_EQ(StripMarkup(label.Text()), R"(<link="external/x">{T:x|a:1|a:2}</link> Ann)");
    EXPECT_THAT(ParseMarkup(label.Text()).links, ElementsAre("internal/user/Ann"));
}

TEST_F(Labels, APlainLabelWrapsWithinItsWidthAndCastsAnUncolouredShadow) {
    auto& label = AddLabel<TextDisplay>();
    auto& shadow = AddObject(Vector3(0), &label.Object()).Add<TextRenderer>();
    label.Add<TextShadow>(shadow);
    label.SetText("<color=#FF0000>a <color=#00FF00>b</color></color>");
    // The shadow gets the text without its colour tags; with them it would be drawn in red and
    // green instead of its own tint.
    EXPECT_EQ(shadow.Text(), "a b");
    EXPECT_EQ(shadow.Tint(), Color::Black().WithAlpha(0.5f));

    label.wrapToWidth = true;
    label.maxWidth = 2.5f;
    label.SetText("to be brief Donaudampfschifffahrtsgesellschaft");
    // The blank stays at the end of the line. A word too long for any line is broken as well, at a
    // place that depends on the font, so just its beginning is compared.
    EXPECT_THAT(label.Text(), testing::StartsWith("to be brief \nDonau"));
    EXPECT_LE(label.TextMesh().NaturalSize().x, 2.5f);
}

TEST_F(Labels, WrappingByWidthMeasuresEachLineWithItsBlankAndBreaksLongWords) {
    TextRenderer& mesh = AddLabel<TextDisplay>().TextMesh();
    // Measures by setting the text on the mesh itself, so the mesh holds whatever was measured
    // last. The scale turns the result into world units.
    const auto widthOf = [&](const std::string& text) {
        mesh.SetText(text);
        return mesh.NaturalSize().x * mesh.Object().WorldScale().x;
    };
    // Digits are all as wide as one another, a blank is narrower, and a trailing one counts: that lets the cases be
    // worked out by hand.
    ASSERT_FLOAT_EQ(widthOf("1234"), 4 * widthOf("1"));
    ASSERT_GT(widthOf("1 "), widthOf("1"));
    ASSERT_LT(widthOf("1 1") - widthOf("11"), widthOf("1"));
    // Keeps rounding from rejecting a text that is exactly as wide as the room.
    constexpr float Nudge = 0.001F;
    struct Case {
        const char* text;
        /// The width allowed is that of this text and a little more.
        const char* room;
        const char* words;
        const char* characters;
    };
    // A text that fits as a whole comes back unchanged, as in the first case. Once it has to wrap,
    // WrapToWords puts a blank after each word, the last included, whereas WrapToCharacters adds
    // none. In the last case "7 1" fits into the room of three digits because a blank is narrower
    // than a digit, and the 2 moves on.
    const Case cases[] = {
        {"12 34", "12 34", "12 34", "12 34"},
        {"12 34 56", "12 34 ", "12 34 \n56 ", "12 34 \n56"},
        // Without its blank the line would fit, with it not.
        {"12 34 56", "12 34", "12 \n34 \n56 ", "12 34\n 56"},
        {"1234567 12", "123", "123\n456\n7 \n12 ", "123\n456\n7 1\n2"},
    };
    for (const auto& [text, room, words, characters] : cases) {
        const float width = widthOf(room) + Nudge;
        EXPECT_EQ(TextTools::WrapToWords(text, mesh, width), words) << text << " in the room of " << room;
        EXPECT_EQ(TextTools::WrapToCharacters(text, mesh, width), characters) << text << " in the room of " << room;
    }
}

TEST_F(Labels, AUsernameShowsItsKindAndBadge) {
    auto& label = AddLabel();
    auto& username = label.Add<UsernameDisplay>();
    username.Set("Ann#12", ModerationLevel::Moderator);
    // The number after the name is hidden, and the badge comes in a smaller size and a colour of
    // its own.
    EXPECT_EQ(label.Text(), "<color=#00FF00>Ann</color><size=18><color=#CCCC00> [MOD]</color></size>");
    // Without a level the badge from the previous call must go. The leading underscore marks
    // another kind of user: it is removed and the name turns red.
    username.Set("_Xeno");
    EXPECT_EQ(label.Text(), "<color=#DD0000>Xeno</color>");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
