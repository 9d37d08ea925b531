#pragma once

#include "base/Vectors.h"
#include "model/regions/FleetDispatchRestrictions.h"
#include "model/regions/RegionBattleRestrictions.h"
#include "model/regions/RegionControlInfo.h"
#include "model/regions/RegionVisualType.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A landmark on a region's map.
struct RegionOverviewItem {
    enum class AlertState : std::uint8_t { None, LowShield, UnderBombardment, UnderAttack };

    int id = 0;
    RegionVisualType itemType{};
    Vector2 position{};
    std::optional<std::string> corporationId;
    AlertState alertState = AlertState::None;

    static RegionOverviewItem Read(const MessageList& list);
};

/// A circle of a region's map that has a name or a holder.
struct RegionOverviewArea {
    int id = 0;
    Vector2 position{};
    std::optional<std::string> corporationId;
    std::optional<std::string> name;
    float range = 0;

    static RegionOverviewArea Read(const MessageList& list);
};

/// A region as the maps know it without a connection to its server.
struct RegionOverview {
    enum class RegionFlags : std::int32_t {
        None = 0,
        NoPvP = 1,
        LimitedWarBombardment = 2,
        SoloBattlesOnly = 4,
        StrenghDiffLimited = 8,
    };

    static constexpr const char* DeltaID = "r_delta";
    static constexpr const char* WarID = "r_war";
    static constexpr const char* TinyID = "r_tiny";
    static constexpr const char* XenoID = "r_xeno";
    static constexpr const char* BeltId = "r_belt";
    static constexpr const char* TutorialID = "r_tutorial";
    static constexpr const char* BronzeID = "r_bronze";
    static constexpr const char* PvPAll = "r_pvp_all";

    std::string _id;
    /// The place on the galaxy map.
    int X = 0;
    int Y = 0;
    bool requiresWarpKey = false;
    std::vector<RegionOverviewItem> items;
    std::vector<RegionOverviewArea> areas;
    std::optional<FleetDispatchRestrictions> restriction;
    std::optional<RegionBattleRestrictions> battleRestrictions;
    std::optional<RegionControlInfo> regionControl;
    RegionFlags flags = RegionFlags::None;

    static RegionOverview Read(const MessageDictionary& message);

    /// Translation tags.
    std::string Name() const;
    std::string Description() const;

    bool HasFlag(RegionFlags flag) const;
    bool PvPRestricted() const { return HasFlag(RegionFlags::NoPvP); }
    bool SoloBattlesOnly() const { return HasFlag(RegionFlags::SoloBattlesOnly); }

    /// Puts the item last, in place of any others with its id.
    void Add(RegionOverviewItem item);

    /// A player without a corporation has no alerts, whatever happens to items that nobody owns.
    bool HasAlertState(const std::optional<std::string>& corporationId, RegionOverviewItem::AlertState state) const;
    bool HasBuildingAttackAlert(const std::optional<std::string>& corporationId) const;
    bool HasBuildingShieldAlert(const std::optional<std::string>& corporationId) const;
};

} // namespace Com::Brenmoor::Talvane
