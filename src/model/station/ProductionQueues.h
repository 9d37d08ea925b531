#pragma once

#include "model/station/DroneMissionType.h"
#include "model/station/ModuleType.h"
#include "model/station/Production.h"
#include "model/station/QueueType.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// Raises a module by one level.
struct UpgradeProduction : Production {
    ModuleType target{};

    static UpgradeProduction Read(const MessageDictionary& message);
};

/// Builds or refits a ship of the fleet bay.
struct ShipProduction : Production {
    int ship_id = 0;

    static ShipProduction Read(const MessageDictionary& message);
};

/// Raises a research line by one level.
struct ResearchProduction : Production {
    std::string research_id;

    static ResearchProduction Read(const MessageDictionary& message);
};

/// Repairs all ships of a fleet.
struct FleetRepairProduction : Production {
    int fleet_id = 0;

    static FleetRepairProduction Read(const MessageDictionary& message);
};

/// Crafts a recipe.
struct CraftingProduction : Production {
    std::string crafting_id;

    static CraftingProduction Read(const MessageDictionary& message);
};

/// Flies a drone mission.
struct DroneProduction : Production {
    DroneMissionType missionType{};

    static DroneProduction Read(const MessageDictionary& message);
};

/// The job in each of the station's queues. A finished job stays until the player collects it.
struct ProductionQueues {
    std::optional<UpgradeProduction> upgrade;
    std::optional<ShipProduction> ship;
    std::optional<ResearchProduction> research;
    std::optional<FleetRepairProduction> fleet;
    std::optional<CraftingProduction> crafting;
    std::optional<DroneProduction> droneS;
    std::optional<DroneProduction> droneM;
    std::optional<DroneProduction> droneL;

    static ProductionQueues Read(const MessageDictionary& message);

    /// The times of a queue's job, empty while it is idle.
    std::optional<Production> Get(QueueType type) const;
    /// The job of a drone queue, empty for any other queue.
    std::optional<DroneProduction> GetDrone(QueueType type) const;
};

} // namespace Com::Brenmoor::Talvane
