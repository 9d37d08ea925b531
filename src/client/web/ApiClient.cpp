/*
 * Turns each account operation into a JSON POST and keeps the resulting session and ids on the
 * device. The public calls build a body and hand it to Load, directly or through the session
 * checks in Link and EndSession. Load reads the whole reply, drops the old session if the call's
 * predicate says so, stores what the reply brought and then runs the callback. The session key
 * lives in the credential store and the ids in the preferences, under names that depend on the
 * build type. Init must run before the first request, since the API key goes into each one.
 */
#include "client/web/ApiClient.h"

#include "base/Strings.h"
#include "base/Uuid.h"
#include "net/web/WebRequestExtensions.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/StrippingLogger.h"

#include <array>

namespace Com::Brenmoor::Talvane {
namespace {

// Each id has the same name in the service's account object and at the end of its preference key.
constexpr const char* AccountIdPref = "accountId";
constexpr const char* UsernamePref = "username";
constexpr const char* GooglePlayConnection = "googlePlayId";
constexpr const char* AmazonConnection = "amazonId";
constexpr const char* GameCenterConnection = "gameCenterId";
constexpr const char* FacebookConnection = "facebookId";
constexpr const char* EmailConnection = "emailAddress";
// Drives the reading, storing and removal of ids alike, so an id added here takes part in all
// three. One left out would be neither stored by ParseResult nor erased by InvalidateSession.
constexpr std::array StoredIds{AccountIdPref,        UsernamePref,       GooglePlayConnection, AmazonConnection,
                               GameCenterConnection, FacebookConnection, EmailConnection};

const StrippingLogger log = StrippingLogger::Create<ApiClient>();

std::string apiKey;

/// Debug and release builds on one device keep separate accounts.
std::string PrefPrefix() {
    return PlatformBuildSettings::IsDebugBuild() ? "DEV_client" : "client";
}

// Names the key both in the credential store and in its former place among the preferences:
// "DEV_client_sessionKey" in a debug build, "client_sessionKey" otherwise.
std::string SessionKeyPref() {
    return PrefPrefix() + "_sessionKey";
}

// In a release build "accountId" becomes "client_userid_accountId". Changing the pattern would
// make ids already on devices unreachable.
std::string IdPref(const char* id) {
    return PrefPrefix() + "_userid_" + id;
}

std::optional<std::string> StoredId(const char* id) {
    return Preferences::GetString(IdPref(id));
}

JsonData EmptyObject() {
    return JsonData(MessageDictionary());
}

// Holds what one reply says before any of it is stored. A missing account means that the stored
// ids stay as they are, while a present account has an entry for each stored id, even those it
// gives no value.
struct Reply {
    JsonData data = EmptyObject();
    OptionalError error;
    std::optional<std::string> sessionToken;
    /// By the names in `StoredIds`.
    std::optional<OrderedMap<std::string, std::optional<std::string>>> account;

