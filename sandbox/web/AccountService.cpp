/*
 * Answers the calls of the account API from three maps: logins by kind and identity, sessions by
 * key, and link codes. The constructor registers the calls through AddCall, which checks the
 * client's key and wraps the result, so that a handler returns its data or throws a `Refusal`.
 * Sign-ins by name, identity or link code all end in SignedIn, which brings the account into the
 * world, marks its timeline and opens a session. Later calls get back from the session key to the
 * player through SessionOwner. Keep tells the store how to write and read the three maps.
 */
#include "sandbox/web/AccountService.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Uuid.h"
#include "model/UsernameUtils.h"
#include "net/messaging/Base64.h"
#include "sandbox/servers/Refusal.h"
#include "sandbox/store/Shelves.h"
#include "sandbox/web/WebServer.h"
#include "sandbox/world/World.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

const RequestError InvalidSession{702, "Invalid Session"};
constexpr const char* UsernameKey = "username";
constexpr const char* EmailKey = "emailAddress";

/// A way of signing in other than by name.
struct Provider {
    const char* path;
    /// The member of the request that holds the identity. With no vendor to ask, a token stands for itself.
    const char* requestKey;
    // The kind under which Link files the identity and Describe reports it. It is also written
    // with the kept logins, so a renamed key would no longer find them.
    const char* accountKey;
};

constexpr Provider Providers[] = {
    {"email", "email", EmailKey},
    {"facebook", "access_token", "facebookId"},
    {"googleplay", "gpAuthCode", "googlePlayId"},
    {"amazon", "amToken", "amazonId"},
    {"gamecenter", "gc-playerId", "gameCenterId"},
};

// An absent member is no error here. The later steps refuse it, as SessionOwner does for a key
// that is not among the sessions.
std::string Text(const MessageDictionary& body, std::string_view key) {
    return body.Optional<std::string>(key, "");
}

constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
/// Few, since the demo's logins are made and checked in every test that signs in.
constexpr int HashRounds = 1000;

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += Format("{0:X2}", byte);
    }
    return text;
}

// The salt goes in as its hex text and comes back in front of the '$', so the stored text is
// enough to repeat the hash. The rounds, digest and length are not in that text: changing one
// makes every login kept earlier fail.
std::string HashWithSalt(const std::string& password, const std::string& salt) {
    unsigned char hash[HashBytes];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), HashRounds,
                      EVP_sha256(), HashBytes, hash);
    return salt + '$' + Hex(hash);
}

std::string HashPassword(const std::string& password) {
    unsigned char salt[SaltBytes];
    // Only 1 means that the salt was filled. The exception is not a `Refusal`, so AddCall does not
    // turn it into a reply.
    if (RAND_bytes(salt, SaltBytes) != 1) {
        throw std::runtime_error("No randomness for a salt");
    }
    return HashWithSalt(password, Hex(salt));
}

// Hex text holds no '$', so the first one ends the salt. Without any, the whole text counts as the
// salt, and the recomputed text is longer and cannot match.
bool IsPassword(const std::string& password, const std::string& hash) {
    const std::string salt = hash.substr(0, hash.find('$'));
    const std::string expected = HashWithSalt(password, salt);
    // The comparison takes the same time wherever the texts differ. It reads only the shorter
    // length, so the sizes must be compared too, or a mere prefix would match.
    return CRYPTO_memcmp(expected.data(), hash.data(), std::min(expected.size(), hash.size())) == 0 &&
           expected.size() == hash.size();
}

} // namespace

// The key is drawn anew for each service and must be set before the calls are added, since AddCall
// builds the expected header from it. The handlers hold `this`, so the service must outlive their
// use by the web server.
AccountService::AccountService(World& world, WebServer& web)
    : world(world), clientKey(Strings::Replace(NewUuid(), "-", "")) {
    AddSessionCalls(web);
    AddIdentityCalls(web);
}

Account& AccountService::Register(const std::string& name, const std::string& password) {
    if (!UsernameUtils::IsValidID(name)) {
        throw Refusal(RequestError::InvalidParams);
    }
    const auto isName = [&](const std::string& other) { return Strings::EqualsIgnoreCase(other, name); };
    // A lasting account is not in the world before its first sign-in, so its name is looked up
    // separately, without regard to case.
    if (world.IsNameTaken(name) || std::ranges::any_of(lastingAccounts, isName)) {
        throw Refusal(RequestError::UsernameTaken);
    }
    Account& account = world.CreateAccount(name, newAccountKind);
    Link(account.Id(), UsernameKey, name, password);
    return account;
}

