/*
 * Fills the public profile of a corporation, either from a server message or from the full record
 * of the player's own corporation. From takes the plain values from that record's fields and
 * totals, then builds the member, alliance and war lists in two passes. The result is a snapshot,
 * so a state change that falls due later does not show until From is called again.
 */
#include "model/corporations/CorporationProfile.h"

#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationDiplomacy.h"
#include "model/corporations/DiplomacyState.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

CorporationProfile CorporationProfile::Read(const MessageDictionary& message) {
    return {
        ._id = message.Nullable<std::string>("_id"),
        .dateAdded = message.Required<DateTime>("dateAdded"),
        .memberCount = message.Required<int>("memberCount"),
        .score = message.Required<int>("score"),
        .owner = message.Optional<std::string>("owner"),
        .description = message.Optional<std::string>("description"),
        .design = message.Required<CorporationDesign>("design"),
        .members = message.Required<OrderedMap<std::string, MemberRank>>("members"),
        .sectorCount = message.Required<int>("sectorCount"),
        .alliances = message.Item("alliances").ToStringList(),
        .wars = message.Required<OrderedMap<std::string, std::string>>("wars"),
    };
}

CorporationProfile CorporationProfile::From(const Corporation& corporation) {
    CorporationProfile profile{
        ._id = corporation._id,
        .dateAdded = corporation.dateAdded,
        .memberCount = corporation.MemberNonGuestCount(),
        .score = corporation.TotalScore(),
        .owner = corporation.Owner(),
        .description = corporation.description,
        .design = corporation.design,
        .sectorCount = corporation.OutpostCount(),
    };
    for (const CorporationMember& member : corporation.members) {
        // Applicants are left out here just as they are from memberCount, so the list and the
        // number agree.
        if (member.rank != MemberRank::Guest) {
            profile.members[member._id] = member.rank;
        }
    }
    for (const CorporationDiplomacy& relation : corporation.diplomacy) {
        // The player's corporation may be either side of the relation, so the other party is found
        // by exclusion.
        const std::string& other = relation.GetOtherSide(corporation._id).corporation_id;
        // A change that is only announced does not count yet: a war due tomorrow is absent, while
        // an alliance that ends tomorrow is still listed.
        if (relation.CurrentState() == DiplomacyState::Alliance) {
            profile.alliances.push_back(other);
        } else if (relation.CurrentState() == DiplomacyState::War) {
            profile.wars[other] = relation.stateId;
        }
    }
    return profile;
}

} // namespace Com::Brenmoor::Talvane
