/*
 * Decides whether the pointer may hit an element and raises its events for a press. Accept keeps a
 * fixed order: it notes whether an enclosing scroll view is dragging, raises the click, then the
 * interaction, and consumes last, so the element's own consumption cannot spoil its own click.
 */
#include "ui/input/InputElement.h"

#include "engine/canvas/ScrollView.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunGuarded.h"
#include "ui/input/InputCamera.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr TimeSpan DoubleTapInterval = TimeSpan::FromSeconds(0.25);

} // namespace

void InputElement::Accept(InputItem& item) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    InputItem::InputData& press = *item.inputData;
    if (const Ref<ScrollView> scrollView = GetInParents<ScrollView>()) {
        press.hasScrolled |= scrollView->IsDragging();
    }
    // A handler that fails must not let the press through to what lies behind.
    if (item.IsConsideredClick()) {
        // Counted first, so that the click handler can already ask WasDoubleTap.
        CountClick();
        RunGuarded("a click handler", [&] { OnClick(*this, item); });
    }
    RunGuarded("an interaction handler", [&] { OnInteraction(*this, item); });
    if (ConsumeInput) {
        press.isOverConsumer = true;
        press.isConsumed |= item.IsDown() || item.IsUp();
    }
}

bool InputElement::CanHit(const InputItem& item) const {
    const Ref<InputElement> frame = EffectiveWindow();
    if (frame && !item.inputCamera->DoesHit(Vector2(item.CurrentPosition()), *frame)) {
        return false;
    }
    return !graphic || graphic->ContainsWorldPoint(item.inputCamera->Parent().ViewportToWorld(item.CurrentPosition()));
}

Ref<InputElement> InputElement::EffectiveWindow() const {
    if (window) {
        return window;
    }
    // Starts at the parent, so a window is not clipped by itself.
    for (const SceneObject* ancestor = Object().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const Ref<InputElement> element = ancestor->Get<InputElement>();
            element && element->isWindowOfDescendants) {
            return element;
        }
    }
    return {};
}

void InputElement::CountClick() {
    const DateTime now = DateTime::UtcNow();
    // Clicks at 0.0, 0.2 and 0.4 seconds add one each from the second on; one at 1.0 starts again
    // at 0.
    quickTaps = now - lastUp <= DoubleTapInterval ? quickTaps + 1 : 0;
    lastUp = now;
}

} // namespace Com::Brenmoor::Talvane
