#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A thin bar on a dark track, light enough for every ship of a battle to carry a few.
class OverlayBar {
public:
    static constexpr Vector2 Size{0.62F, 0.05F};

    OverlayBar() = default;
    OverlayBar(SceneObject& parent, float y, Color color);

    void Set(bool shown, float fraction);
    bool IsShown() const { return track->IsActiveSelf(); }
    float Fraction() const { return fill->LocalScale().x; }

private:
    Ref<SceneObject> track;
    Ref<SceneObject> fill;
};

} // namespace Com::Brenmoor::Talvane::Battles