// Earlier sessions stay open, so a player can hold several keys at once.
std::string AccountService::OpenSession(const std::string& accountId) {
    const std::string key = NewUuid();
    sessions[key] = accountId;
    return key;
}

bool AccountService::HasLogin(std::string_view accountId) const {
    return std::ranges::any_of(logins, [&](const auto& login) { return login.second.accountId == accountId; });
}

Account* AccountService::FindSession(const std::string& sessionKey) {
    const auto session = sessions.find(sessionKey);
    // Going through Arrive lets a session of a lasting account work before the world has that
    // account. The result is also null when the key is known but its account is not.
    return session == sessions.end() ? nullptr : Arrive(session->second);
}

void AccountService::EndSessions(const std::string& accountId) {
    std::erase_if(sessions, [&](const auto& session) { return session.second == accountId; });
}

void AccountService::Link(const std::string& accountId, const std::string& key, const std::string& identity,
                          const std::string& password) {
    if (identity.empty()) {
        throw Refusal(RequestError::InvalidParams);
    }
    // The player's own identity passes, which is how its password is replaced. The check comes
    // before the erasure, so a refusal leaves the earlier identity in place.
    if (const auto taken = logins.find({key, identity});
        taken != logins.end() && taken->second.accountId != accountId) {
        throw Refusal("{T:Error_AlreadyLinked}");
    }
    // A player has one identity of each kind. Linking email "b" after "a" removes "a", while a
    // "facebookId" stays because its kind differs.
    std::erase_if(logins,
                  [&](const auto& login) { return login.first.first == key && login.second.accountId == accountId; });
    logins[{key, identity}] = {accountId, HashPassword(password)};
}

std::string AccountService::CreateLinkCode(const std::string& accountId) {
    // Padding keeps small numbers at eight digits: 42 becomes "00000042".
    const std::string code = Format("{0:D8}", Random::Default().Range(0, 100'000'000));
    linkCodes[code] = accountId;
    return code;
}

void AccountService::AddCall(WebServer& web, const std::string& path, Call call) const {
    // Worked out once, at registration, and copied into the handler, which therefore needs no
    // access to the service itself.
    const std::string authorization = "Basic " + ToBase64("api:" + clientKey);
    web.Post("/v1/account/" + path, [authorization, call = std::move(call)](const WebRequest& request) -> WebResponse {
        if (request.authorization != authorization) {
            return {.status = WebResponse::Unauthorized};
        }
        try {
            // The body is parsed and the call made inside the try, so a `Refusal` from any depth
            // becomes a reply. Other exceptions pass on to the web server.
            return WebResponse::Json({{"code", 0}, {"data", call(request.Json())}});
        } catch (const Refusal& refusal) {
            WebResponse response = WebResponse::Json(
                {{"code", refusal.error.code}, {"data", MessageDictionary{}}, {"error", refusal.error.description}});
            // The status does not tell a refusal from a success, so this flag does.
            response.isRefusal = true;
            return response;
        }
    });
}

void AccountService::AddSessionCalls(WebServer& web) {
    AddCall(web, "register", [this](const MessageDictionary& body) {
        return SignedIn(Register(Text(body, UsernameKey), Text(body, "password")).Id());
    });
    AddCall(web, "login", [this](const MessageDictionary& body) {
        return LogIn(UsernameKey, Text(body, UsernameKey), Text(body, "password"));
    });
    AddCall(web, "me", [this](const MessageDictionary& body) { return Describe(SessionOwner(body)); });
    AddCall(web, "logout", [this](const MessageDictionary& body) {
        // The owner is read before the session is erased, since the key is the only link to the
        // player.
        const std::string accountId = SessionOwner(body);
        sessions.erase(Text(body, "session"));
        if (body.Optional<bool>("clearAll", false)) {
            EndSessions(accountId);
        }
        // Signed out everywhere, the player is seen as away from now on.
        if (std::ranges::none_of(sessions, [&](const auto& session) { return session.second == accountId; })) {
            // SessionOwner has just found or made this account, so the world knows it.
            Account& player = *world.FindAccount(accountId);
            player.timeline.Leave(DateTime::UtcNow());
            FollowTimeline(player, DateTime::UtcNow());
        }
        return MessageDictionary{};
    });
    AddCall(web, "magiccode/create", [this](const MessageDictionary& body) {
        return MessageDictionary("magicCode", CreateLinkCode(SessionOwner(body)));
    });
    AddCall(web, "magiccode/login", [this](const MessageDictionary& body) {
        // Extracting removes the code as it is read, so a second use finds nothing and is refused.
        const auto code = linkCodes.extract(Text(body, "magicCode"));
        if (!code) {
            throw Refusal(RequestError::InvalidLogin);
        }
        return SignedIn(code.mapped());
    });
}

