#pragma once

#include "engine/scene/Component.h"
#include "ui/input/InputItem.h"

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {

/// Makes its object a target for taps, drags and the wheel. It needs a collider beside it, on a layer that an
/// InputCamera listens to. Every element under the pointer hears of a press, nearest first; the first one that consumes
/// it keeps the click from those behind.
class InputElement : public Component {
public:
    Event<InputElement&, InputItem&> OnClick;
    /// Raised in every frame of a press over the element, consumed or not.
    Event<InputElement&, InputItem&> OnInteraction;
    Event<InputElement&, Vector2> OnMouseWheel;

    bool ConsumeInput = true;
    /// When set, the pointer must also be inside this rectangle.
    Ref<UiRect> graphic;
    /// When set, the element is only hit where that one is, with no consuming element in front of it. When not, the
    /// nearest element above that `isWindowOfDescendants` stands in, so the rows that a list clips take no taps.
    Ref<InputElement> window;
    bool isWindowOfDescendants = false;

    /// Whether the last click followed the one before within a quarter of a second.
    bool WasDoubleTap() const { return quickTaps > 0; }
    int QuickTaps() const { return quickTaps; }

    virtual void Accept(InputItem& item);
    bool CanHit(const InputItem& item) const;

private:
    Ref<InputElement> EffectiveWindow() const;
    void CountClick();

    DateTime lastUp = DateTime::UtcNow();
    int quickTaps = 0;
};

} // namespace Com::Brenmoor::Talvane
