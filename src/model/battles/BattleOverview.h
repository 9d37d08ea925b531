#pragma once

#include "model/battles/BattleFleetInfo.h"
#include "model/battles/BattleType.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A running battle as the region map shows it: who fights, and which sides can still be joined.
struct BattleOverview {
    std::string _id;
    BattleType type{};
    std::optional<std::string> attackingCorpId;
    std::optional<std::string> defendingCorpId;
    std::vector<BattleFleetInfo> fleets;
    bool attackerOpen = true;
    bool defenderOpen = true;
    bool attackerCalledForAid = true;
    bool defenderCalledForAid = true;

    static BattleOverview Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
