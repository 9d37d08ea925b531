/*
 * Reads the station's timed jobs, at most one for each queue, and finds a job by its queue type.
 * Each kind of job takes its start and end through Production::Read and then adds its own target
 * from the same message. Get returns the common timing part alone, while GetDrone keeps the drone
 * job's mission as well.
 */
#include "model/station/ProductionQueues.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// The times and the target lie side by side in one message, so the same message is passed to both
// reads. The Production part comes first in the braces because it is initialised before the type's
// own member.
UpgradeProduction UpgradeProduction::Read(const MessageDictionary& message) {
    return {Production::Read(message), message.Required<ModuleType>("target")};
}

ShipProduction ShipProduction::Read(const MessageDictionary& message) {
    return {Production::Read(message), message.Required<int>("ship_id")};
}

ResearchProduction ResearchProduction::Read(const MessageDictionary& message) {
    return {Production::Read(message), message.Required<std::string>("research_id")};
}

FleetRepairProduction FleetRepairProduction::Read(const MessageDictionary& message) {
    return {Production::Read(message), message.Required<int>("fleet_id")};
}

CraftingProduction CraftingProduction::Read(const MessageDictionary& message) {
    return {Production::Read(message), message.Required<std::string>("crafting_id")};
}

DroneProduction DroneProduction::Read(const MessageDictionary& message) {
    return {Production::Read(message), message.Required<DroneMissionType>("m")};
}

// A queue with no job is an empty optional. The three drone sizes have separate queues, so they
// can be busy at the same time.
ProductionQueues ProductionQueues::Read(const MessageDictionary& message) {
    return {
        .upgrade = message.Optional<UpgradeProduction>("u"),
        .ship = message.Optional<ShipProduction>("s"),
        .research = message.Optional<ResearchProduction>("r"),
        .fleet = message.Optional<FleetRepairProduction>("f"),
        .crafting = message.Optional<CraftingProduction>("c"),
        .droneS = message.Optional<DroneProduction>("ds"),
        .droneM = message.Optional<DroneProduction>("dm"),
        .droneL = message.Optional<DroneProduction>("dl"),
    };
}

// The result is a copy cut down to the Production part: the target is lost, and changing the copy
// doesn't touch the queue. An idle queue gives an empty result.
std::optional<Production> ProductionQueues::Get(QueueType type) const {
    switch (type) {
    case QueueType::UpgradeModule:
        return upgrade;
    case QueueType::BuildShip:
        return ship;
    case QueueType::Research:
        return research;
    case QueueType::Fleet:
        return fleet;
    case QueueType::Crafting:
        return crafting;
    // The drone types land here, and so does any type not listed above, which GetDrone answers
    // with an empty result.
    default:
        return GetDrone(type);
    }
}

// Asked for a type that isn't a drone queue, such as BuildShip, this is empty even while that
// queue has a job.
std::optional<DroneProduction> ProductionQueues::GetDrone(QueueType type) const {
    switch (type) {
    case QueueType::DroneSmall:
        return droneS;
    case QueueType::DroneMedium:
        return droneM;
    case QueueType::DroneLarge:
        return droneL;
    default:
        return std::nullopt;
    }
}

} // namespace Com::Brenmoor::Talvane
