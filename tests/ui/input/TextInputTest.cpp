/*
 * Drives text fields with simulated taps and key presses and checks which text they keep, what
 * their labels show and how an edit ends. The fixture puts one field at the origin, and each field
 * it adds appends its finished text and the way it ended to one shared list. Tests focus a field,
 * type, end the edit and then read the field, the label or that list. The fields share one
 * keyboard, so tapping a second field ends the edit of the first.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "support/ui/PointerTest.h"
#include "ui/input/TextEditIcon.h"
#include "ui/input/TextInputElement.h"
#include "ui/input/TextMeshInputRenderer.h"

namespace Com::Brenmoor::Talvane {
namespace {

using enum TextInputElement::ValidationType;

class TextInput : public PointerTest {
protected:
    TextInputElement& AddField(float y) {
        SceneObject& object = AddObject({0, y, 0});
        TakeInput(object, {4, 1});
        auto& added = object.Add<TextInputElement>();
        // Whichever field ends writes to the same list, so a test with two fields sees the endings
        // in the order in which they happened.
        added.OnEditEnd.Add([this](TextInputElement& ended, bool submitted) {
            endings.push_back(ended.GetText() + (submitted ? " submitted" : " left"));
        });
        object.Add<TextRenderer>();
        object.Add<TextMeshInputRenderer>();
        return added;
    }

    const TextRenderer& Label() const { return *field.Get<TextRenderer>(); }

    // Declared before field, because members are initialised in this order and AddField registers
    // a handler that writes here.
    std::vector<std::string> endings;
    TextInputElement& field = AddField(0);
};

TEST_F(TextInput, EachWayOfEndingTellsWhetherItSubmitted) {
    AddField(2);
    // The first three submit and the last three only leave. In the second, the line break ends the
    // edit and the letters after it are dropped. The tap at (6, 4) lies outside both fields.
    // Deactivating the object has to come last, since the next round would need to tap it.
    const std::function<void()> ways[] = {
        [&] { PressKey(Key::Enter); },  [&] { Type("\nlate"); }, [&] { PressKey(Key::Tab); },
        [&] { PressKey(Key::Escape); }, [&] { Tap(At(6, 4)); },  [&] { field.Object().SetActive(false); },
    };
    for (const auto& end : ways) {
        // The second argument makes this the default text, so typing replaces it instead of adding
        // to it. The spaces around " Ann " are trimmed by the time the edit has ended.
        field.SetText("Name", true);
        Tap(At(0, 0));
        Type(" Ann ");
        EXPECT_TRUE(TextInputElement::IsEditingAnyText());
        end();
        Type("late");
        EXPECT_FALSE(TextInputElement::IsEditingAnyText());
        EXPECT_EQ(field.GetText(), "Ann") << "the keyboard must not write over the finished text";
    }
    EXPECT_THAT(endings, testing::ElementsAre("Ann submitted", "Ann submitted", "Ann submitted", "Ann left", "Ann left",
                                              "Ann left"));
}

TEST_F(TextInput, TheKeyboardMovesToAnotherFieldAndAnAbandonedOneShowsItsDefault) {
    TextInputElement& other = AddField(2);
    field.SetText("Name", true);
    // With this off, leaving the field throws away "Ann" and brings back the default, so the
    // ending reads "Name left".
    field.acceptOnCancel = false;
    Tap(At(0, 0));
    Type("Ann");
    Tap(At(0, 2));
    Type("Bob");
    EXPECT_THAT(endings, testing::ElementsAre("Name left"));
    EXPECT_EQ(other.GetText(), "Bob");

    // Clearing the text during an edit must clear what the keyboard holds as well, or the next key
    // would bring back "Bob!".
    other.SetText("");
    Type("!");
    EXPECT_EQ(other.GetText(), "!");
}

TEST_F(TextInput, WhatIsTypedIsFilteredByTheFieldsRules) {
    struct Case {
        void (*configure)(TextInputElement&);
        std::string typed;
        std::string kept;
    };
    // Numbers lose leading zeros and the minus, and 2147483648, one more than a 32-bit int holds,
    // becomes 0. The regex removes a run of b only straight after an a, so the last b of "abbcab
    // b" stays. The length limit counts characters, not bytes: "äöü" fits into 3.
    const Case cases[] = {
        {[](auto&) {}, "a😀é", "aé"},
        {[](auto& rules) { rules.type = NUMERIC; }, "00x7", "7"},
        {[](auto& rules) { rules.type = NUMERIC; }, "-5", "5"},
        {[](auto& rules) { rules.type = NUMERIC; }, "2147483648", "0"},
        {[](auto& rules) { rules.type = NUMERIC_CODE; }, "12-a3 4", "12-3 4"},
        {[](auto& rules) { rules.forceAlphaNumeric = rules.replaceDiacritics = true; }, "Éß_ñ ł", "Es l"},
        {[](auto& rules) { rules.replaceDiacritics = true; }, "ъЪ", "ьЬ"},
        {[](auto& rules) { rules.customRemovalRegex = "(?<=a)b*"; }, "abbcab b", "aca b"},
        {[](auto& rules) {
             // Entries may be longer than one character: "<a{T{" loses "<" and "{T" but keeps the
             // single brace at its end.
             rules.invalidCharacters = {"<", "{T"};
         },
         "<a{T{", "a{"},
        {[](auto& rules) { rules.maxLength = 3; }, "äöüx", "äöü"},
    };
    for (const auto& [configure, typed, kept] : cases) {
        // A new field for each case keeps the rules of one case out of the next. They all lie at
        // the same place, so the edit is started directly and not by a tap.
        TextInputElement& rules = AddField(2);
        configure(rules);
        rules.StartInput();
        Type(typed);
        EXPECT_EQ(rules.GetText(), kept);
    }
}

TEST_F(TextInput, BackspaceWorksOnWhatIsShownNotOnWhatWasRefused) {
    field.maxLength = 3;
    Tap(At(0, 0));
    Type("abcdef");
    // The keyboard has to hold "abc" by now. Had it kept the refused "def", this key would only
    // remove the f.
    PressKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "ab");
}

TEST_F(TextInput, ValidationChecksLengthDefaultAndAddress) {
    field.SetText("me@default.org", true);
    EXPECT_FALSE(field.Validate());
    field.SetText("ab");
    EXPECT_FALSE(field.Validate());
    EXPECT_EQ(Label().Tint(), (Color{1, 0, 0}));

    field.type = EMAIL;
    // A quoted name may contain a space. Refused are a double dot, a dot right before the @, a
    // domain without a dot and an empty name.
    const std::pair<const char*, bool> addresses[] = {
        {"Ann.Lee+x@mail.example.org", true}, {"\"a b\"@example.org", true}, {"ann..lee@example.org", false},
        {"ann.@example.org", false},          {"ann@example", false},        {"@example.org", false},
    };
    for (const auto& [address, isValid] : addresses) {
        field.SetText(address);
        // Setting a text takes away the red that the last failed check left.
        EXPECT_EQ(Label().Tint(), Color::White());
        EXPECT_EQ(field.Validate(), isValid) << address;
    }
}

TEST_F(TextInput, TheLabelMasksShortensBlinksAndTakesNoMarkup) {
    field.type = PASSWORD;
    field.SetText("Password", true);
    EXPECT_EQ(Label().Text(), "Password");
    Tap(At(0, 0));
    // Four characters give four stars, followed by the cursor. The default above is shown
    // unmasked.
    Type("<b>ä");
    EXPECT_EQ(Label().Text(), "****|");

    field.type = TEXT;
    Advance(1);
    // A second later the cursor is in its dark phase. Four characters means that "<b>" is counted
    // as typed and not read as a tag.
    EXPECT_EQ(Label().CharacterCount(), 4u);

    field.Get<TextMeshInputRenderer>()->maxDisplayLength = 2;
    Step();
    EXPECT_EQ(Label().Text(), "...>ä");
}

TEST_F(TextInput, ThePencilStandsAtTheEndOfTheFieldWhileItIsNotEdited) {
    SceneObject& named = ShowBox(AddObject({1, 2, 0}), {4, 1});
    TakeInput(named, {4, 1});
    auto& icon = ShowBox(AddObject(), {0.5f, 0.5f}).Add<TextEditIcon>();
    icon.sprite = icon.Get<SpriteRenderer>();
    icon.textInput = named.Add<TextInputElement>();
    icon.offset = {0.5f, -0.25f};
    Step();
    // The field's right edge is at 1 + 4 / 2 = 3, and the offset adds 0.5 to x and takes 0.25 from
    // y = 2.
    EXPECT_EQ(icon.Object().Position(), Vector3(3.5, 1.75, 0));

    Tap(At(1, 2));
    EXPECT_FALSE(icon.sprite->IsEnabled());
    PressKey(Key::Enter);
    EXPECT_TRUE(icon.sprite->IsEnabled());
}

} // namespace
} // namespace Com::Brenmoor::Talvane