    /// Takes everything out before anything is stored, so that a malformed reply changes nothing.
    static Reply Read(const JsonData& body) {
        Reply reply;
        const MessageDictionary& message = body.Object();
        // The key's presence alone makes the reply an error, and a missing code becomes 0. Reading
        // goes on afterwards, so data sent along with an error still reaches the callback.
        if (message.ContainsKey("error")) {
            reply.error = RequestError{message.Optional("code", 0), message.Optional<std::string>("error")};
        }
        // Without usable data the default empty object stays, which lets the lookups below run
        // without a special case.
        if (message.ContainsKeyNotNull("data")) {
            reply.data = body.GetDictionary("data");
        }
        reply.sessionToken = reply.data.Object().Optional<std::string>("sessionToken");
        if (reply.data.Object().ContainsKeyNotNull("account")) {
            const JsonData account = reply.data.GetDictionary("account");
            reply.account.emplace();
            for (const char* id : StoredIds) {
                reply.account->Set(id, account.Object().Optional<std::string>(id));
            }
        }
        return reply;
    }
};

// A missing body and a malformed one end the same way, as a connection error with an empty data
// object, so callers need only one path for both.
Reply ReadReply(const std::optional<JsonData>& body) {
    try {
        if (body) {
            return Reply::Read(*body);
        }
    } catch (const MessageError&) {
        // The error's text may quote the reply, which holds secrets.
        log.Error("The account service sent a malformed reply");
    }
    return {.error = RequestError::ConnectionError};
}

// The order matters. A new token first wipes the previous account's ids and key, and only then are
// the new ids written; the other way round, the wipe would erase them. A reply with an account but
// no token updates the ids and leaves the session alone.
void ParseResult(const Reply& reply) {
    if (reply.sessionToken) {
        ApiClient::InvalidateSession();
        ApiClient::SetSessionKey(reply.sessionToken);
    }
    if (reply.account) {
        for (const auto& [id, value] : *reply.account) {
            Preferences::SetString(IdPref(id.c_str()), value);
        }
        // One save after the loop covers all the ids.
        Preferences::Save();
    }
}

/// Tells from the outcome of a call whether the stored session is over.
using EndsSession = bool (*)(const OptionalError&);

// The predicate is a plain function pointer, so it cannot capture anything and must judge by the
// error alone. Without one, an error by itself never ends the session.
void Load(std::string_view path, const MessageDictionary& body, ApiClient::ApiResponse onComplete,
          EndsSession endsSession = nullptr) {
    HttpRequest request =
        WebRequestExtensions::CreateDefaultPost(PlatformBuildSettings::ApiURL() + "/v1/account" + std::string(path));
    WebRequestExtensions::SetBasicAuth(request, "api:" + apiKey);
    WebRequestExtensions::JsonWebRequest(
        std::move(request), body,
        [endsSession, onComplete = std::move(onComplete)](const std::optional<JsonData>& json) {
            // The predicate is applied before the reply is stored, so that a token in the same
            // reply would survive the wipe. The callback comes last and can therefore already rely
            // on SessionKey and the stored ids.
            const Reply reply = ReadReply(json);
            if (endsSession != nullptr && endsSession(reply.error)) {
                ApiClient::InvalidateSession();
            }
            ParseResult(reply);
            if (onComplete) {
                onComplete(reply.data, reply.error);
            }
        });
}

// Completes a call without sending anything, still inside that call. As in Load, the callback may
// be empty.
void Refuse(const ApiClient::ApiResponse& onComplete, const JsonData& json, const RequestError& error) {
    if (onComplete) {
        onComplete(json, error);
    }
}

// Puts the session key beside the call's own fields, which must not include one named "session".
MessageDictionary WithSession(const MessageDictionary& fields = {}) {
    MessageDictionary body("session", ApiClient::SessionKey());
    for (const auto& [key, value] : fields) {
        body.Add(key, value);
    }
    return body;
}

// Sends the proof of another identity together with the current session, which tells the service
// which account to link it to. It passes no predicate, so a rejected proof does not sign the
// player out.
void Link(std::string_view path, const MessageDictionary& proof, ApiClient::ApiResponse onComplete) {
    if (!ApiClient::HasValidSession()) {
        Refuse(onComplete, JsonData(), RequestError::InvalidLogin);
        return;
    }
    Load(path, WithSession(proof), std::move(onComplete));
}

void EndSession(bool clearAll, ApiClient::ApiResponse onComplete) {
    if (!ApiClient::HasValidSession()) {
        Refuse(onComplete, EmptyObject(), RequestError::InvalidLogin);
        return;
    }
    // The local session is dropped only when the reply has no error. After a connection error it
    // stays, and the logout can be tried again.
    Load("/logout", WithSession({{"clearAll", clearAll}}), std::move(onComplete),
         [](const OptionalError& error) { return !error; });
}

// Prefixes each key, so "salt" is sent as "gc-salt". This also keeps the keys apart from the
// "session" field that Link adds.
MessageDictionary GameCenterProof(const ApiClient::GameCenterData& data) {
    MessageDictionary proof;
    for (const auto& [key, value] : data) {
        proof.Add("gc-" + key, value);
    }
    return proof;
}

} // namespace

void ApiClient::Init(std::string key) {
    apiKey = std::move(key);
}

void ApiClient::Register(const std::string& registerName, ApiResponse onComplete) {
    Load("/register", {{"username", registerName}, {"password", Strings::Replace(NewUuid(), "-", "")}},
         std::move(onComplete));
}

// Needs no session and does not drop an existing one up front: the old session is replaced only
// when a reply brings a new token. The log gets the call's name, not the credentials.
void ApiClient::Login(const std::string& username, const std::string& password, ApiResponse onComplete) {
    log.Warn("Login");
    Load("/login", {{"username", username}, {"password", password}}, std::move(onComplete));
}

void ApiClient::LoginWithEmail(const std::string& email, const std::string& password, ApiResponse onComplete) {
    Load("/login/email", {{"email", email}, {"password", password}}, std::move(onComplete));
}

void ApiClient::LoginWithMagicCode(const std::string& magicCode, ApiResponse onComplete) {
    log.Warn("LoginWithMagicCode");
    Load("/magiccode/login", {{"magicCode", magicCode}}, std::move(onComplete));
}

void ApiClient::LoginWithFacebook(const std::string& accessToken, ApiResponse onComplete) {
    Load("/login/facebook", {{"access_token", accessToken}}, std::move(onComplete));
}

void ApiClient::LoginWithGooglePlay(const std::string& authCode, ApiResponse onComplete) {
    Load("/login/googleplay", {{"gpAuthCode", authCode}}, std::move(onComplete));
}

void ApiClient::LoginWithAmazon(const std::string& token, ApiResponse onComplete) {
    Load("/login/amazon", {{"amToken", token}}, std::move(onComplete));
}

void ApiClient::LoginWithGameCenter(const GameCenterData& data, ApiResponse onComplete) {
    Load("/login/gamecenter", GameCenterProof(data), std::move(onComplete));
}

void ApiClient::Me(ApiResponse onComplete) {
    if (!HasValidSession()) {
        // Uses the same code as the service does for an unknown session, so callers handle both
        // cases alike.
        Refuse(onComplete, EmptyObject(), {InvalidSessionCode, std::string(InvalidSessionDescription)});
        return;
    }
    // Only code 702 ends the session. Any other error, such as one without a code, which reads as
    // 0, leaves the player signed in.
    Load("/me", WithSession(), std::move(onComplete),
         [](const OptionalError& error) { return error && error->code == InvalidSessionCode; });
}

void ApiClient::GetMagicCode(ApiResponse onComplete) {
    Load("/magiccode/create", WithSession(), std::move(onComplete));
}

void ApiClient::LinkWithEmail(const std::string& email, const std::string& password, ApiResponse onComplete) {
    Link("/link/email", {{"email", email}, {"password", password}}, std::move(onComplete));
}

void ApiClient::LinkWithFacebook(const std::string& accessToken, ApiResponse onComplete) {
    Link("/link/facebook", {{"access_token", accessToken}}, std::move(onComplete));
}

void ApiClient::LinkWithGooglePlay(const std::string& authCode, ApiResponse onComplete) {
    Link("/link/googleplay", {{"gpAuthCode", authCode}}, std::move(onComplete));
}

void ApiClient::LinkWithAmazon(const std::string& token, ApiResponse onComplete) {
    Link("/link/amazon", {{"amToken", token}}, std::move(onComplete));
}

void ApiClient::LinkWithGameCenter(const GameCenterData& data, ApiResponse onComplete) {
    Link("/link/gamecenter", GameCenterProof(data), std::move(onComplete));
}

void ApiClient::Logout(ApiResponse onComplete) {
    EndSession(false, std::move(onComplete));
}

void ApiClient::LogoutAll(ApiResponse onComplete) {
    EndSession(true, std::move(onComplete));
}

// The removals are not saved here, but by the SetSessionKey call at the end, which must therefore
// stay last.
void ApiClient::InvalidateSession() {
    for (const char* id : StoredIds) {
        Preferences::Remove(IdPref(id));
    }
    SetSessionKey(std::nullopt);
}

std::optional<std::string> ApiClient::SessionKey() {
    const std::string pref = SessionKeyPref();
    // A key in the credential store wins; the preferences are looked at only when it has none.
    if (std::optional<std::string> key = CredentialStore::Get(pref)) {
        return key;
    }
    // Older versions kept the key among the preferences, in the clear.
    const std::optional<std::string> oldKey = Preferences::GetString(pref);
    if (Strings::IsNullOrEmpty(oldKey)) {
        return std::nullopt;
    }
    // The old copy goes only after the credential store has accepted the key. If that fails, the
    // key is still returned and the next call tries the move again.
    if (CredentialStore::Set(pref, *oldKey)) {
        Preferences::Remove(pref);
        Preferences::Save();
    }
    return oldKey;
}

void ApiClient::SetSessionKey(const std::optional<std::string>& key) {
    CredentialStore::Set(SessionKeyPref(), key.value_or(""));
    // Clears the former place too, or SessionKey could fall back to an outdated key there.
    Preferences::Remove(SessionKeyPref());
    Preferences::Save();
}

// Like the other id getters, this reads the preferences without asking the service, so it is as
// recent as the last reply that held an account.
std::optional<std::string> ApiClient::AccountID() {
    return StoredId(AccountIdPref);
}

std::optional<std::string> ApiClient::Username() {
    return StoredId(UsernamePref);
}

std::optional<std::string> ApiClient::AmazonUserID() {
    return StoredId(AmazonConnection);
}

std::optional<std::string> ApiClient::GameCenterUserID() {
    return StoredId(GameCenterConnection);
}

std::optional<std::string> ApiClient::GooglePlayUserID() {
    return StoredId(GooglePlayConnection);
}

std::optional<std::string> ApiClient::FacebookUserID() {
    return StoredId(FacebookConnection);
}

std::optional<std::string> ApiClient::EmailAddress() {
    return StoredId(EmailConnection);
}

// An absent id and an empty one both count as not connected, here and in the checks below.
bool ApiClient::HasAmazonConnection() {
    return !Strings::IsNullOrEmpty(StoredId(AmazonConnection));
}

bool ApiClient::HasGameCenterConnection() {
    return !Strings::IsNullOrEmpty(StoredId(GameCenterConnection));
}

bool ApiClient::HasGooglePlayConnection() {
    return !Strings::IsNullOrEmpty(StoredId(GooglePlayConnection));
}

bool ApiClient::HasFacebookConnection() {
    return !Strings::IsNullOrEmpty(StoredId(FacebookConnection));
}

bool ApiClient::HasEmailConnection() {
    return !Strings::IsNullOrEmpty(StoredId(EmailConnection));
}

} // namespace Com::Brenmoor::Talvane
