#pragma once

#include "base/EnumNames.h"
#include "model/Inventory.h"
#include "model/ships/ShipLiteInfo.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// What an instant battle is fought for.
NAMED_ENUM(InstantBattleType, std::uint8_t, Mission, Hunt);

/// The enemy and the rewards of a mission or a hunt.
struct InstantBattleDefinition {
    std::string _id;
    InstantBattleType type{};
    Inventory rewards;
    std::string owner;
    std::optional<std::string> corporationId;
    std::vector<ShipLiteInfo> ships;

    static InstantBattleDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
