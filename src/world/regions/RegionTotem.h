#pragma once

#include "base/DateTime.h"
#include "base/Flags.h"
#include "base/Vectors.h"
#include "model/battles/BattleOverview.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

NAMED_ENUM(RegionTotemComponentType, std::uint16_t, None = 0, Battle = 1, XenoInvasion = 2, InfluenceArea = 4);
FLAG_OPERATORS(RegionTotemComponentType);

struct RegionTotemCoreComponent {
    int id = 0;
    Vector2 position{};
    /// The radius of the totem's circle.
    float range = 0.0F;

    static RegionTotemCoreComponent Read(const MessageList& record);
};

struct RegionTotemBattleComponent {
    BattleOverview overview;

    static RegionTotemBattleComponent Read(const MessageList& record);

    const std::string& BattleId() const { return overview._id; }
};

struct RegionTotemInvasionComponent {
    DateTime startAt;
    DateTime endAt;

    static RegionTotemInvasionComponent Read(const MessageList& record);
};

struct RegionTotemInfluenceAreaComponent {
    /// Absent for an area that nobody holds.
    std::optional<std::string> corporationId;
    std::optional<std::string> name;

    static RegionTotemInfluenceAreaComponent Read(const MessageList& record);
};

/// A circle on the region map that marks a battle, a xeno invasion or a corporation's area of influence. Unlike an
/// entity it has no owner and no look of its own, and it never moves.
struct RegionTotem {
    RegionTotemCoreComponent CoreComponent;
    std::optional<RegionTotemBattleComponent> BattleComponent;
    std::optional<RegionTotemInvasionComponent> InvasionComponent;
    std::optional<RegionTotemInfluenceAreaComponent> InfluenceAreaComponent;

    static RegionTotem Read(const MessageList& record);

    int Id() const { return CoreComponent.id; }
    Vector2 Position() const { return CoreComponent.position; }

    bool HasBattleComponent() const { return BattleComponent.has_value(); }
    bool HasInvasionComponent() const { return InvasionComponent.has_value(); }
    bool HasInfluenceAreaComponent() const { return InfluenceAreaComponent.has_value(); }
    RegionTotemComponentType ComponentFlags() const;

    /// Whether this is an area of influence with the point inside it. The rim is outside.
    bool HasInfluenceAt(Vector2 point) const;

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
