/*
 * Turns the station records of the model into the keyed and positional messages of the wire.
 * ToMessage for a Station builds one dictionary and calls the helpers for its nested parts; fields
 * without a helper go into the dictionary as they are. Helpers for a single element are passed as
 * functions to WriteOptional and MessageList::From, so their signatures must fit those callers. A
 * key has meaning on its own level only: "s" holds the stats of a station, but the ship job among
 * its queues.
 */
#include "sandbox/wire/RecordWriters.h"

#include "model/Positions.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Extends the message of the job with one field, read through a member pointer because its name
// and type differ from job to job. An empty queue gives a null entry in place of a message.
template <class Job, class Product>
MessageEntry WriteJob(const std::optional<Job>& job, const char* productKey, Product Job::*product) {
    return job ? MessageEntry(ToMessage(*job).Add(productKey, (*job).*product)) : nullptr;
}

// The three drone queues write the same "m" field, so only the outer key tells them apart.
MessageDictionary WriteQueues(const ProductionQueues& queues) {
    return {
        {"u", WriteJob(queues.upgrade, "target", &UpgradeProduction::target)},
        {"s", WriteJob(queues.ship, "ship_id", &ShipProduction::ship_id)},
        {"r", WriteJob(queues.research, "research_id", &ResearchProduction::research_id)},
        {"f", WriteJob(queues.fleet, "fleet_id", &FleetRepairProduction::fleet_id)},
        {"c", WriteJob(queues.crafting, "crafting_id", &CraftingProduction::crafting_id)},
        {"ds", WriteJob(queues.droneS, "m", &DroneProduction::missionType)},
        {"dm", WriteJob(queues.droneM, "m", &DroneProduction::missionType)},
        {"dl", WriteJob(queues.droneL, "m", &DroneProduction::missionType)},
    };
}

MessageDictionary WriteModule(const StationModule& module) {
    return {{"type", module.type}, {"level", module.level}};
}

MessageDictionary WriteMembership(const CorpMembership& membership) {
    return {{"i", membership._id}, {"r", membership.rank}, {"d", membership.dateJoined}};
}

MessageDictionary WriteDrones(const DroneBay& drones) {
    return {{"expS", drones.expS}, {"expM", drones.expM}, {"expL", drones.expL}};
}

MessageDictionary WriteMissions(const Missions& missions) {
    return {{"_id", missions._id}, {"complete", missions.complete}};
}

MessageDictionary WriteBoost(const FleetSlot& boost) {
    return {{"i", boost._id}, {"d", boost.dateAdded}};
}

// Needs a fleet that is not null, as the pointer is read at once; the primary slot may be empty.
MessageDictionary WriteFleet(const Shared<FleetInfo>& fleet) {
    return {
        {"n", fleet->name},
        {"e", fleet->exp},
        {"ps", WriteOptional(fleet->primarySlot, WriteBoost)},
        {"f", ToMessageList(fleet->formation)},
    };
}

MessageDictionary WriteFleetBay(const FleetBay& bay) {
    return {{"s", bay.ships}, {"f", MessageList::From(bay.fleets, WriteFleet)}};
}

// These values are known by position alone, so an entry added or moved here shifts the meaning of
// those after it.
MessageList WriteDailyMissions(const DailyMissions& daily) {
    return {daily.dropDay,
            daily.goalDay,
            daily.goalActive,
            daily.goalId,
            daily.goalProgress,
            daily.majorProgress,
            ToMessage(daily.majorReward)};
}

// Flattens the pairs into one list: type 3 at level 2, then type 5 at level 1, become 3, 2, 5, 1.
MessageList WriteSkills(const Skills& skills) {
    MessageList list;
    for (const auto& [type, level] : skills) {
        list.Add(type).Add(level);
    }
    return list;
}

} // namespace

MessageList ToMessage(const InventoryItem& item) {
    return {item._id, item.amount};
}

MessageDictionary ToMessage(const Production& job) {
    return {{"start", job.start}, {"end", job.end}};
}

MessageDictionary ToMessage(const Station& station) {
    return {
        {"i", station._id},
        {"d", station.dateAdded},
        {"v", station.inventory},
        {"s", station.stats},
        {"p", WriteQueues(station.production)},
        {"c", station.score},
        {"m", MessageList::From(station.modules, WriteModule)},
        {"o", WriteOptional(station.corporation, WriteMembership)},
        {"h", station.research},
        {"r", WriteDrones(station.droneBay)},
        {"fb", WriteFleetBay(station.fleetBay)},
        {"ah", station.achievements},
        {"mi", WriteMissions(station.missions)},
        {"ml", station.moderationLevel},
        {"dm", WriteDailyMissions(station.dailyMissions)},
        {"su", station.subsystems},
        {"k", WriteSkills(station.skills)},
        {"bf", station.fleetBounty},
    };
}

} // namespace Com::Brenmoor::Talvane::Sandbox
