#include "ui/input/TextInputElement.h"

#include "base/Pattern.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "engine/input/InputState.h"
#include "engine/input/SoftKeyboard.h"
#include "ui/input/InputCamera.h"
#include "ui/text/DiacriticsHelper.h"

namespace Com::Brenmoor::Talvane {

namespace {

using ValidationType = TextInputElement::ValidationType;

/// There is one keyboard, and so one field at most that has it.
Ref<TextInputElement> editingField;

bool IsEmailAddress(std::string_view text) {
    static const Pattern address(
        R"re(^(?![.@])("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.))re"
        R"re(@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)re",
        Pattern::Case::Ignored);
    return address.IsFoundIn(text);
}

std::string PlainNumber(std::string_view text) {
    static const Pattern notDigit("[^0-9]");
    return std::to_string(Strings::ParseInt(notDigit.RemoveFrom(text)).value_or(0));
}

KeyboardKind KeyboardFor(ValidationType type) {
    if (type == ValidationType::EMAIL) {
        return KeyboardKind::Email;
    }
    return type == ValidationType::NUMERIC ? KeyboardKind::Number : KeyboardKind::Text;
}

} // namespace

bool TextInputElement::IsEditingAnyText() {
    return static_cast<bool>(editingField);
}

bool TextInputElement::IsEditing() const {
    return editingField == this;
}

std::string TextInputElement::RemoveSurrogatePairs(std::string_view text, std::string_view replacement) {
    constexpr char32_t LastOfBasicPlane = 0xFFFF;
    std::string kept;
    for (const char32_t character : Utf8::Decode(text)) {
        if (character > LastOfBasicPlane) {
            kept += replacement;
        } else {
            Utf8::Append(kept, character);
        }
    }
    return kept;
}

std::string TextInputElement::GetText() {
    Restrict();
    return inputText;
}

void TextInputElement::SetText(std::string newText, bool isDefault, bool dispatchUpdate) {
    if (isDefault) {
        defaultText = newText;
    }
    if (inputText != newText) {
        inputText = std::move(newText);
        Restrict();
        if (IsEditing()) {
            SoftKeyboard::SetText(inputText);
        }
    }
    if (dispatchUpdate) {
        OnTextUpdate();
    }
}

std::string TextInputElement::GetDisplayText() const {
    return type == ValidationType::PASSWORD && !IsDefault() ? std::string(Utf8::Utf16Length(inputText), '*')
                                                            : inputText;
}

bool TextInputElement::Validate() {
    const int length = Utf8::Utf16Length(inputText);
    const bool isValid = length >= minLength && length <= maxLength && !IsDefault() &&
                         (type != ValidationType::EMAIL || IsEmailAddress(inputText));
    if (!isValid) {
        OnValidateFail();
    }
    return isValid;
}

void TextInputElement::StartInput() {
    if (IsEditing()) {
        return;
    }
    if (editingField) {
        editingField->StopInput(false);
    }
    if (IsDefault() || resetOnStart) {
        inputText.clear();
    }
    inputText = Restricted(inputText);
    editingField = this;
    SoftKeyboard::Open(inputText, {KeyboardFor(type), type == ValidationType::PASSWORD});
    OnTextUpdate();
}

void TextInputElement::StopInput(bool wasCompleted) {
    if (!IsEditing()) {
        return;
    }
    const bool submitted = wasCompleted || SoftKeyboard::IsDone();
    SoftKeyboard::Close();
    editingField = nullptr;

    Restrict();
    if (trimWhiteSpace) {
        inputText = Strings::Trim(inputText);
    }
    if (inputText.empty() || (!submitted && !acceptOnCancel)) {
        inputText = defaultText;
    }
    OnTextUpdate();
    OnEditEnd(*this, submitted);
}

void TextInputElement::OnEnable() {
    WhileEnabled(Input().OnInteraction, &TextInputElement::Input_OnInteraction);
}

void TextInputElement::OnUpdate() {
    if (!IsEditing()) {
        return;
    }
    if (!SoftKeyboard::IsShown()) {
        StopInput(false);
    } else if (InputState::WentUp(Key::Tab)) {
        StopInput(true);
    } else if (SoftKeyboard::Text() != inputText) {
        TakeKeyboardText();
    }
}

void TextInputElement::OnDisable() {
    cameraSubscription = {};
    StopInput(false);
}

void TextInputElement::Input_OnInteraction(InputElement&, const InputItem& item) {
    cameraSubscription = item.inputCamera->OnInteraction.Add(this, &TextInputElement::Camera_OnInteraction);
    if (item.IsUpAndNotConsumed() && !item.HasInputMoved()) {
        StartInput();
    } else if (!item.IsDrag()) {
        StopInput(false);
    }
}

void TextInputElement::Camera_OnInteraction(InputElement&, const InputItem& item) {
    if (item.IsDown()) {
        StopInput(false);
    }
}

void TextInputElement::TakeKeyboardText() {
    std::string typed = SoftKeyboard::Text();
    if (type == ValidationType::NUMERIC_CODE) {
        static const Pattern notOfCode("[^0-9 \\-]");
        typed = notOfCode.RemoveFrom(typed);
    }
    const std::string before = std::exchange(inputText, Restricted(std::move(typed)));
    SoftKeyboard::SetText(inputText);
    if (inputText != before) {
        OnTextUpdate();
    }
}

std::string TextInputElement::Restricted(std::string text) const {
    if (removeSurrogatePairs) {
        text = RemoveSurrogatePairs(text, "");
    }
    if (replaceDiacritics) {
        text = DiacriticsHelper::RemoveDiacritics(text);
    }
    if (forceAlphaNumeric) {
        static const Pattern notAlphaNumeric("[^0-9a-zA-Z ]");
        text = notAlphaNumeric.RemoveFrom(text);
    }
    if (!customRemovalRegex.empty()) {
        text = Pattern(customRemovalRegex).RemoveFrom(text);
    }
    if (type == ValidationType::NUMERIC) {
        text = PlainNumber(text);
    }
    for (const std::string& invalid : invalidCharacters) {
        text = Strings::Replace(text, invalid, "");
    }
    return Utf8::Truncate(text, maxLength);
}

void TextInputElement::Restrict() {
    const std::string before = std::exchange(inputText, Restricted(inputText));
    if (inputText != before) {
        OnTextUpdate();
    }
}

} // namespace Com::Brenmoor::Talvane
