/*
 * Writes battle reports, duels, chat, feed, mail and player status records as messages, and
 * measures how large an encoded record is. The public overloads build dictionaries and leave
 * nested parts to the local writers, with WriteOptional giving null for a part that is absent.
 * Mailboxes are the exception to fixed keys, as their ids become the keys. SizeSent runs the
 * binary writer on a finished message, which lets NewestThatFit in the header choose how many
 * records go into one frame. Nothing is kept between calls.
 */
#include "sandbox/wire/RecordWriters.h"

#include "net/messaging/MessageBinaryWriter.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

MessageDictionary WriteShipResult(const BattleShipResult& result) {
    return {
        {"s", result.ship},         {"dg", result.damageGiven}, {"dt", result.damageTaken},
        {"rg", result.repairGiven}, {"d", result.destroyed},
    };
}

// Ships are nested one level below the fleet, and a report nests its fleets in turn, so the size
// of a report grows with the ships that took part.
MessageDictionary WriteReportFleet(const BattleReportFleet& fleet) {
    return {
        {"owner", fleet.owner},
        {"ships", MessageList::From(fleet.ships, WriteShipResult)},
        {"score", fleet.score},
        {"rewards", fleet.rewards},
        {"side", fleet.side},
        {"state", fleet.state},
        {"exp", fleet.exp},
        {"contribution", fleet.contribution},
        {"corporationId", fleet.corporationId},
    };
}

MessageDictionary WriteChallengeStarted(const FeedItemPvPChallengeStarted& duel) {
    return {{"a", duel.attacker}, {"d", duel.defender}, {"b", duel.battleId}};
}

// Names the players by outcome, where the started duel names them by role. The battle id is under
// "b" in both, which ties the two feed items together.
MessageDictionary WriteChallengeCompleted(const FeedItemPvPChallengeCompleted& duel) {
    return {{"w", duel.winner}, {"l", duel.loser}, {"b", duel.battleId}};
}

MessageDictionary WriteBounty(const FeedItemBountyPlaced& bounty) {
    return {
        {"placedBy", bounty.placedBy},
        {"placedOn", bounty.placedOn},
        {"amount", bounty.amount},
        {"total", bounty.total},
    };
}

MessageDictionary WriteReward(const FeedItemRewardRecieved& reward) {
    return {{"rewardId", reward.rewardId}};
}

MessageDictionary WriteAttack(const FeedItemBuildingAttack& attack) {
    return {
        {"b", attack.battleId},
        {"s", attack.sectorId},
        {"ac", attack.attackingCorp},
        {"dc", attack.defendingCorp},
    };
}

// This is the small presence record nested in PlayerStatus, with long keys. The separate
// OnlineStatus record has its own overload below, with short keys and more fields, so the two are
// not interchangeable.
MessageDictionary WritePresence(const PlayerStatus::OnlineStatus& presence) {
    return {{"lastSeen", presence.lastSeen}, {"online", presence.online}};
}

MessageDictionary WriteRegionFleet(const RegionFleetStatus& fleet) {
    return {
        {"h", fleet.hostname}, {"s", fleet.sectorId}, {"f", fleet.stationFleetId},
        {"a", fleet.action},   {"p", fleet.position},
    };
}

// Host and station fleet have the same keys as in the region fleet, but "s" is the start time here
// and the sector id there.
MessageDictionary WriteBattleFleet(const BattleFleetStatus& fleet) {
    return {
        {"i", fleet.battleId}, {"h", fleet.hostname}, {"f", fleet.stationFleetId},
        {"s", fleet.startAt},  {"e", fleet.endAt},
    };
}

// Built in a loop because the result is a dictionary keyed by mailbox id, not a list. A mailbox
// "m1" becomes an entry "m1" that holds "d", "s" and "l".
MessageDictionary WriteMailboxes(const OrderedMap<std::string, MailBoxInfo>& mailboxes) {
    MessageDictionary message;
    for (const auto& [id, box] : mailboxes) {
        message.Add(id, MessageDictionary{{"d", box.lastMessage}, {"s", box.sender_id}, {"l", box.lastRead}});
    }
    // With no mailboxes this is an empty dictionary, not null.
    return message;
}

// A pair known by position, hull first, in the same order as the ships of a region fleet.
MessageList WriteLiteShip(const ShipLiteInfo& ship) {
    return {ship.hull, ship.strength};
}

} // namespace

MessageDictionary ToMessage(const BattleReport& report) {
    return {
        {"_id", report._id},
        {"sector_id", report.sector_id},
        {"startAt", report.startAt},
        {"endAt", report.endAt},
        {"fleets", MessageList::From(report.fleets, WriteReportFleet)},
        {"aci", report.attackingCorpId},
        {"dci", report.defendingCorpId},
        {"t", report.type},
        {"s", report.state},
    };
}

// Describes a replay for listing: the recorded stream itself is not among these fields.
MessageDictionary ToMessage(const BattleReplayInfo& replay) {
    return {
        {"_id", replay._id},      {"v", replay.version},           {"sc", replay.score},
        {"st", replay.startAt},   {"bt", replay.battleType},       {"al", replay.attackers},
        {"dl", replay.defenders}, {"aci", replay.attackingCorpId}, {"dci", replay.defendingCorpId},
    };
}

