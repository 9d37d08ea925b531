/*
 * Holds a claimable gift together with its time window and its claimed state. It is plain data:
 * nothing here compares the window with the clock, so that check falls to whoever uses the reward.
 */
#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <string>

namespace Com::Brenmoor::Talvane {

NAMED_ENUM(PendingRewardType, std::uint8_t, Giveaway, DailyDrop, EventReward, ReferralReward, NewPlayer);

/// A gift that waits to be claimed between two times.
struct PendingReward {
    static constexpr const char* OWNER_GLOBAL = "_global";

    std::string _id;
    PendingRewardType type{};
    Inventory rewards;
    // `Read` does not set this, so it stays global unless a caller assigns another owner
    // afterwards.
    std::string ownerId = OWNER_GLOBAL;
    DateTime startAt;
    DateTime endAt;
    bool isRedeemed = false;
    std::string title;
    std::string description;

    static PendingReward Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
