#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class TextInputElement;

/// Reports the text of the field on its object whenever that is finished and valid.
class FormTextInput : public Component {
public:
    Event<const std::string&> OnInputEntered;

    TextInputElement& Input() const;

    std::string Text() const;
    void SetText(std::string newText, bool isDefault = false);
    /// Marks the field when it fails.
    bool Validate() const;

protected:
    void OnEnable() override;

private:
    void Input_OnTextUpdate();
};

} // namespace Com::Brenmoor::Talvane
