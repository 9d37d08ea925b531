#pragma once

#include "ui/input/InputElement.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A text field. A tap on its input element opens the keyboard, what is typed is filtered by the field's rules, and
/// editing ends with Enter or Tab (submitted), or with a press anywhere, the keyboard closing or the field being
/// hidden. TextMeshInputRenderer shows it. Lengths count UTF-16 units.
class TextInputElement : public Component {
public:
    enum class ValidationType { TEXT, PASSWORD, NUMERIC, EMAIL, NUMERIC_CODE };

    /// The flag says whether the text was submitted.
    Event<TextInputElement&, bool> OnEditEnd;
    /// The text or the editing state has changed. Not named OnUpdate, which is the per-frame hook.
    Event<> OnTextUpdate;
    Event<> OnValidateFail;

    ValidationType type = ValidationType::TEXT;
    /// Shown while nothing has been entered.
    std::string defaultText;
    int minLength = 3;
    int maxLength = 45;
    bool resetOnStart = false;
    bool trimWhiteSpace = true;
    /// Whether the text is kept when editing ends without submitting.
    bool acceptOnCancel = true;

    /// Keeps only digits, ASCII letters and blanks.
    bool forceAlphaNumeric = false;
    /// Removes emoji and whatever else lies outside the basic multilingual plane.
    bool removeSurrogatePairs = true;
    bool replaceDiacritics = false;
    std::vector<std::string> invalidCharacters;
    std::string customRemovalRegex;

    /// Keyboard shortcuts must hold still while this is true.
    static bool IsEditingAnyText();
    static std::string RemoveSurrogatePairs(std::string_view text, std::string_view replacement);

    InputElement& Input() const { return Object().GetOrAdd<InputElement>(); }

    /// The text after filtering; "0" for an empty numeric field.
    std::string GetText();
    void SetText(std::string newText, bool isDefault = false, bool dispatchUpdate = true);
    void Reset() { SetText(defaultText); }
    /// The text, masked if it is a password.
    std::string GetDisplayText() const;
    bool IsDefault() const { return inputText == defaultText; }
    bool IsEditing() const;

    /// Raises OnValidateFail for a text that is the default, too short, too long, or not the address it should be.
    bool Validate();

    void StartInput();
    void StopInput(bool wasCompleted);

    void RaiseUpdateEvent() { OnTextUpdate(); }
    void RaiseValidateFailEvent() { OnValidateFail(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Input_OnInteraction(InputElement& element, const InputItem& item);
    void Camera_OnInteraction(InputElement& camera, const InputItem& item);

    std::string Restricted(std::string text) const;
    void Restrict();
    void TakeKeyboardText();

    std::string inputText;
    ScopedSubscription cameraSubscription;
};

} // namespace Com::Brenmoor::Talvane
