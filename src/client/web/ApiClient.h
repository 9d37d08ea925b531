#pragma once

#include "base/OrderedMap.h"
#include "net/messaging/RequestError.h"
#include "net/web/JsonData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The client of the account service. It registers, signs in and links accounts, and keeps on the device the session
/// key that every game server asks for, together with the account's ids.
///
/// Every call completes exactly once, on the main thread, after what the reply says has been stored. One that needs a
/// session and finds none completes inside the call.
class ApiClient {
public:
    /// Gets the reply's "data" object.
    using ApiResponse = std::function<void(const JsonData& json, const OptionalError& error)>;
    using GameCenterData = OrderedMap<std::string, std::string>;

    /// The service no longer knows the session.
    static constexpr int InvalidSessionCode = 702;
    static constexpr std::string_view InvalidSessionDescription = "Invalid Session";

    static void Init(std::string apiKey);

    /// The account gets a random password that nobody keeps: it is used through its session from then on.
    static void Register(const std::string& registerName, ApiResponse onComplete);

    static void Login(const std::string& username, const std::string& password, ApiResponse onComplete);
    static void LoginWithEmail(const std::string& email, const std::string& password, ApiResponse onComplete);
    static void LoginWithMagicCode(const std::string& magicCode, ApiResponse onComplete);
    static void LoginWithFacebook(const std::string& accessToken, ApiResponse onComplete);
    static void LoginWithGooglePlay(const std::string& authCode, ApiResponse onComplete);
    static void LoginWithAmazon(const std::string& token, ApiResponse onComplete);
    static void LoginWithGameCenter(const GameCenterData& data, ApiResponse onComplete);

    /// Reads the account, and forgets a session that the service no longer knows.
    static void Me(ApiResponse onComplete);
    /// Asks for a one-time code with which another device can sign in to this account.
    static void GetMagicCode(ApiResponse onComplete);

    static void LinkWithEmail(const std::string& email, const std::string& password, ApiResponse onComplete);
    static void LinkWithFacebook(const std::string& accessToken, ApiResponse onComplete);
    static void LinkWithGooglePlay(const std::string& authCode, ApiResponse onComplete);
    static void LinkWithAmazon(const std::string& token, ApiResponse onComplete);
    static void LinkWithGameCenter(const GameCenterData& data, ApiResponse onComplete);

    static void Logout(ApiResponse onComplete);
    /// Also ends the account's sessions on other devices.
    static void LogoutAll(ApiResponse onComplete);

    /// Forgets the session and the ids on this device, without telling the service.
    static void InvalidateSession();

    /// Never an empty text.
    static std::optional<std::string> SessionKey();
    static void SetSessionKey(const std::optional<std::string>& key);
    static bool HasValidSession() { return SessionKey().has_value(); }

    static std::optional<std::string> AccountID();
    static std::optional<std::string> Username();
    static std::optional<std::string> AmazonUserID();
    static std::optional<std::string> GameCenterUserID();
    static std::optional<std::string> GooglePlayUserID();
    static std::optional<std::string> FacebookUserID();
    static std::optional<std::string> EmailAddress();

    static bool HasAmazonConnection();
    static bool HasGameCenterConnection();
    static bool HasGooglePlayConnection();
    static bool HasFacebookConnection();
    static bool HasEmailConnection();
};

} // namespace Com::Brenmoor::Talvane
