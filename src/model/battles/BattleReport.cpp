/*
 * Turns the report of a finished battle into nested values: the report holds fleets, and each
 * fleet holds the results of its ships. The Read methods mirror that nesting, one for each level.
 * GetReport then searches the finished list for a player's fleet.
 */
#include "model/battles/BattleReport.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "model/ships/Ship.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

BattleShipResult BattleShipResult::Read(const MessageDictionary& message) {
    return {
        .ship = message.Required<Shared<Ship>>("s"),
        .damageGiven = message.Required<int>("dg"),
        .damageTaken = message.Required<int>("dt"),
        .repairGiven = message.Required<int>("rg"),
        .destroyed = message.Optional<bool>("d", false),
    };
}

// Dereferences the ship without a test, so it may be called only on a result whose ship is set,
// not on a default-constructed one.
std::string BattleShipResult::ToString() const {
    return Format("[BattleShipResult _id:{0} hull:{1} damageTaken:{2} damageGiven:{3} repairGiven:{4} destroyed:{5}",
                  ship->_id, ship->hull, damageTaken, damageGiven, repairGiven, destroyed);
}

BattleReportFleet BattleReportFleet::Read(const MessageDictionary& message) {
    return {
        .owner = message.Required<std::string>("owner"),
        .ships = message.Required<std::vector<BattleShipResult>>("ships"),
        .score = message.Required<int>("score"),
        .rewards = message.Required<Inventory>("rewards"),
        .side = message.Required<BattleSide>("side"),
        .state = message.Required<FleetState>("state"),
        .exp = message.Required<int>("exp"),
        .contribution = message.Required<float>("contribution"),
        .corporationId = message.Nullable<std::string>("corporationId"),
    };
}

// Here the two corporation ids, the type and the state have short keys, while the other values use
// their full member names; a renamed key must change on the sending side too.
BattleReport BattleReport::Read(const MessageDictionary& message) {
    return {
        ._id = message.Nullable<std::string>("_id"),
        .sector_id = message.Required<std::string>("sector_id"),
        .startAt = message.Required<DateTime>("startAt"),
        .endAt = message.Required<DateTime>("endAt"),
        .fleets = message.Required<std::vector<BattleReportFleet>>("fleets"),
        .attackingCorpId = message.Optional<std::string>("aci"),
        .defendingCorpId = message.Optional<std::string>("dci"),
        .type = message.Required<BattleType>("t"),
        .state = message.Required<BattleState>("s"),
    };
}

// The result points into the fleets of this report, so it must not be used after the report is
// gone or its list has changed.
const BattleReportFleet* BattleReport::GetReport(std::string_view owner) const {
    return FindBy(fleets, &BattleReportFleet::owner, owner);
}

} // namespace Com::Brenmoor::Talvane
