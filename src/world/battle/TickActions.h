#pragma once

#include "base/Shared.h"
#include "base/Vectors.h"
#include "world/battle/AnimationEffect.h"
#include "world/battle/BattleEntityData.h"
#include "world/battle/BattleProjectileData.h"

namespace Com::Brenmoor::Talvane {

// What a tick action can say. The time stamp that all of them have is in `TickActionData`.

NAMED_ENUM(TickActionType, std::uint8_t, BattleObjectDamage = 0, ShipFire = 1, ShipAbilityActivate = 2,
           ShipAbilityCancel = 3, ProjectileCreate = 5, ProjectileDestroy = 6, ShipWarpIn = 8, ShipAuraUpdate = 10,
           ShipRevive = 11, MovementPack = 12, MovementItem = 13, RegenStats = 14, EntityDestroy = 15,
           EntityActionUpdate = 16, EntityRangesUpdate = 17, EntitySubsystemUpdate = 18);

/// One end of a shot: an offset from an entity or, when there is no such entity, a point of the world.
struct BattlePositionData {
    int EntityId = NoEntity;
    float OffsetX = 0.0F;
    float OffsetY = 0.0F;

    static BattlePositionData DecodeVersion1(ByteBuffer& buffer);

    Vector2 Offset() const { return {OffsetX, OffsetY}; }
};

/// The pose of one entity, with its heading in degrees.
struct MovementData {
    int EntityId = NoEntity;
    float x = 0.0F;
    float y = 0.0F;
    float rotation = 0.0F;

    static MovementData DecodeVersion1(ByteBuffer& buffer);
};

/// An entity was hit. The values are what it has left.
struct TickDamageData {
    static constexpr TickActionType ActionType = TickActionType::BattleObjectDamage;

    int EntityId = NoEntity;
    int Hull = 0;
    int Shield = 0;
    int Health = 0;

    static TickDamageData DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol);
};

/// A shot, which lands `Duration` seconds later. Its damage comes as an action of its own.
struct TickShipFireData {
    static constexpr TickActionType ActionType = TickActionType::ShipFire;

    AnimationEffect Effect{};
    BattlePositionData Source;
    BattlePositionData Target;
    float Duration = 0.0F;

    static TickShipFireData DecodeVersion1(ByteBuffer& buffer);
};

/// An ability starts to charge for `Duration` seconds.
struct TickAbilityActivateData {
    static constexpr TickActionType ActionType = TickActionType::ShipAbilityActivate;

    int EntityId = NoEntity;
    /// The index of the ability.
    int Hardpoint = 0;
    float Duration = 0.0F;
    /// What the entity has left afterwards.
    int Energy = 0;
    /// The battle time from which the ability may fire again.
    float Recharge = 0.0F;

    static TickAbilityActivateData DecodeVersion1(ByteBuffer& buffer);
};

struct TickAbilityCancelData {
    static constexpr TickActionType ActionType = TickActionType::ShipAbilityCancel;

    int EntityId = NoEntity;

    static TickAbilityCancelData DecodeVersion1(ByteBuffer& buffer);
};

struct TickCreateProjectileData {
    static constexpr TickActionType ActionType = TickActionType::ProjectileCreate;

    BattleProjectileData Projectile;

    static TickCreateProjectileData DecodeVersion1(ByteBuffer& buffer);
};

/// A projectile hit something before its time was up.
struct TickDestroyProjectileData {
    static constexpr TickActionType ActionType = TickActionType::ProjectileDestroy;

    int ProjectileId = 0;

    static TickDestroyProjectileData DecodeVersion1(ByteBuffer& buffer);
};

struct TickCreateEntityData {
    static constexpr TickActionType ActionType = TickActionType::ShipWarpIn;

    Shared<BattleEntityData> Entity;

    static TickCreateEntityData DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol);
};

struct TickStatusEffectData {
    static constexpr TickActionType ActionType = TickActionType::ShipAuraUpdate;

    int EntityId = NoEntity;
    StatusEffectChange Change;

    static TickStatusEffectData DecodeVersion1(ByteBuffer& buffer);
};

struct TickReviveData {
    static constexpr TickActionType ActionType = TickActionType::ShipRevive;

    int EntityId = NoEntity;
    int Hull = 0;
    int Shield = 0;
    int Health = 0;

    static TickReviveData DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol);
};

struct TickMovementPackData {
    static constexpr TickActionType ActionType = TickActionType::MovementPack;

    std::vector<MovementData> Movements;

    static TickMovementPackData DecodeVersion1(ByteBuffer& buffer);
};

struct TickMovementData {
    static constexpr TickActionType ActionType = TickActionType::MovementItem;

    MovementData Movement;

    static TickMovementData DecodeVersion1(ByteBuffer& buffer);
};

/// Every entity regenerates one step.
struct TickRegenStatsData {
    static constexpr TickActionType ActionType = TickActionType::RegenStats;
};

/// An entity leaves the battle.
struct TickDestroyEntityData {
    static constexpr TickActionType ActionType = TickActionType::EntityDestroy;

    int EntityId = NoEntity;

    static TickDestroyEntityData DecodeVersion1(ByteBuffer& buffer);
};

/// An entity's new orders, or none.
struct TickActionUpdateData {
    static constexpr TickActionType ActionType = TickActionType::EntityActionUpdate;

    int EntityId = NoEntity;
    std::optional<BattleEntityActionsComponent> ActionComponent;

    static TickActionUpdateData DecodeVersion1(ByteBuffer& buffer);
};

struct TickEntityRangesData {
    static constexpr TickActionType ActionType = TickActionType::EntityRangesUpdate;

    int EntityId = NoEntity;
    std::vector<float> Ranges;
    std::vector<float> AbilityRanges;

    static TickEntityRangesData DecodeVersion1(ByteBuffer& buffer);
};

struct TickSubsystemData {
    static constexpr TickActionType ActionType = TickActionType::EntitySubsystemUpdate;

    int EntityId = NoEntity;
    SubsystemStateChange Change;

    static TickSubsystemData DecodeVersion1(ByteBuffer& buffer);
};

} // namespace Com::Brenmoor::Talvane
