#pragma once

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "model/codex/AchievementDefinition.h"
#include "model/codex/BuildingCodex.h"
#include "model/codex/ConsumableDefinition.h"
#include "model/codex/CraftingDefinition.h"
#include "model/codex/CraftingQualitySettings.h"
#include "model/codex/DailyMissionDefinitions.h"
#include "model/codex/DiplomacySettings.h"
#include "model/codex/FleetLevelDefinition.h"
#include "model/codex/FleetSlotDefinition.h"
#include "model/codex/ForgeItemDefinition.h"
#include "model/codex/HardpointDefinition.h"
#include "model/codex/InstantMissionDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "model/codex/LeagueDefinition.h"
#include "model/codex/ModuleDefinition.h"
#include "model/codex/ResearchDefinition.h"
#include "model/codex/RiggingDefinition.h"
#include "model/codex/ShipDefinition.h"
#include "model/codex/ShipPurchaseDefinition.h"
#include "model/codex/ShipUpgradeDefinition.h"
#include "model/codex/SubsystemCodex.h"
#include "model/station/QueueType.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A fleet's level, with the experience at which that level and the next begin.
struct FleetLevelProgress {
    int level = 0;
    int startExp = 0;
    int nextExp = 0;

    bool operator==(const FleetLevelProgress&) const = default;
};

/// All static definitions and tuning numbers of the game, as the station server sent them. A new codex replaces the
/// old one whole; entries that a view still holds stay valid. The static members answer from `instance`, and throw
/// while there is none.
struct CodexDefinition {
    /// Names this version of the codex. It is sent at sign-in, so that the server can skip an unchanged one.
    std::string Hash;
    /// The version of the battle stream.
    int GameEngineProtocolVersion = 0;
    int GameClientFeatureVersion = 0;
    int speedSecondsPerCredit = 0;
    int speedRepairSecondsPerCredit = 0;
    OrderedMap<std::string, Shared<ItemDefinition>> items;
    OrderedMap<std::string, Shared<ShipDefinition>> shipDefinitions;
    OrderedMap<std::string, Shared<HardpointDefinition>> hardpointDefinitions;
    OrderedMap<std::string, Shared<ConsumableDefinition>> consumableDefinitions;
    /// Keyed by the name of the `ModuleType`.
    OrderedMap<std::string, Shared<ModuleDefinition>> moduleDefinitions;
    /// Holds the power cells too.
    std::vector<Shared<RiggingDefinition>> riggingDefinitions;
    std::vector<Shared<CraftingDefinition>> craftingDefinitions;
    std::vector<Shared<ResearchDefinition>> researchDefinitions;
    std::vector<Shared<AchievementDefinition>> achievementDefinitions;
    std::vector<Shared<ShipPurchaseDefinition>> shipPurchaseDefinitions;
    std::vector<Shared<ShipUpgradeDefinition>> shipUpgradeDefinitions;
    std::vector<Shared<InstantMissionDefinition>> instantMissions;
    std::vector<Shared<FleetSlotDefinition>> fleetSlotDefinitions;
    std::vector<Shared<ForgeItemDefinition>> forgeItemDefinitions;
    /// Indexed by fleet level.
    std::vector<Shared<FleetLevelDefinition>> fleetLevelDefinitions;
    Shared<BuildingCodex> buildings;
    Shared<SubsystemCodex> subsystemCodex;
    Shared<DailyMissionDefinitions> dailyMissionDefinitions;
    Shared<CraftingQualitySettings> craftingQualitySettings;
    DiplomacySettings diplomacySettings;
    LeagueDefinition leagueDefinition;
    float shipRepairCostMulti = 0;
    float shipRepairTimeMulti = 0;
    bool buildingAttackOnlyWar = false;
    bool canAttackOutpostIfNotWar = false;
    bool Battle_CallForAidDefault = false;
    bool useNewReasearchCounts = false;
    /// The least time between two alerts to a corporation.
    float corpMessageTimeSecs = 0;
    /// The chips it takes to found a corporation.
    int corpChipCost = 0;
    int maxStoredSubsystems = 0;
    /// The last level on the experience curve.
    int MaxFleetLevel = 0;
    /// The experience that each level beyond it takes.
    int MaxFleetOverExp = 0;
    int SkillResetCost = 0;
    int FleetBountyMin = 0;
    int FleetBountyMax = 0;
    /// Percent.
    int FleetBountyTax = 0;

