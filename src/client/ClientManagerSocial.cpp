/*
 * Sends chat, mail, reports, blocks, searches, player settings and push tokens, and fetches player
 * profiles and the referral status. Profiles go through a keyed cache with a size limit, while the
 * referral status has one slot and a timestamp. Most methods pass a request and a reply handler to
 * Send and keep nothing. Blocking a player also changes the local settings ahead of the reply and
 * takes the change back on an error. ForgetSocialCaches empties both caches.
 */
#include "client/ClientManager.h"
#include "client/ReplyHandlers.h"
#include "client/managers/UserSettingsManager.h"
#include "client/requests/AccountRequests.h"
#include "client/requests/SocialRequests.h"
#include "model/social/PlayerProfile.h"
#include "model/social/ReferralStatus.h"
#include "net/client/MemCache.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr int ProfilesKept = 100;
constexpr TimeSpan ProfileLifetime = TimeSpan::FromMinutes(5);
constexpr TimeSpan ReferralStatusLifetime = TimeSpan::FromMinutes(15);

MemCache<Shared<PlayerProfile>> profileCache(ProfilesKept);
Shared<ReferralStatus> cachedReferralStatus;
DateTime cachedReferralStatusTimestamp;

// Builds the reply handler that both searches share. On an error the results are not read from the
// reply at all, and the callback gets an empty list along with the error.
auto SearchResults(ClientManager::OnSearch callback) {
    return [callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        callback(error ? std::vector<std::string>() : reply.Item("results").ToStringList(), error);
    };
}

} // namespace

void ClientManager::SendChat(const std::string& channelId, const std::string& message) {
    Send(ChatRequest{channelId, message, Translation::CurrentISOCode()});
}

void ClientManager::SendMail(const std::string& username, const std::string& message, OnErrorText callback) {
    Send(SendMailRequest{username, message, Translation::CurrentISOCode()}, Replies::Text(std::move(callback)));
}

void ClientManager::DeleteMailbox(const std::string& mailboxId, Callback<std::string, OptionalError> callback) {
    // bind_front fixes the mailbox id as the first argument, so the error handler can call a
    // callback that takes the id and then the error.
    Send(DeleteMailboxRequest{mailboxId}, Replies::Error(std::bind_front(std::move(callback), mailboxId)));
}

void ClientManager::ReportPlayer(const std::string& playerId, UserReportReason reason,
                                 const std::optional<std::string>& comment, OnErrorText callback) {
    Send(ReportPlayerRequest{playerId, reason, comment}, Replies::Text(std::move(callback)));
}

void ClientManager::BlockPlayer(const std::string& playerId, bool isBlocked,
                                Callback<std::string, bool, OptionalError> callback) {
    // Made first: the id may belong to a row of the block list, which the change below rebuilds.
    const BlockPlayerRequest request{playerId, isBlocked};
    // Read before the change, because afterwards the old state is lost. It need not be the
    // opposite of the new one: if a player is already blocked and is blocked again, a failure must
    // leave them blocked.
    const bool wasBlocked = UserSettingsManager::IsPlayerBlocked(request.playerId);
    // Applied at once, so the local list shows the change while the request is still under way.
    UserSettingsManager::SetPlayerBlocked(request.playerId, isBlocked);
    Send(request, [wasBlocked, callback](const auto& sent, const MessageDictionary&, const OptionalError& error) {
        if (error) {
            // Puts back the earlier state before the callback runs, so a callback that reads the
            // settings already sees it restored.
            UserSettingsManager::SetPlayerBlocked(sent.playerId, wasBlocked);
        }
        // On an error isBlocked is still the value that was asked for and not the restored one, so
        // the caller must look at the error first.
        callback(sent.playerId, sent.isBlocked, error);
    });
}

void ClientManager::SearchForPlayer(const std::string& text, int limit, OnSearch callback) {
    Send(PlayerSearchRequest{text, limit}, SearchResults(std::move(callback)));
}

void ClientManager::SearchForCorporation(const std::string& text, int limit, OnSearch callback) {
    Send(CorporationSearchRequest{text, limit}, SearchResults(std::move(callback)));
}

void ClientManager::GetPlayerProfile(const std::string& playerId, Callback<ErrorText, Shared<PlayerProfile>> callback) {
    if (const Shared<PlayerProfile> cached = profileCache.Get(playerId)) {
        callback(std::nullopt, cached);
        return;
    }
    Send(PlayerProfileRequest{playerId},
         [callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
             const auto profile = Replies::ResultOf<Shared<PlayerProfile>>(reply, error, "profile");
             if (profile) {
                 // The key is the id the profile itself carries, and a later call hits the cache
                 // when it asks with that same id.
                 profileCache.Set(profile->_id, profile, ProfileLifetime);
             }
             callback(ErrorTextOf(error), profile);
         });
}

void ClientManager::ClearPlayerProfileCache(const std::string& playerId) {
    profileCache.Remove(playerId);
}

void ClientManager::PlacePlayerFleetBounty(const std::string& playerId, int amount, OnErrorText callback) {
    // The target's profile shows the bounties on them, so the next look at it must ask the server again.
    Send(PlaceFleetBountyRequest{playerId, amount},
         Replies::Text(std::move(callback), [playerId] { ClearPlayerProfileCache(playerId); }));
}

void ClientManager::UpdateNotificationSettingsRequest(const UserNotificationsSettings& settings) {
    // The namespace is needed because the bare name finds this method and not the request type.
    Send(Talvane::UpdateNotificationSettingsRequest{settings});
}

void ClientManager::UpdatePlayerSettingsRequest(bool callForAid, bool showReplays) {
    Send(Talvane::UpdatePlayerSettingsRequest{callForAid, showReplays});
}

void ClientManager::RegisterPushToken(const std::string& token, const std::string& provider) {
    // An empty token is dropped here, so callers may pass one without checking it.
    if (!token.empty()) {
        Send(RegisterTokenRequest{token, provider});
    }
}

void ClientManager::GetReferralStatus(Callback<ErrorText, Shared<ReferralStatus>> callback) {
    // Reads the cached status when it is called, not when it is made, so the reply handler must
    // store the new status before it answers. The callback may be empty, which lets a caller load
    // the status without wanting an answer.
    const auto answer = [callback](const OptionalError& error) {
        if (callback) {
            callback(ErrorTextOf(error), cachedReferralStatus);
        }
    };
    // Both parts are needed, as a fresh timestamp alone may belong to a reply that held no status.
    // A status stored 14 minutes ago is served, and one of exactly 15 minutes is asked for again.
    if (cachedReferralStatus && DateTime::UtcNow() - cachedReferralStatusTimestamp < ReferralStatusLifetime) {
        answer(std::nullopt);
        return;
    }
    Send(GetReferralStatusRequest{}, [answer](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        // The result replaces the slot even when it is null, so the next call then sends a new
        // request in spite of the timestamp set below.
        cachedReferralStatus = Replies::ResultOf<Shared<ReferralStatus>>(reply, error, "referralStatus");
        cachedReferralStatusTimestamp = DateTime::UtcNow();
        answer(error);
    });
}

void ClientManager::ForgetReferralStatus() {
    cachedReferralStatus = nullptr;
    cachedReferralStatusTimestamp = {};
}

void ClientManager::ForgetSocialCaches() {
    profileCache.Clear();
    ForgetReferralStatus();
}

} // namespace Com::Brenmoor::Talvane
