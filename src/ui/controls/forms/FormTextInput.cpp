/*
 * Passes text to and from the field on the same object, and turns the field's updates into
 * OnInputEntered.
 */
#include "ui/controls/forms/FormTextInput.h"

#include "ui/input/TextInputElement.h"

namespace Com::Brenmoor::Talvane {

TextInputElement& FormTextInput::Input() const {
    return *Get<TextInputElement>();
}

std::string FormTextInput::Text() const {
    return Input().GetText();
}

void FormTextInput::SetText(std::string newText, bool isDefault) {
    Input().SetText(std::move(newText), isDefault);
}

bool FormTextInput::Validate() const {
    return Input().Validate();
}

void FormTextInput::OnEnable() {
    WhileEnabled(Input().OnTextUpdate, &FormTextInput::Input_OnTextUpdate);
}

void FormTextInput::Input_OnTextUpdate() {
    // Editing is tested first, so this handler does not validate, and so does not mark the field,
    // while the user is still typing.
    if (!Input().IsEditing() && Validate()) {
        OnInputEntered(Text());
    }
}

} // namespace Com::Brenmoor::Talvane
