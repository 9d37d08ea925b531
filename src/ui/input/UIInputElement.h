#pragma once

#include "engine/canvas/ScrollView.h"

namespace Com::Brenmoor::Talvane {

/// Follows the pointer over a canvas object by the canvas's own hit test. It needs no collider, takes no part in the
/// casting of presses, and so also notices a mouse that merely hovers. Drags and wheel turns that begin over it end
/// here too, so a scroll view around it does not move for them.
class UIInputElement : public ScrollBlocker {
public:
    /// Raised when a press that began over the object ends over it.
    Event<UIInputElement&> OnClick;
    Event<UIInputElement&> OnInputEnter;
    Event<UIInputElement&> OnInputExit;

    bool IsInputOver() const { return isInputOver; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetInputOver(bool isOver);

    bool isInputOver = false;
    bool wasPressed = false;
};

} // namespace Com::Brenmoor::Talvane