void AccountService::AddIdentityCalls(WebServer& web) {
    for (const Provider& provider : Providers) {
        // For "googleplay", the path is "login/googleplay", the identity is read from "gpAuthCode"
        // and looked up under "googlePlayId". The link call below uses the same pair, so what it
        // stores is found here.
        AddCall(web, Format("login/{0}", provider.path), [this, provider](const MessageDictionary& body) {
            return LogIn(provider.accountKey, Text(body, provider.requestKey), Text(body, "password"));
        });
        AddCall(web, Format("link/{0}", provider.path), [this, provider](const MessageDictionary& body) {
            const std::string accountId = SessionOwner(body);
            Link(accountId, provider.accountKey, Text(body, provider.requestKey), Text(body, "password"));
            return Describe(accountId);
        });
    }
}

Account* AccountService::Arrive(const std::string& accountId) {
    if (Account* known = world.FindAccount(accountId)) {
        return known;
    }
    // Only names in lastingAccounts are created, and with the kind that is set at that moment, not
    // when the name was added.
    return lastingAccounts.contains(accountId) ? &world.CreateAccount(accountId, newAccountKind) : nullptr;
}

std::string AccountService::SessionOwner(const MessageDictionary& body) {
    const Account* account = FindSession(Text(body, "session"));
    if (!account) {
        throw Refusal(InvalidSession);
    }
    return account->Id();
}

MessageDictionary AccountService::LogIn(const std::string& key, const std::string& identity,
                                        const std::string& password) {
    const auto login = logins.find({key, identity});
    // An unknown identity and a wrong password get the same refusal. The lookup is exact, so case
    // matters here, unlike in Register.
    if (login == logins.end() || !IsPassword(password, login->second.passwordHash)) {
        throw Refusal(RequestError::InvalidLogin);
    }
    return SignedIn(login->second.accountId);
}

MessageDictionary AccountService::SignedIn(const std::string& accountId) {
    if (Account* account = Arrive(accountId)) {
        account->timeline.Arrive(DateTime::UtcNow());
        FollowTimeline(*account, DateTime::UtcNow());
    }
    // Replies call the key "sessionToken", while requests send it back as "session".
    return Describe(accountId).Add("sessionToken", OpenSession(accountId));
}

MessageDictionary AccountService::Describe(const std::string& accountId) const {
    // The id serves as the username until a login of that kind replaces it, so a player with other
    // identities alone still has one.
    MessageDictionary account{{"accountId", accountId}, {UsernameKey, accountId}};
    for (const auto& [identity, login] : logins) {
        if (login.accountId == accountId) {
            account.Set(identity.first, identity.second);
        }
    }
    return {"account", std::move(account)};
}

} // namespace Com::Brenmoor::Talvane::Sandbox

namespace Com::Brenmoor::Talvane::Sandbox {

void AccountService::Keep(WorldStore& store) {
    store.Add(RecordShelf(
        "logins", logins,
        [](const std::map<std::pair<std::string, std::string>, Login>& all) {
            MessageList list;
            for (const auto& [identity, login] : all) {
                // The order is the record's format: the reader below takes kind, identity, account
                // and hash by positions 0 to 3.
                list.Add(MessageList{identity.first, identity.second, login.accountId, login.passwordHash});
            }
            return MessageDictionary("logins", std::move(list));
        },
        [](const MessageDictionary& image) {
            std::map<std::pair<std::string, std::string>, Login> all;
            for (const MessageEntry& entry : image.Required<MessageList>("logins")) {
                const MessageList& login = entry.AsList();
                all[{login.Required<std::string>(0), login.Required<std::string>(1)}] = {
                    login.Required<std::string>(2), login.Required<std::string>(3)};
            }
            return all;
        }));
    // The name serves as both the shelf's name and the record's only key. The lambdas copy it
    // because they outlive this call, while the map is taken by reference.
    const auto keys = [](std::string name, std::map<std::string, std::string>& map) {
        return RecordShelf(
            name, map,
            [name](const std::map<std::string, std::string>& all) {
                MessageDictionary owners;
                for (const auto& [key, accountId] : all) {
                    owners.Add(key, accountId);
                }
                return MessageDictionary(name, std::move(owners));
            },
            [name](const MessageDictionary& image) {
                std::map<std::string, std::string> all;
                for (const auto& [key, accountId] : image.Required<OrderedMap<std::string, std::string>>(name)) {
                    all[key] = accountId;
                }
                return all;
            });
    };
    store.Add(keys("sessions", sessions));
    store.Add(keys("linkCodes", linkCodes));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
