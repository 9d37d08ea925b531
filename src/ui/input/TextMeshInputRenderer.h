#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class TextRenderer;
}

namespace Com::Brenmoor::Talvane {

class TextInputElement;

/// Shows a text field on a label, letter for letter: masked, shortened from the left, with a blinking cursor while it
/// is edited, and in another colour after a failed validation.
class TextMeshInputRenderer : public Component {
public:
    /// Each is looked for on this object when it is not set.
    Ref<TextInputElement> textInput;
    Ref<TextRenderer> textMesh;

    bool showCursor = true;
    Color validColor = Color::White();
    Color invalidColor{1, 0, 0};
    int maxDisplayLength = 1000;
    /// Also shortens a text that is wider than the label.
    bool shortensToFit = false;

    /// What the label shows.
    const std::string& Text() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override { Refresh(); }

private:
    void Highlight(bool asInvalid);
    void Refresh();
    std::string Fitted(const std::string& text);

    /// Measuring is too slow to repeat every frame.
    struct {
        std::string text;
        float width = 0;
        std::string result;
    } lastFit;
    bool highlightAsInvalid = false;
};

} // namespace Com::Brenmoor::Talvane
