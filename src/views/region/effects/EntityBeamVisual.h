#pragma once

#include "engine/render/LineRenderer.h"
#include "views/region/effects/ActivityEffect.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

/// A beam with a glow at each end. It swells for a second, holds for two and thins out in the fourth, over and over.
class EntityBeamVisual : public AimedEffect {
public:
    Ref<SceneObject> sourceEffect;
    Ref<SceneObject> targetEffect;
    Ref<LineRenderer> beamEffect;

protected:
    enum class Flow { ToTarget, ToSource };

    EntityBeamVisual(Flow flow, float fullWidth) : flow(flow), fullWidth(fullWidth) {}

    void OnLateUpdate() override;

private:
    Flow flow;
    float fullWidth;
    float beamTime = 0;
};

class EntityMiningVisual final : public EntityBeamVisual,
                                 public AnimationEffect<EntityMiningVisual, RegionEntityAnimationType::Mining> {
public:
    static constexpr char ResourceName[] = "Region/EntityMiningVisual";

    EntityMiningVisual() : EntityBeamVisual(Flow::ToTarget, 1) {}
};

class EntitySalvageVisual final : public EntityBeamVisual,
                                  public AnimationEffect<EntitySalvageVisual, RegionEntityAnimationType::Salvaging> {
public:
    static constexpr char ResourceName[] = "Region/EntitySalvageVisual";

    EntitySalvageVisual() : EntityBeamVisual(Flow::ToSource, 3) {}
};

} // namespace Com::Brenmoor::Talvane::Regions::Entities
