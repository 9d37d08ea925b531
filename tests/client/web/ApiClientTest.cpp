/*
 * Checks the account calls against the sandbox's web server: what they post, which error codes
 * they give, and what they store about the session and the linked accounts. CodeOf runs a call to
 * its end and reduces it to a code, and the tests then look at the requests received and at
 * ApiClient's static state. Codes come from the server as well as from the client itself, which
 * refuses some calls before sending anything.
 */
#include "client/web/ApiClient.h"

#include "platform/Preferences.h"
#include "runtime/PlatformBuildSettings.h"
#include "support/client/ClientTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

class AccountService : public ClientTest {
protected:
    /// Makes the call, and gives the code of its error; 0 for none.
    int CodeOf(const std::function<void(ApiClient::ApiResponse)>& call) {
        std::vector<int> codes;
        call([&](const JsonData&, const OptionalError& error) { codes.push_back(error ? error->code : 0); });
        // The callback writes to a local variable, so the reply must have come before this
        // function returns. It has to come exactly once; with no reply at all, at(0) throws.
        Settle();
        EXPECT_EQ(codes.size(), 1);
        return codes.at(0);
    }

    // Covers the paths below /v1/account too, until the web server is told to resume.
    void AnswerWith(const std::string& body) { sandbox.web.Answer("/v1/account", {.body = body}); }
};

