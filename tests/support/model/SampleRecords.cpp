/*
 * Holds one JSON table of sample records, keyed by record name, and hands out one record at a
 * time, as it stands or with some of its top-level fields replaced. The text is parsed at the
 * first request, and later requests read the same constant table. The overload that takes changes
 * gets its record from the plain one, so both accept the same names. The records stand apart from
 * the sample codex and station: the item `flackm2c` has `q` 1 here and 0 in that codex.
 */
#include "support/model/SampleRecords.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Several records hold cases that an edit could easily lose. In `BattleReport` Ann owns two
// fleets, one with a null `corporationId` and one for Acme, so an owner doesn't identify a fleet.
// In `Corporation` the members are sorted neither by name nor by `r`, the third project has a null
// `_id` and names a building `o3` that isn't among the `buildings`, and Acme comes first in some
// `diplomacy` entries and second in others. `CorporationProject` carries three kinds of building
// project at once. The literal ends at its `json` delimiter, so quotes and brackets are free
// inside it.
constexpr std::string_view Samples = R"json({
"Cost": {"time": 60, "items": {"credits": 5}},
"HardpointStats": {"ra": 1.5, "dt": 2, "da": 3, "r": 4.5, "t": 1, "e": 6, "c": 7.9, "pc": 8, "ps": 9.5, "ph": 11,
    "ro": 12.9, "dr": 13, "ds": 14, "dp": 15},
"FleetSlot": {"i": "boost", "d": 100},
"SetInventoryPayload": {"i": {"ore": 0}},
"PlayerStatus": {"_id": "Ann", "onlineStatus": {"lastSeen": 1, "online": true},
    "regionFleetStatus": {"h": "region.test", "s": "r_belt", "f": 2, "a": 3, "p": [4.5, 5]},
    "battleFleetStatus": {"i": "b1", "h": "battle.test", "f": 6, "s": 7, "e": 8}},
"OnlineStatus": {"_id": "Ann", "d": 1, "o": true, "s": "r_belt", "i": "b1", "a": 5, "p": [2, 3]},
"ChatMessage": {"s": "Ann", "o": "Acme", "d": 1, "c": "_global_all", "m": "Hi", "l": "de", "ml": 5, "a": true},
"PlayerProfile": {"i": "Ann", "d": 1, "t": {"bt": 2}, "ci": "Acme", "s": 3, "m": 10, "fb": 4},
"UserSettings": {"notifications": {"mail": false, "drones": true, "corpMessage": false}, "blockedUsers": ["Bob"],
    "callForAid": false, "showReplays": false},
"ReferralStatus": {"_id": "Ann", "referrals": 1, "required": 2, "reward": ["chips", 3]},
"MailBoxCollection": {"_id": "Ann", "increment": 1, "mailboxes": {"z": {"d": 2, "s": "Bob", "l": 3},
    "a": {"d": 4, "s": "Bob", "l": 5}}},
"MailBoxItem": {"i": "m1", "d": 1, "s": "Bob", "m": "Hi", "l": "de", "it": {"ore": 2},
    "br": {"_id": "b1", "sector_id": "r_war", "startAt": 3, "endAt": 4, "t": 0, "s": 1, "fleets": []}},
"FeedItem": {"i": "f1", "m": "News", "t": ["_global", "UAnn"], "d": 1, "c": "star", "rr": {"rewardId": "r1"},
    "pcs": {"a": "Ann", "d": "Bob", "b": "b1"}, "pcc": {"w": "Cy", "l": "Di", "b": "b2"},
    "bp": {"placedBy": "Ed", "placedOn": "Flo", "amount": 2, "total": 3}, "ba": {"b": "b3", "s": "r_war", "dc": "Acme"}},
"BattleOverview": {"i": "b1", "t": 1, "aci": "Acme", "dci": "Bolt", "ao": false, "do": true, "aida": true,
    "aidd": false, "f": [{"s": 1, "o": "Ann", "t": 12}]},