    static CodexDefinition Read(const MessageDictionary& message);

    /// The codex in use. Empty until the first one has arrived.
    static Shared<CodexDefinition> instance;

    static int GAME_ENGINE_PROTOCOL_VERSION();
    static int GAME_CLIENT_FEATURE_VERSION();
    static bool PvPSubsystemToggleActive();
    /// Whether buildings may be attacked only in a war. False while there is no codex.
    static bool Region_BuildingAttackOnlyWar();
    static LeagueDefinition GetLeagueDefinition();
    static int MissionMajorRewardRequirement();

    // These throw when there is no such entry.
    static Shared<ItemDefinition> GetItemDefinition(const std::string& id);
    static Shared<ShipDefinition> GetShipDefinition(const std::string& id);
    static Shared<ModuleDefinition> GetModuleDefinition(const std::string& id);
    static Shared<ModuleDefinition> GetModuleDefinition(ModuleType type);
    static QualityCost GetCraftingQualityCost(ItemQuality quality);

    // These are empty when there is no such entry.
    static Shared<ShipDefinition> GetShipDefinition(ShipHull hull);
    static Shared<HardpointDefinition> GetHardpointDefinition(const std::string& id);
    static Shared<ConsumableDefinition> GetConsumableDefinition(const std::string& id);
    static Shared<RiggingDefinition> GetRigging(const std::string& id);
    static Shared<CraftingDefinition> GetCraftingDefinition(const std::string& id);
    static Shared<ResearchDefinition> GetResearchDefinition(const std::string& id);
    static Shared<AchievementDefinition> GetAchievementDefinition(const std::string& id);
    static Shared<ShipPurchaseDefinition> GetShipPurchaseDefinition(const std::string& id);
    static Shared<FleetSlotDefinition> GetFleetSlotDefinition(const std::string& id);
    static Shared<InstantMissionDefinition> GetInstantMissionDefinition(int id);
    static Shared<DailyGoalDefinition> GetDailyGoalDefinition(int id);
    static Shared<ShipUpgradeDefinition> GetShipUpgradeDefintionFromHull(const std::string& oldHull);

    /// The same item in another quality, or empty. Throws for an id that is not in the codex.
    static Shared<ItemDefinition> GetQualityVarient(const std::string& id, ItemQuality quality);
    static Shared<ItemDefinition> GetQualityVarient(const ItemDefinition& target, ItemQuality quality);

    /// The purchase price of a hull. One that is reached only by upgrades has the price of its id without digits.
    static std::optional<Cost> GetHullRepairCost(const std::string& id);
    /// The credits that finish a job now. Rounded down, so the last stretch is free.
    static int GetSpeedCost(QueueType queue, TimeSpan remaining);
    /// The price of a recipe in a quality, with its parts exchanged for parts of that quality.
    static Cost GetCraftingCost(const CraftingDefinition& recipe, ItemQuality quality);
    static InventoryItem GetDailyDrop(LeagueClass league, int dayId);

    static FleetLevelProgress FleetProgress(int exp);
    static int ActualFleetLevel(int exp);
    /// How far the fleet is through its level, from 0 to 1.
    static float ActualFleetLevelProgress(int exp);
    /// One point for every ten levels of the curve, and one for every level beyond it.
    static int ActualFleetSkillPoints(int exp);
    /// Levels beyond the table have the bonuses of its last entry.
    Shared<FleetLevelDefinition> GetFleetLevelBonuses(int level) const;
};

} // namespace Com::Brenmoor::Talvane
