#pragma once

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor {

/// Clips what a canvas draws below this object to the object's rectangle, however either of them is turned. Masks
/// inside masks combine.
class CanvasMask final : public Component {
public:
    UiRect& Area() const { return *area; }

private:
    void OnAttached() override { area = Object().GetOrAdd<UiRect>(); }

    Ref<UiRect> area;
};

} // namespace Com::Brenmoor
