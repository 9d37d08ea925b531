/*
 * Keeps a number as the text of a child field and holds it between two bounds. Value parses that
 * text on every call, so there is no second copy to keep in step. The buttons, the bound setters
 * and the end of typing all correct the text through SetValue, and OnValueChanged is raised only
 * when the text reads as a number in bounds.
 */
#include "ui/controls/forms/FormNumericInput.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "ui/input/TextInputElement.h"

namespace Com::Brenmoor::Talvane {

TextInputElement& FormNumericInput::Input() const {
    return *GetInChildren<TextInputElement>(Inactive::Include);
}

int FormNumericInput::Value() const {
    // Text that does not parse counts as 0.
    return Strings::ParseInt(Input().GetText()).value_or(0);
}

void FormNumericInput::SetValue(int amount) {
    // Crossed bounds of 5 and 3 never settle: 3 becomes 5, and 5 becomes 3.
    const int clamped = amount < minValue ? minValue : std::min(amount, maxValue);
    if (clamped != Value()) {
        Input().SetText(std::to_string(clamped));
    }
}

void FormNumericInput::SetMin(int value) {
    minValue = value;
    SetValue(Value());
}

void FormNumericInput::SetMax(int value) {
    maxValue = value;
    SetValue(Value());
}

bool FormNumericInput::Validate() const {
    if (!IsInBounds()) {
        Input().RaiseValidateFailEvent();
        return false;
    }
    return Input().Validate();
}

void FormNumericInput::OnEnable() {
    WhileEnabled(incrementButton->OnClick, [this] { StepBy(1); });
    WhileEnabled(deincrementButton->OnClick, [this] { StepBy(-1); });
    WhileEnabled(Input().OnTextUpdate, &FormNumericInput::Input_OnTextUpdate);
}

bool FormNumericInput::IsInBounds() const {
    const int value = Value();
    return value >= minValue && value <= maxValue;
}

void FormNumericInput::StepBy(int step) {
    // Summed as a double, because adding 1 to an int of 2147483647 would overflow.
    SetValue(SaturatingCast<int>(static_cast<double>(Value()) + step));
}

void FormNumericInput::Input_OnTextUpdate() {
    // No value fits between crossed bounds, and correcting it would never end.
    if (Input().IsEditing() || minValue > maxValue) {
        return;
    }
    if (IsInBounds()) {
        OnValueChanged(Value());
    } else {
        SetValue(Value());
    }
}

} // namespace Com::Brenmoor::Talvane
