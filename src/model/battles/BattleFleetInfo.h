#pragma once

#include "model/battles/BattleSide.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// One fleet of a running battle, as the region map lists it.
struct BattleFleetInfo {
    BattleSide side{};
    std::string owner;
    std::optional<std::string> corporation;
    int strength = 0;

    static BattleFleetInfo Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