"BattleReport": {"_id": "b1", "sector_id": "r_war", "startAt": 100, "endAt": 350, "aci": "Acme", "dci": "Bolt",
    "t": 4, "s": 2, "fleets": [
    {"owner": "Ann", "score": 5, "rewards": {"ore": 6}, "side": 1, "state": 2, "exp": 7, "contribution": 0.5,
     "corporationId": null, "ships": [
        {"s": {"i": 8, "h": "predator1", "r": 0, "f": 0, "fi": 0, "p": []}, "dg": 9, "dt": 10, "rg": 11}]},
    {"owner": "Ann", "score": 0, "rewards": {}, "side": 0, "state": 0, "exp": 0, "contribution": 0,
     "corporationId": "Acme", "ships": []}]},
"BattleReplayInfo": {"_id": "abc", "v": 3, "sc": 1200, "st": 1, "bt": 2, "al": ["Ann"], "dl": ["Bob"], "aci": "Acme",
    "dci": "Bolt"},
"PvPChallengeRequest": {"i": "c1", "v": 1, "an": "Ann", "dn": "Bob", "af": 2, "df": 3, "as": [[65556, 12]], "ds": [],
    "ac": true, "dc": false, "e": 4, "r": {"vs": [0], "mis": -1, "mxs": 9}, "s": 2, "rw": {"chips": 5}, "st": 4},
"StoreGroup": {"_id": "s1", "to": 100, "tc": 200, "categorys": [{"title": "Ore", "items": [
    {"_id": "x1", "cost_id": "chips", "cost_amount": 1, "reward_id": "ore", "reward_amount": 2}]}]},
"PurchaseItemDefinition": {"_id": "pack", "name": "Pack", "expireAt": 1, "max": 3, "inventory": {"credits": 500},
    "category": 1, "imagesAvailable": true, "ships": ["predator1"]},
"PendingReward": {"_id": "r1", "t": 2, "r": {"ore": 1}, "s": 86400, "e": 172800, "a": true, "ti": "Gift", "de": "Enjoy"},
"MarketInfo": {"taxRate": 5, "orderSize": 100, "items": [{"_id": "ore", "hp": [40, 3, 90], "pe": true, "se": false},
    {"_id": "new", "hp": [], "pe": false, "se": false}]},
"GoalEvent": {"i": "e1", "t": 4, "p": 1, "ts": 100, "te": 200, "tc": 300,
    "rs": [{"s": 100, "r": {}}, {"s": 500, "r": {}}, {"s": 1000, "r": {}}],
    "rr": [{"s": 1, "r": {}}, {"s": 3, "r": {}}, {"s": 10, "r": {"chips": 1}}]},
"GoalEventEntry": {"s": ["Ann", 500, 3, 7, -1, {"c": "Acme"}], "c": 4, "r": true},
"GoalEventContribution": {"_id": "Acme", "contributions": {"Zed": 1, "Ann": 2}},
"RegionBuilding": {"i": "o1", "d": 1, "t": 0, "l": 0, "r": "r_war", "p": [2, 3], "cid": "Acme", "pid": "o0",
    "wm": ["gun", null], "fm": ["plate"], "tm": ["turret"], "n": "Home"},
"RegionOverview": {"i": "r_war", "x": 1, "y": 2, "wr": true, "f": 261,
    "items": [[7, 1, 3, 4, "Acme", "unused", 1], [8, 2, 0, 0, null, null, 3], [7, 1, 0, 0, "Bolt", 0, 3]],
    "areas": [[9, 5, 6, null, 7.5, "Reach"]], "r": {"vs": [0, 3], "mis": 5, "mxs": -1},
    "br": {"mas": 0.25, "mal": 0.5, "minl": 30, "maxl": 60},
    "rc": {"topCorps": [{"corporationId": "Acme", "control": 10, "controlScore": 11}]}},
