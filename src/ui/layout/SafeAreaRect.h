#pragma once

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

/// Keeps a rectangle of a full-screen canvas clear of notches and rounded corners, however the screen changes.
class SafeAreaRect : public Component {
public:
    Ref<UiRect> SafeRect;

    void ApplySafeArea();

protected:
    void OnEnable() override { ApplySafeArea(); }
    void OnUpdate() override;

private:
    Rect lastSafeArea;
    Vector2 lastScreenSize{0};
};

} // namespace Com::Brenmoor::Talvane