TEST_F(AccountService, RegisteringStoresTheAccountAndKeepsItsSecretsOutOfSight) {
    Register("Ann");

    const std::string password =
        sandbox.web.Received("/v1/account/register").at(0).Json().Required<std::string>("password");
    // Register is given a name and no password, so the client has to make one up: 32 hexadecimal
    // digits.
    EXPECT_THAT(password, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(ApiClient::AccountID(), "Ann");
    EXPECT_EQ(CodeOf(ApiClient::Me), 0);
    EXPECT_FALSE(log.Contains(password));
    EXPECT_FALSE(log.Contains(ApiClient::SessionKey().value()));
}

TEST_F(AccountService, EachCallPostsItsOwnBody) {
    ApiClient::SetSessionKey("S");
    AnswerWith(R"({"code":0,"data":{}})");
    ApiClient::GameCenterData player;
    player.Set("playerId", "7");
    using std::bind_front;
    // The order matters. The logins get a reply without a session and must leave "S" in place for
    // the link calls, and LogoutAll clears it, which is why the magic code after it posts a null
    // session. Game Center fields are sent with "gc-" before their names.
    const std::tuple<std::function<void(ApiClient::ApiResponse)>, std::string, std::string> calls[] = {
        {bind_front(ApiClient::Login, "u", "p"), "login", R"({"username":"u","password":"p"})"},
        {bind_front(ApiClient::LoginWithEmail, "e", "p"), "login/email", R"({"email":"e","password":"p"})"},
        {bind_front(ApiClient::LoginWithMagicCode, "c"), "magiccode/login", R"({"magicCode":"c"})"},
        {bind_front(ApiClient::LoginWithFacebook, "t"), "login/facebook", R"({"access_token":"t"})"},
        {bind_front(ApiClient::LoginWithGooglePlay, "t"), "login/googleplay", R"({"gpAuthCode":"t"})"},
        {bind_front(ApiClient::LoginWithAmazon, "t"), "login/amazon", R"({"amToken":"t"})"},
        {bind_front(ApiClient::LoginWithGameCenter, player), "login/gamecenter", R"({"gc-playerId":"7"})"},
        {bind_front(ApiClient::LinkWithEmail, "e", "p"), "link/email", R"({"session":"S","email":"e","password":"p"})"},
        {bind_front(ApiClient::LinkWithFacebook, "t"), "link/facebook", R"({"session":"S","access_token":"t"})"},
        {bind_front(ApiClient::LinkWithGooglePlay, "t"), "link/googleplay", R"({"session":"S","gpAuthCode":"t"})"},
        {bind_front(ApiClient::LinkWithAmazon, "t"), "link/amazon", R"({"session":"S","amToken":"t"})"},
        {bind_front(ApiClient::LinkWithGameCenter, player), "link/gamecenter", R"({"session":"S","gc-playerId":"7"})"},
        {ApiClient::LogoutAll, "logout", R"({"session":"S","clearAll":true})"},
        {ApiClient::GetMagicCode, "magiccode/create", R"({"session":null})"},
    };
    for (const auto& [call, path, body] : calls) {
        EXPECT_EQ(CodeOf(call), 0) << path;
        const Sandbox::WebRequest request = sandbox.web.Received("/v1/account").back();
        EXPECT_EQ(request.path, "/v1/account/" + path);
        EXPECT_EQ(request.body, body);
    }
}

TEST_F(AccountService, WithoutASessionNothingThatNeedsOneIsSent) {
    // Me gives the same code as for a session the server does not know, whereas the calls that
    // would act on a session give 105.
    EXPECT_EQ(CodeOf(ApiClient::Me), 702);
    EXPECT_EQ(CodeOf(ApiClient::Logout), 105);
    EXPECT_EQ(CodeOf(std::bind_front(ApiClient::LinkWithAmazon, "token")), 105);
    EXPECT_THAT(sandbox.web.Received("/v1/account"), testing::IsEmpty());
}

TEST_F(AccountService, OnlyAnUnknownSessionIsWiped) {
    Register("Ann");
    // An error other than an unknown session says nothing about the session, so it must survive,
    // even a failed logout.
    AnswerWith(R"({"code":500,"error":"Busy"})");
    EXPECT_EQ(CodeOf(ApiClient::Me), 500);
    EXPECT_EQ(CodeOf(ApiClient::Logout), 500);
    // The account is a number here, so the reply is refused as a whole. Had its token "other" been
    // stored, the call after Resume would fail.
    AnswerWith(R"({"code":0,"data":{"sessionToken":"other","account":5}})");
    EXPECT_EQ(CodeOf(ApiClient::Me), 501);
    ExpectError("malformed reply");
    sandbox.web.Resume("/v1/account");
    ASSERT_EQ(CodeOf(ApiClient::Me), 0);

    // Ends the session on the server's side alone; the client learns of it from the next reply and
    // then forgets the account.
    sandbox.accounts.EndSessions("Ann");
    EXPECT_EQ(CodeOf(ApiClient::Me), 702);
    EXPECT_FALSE(ApiClient::HasValidSession());
    EXPECT_EQ(ApiClient::Username(), std::nullopt);
}

TEST_F(AccountService, AnotherAccountInheritsNoLinkOfTheLast) {
    Register("Ann");
    EXPECT_EQ(CodeOf(std::bind_front(ApiClient::LinkWithEmail, "ann@example.com", "secret")), 0);
    EXPECT_EQ(ApiClient::EmailAddress(), "ann@example.com");

    // Registers without logging out first, so the new account itself has to clear Ann's email
    // link.
    Register("Bob");
    EXPECT_EQ(ApiClient::Username(), "Bob");
    EXPECT_FALSE(ApiClient::HasEmailConnection());
}

TEST_F(AccountService, AnUntrustedCertificateIsRefused) {
    Configuration untrusting = sandbox.ClientConfiguration();
    // Without this file the client has no reason to trust the sandbox's certificate. The
    // connection must fail before the request, with the new password in it, is sent.
    untrusting.caFile.clear();
    Configuration::SetCurrent(untrusting);

    EXPECT_EQ(CodeOf(std::bind_front(ApiClient::Register, "Ann")), 501);
    EXPECT_THAT(sandbox.web.Received("/v1/account"), testing::IsEmpty());
}

TEST_F(AccountService, TheIdsAreKeptUnderTheKeysThatInstalledCopiesUse) {
    Register("Ann");
    ApiClient::GameCenterData player;
    player.Set("playerId", "gc7");
    for (const auto& link : std::vector<std::function<void(ApiClient::ApiResponse)>>{
             std::bind_front(ApiClient::LinkWithEmail, "ann@example.com", "secret"),
             std::bind_front(ApiClient::LinkWithGooglePlay, "gp7"),
             std::bind_front(ApiClient::LinkWithFacebook, "fb7"),
             std::bind_front(ApiClient::LinkWithAmazon, "am7"),
             std::bind_front(ApiClient::LinkWithGameCenter, player),
         }) {
        ASSERT_EQ(CodeOf(link), 0);
    }

    // Debug builds keep their entries apart under a prefix of their own.
    const std::string prefix = PlatformBuildSettings::IsDebugBuild() ? "DEV_client_userid_" : "client_userid_";
    // These names are a storage format: renaming one would make an existing installation lose the
    // id saved under it.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"accountId", "Ann"},
             {"username", "Ann"},
             {"emailAddress", "ann@example.com"},
             {"googlePlayId", "gp7"},
             {"facebookId", "fb7"},
             {"amazonId", "am7"},
             {"gameCenterId", "gc7"},
         }) {
        EXPECT_EQ(Preferences::GetString(prefix + key), value) << key;
    }
}

TEST_F(AccountService, AKeyAmongThePreferencesMovesToTheCredentialStore) {
    const std::string pref = PlatformBuildSettings::IsDebugBuild() ? "DEV_client_sessionKey" : "client_sessionKey";
    Preferences::SetString(pref, "old");

    // Reading the key is what moves it. The second read has to find it in the credential store, as
    // the preference is gone by then.
    EXPECT_EQ(ApiClient::SessionKey(), "old");
    EXPECT_FALSE(Preferences::Has(pref));
    EXPECT_EQ(ApiClient::SessionKey(), "old");
}

} // namespace

} // namespace Com::Brenmoor::Talvane
