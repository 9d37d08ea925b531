#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "world/regions/RegionEntity.h"

namespace Com::Brenmoor {
class SpriteRenderer;
}

namespace Com::Brenmoor::Talvane::Battles {
class ParticalEffect;
}

namespace Com::Brenmoor::Talvane::Models {
class EntityPainter;
}

namespace Com::Brenmoor::Talvane::Regions {

class RegionView;

namespace Entities {
class EntityBombardmentVisual;
class EntityMiningVisual;
class EntityProtectionVisual;
class EntitySalvageVisual;
class EntityShieldVisual;
class EntityWarpVisual;
} // namespace Entities

/// Draws one entity of the region. It glides to where the entity is on the server's clock, wears the colours of its
/// side, and carries the effects of whatever the entity is doing. Its object is never scaled.
class RegionEntityVisual final : public Component {
public:
    /// Slightly in the past, so that a new course has usually arrived before it is needed.
    static DateTime InterpolationTime();

    int EntityId() const { return Entity->Id(); }
    Vector2 InterpolatedPosition() const { return Entity->InterpolatedPosition(InterpolationTime()); }
    float InterpolatedRotation() const { return Entity->InterpolatedRotation(InterpolationTime()); }

    void MoveImmediate();
    /// One frame of gliding.
    void UpdateVisual(float softOffsetLerp);
    void LerpPosition(float amount);
    void LerpRotation(float amount);

    /// Brings the effects, the paint and the highlight in line with the entity.
    void Reload();

    // These play beside the visual, and so outlive it.
    void TriggerDestoryEffect() const;
    void TriggerWarpInEffect() const;
    void TriggerWarpOutEffect() const;

    /// Where a line from a point to `offset`, in the visual's own space, meets its hull; its centre if nowhere.
    Vector3 GetRaycastPointOnHull(Vector3 fromPosition, Vector2 offset = {0, 0}) const;

    Shared<RegionEntity> Entity;
    Ref<RegionView> World;

    /// How far its neighbours push it aside in this frame. The picture follows that slowly.
    Vector2 SoftOffset{0};

    // Each is empty while it is not needed.
    Ref<Entities::EntityMiningVisual> miningVisual;
    Ref<Entities::EntityBombardmentVisual> bombardmentVisual;
    Ref<Entities::EntityShieldVisual> shieldVisual;
    Ref<Entities::EntitySalvageVisual> salvageVisual;
    Ref<Entities::EntityWarpVisual> warpVisual;
    Ref<Entities::EntityProtectionVisual> protectionVisual;

    // Set by the template, which may leave out any of the effects and both highlights.
    std::shared_ptr<const Battles::ParticalEffect> destroyEffect;
    std::shared_ptr<const Battles::ParticalEffect> warpInEffect;
    std::shared_ptr<const Battles::ParticalEffect> warpOutEffect;
    std::vector<Ref<Models::EntityPainter>> entityPainters;
    /// Decides the size of the information displays.
    float VisualRadius = 1;
    float ShieldRadius = 1;
    /// How far from its middle a tap picks it.
    float PickRadius = 1;
    Ref<SpriteRenderer> highlight;
    Ref<SpriteRenderer> warHighlight;

protected:
    void OnUpdate() override;

private:
    /// Creates or destroys an effect as the entity requires, and says whether it is new.
    template <class Effect>
    bool Keep(Ref<Effect>& effect);
    void UpdateActivities();
    void UpdatePaint() const;
    void UpdateHighlight() const;
    void Play(const std::shared_ptr<const Battles::ParticalEffect>& effect) const;

    Vector2 shownOffset{0};
    float heading = 0;
};

} // namespace Com::Brenmoor::Talvane::Regions
