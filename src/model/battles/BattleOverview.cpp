/*
 * Builds a battle entry for the region map from a message, including its list of fleets.
 */
#include "model/battles/BattleOverview.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

BattleOverview BattleOverview::Read(const MessageDictionary& message) {
    // The four flags fall back to true, matching the member initialisers, so a battle whose
    // message says nothing about them counts as open and calling for aid on both sides.
    return {
        ._id = message.Required<std::string>("i"),
        .type = message.Required<BattleType>("t"),
        .attackingCorpId = message.Nullable<std::string>("aci"),
        .defendingCorpId = message.Nullable<std::string>("dci"),
        .fleets = message.Required<std::vector<BattleFleetInfo>>("f"),
        .attackerOpen = message.Optional<bool>("ao", true),
        .defenderOpen = message.Optional<bool>("do", true),
        .attackerCalledForAid = message.Optional<bool>("aida", true),
        .defenderCalledForAid = message.Optional<bool>("aidd", true),
    };
}

} // namespace Com::Brenmoor::Talvane
