#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "model/Inventory.h"
#include "model/codex/LeagueClass.h"
#include "model/social/ModerationLevel.h"
#include "model/station/Achievements.h"
#include "model/station/CorpMembership.h"
#include "model/station/DailyMissions.h"
#include "model/station/DroneBay.h"
#include "model/station/DroneInfo.h"
#include "model/station/FleetBay.h"
#include "model/station/Missions.h"
#include "model/station/ProductionQueues.h"
#include "model/station/Research.h"
#include "model/station/Skills.h"
#include "model/station/StationBonus.h"
#include "model/station/StationModule.h"
#include "model/station/Stats.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct ResearchDefinition;
struct SetInventoryPayload;
struct UpdateShipRepairPayload;

/// The root of the player's own state. The server replaces it whole and often, so fetch it anew on each update.
/// Derived values are worked out from the shared codex when asked.
struct Station {
    /// Also the player's id.
    std::string _id;
    ModerationLevel moderationLevel{};
    int score = 0;
    DateTime dateAdded;
    Stats stats;
    ProductionQueues production;
    Inventory inventory;
    /// The ones in storage, not those fitted to ships.
    std::vector<Subsystem> subsystems;
    std::vector<StationModule> modules;
    Research research;
    Achievements achievements;
    DroneBay droneBay;
    FleetBay fleetBay;
    Skills skills;
    Missions missions;
    /// The bounty that others have placed on the player's fleet.
    int fleetBounty = 0;
    DailyMissions dailyMissions;
    std::optional<CorpMembership> corporation;

    static Station Read(const MessageDictionary& message);

    LeagueClass League() const;

    std::vector<Shared<StationFleet>> AllFleets() const;
    /// These five are empty when there is no such thing.
    Shared<StationFleet> GetFleet(int fleetId) const;
    Shared<Ship> GetShip(int shipId) const;
    std::optional<StationModule> GetModule(ModuleType module) const;
    std::optional<Production> GetProduction(QueueType type) const;
    std::optional<DroneInfo> GetDroneInfo(QueueType type) const;

    /// The total of one bonus over all modules.
    int GetBonus(StationBonus bonus) const;
    /// That total, a percentage, as a factor on a speed.
    float GetBonusAsMulti(StationBonus bonus) const;
    /// The same as a factor on a duration.
    float GetBonusAsMultiReduction(StationBonus bonus) const;

    int FleetCap() const;
    int ShipHangerSize() const;
    int SubsystemStorageSize() const;
    /// The seconds that a job takes at this station.
    float GetShipBuildSpeed(float unadjustedSec) const;
    float GetResearchSpeed(float unadjustedSec) const;
    /// Throws when there is no such fleet.
    Cost GetFleetRepairCost(int fleetId) const;

    /// The skill points that the fleets have earned.
    int SkillPointsLeveled() const;
    /// Those and the ones that every player starts with.
    int SkillPoints() const;
    int AvailableSkillPoints() const;

    /// The corporation that the player is in or has applied to.
    std::optional<std::string> CorporationID() const;
    /// The same, but empty for an applicant.
    std::optional<std::string> CorporationIDAccepted() const;
    bool IsCorporationAccepted() const;

    bool IsFleetBeingRepaired(int fleetId) const;
    /// True while a repair of the fleet or a refit of one of its ships has not been collected, and for a fleet that
    /// does not exist.
    bool IsFleetBusy(int fleetId) const;
    bool CanFleetFly(int fleetId) const;

    /// Whether `level` is the next one of the research line, and can be paid for.
    bool CanUnlock(const ResearchDefinition& definition, int level) const;
    /// An absent requirement is met.
    bool HasUnlocked(const std::optional<Requirements>& requirements) const;
    bool HasUnlocked(const std::optional<Requirements::ModuleRequirement>& requirement) const;
    bool HasUnlocked(const std::optional<Requirements::ResearchRequirement>& requirement) const;

    /// Whether the job is done or, `withCredits`, so nearly done that finishing it is free.
    bool IsProductionCollectable(QueueType type, bool withCredits) const;
    bool HasUpgradeAlert(ModuleType module) const;
    /// Whether the module has its upgrade or one of its jobs to collect.
    bool HasAlert(ModuleType module) const;

    /// Sets the damage of the listed ships, skipping those that the station does not have.
    void Apply(const UpdateShipRepairPayload& payload);
    /// Sets the counts of the listed items, and leaves the others alone.
    void Apply(const SetInventoryPayload& payload);
};

} // namespace Com::Brenmoor::Talvane
