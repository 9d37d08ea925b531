#pragma once

#include "net/messaging/MessageDictionary.h"
#include "sandbox/world/Account.h"

#include <map>
#include <set>
#include <string>

namespace Com::Brenmoor::Talvane::Sandbox {

class WebServer;
class World;
class WorldStore;

/// The stand-in for the account service: it registers players, signs them in, links other identities to them, and
/// knows whose a session key is. A refusal is a reply with status 200 and an "error".
class AccountService {
public:
    AccountService(World& world, WebServer& web);
    AccountService(const AccountService&) = delete;
    AccountService& operator=(const AccountService&) = delete;

    /// What a client must present as its API key.
    const std::string& ClientKey() const { return clientKey; }

    /// What a registration creates.
    AccountKind newAccountKind = AccountKind::Veteran;
    /// Accounts that are made when they first sign in, as any account is made when its player first comes. Their
    /// names are never free for another to register.
    std::set<std::string> lastingAccounts;

    /// Creates the player in the world. Throws `Refusal` for a name that is invalid or taken.
    Account& Register(const std::string& name, const std::string& password = {});
    /// A new session key for the player.
    std::string OpenSession(const std::string& accountId);
    /// Null for a key that is unknown or has ended.
    Account* FindSession(const std::string& sessionKey);
    /// Whether someone signs in as that commander: the world's own residents have no login.
    bool HasLogin(std::string_view accountId) const;
    void EndSessions(const std::string& accountId);

    /// Ties an identity to the player, under its key in the account record: "emailAddress", "googlePlayId" and so on.
    /// Throws `Refusal` when it belongs to another player.
    void Link(const std::string& accountId, const std::string& key, const std::string& identity,
              const std::string& password = {});
    /// Eight digits that sign the player in once.
    std::string CreateLinkCode(const std::string& accountId);

    /// Gives the store the identities, sessions and link codes.
    void Keep(WorldStore& store);

private:
    struct Login {
        std::string accountId;
        /// Salted and stretched, never the password itself.
        std::string passwordHash;
    };

    using Call = std::function<MessageDictionary(const MessageDictionary& body)>;

    void AddCall(WebServer& web, const std::string& path, Call call) const;
    void AddSessionCalls(WebServer& web);
    void AddIdentityCalls(WebServer& web);

    /// Makes a lasting account that has not signed in yet. Null for any other name that the world does not know.
    Account* Arrive(const std::string& accountId);
    std::string SessionOwner(const MessageDictionary& body);
    MessageDictionary LogIn(const std::string& key, const std::string& identity, const std::string& password);
    MessageDictionary SignedIn(const std::string& accountId);
    MessageDictionary Describe(const std::string& accountId) const;

    World& world;
    std::string clientKey;
    /// By the kind of identity and the identity itself.
    std::map<std::pair<std::string, std::string>, Login> logins;
    /// The players, by session key and by link code.
    std::map<std::string, std::string> sessions;
    std::map<std::string, std::string> linkCodes;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