"FleetDispatchRestrictions": {"vs": [0], "mis": 1, "mxs": 9, "minc": 2, "maxc": 3, "subsystemsActive": false},
"WarpAccess": {"ri": "r_xeno", "ds": 1, "de": 2, "wk": "key"},
"WarStats": {"_id": "w1", "dateStated": 1, "dateEnded": 2,
    "sideA": {"_id": "Acme", "ouD": 1, "ouA": 2, "baV": 3, "baD": 4, "cD": 5, "dD": 6, "bD": 7, "tD": 8, "oD": 9, "s": 10},
    "sideB": {"_id": "Bolt", "ouD": 0, "ouA": 0, "baV": 0, "baD": 0, "cD": 0, "dD": 0, "bD": 0, "tD": 0, "oD": 0, "s": 0}},
"CorporationProfile": {"_id": "Acme", "dateAdded": 1, "memberCount": 2, "score": 3, "owner": "Ann",
    "description": "Miners", "members": {"Ann": 10}, "sectorCount": 4, "alliances": ["Bolt"], "wars": {"Crux": "w1"},
    "design": [1, 2, [3, 4, 1, 0, 0, 0, 1], [5, 6, 1, 0, 0, 0, 1], [7, 8, 1, 0, 0, 0, 1]]},
"Corporation": {"_id": "Acme", "dateAdded": 1, "description": "Miners", "message": "Dig",
    "design": [16744448, 255, [1, 2, 0.25, 0.5, 0.75, 0.125, 1.5], [3, 4, 1, 0, 0, 0, 1], [5, 6, 1, 0, 0, 0, 1]],
    "members": [{"i": "Gus", "r": 0, "s": 1, "d": 1}, {"i": "Zed", "r": 10, "s": 20, "d": 1},
        {"i": "Ann", "r": 5, "s": 300, "d": 1}],
    "buildings": [
        {"i": "o1", "d": 1, "t": 0, "l": 0, "r": "r_war", "p": [0, 0], "cid": "Acme", "pid": null,
         "wm": [], "fm": [], "tm": [], "n": "Home"},
        {"i": "o2", "d": 1, "t": 1, "l": 0, "r": "r_war", "p": [0, 0], "cid": "Acme", "pid": "o1",
         "wm": [], "fm": [], "tm": [], "n": "Mine"}],
    "projects": [
        {"_id": "p1", "dateAdded": 1, "type": 1, "owner": "Ann", "cost": {"ore": 10}, "items": {"ore": 4},
         "production": {"start": 1, "end": 200}, "buildingLevelProject": {"buildingId": "o2", "level": 1}},
        {"_id": "p2", "dateAdded": 1, "type": 0, "owner": "Ann", "cost": {"ore": 10}, "items": {"ore": 10},
         "production": {"start": 1, "end": 200}, "buildingCreateProject": {"parentBuildingId": "o1", "buildingType": 5}},
        {"_id": null, "dateAdded": 1, "type": 1, "owner": "Ann", "cost": {}, "items": {},
         "production": {"start": 1, "end": 2},
         "buildingModuleProject": {"buildingId": "o3", "moduleId": "gun", "slot": 2}}],
    "diplomacy": [
        {"ps": 0, "ns": 2, "d": 200, "si": "w1", "s": [{"i": "Acme", "s": 2, "u": 1}, {"i": "Bolt", "s": 0, "u": 1}]},
        {"ps": 0, "ns": 2, "d": 1, "si": "w2", "s": [{"i": "Crux", "s": 2, "u": 1}, {"i": "Acme", "s": 0, "u": 1}]},
        {"ps": 0, "ns": 1, "d": 1, "si": "a1", "s": [{"i": "Dyne", "s": 1, "u": 1}, {"i": "Acme", "s": 1, "u": 1}]},
        {"ps": 0, "ns": 0, "d": 1, "si": "n1", "s": [{"i": "Acme", "s": 0, "u": 1}, {"i": "Echo", "s": 1, "u": 1}]}]},
