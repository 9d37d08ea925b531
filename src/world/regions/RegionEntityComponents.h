#pragma once

#include "base/DateTime.h"
#include "base/Flags.h"
#include "base/Vectors.h"
#include "model/regions/RegionVisualType.h"
#include "model/ships/ShipLiteInfo.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// What every region entity has: an id, a look, a resting pose and perhaps an owner.
struct RegionEntityCoreComponent {
    int id = 0;
    RegionVisualType visualType{};
    Vector2 position{};
    /// Degrees, counterclockwise from +x.
    float rotation = 0.0F;
    std::optional<std::string> owner;
    std::optional<std::string> corporationId;

    static RegionEntityCoreComponent Read(const MessageList& record);
};

struct RegionEntityFleetComponent {
    std::vector<ShipLiteInfo> ships;

    static RegionEntityFleetComponent Read(const MessageList& record);
};

/// An asteroid or a gas cloud that can be mined.
struct RegionEntityResourceComponent {
    NAMED_MEMBER_ENUM(RegionEntityResourceType, std::uint8_t, Ore = 0, Pyrite = 1, Helium3 = 2, Oxilium = 3);
    NAMED_MEMBER_ENUM(RegionEntityResourceRichness, std::uint8_t, Impure = 0, Normal = 1, Pure = 2);

    RegionEntityResourceType resource = RegionEntityResourceType::Ore;
    RegionEntityResourceRichness richness = RegionEntityResourceRichness::Normal;
    /// What is left to mine.
    int amount = 0;

    static RegionEntityResourceComponent Read(const MessageList& record);
};

struct RegionEntityBuildingComponent {
    int level = 0;
    /// The item ids of the fitted modules.
    std::vector<std::string> modules;

    static RegionEntityBuildingComponent Read(const MessageList& record);
};

/// Something that can fight, and the battle that it is in.
struct RegionEntityBattleComponent {
    enum class BattleFlags : std::uint16_t { None = 0, BlockPlayerJoin = 1, NamedTarget = 2 };

    BattleFlags flags = BattleFlags::None;
    int strength = 0;
    std::optional<std::string> battleId;
    DateTime protectUntil;

    static RegionEntityBattleComponent Read(const MessageList& record);

    bool NamedTarget() const;
    bool IsInBattle() const { return battleId.has_value(); }
    bool CanBeAttacked() const { return strength > 1 && !IsInBattle(); }
    std::string ToString() const;
};

FLAG_OPERATORS(RegionEntityBattleComponent::BattleFlags);

NAMED_ENUM(RegionEntityAnimationType, std::int32_t, Mining = 0, Bombardment = 1, Salvaging = 2, Warping = 3,
           Attacking = 4);

/// What an entity is busy with, and the entity that it aims at.
struct RegionEntityAnimationComponent {
    RegionEntityAnimationType animation = RegionEntityAnimationType::Mining;
    int targetEntity = 0;

    static RegionEntityAnimationComponent Read(const MessageList& record);
};

struct RegionEntitySalvageComponent {
    NAMED_MEMBER_ENUM(SalvageRewardType, std::uint8_t, Research = 0, Item = 1);

    SalvageRewardType type = SalvageRewardType::Research;
    int difficulty = 0;

    static RegionEntitySalvageComponent Read(const MessageList& record);
};

/// A shield that has to be bombarded down before its bearer can be attacked.
struct RegionEntityShieldComponent {
    int strength = 0;
    int strengthMax = 10'000;

    static RegionEntityShieldComponent Read(const MessageList& record);

    /// 1 at full strength, more when overcharged, and 0 for a shield without a maximum.
    float Percent() const;
    bool IsDestroyed() const { return strength <= 0; }
    bool IsOvercharged() const { return strength > strengthMax; }
};

struct RegionBountyComponent {
    int amount = 0;

    static RegionBountyComponent Read(const MessageList& record);
};

} // namespace Com::Brenmoor::Talvane
