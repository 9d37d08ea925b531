#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class TextInputElement;

/// A whole number between two bounds, typed or stepped. A number typed outside them is brought back when editing ends.
class FormNumericInput : public Component {
public:
    /// Raised after every settled change, whoever made it.
    Event<int> OnValueChanged;

    Ref<InputElement> incrementButton;
    Ref<InputElement> deincrementButton;

    /// The numeric field below this object.
    TextInputElement& Input() const;

    int Value() const;
    void SetValue(int amount);

    int MinValue() const { return minValue; }
    int MaxValue() const { return maxValue; }
    void SetMin(int value);
    void SetMax(int value);

    /// Marks the field when it fails.
    bool Validate() const;

protected:
    void OnEnable() override;

private:
    bool IsInBounds() const;
    void StepBy(int step);
    void Input_OnTextUpdate();

    int minValue = 0;
    int maxValue = 0;
};

} // namespace Com::Brenmoor::Talvane