"CorporationProject": {"_id": "p1", "dateAdded": 1, "type": 1, "owner": "Ann", "cost": {"ore": 10},
    "items": {"ore": 4}, "production": {"start": 1, "end": 200},
    "buildingLevelProject": {"buildingId": "o2", "level": 1},
    "buildingModuleProject": {"buildingId": "o2", "moduleId": "gun", "slot": 2},
    "buildingCreateProject": {"parentBuildingId": "o1", "buildingType": 5}},
"ItemDefinition": {"_id": "flackm2c", "i": "icon", "n": "Flak", "d": "Quick", "q": 1, "tp": 3},
"ShipDefinition": {"_id": "predator2", "i": "ship-predator", "c": 1, "n": "Predator", "d": "Quick", "m": 2,
    "hull": 21, "shield": 400, "armor": 1000, "apMax": 90, "apGen": 8, "shGen": 20, "sm": 4.5, "sr": 60.5, "wh": 2,
    "wp": [1, 2, -1, 2], "fh": 3, "cpu": 70, "hr": true, "ch": 4, "shape": [1, 10, 2.5], "r": 100, "bonus": [0, 50]},
"HardpointDefinition": {"c": 12, "r": 20, "b": [7, 50], "i": {"time": 100, "items": {"ore": 40}},
    "s": {"ra": 9, "dt": 0, "da": 35, "r": 2, "t": 2, "e": 5, "c": 1},
    "a": {"ra": 8, "dt": 1, "da": 30, "r": 3, "t": 1, "e": 4, "c": 2}},
"ShipPurchaseDefinition": {"_id": "predator", "cost": {"time": 640, "items": {"ore": 360}}, "r": {"m": {"_id": 2, "l": 0}}},
"ShipUpgradeDefinition": {"_id": "up", "cost": {"time": 9, "items": {}}, "requirement": {"r": {"_id": "flack", "l": 1}},
    "oldHull": "predator", "newHull": "predator2"},
"Requirements": {"m": {"_id": 2, "l": 0}, "r": {"_id": "flack", "l": 1}},
"CraftingDefinition": {"_id": "flackm2c", "c": {"time": 100, "items": {"ore": 10}}, "r": {"m": {"_id": 2, "l": 0}}},
"InstantBattleDefinition": {"i": "m3", "t": 0, "r": {"ore": 9}, "o": "_Raider", "c": "Acme", "s": [[21, 4]]}
})json";

} // namespace

// Looks the name up among the top-level keys of the table, so it has to be spelt as it is there.
// The result is the record's inner object: for `Cost` it is a message with `time` 60 and `items`,
// without the name around it. A new record needs nothing but an entry in the table, under a name
// that is not in use, as JSON readers differ in what they make of a repeated key.
MessageDictionary SampleMessage(std::string_view record) {
    // A static inside a function is set up once, at the first call, even if several threads arrive
    // together. A run that asks for no record never parses the text, and broken JSON shows up in
    // whichever test asks first.
    static const MessageDictionary samples = MessageDictionary::FromJson(Samples).value();
    // Asking for a `MessageDictionary` works because the entries of the table are all JSON
    // objects; a bare number or list at the top level would not suit this call.
    return samples.Required<MessageDictionary>(record);
}

// Replaces whole top-level fields and doesn't merge nested ones. Passing `endAt` 400 for
// `BattleReport` leaves its other fields as they are, but to change the `end` in the `production`
// of `CorporationProject`, the caller has to pass `start` as well, or it is lost. A key that the
// record lacks is added.
MessageDictionary SampleMessage(std::string_view record, const MessageDictionary& changes) {
    // With one argument this picks the other overload, so the function doesn't call itself, and an
    // unknown name meets the same lookup either way.
    MessageDictionary message = SampleMessage(record);
    // Empty `changes` skip the loop, and the record comes back as it stands in the table.
    for (const auto& [key, value] : changes) {
        message.Set(key, value);
    }
    return message;
}

} // namespace Com::Brenmoor::Talvane
