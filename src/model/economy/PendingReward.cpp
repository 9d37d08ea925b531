/*
 * Builds a reward from a server message under short keys. The owner is not taken from the message,
 * so a reward that was read keeps the global owner it starts with.
 */
#include "model/economy/PendingReward.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// Both times come as whole Unix seconds and are converted here, unlike the offers and stores,
// which read a `DateTime` directly.
PendingReward PendingReward::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .type = message.Required<PendingRewardType>("t"),
        .rewards = message.Required<Inventory>("r"),
        .startAt = DateTime::FromUnixSeconds(message.Required<int>("s")),
        .endAt = DateTime::FromUnixSeconds(message.Required<int>("e")),
        .isRedeemed = message.Required<bool>("a"),
        .title = message.Required<std::string>("ti"),
        .description = message.Required<std::string>("de"),
    };
}

} // namespace Com::Brenmoor::Talvane
