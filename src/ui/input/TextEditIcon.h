#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class Renderer;
}

namespace Com::Brenmoor::Talvane {

class TextInputElement;

/// Keeps a pencil at the right end of a text field while the field is not being edited. The icon's object must not lie
/// below the field's, whose extent it measures.
class TextEditIcon : public Component {
public:
    Ref<Renderer> sprite;
    Ref<TextInputElement> textInput;
    /// In world units.
    Vector2 offset{0};

protected:
    void OnLateUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
