#pragma once

#include "battle/effects/shots/PointEffect.h"
#include "engine/render/LineRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A beam whose pattern streams towards the target while it narrows to nothing.
class BeamEffect final : public PointEffect {
public:
    Ref<LineRenderer> beam;
    /// Kept at the end, if there is one.
    Ref<SceneObject> hitEffect;
    float width = 1;
    float widthScale = 1;
    float animationSpeed = 0;
    /// How often the pattern repeats in a unit of length.
    float distanceScale = 1;

protected:
    void OnStart() override { ReAlign(); }
    void OnUpdate() override;

private:
    void ReAlign();
};

} // namespace Com::Brenmoor::Talvane::Battles
