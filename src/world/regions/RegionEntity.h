#pragma once

#include "world/regions/RegionEntityComponents.h"
#include "world/regions/RegionEntityMovementComponent.h"

namespace Com::Brenmoor::Talvane {

/// Names the optional components of a region entity. `Hacking` marks the salvage component; `Aura` marks none.
NAMED_ENUM(RegionEntityComponentType, std::uint16_t, None = 0, Fleet = 1, Resource = 2, Hacking = 4, Aura = 8,
           Movement = 16, Building = 32, Battle = 64, Animation = 128, Shield = 256, Bounty = 512);
FLAG_OPERATORS(RegionEntityComponentType);

/// One thing on the live region map: a fleet, a building, an asteroid, a wreck, a gate, a sun. It is a core and one
/// component for each aspect that it has. Updates change an entity in place, so a view may keep hold of it.
struct RegionEntity {
    RegionEntityCoreComponent CoreComponent;
    std::optional<RegionEntityFleetComponent> FleetComponent;
    std::optional<RegionEntityMovementComponent> MovementComponent;
    std::optional<RegionEntityResourceComponent> ResourceComponent;
    std::optional<RegionEntityBuildingComponent> BuildingComponent;
    std::optional<RegionEntityBattleComponent> BattleComponent;
    std::optional<RegionEntityAnimationComponent> AnimationComponent;
    std::optional<RegionEntitySalvageComponent> SalvageComponent;
    std::optional<RegionEntityShieldComponent> ShieldComponent;
    std::optional<RegionBountyComponent> BountyComponent;

    static RegionEntity Read(const MessageList& record);

    int Id() const { return CoreComponent.id; }
    RegionVisualType VisualType() const { return CoreComponent.visualType; }
    /// Where the entity rests while it has no movement.
    Vector2 Position() const { return CoreComponent.position; }
    void SetPosition(Vector2 position) { CoreComponent.position = position; }

    bool HasFleetComponent() const { return FleetComponent.has_value(); }
    bool HasMovementComponent() const { return MovementComponent.has_value(); }
    bool HasResourceComponent() const { return ResourceComponent.has_value(); }
    bool HasBuildingComponent() const { return BuildingComponent.has_value(); }
    bool HasBattleComponent() const { return BattleComponent.has_value(); }
    bool HasAnimationComponent() const { return AnimationComponent.has_value(); }
    bool HasSalvageComponent() const { return SalvageComponent.has_value(); }
    bool HasShieldComponent() const { return ShieldComponent.has_value(); }
    bool HasBountyComponent() const { return BountyComponent.has_value(); }
    RegionEntityComponentType ComponentFlags() const;

    /// Only a fleet without a shield makes way for its neighbours on the screen.
    bool IsStatic() const { return !HasFleetComponent() || HasShieldComponent(); }

    /// The pose at a time of the region server's clock.
    Vector2 InterpolatedPosition(DateTime timeStamp) const;
    float InterpolatedRotation(DateTime timeStamp) const;

    /// Drops the movement, the animation or the bounty, and tells whether it was there. The others stay for life.
    bool Remove(RegionEntityComponentType componentType);

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
