#pragma once

#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// How far the player is from the reward for bringing others into the game.
struct ReferralStatus {
    std::string _id;
    int referrals = 0;
    int required = 10;
    InventoryItem reward;

    static ReferralStatus Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
