/*
 * Polls the mouse once per update: the hit test settles the hover state first, a press then
 * records whether it began here, and a release turns that record into a click.
 */
#include "ui/input/UIInputElement.h"

#include "engine/canvas/CanvasPointer.h"
#include "engine/input/InputState.h"

namespace Com::Brenmoor::Talvane {

void UIInputElement::OnUpdate() {
    const Ref<SceneObject> target = CanvasPointer::TargetAt(InputState::MousePosition());
    SetInputOver(target && target->IsSelfOrDescendantOf(Object()));

    if (InputState::WentDown(MouseButton::Left)) {
        wasPressed = isInputOver;
    }
    // The exchange runs before the hover test, so a release elsewhere also forgets the press.
    if (InputState::WentUp(MouseButton::Left) && std::exchange(wasPressed, false) && isInputOver) {
        OnClick(*this);
    }
}

// Raises the exit event if the pointer was over the object, and drops a press still held.
void UIInputElement::OnDisable() {
    wasPressed = false;
    SetInputOver(false);
}

void UIInputElement::SetInputOver(bool isOver) {
    if (std::exchange(isInputOver, isOver) != isOver) {
        (isOver ? OnInputEnter : OnInputExit)(*this);
    }
}

} // namespace Com::Brenmoor::Talvane
