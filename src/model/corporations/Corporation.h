#pragma once

#include "base/DateTime.h"
#include "model/corporations/CorporationDesign.h"
#include "model/corporations/CorporationDiplomacy.h"
#include "model/corporations/CorporationProject.h"
#include "model/corporations/DiplomacyState.h"
#include "model/corporations/MemberRank.h"
#include "model/regions/RegionBuilding.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// One player on a corporation's roll, accepted or not.
struct CorporationMember {
    std::string _id;
    MemberRank rank = MemberRank::Guest;
    int score = 0;
    DateTime dateJoined;

    static CorporationMember Read(const MessageDictionary& message);
};

/// The player's own corporation in full. The server sends a new one with every change, so a view that wants to keep
/// something that a lookup here points to copies it.
struct Corporation {
    /// The longest description and message of the day that their fields take, in UTF-16 units. The server refuses
    /// longer ones.
    static constexpr int LongestDescription = 400;
    static constexpr int LongestMessage = 200;

    std::string _id;
    DateTime dateAdded;
    CorporationDesign design;
    std::optional<std::string> description;
    /// The message of the day.
    std::optional<std::string> message;
    std::vector<CorporationMember> members;
    std::vector<RegionBuilding> buildings;
    std::vector<CorporationProject> projects;
    std::vector<CorporationDiplomacy> diplomacy;

    static Corporation Read(const MessageDictionary& message);

    int MemberCount() const { return static_cast<int>(members.size()); }
    int MemberNonGuestCount() const;
    int TotalScore() const;
    std::optional<std::string> Owner() const;

    int OutpostCount() const;
    const RegionBuilding* GetRegionBuilding(std::string_view buildingId) const;
    std::vector<RegionBuilding> GetRegionChildBuildings(std::string_view buildingId) const;
    const CorporationProject* GetBuildingProject(std::string_view buildingId) const;

    /// Null for a corporation that this one has no dealings with, and for itself.
    const CorporationDiplomacy* GetDiplomacy(std::string_view corporationId) const;
    DiplomacyState DiplomaticState(std::string_view corporationId) const;
    /// Counts wars that are declared but have not begun yet too.
    int WarsStarted() const;
    /// Counts alliances that either side has only proposed too.
    int TotalAlliances() const;
    /// Whether the corporation is large and old enough to take part in diplomacy.
    bool CanUseDiplomacy() const;
};

} // namespace Com::Brenmoor::Talvane
