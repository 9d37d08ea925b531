/*
 * Reads the referral count, the count needed and the reward from a message. Each field is
 * required, so the header's default of 10 never shows up in a value that was read.
 */
#include "model/social/ReferralStatus.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

ReferralStatus ReferralStatus::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .referrals = message.Required<int>("referrals"),
        .required = message.Required<int>("required"),
        .reward = message.Required<InventoryItem>("reward"),
    };
}

} // namespace Com::Brenmoor::Talvane