// Attacker and defender fields mirror each other under keys that start with "a" and "d". The
// single "s" is the state of the duel, while "as" and "ds" are the ship lists.
MessageDictionary ToMessage(const PvPChallengeRequest& duel) {
    return {
        {"i", duel._id},
        {"v", duel.version},
        {"an", duel.attacker},
        {"dn", duel.defender},
        {"af", duel.attackerFleet},
        {"df", duel.defenderFleet},
        {"as", MessageList::From(duel.attackerShips, WriteLiteShip)},
        {"ds", MessageList::From(duel.defenderShips, WriteLiteShip)},
        {"ac", duel.attackerAccepted},
        {"dc", duel.defenderAccepted},
        {"e", duel.expireAt},
        {"r", duel.restrictions},
        {"s", duel.state},
        {"rw", duel.reward},
        {"st", duel.sectorType},
    };
}

MessageDictionary ToMessage(const ChatMessage& line) {
    return {
        {"i", line._id},          {"s", line.sender_id},        {"o", line.corporation_id},
        {"d", line.dateAdded},    {"c", line.channel_id},       {"m", line.message},
        {"l", line.languageCode}, {"ml", line.moderationLevel}, {"a", line.alert},
    };
}

// The last five entries are the possible details of a feed item. Each is tested on its own, so the
// writer would send two if both were set, and an item with none still goes out with its message
// and tags.
MessageDictionary ToMessage(const FeedItem& item) {
    return {
        {"i", item._id},
        {"m", item.message},
        {"t", item.tags},
        {"d", item.dateAdded},
        {"c", item.icon},
        {"pcs", WriteOptional(item.pvpChallengeStarted, WriteChallengeStarted)},
        {"pcc", WriteOptional(item.pvpChallengeCompleted, WriteChallengeCompleted)},
        {"bp", WriteOptional(item.bountyPlaced, WriteBounty)},
        {"rr", WriteOptional(item.rewardRecieved, WriteReward)},
        {"ba", WriteOptional(item.buildingAttack, WriteAttack)},
    };
}

// Encodes the record for real instead of estimating, so the figure follows the wire format by
// itself. NewestThatFit subtracts it from the room left: with 100 bytes free and sizes of 60, 50
// and 30 from the newest on, it takes the first and third.
std::size_t SizeSent(const MessageDictionary& record) {
    ByteBuffer encoded;
    MessageBinaryWriter::Write(record, encoded);
    // Nothing has been read from the fresh buffer, so what remains is all that was written. The
    // bytes themselves are discarded.
    return encoded.BytesRemaining();
}

MessageDictionary ToMessage(const MailBoxCollection& collection) {
    return {{"_id", collection._id},
            {"increment", collection.increment},
            {"mailboxes", WriteMailboxes(collection.mailboxes)}};
}

// The battle report is embedded as a record, not referred to by id, so it counts in full towards
// the size of the mail.
MessageDictionary ToMessage(const MailBoxItem& mail) {
    return {
        {"i", mail._id},     {"d", mail.dateAdded},    {"s", mail.sender_id},
        {"m", mail.message}, {"l", mail.languageCode}, {"br", ToMessage(mail.battleReport)},
        {"it", mail.items},
    };
}

MessageDictionary ToMessage(const OnlineStatus& status) {
    return {
        {"_id", status._id},    {"d", status.lastSeen}, {"o", status.online},   {"s", status.sectorId},
        {"i", status.battleId}, {"a", status.action},   {"p", status.position},
    };
}

// The three parts are independent: a player with no fleet in a battle gets null under
// "battleFleetStatus", whatever the other two hold.
MessageDictionary ToMessage(const PlayerStatus& status) {
    return {
        {"_id", status._id},
        {"onlineStatus", WriteOptional(status.onlineStatus, WritePresence)},
        {"regionFleetStatus", WriteOptional(status.regionFleetStatus, WriteRegionFleet)},
        {"battleFleetStatus", WriteOptional(status.battleFleetStatus, WriteBattleFleet)},
    };
}

MessageDictionary ToMessage(const PlayerProfile& profile) {
    return {
        {"i", profile._id},          {"d", profile.dateAdded},
        {"t", profile.stats},        {"ci", profile.corporationId},
        {"s", profile.score},        {"m", profile.moderationLevel},
        {"fb", profile.fleetBounty},
    };
}

// The reward passes through ToMessage, while the referrals and the required number go out as
// stored; no comparison of the two is made here.
MessageDictionary ToMessage(const ReferralStatus& status) {
    return {
        {"_id", status._id},
        {"referrals", status.referrals},
        {"required", status.required},
        {"reward", ToMessage(status.reward)},
    };
}

MessageDictionary ToMessage(const UserSettings& settings) {
    return {
        {"notifications", settings.notifications},
        {"blockedUsers", settings.blockedUsers},
        {"callForAid", settings.callForAid},
        {"showReplays", settings.showReplays},
    };
}

} // namespace Com::Brenmoor::Talvane::Sandbox
