/*
 * Describes messages to the server as plain structs, each with its opcode in Command and its body
 * built by Create. The sender fills the fields and passes the struct to ClientManager::Send, as
 * PurchaseStateManager does with PurchaseRequest. The key strings are what goes over the wire, so
 * renaming a field is a local matter, but changing a key is not.
 */
#pragma once

#include "client/purchases/IAPPurchaseInfo.h"
#include "client/requests/EmptyRequest.h"
#include "model/social/UserSettings.h"

// Signing in, the settings of the account, and purchases.
namespace Com::Brenmoor::Talvane {

using PurchaseInfoRequest = EmptyRequest<Opcode::PurchaseInfo>;

/// Opens a session with any of the three servers. The region and battle servers want the station's `authToken`.
struct AuthRequest {
    static constexpr Opcode Command = Opcode::Auth;
    std::optional<std::string> session_id;
    std::optional<std::string> authToken;
    MessageDictionary device;
    std::optional<MessageDictionary> meta;

    MessageDictionary Create() const {
        return {{"session_id", session_id}, {"authToken", authToken}, {"device", device}, {"meta", meta}};
    }
};

struct RegisterTokenRequest {
    static constexpr Opcode Command = Opcode::RegisterToken;
    std::string token;
    std::string provider;

    // The provider travels under tokenProvider, not under the name of its field.
    MessageDictionary Create() const { return {{"token", token}, {"tokenProvider", provider}}; }
};

/// Hands a store's receipt to the server, which credits it.
struct PurchaseRequest {
    static constexpr Opcode Command = Opcode::Purchase;
    IAPPurchaseInfo purchaseInfo;

    MessageDictionary Create() const {
        // The fields are copied one by one, so a new member of IAPPurchaseInfo is not sent until
        // it is added here.
        const MessageDictionary info{
            {"store", purchaseInfo.store},       {"isoCurrencyCode", purchaseInfo.isoCurrencyCode},
            {"price", purchaseInfo.price},       {"cartType", purchaseInfo.cartType},
            {"customId", purchaseInfo.customId}, {"receipt", purchaseInfo.receipt},
        };
        return {{"purchaseInfo", info}};
    }
};

struct UpdateNotificationSettingsRequest {
    static constexpr Opcode Command = Opcode::UpdateNotificationSettings;
    UserNotificationsSettings settings;

    MessageDictionary Create() const { return {{"notificationSettings", settings}}; }
};

struct GetReferralStatusRequest {
    static constexpr Opcode Command = Opcode::GetReferralStatus;
    std::optional<std::string> getSocialId;

    MessageDictionary Create() const { return {{"getSocialId", getSocialId}}; }
};

// Both switches go out each time. A sender that changes one must fill in the present value of the
// other, or it is sent as false.
struct UpdatePlayerSettingsRequest {
    static constexpr Opcode Command = Opcode::UpdatePlayerSettings;
    bool callforaid = false;
    bool showReplays = false;

    MessageDictionary Create() const { return {{"callforaid", callforaid}, {"showReplays", showReplays}}; }
};

} // namespace Com::Brenmoor::Talvane
