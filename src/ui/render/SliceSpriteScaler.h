#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Keeps the sliced sprite on its object as wide as the gap between two anchors.
class SliceSpriteScaler final : public Component {
public:
    SliceSpriteScaler(Ref<SceneObject> leftAnchor, Ref<SceneObject> rightAnchor, float offset = 0)
        : leftAnchor(leftAnchor), rightAnchor(rightAnchor), offset(offset) {}

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

    Ref<SceneObject> leftAnchor;
    Ref<SceneObject> rightAnchor;
    /// Added to the width.
    float offset;
};

} // namespace Com::Brenmoor::Talvane
