#include "net/messaging/Base64.h"
#include "net/web/JsonData.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class WebServices : public SandboxTest {
protected:
    HttpCall Request(HttpRequest request) {
        const HttpCall call = HttpClient::Send(std::move(request));
        Settle();
        return call;
    }

    HttpResponse Get(std::string_view path) { return Request({.url = sandbox.web.Url(path)}).Response(); }
    JsonData GetJson(std::string_view path) { return JsonData(Get(path).body); }

    HttpResponse Post(std::string_view path, const MessageDictionary& body, const std::string& key = {}) {
        const std::map<std::string, std::string> headers{{"Authorization", "Basic " + ToBase64("api:" + key)},
                                                         {"Content-Type", "application/json"}};
        return Request({sandbox.web.Url(path), "POST", headers, JsonData::Serlialize(body)}).Response();
    }

    JsonData Call(const std::string& path, const MessageDictionary& body) {
        return JsonData(Post("/v1/account/" + path, body, sandbox.accounts.ClientKey()).body);
    }

    static std::string Name(const JsonData& reply) {
        return reply.GetDictionary("data").GetDictionary("account").GetString("username");
    }
};

TEST_F(WebServices, AnAccountIsRegisteredLinkedAndSignedInAgain) {
    EXPECT_EQ(Post("/v1/account/register", {{"username", "Ann"}}, "another key").status, 401);
    const std::string session =
        Call("register", {{"username", "Ann"}, {"password", "p"}}).GetDictionary("data").GetString("sessionToken");
    EXPECT_EQ(Call("register", {{"username", "ANN"}, {"password", "p"}}).GetString("error"), "Username taken");
    EXPECT_EQ(Name(Call("me", {{"session", session}})), "Ann");

    const JsonData linked =
        Call("link/email", {{"session", session}, {"email", "ann@example.org"}, {"password", "secret"}});
    EXPECT_EQ(linked.GetDictionary("data").GetDictionary("account").GetString("emailAddress"), "ann@example.org");
    EXPECT_EQ(Call("login/email", {{"email", "ann@example.org"}, {"password", "guess"}}).GetInt("code"), 105);
    EXPECT_EQ(Name(Call("login/email", {{"email", "ann@example.org"}, {"password", "secret"}})), "Ann");

    const std::string code =
        Call("magiccode/create", {{"session", session}}).GetDictionary("data").GetString("magicCode");
    EXPECT_EQ(Name(Call("magiccode/login", {{"magicCode", code}})), "Ann");
    EXPECT_EQ(Call("magiccode/login", {{"magicCode", code}}).GetInt("code"), 105);

    Call("logout", {{"session", session}, {"clearAll", false}});
    EXPECT_EQ(Call("me", {{"session", session}}).GetInt("code"), 702);
}

TEST_F(WebServices, TheDemoAdoptsASessionOfAnEarlierRunButNotOfAnExistingPlayer) {
    sandbox.accounts.adoptsOldSessions = true;
    EXPECT_EQ(Name(Call("me", {{"session", "Bob:1"}})), "Bob");
    EXPECT_EQ(Name(Call("me", {{"session", "Bob:1"}})), "Bob");
    EXPECT_EQ(Call("me", {{"session", "Bob:2"}}).GetInt("code"), 702);
}

TEST_F(WebServices, TheDemosGamingAccountHasAPlayerWhoseSessionsOfEarlierRunsHold) {
    sandbox.PrepareDemo();
    const Sandbox::ScriptedGameServices& platform = sandbox.vendors.gameServices;
    EXPECT_EQ(Name(Call("login/googleplay", {{"gpAuthCode", platform.authCode}})), platform.userName);
    EXPECT_EQ(Name(Call("me", {{"session", platform.userName + ":1"}})), platform.userName);
}

TEST_F(WebServices, APlayersLeagueEntryPointsAtTheirRowOfTheLeaguesBoard) {
    const Station& station = sandbox.accounts.Register("Ann Lee").station;
    const JsonData entry = GetJson("/leaderboard/league/Ann%20Lee").GetDictionary("entry");
    EXPECT_EQ(entry.GetInt("score"), station.score);

    const std::string league = EnumName(sandbox.world.codex->leagueDefinition.GetLeague(station.score));
    const JsonData page = GetJson("/leaderboard/league-" + league + "/" + std::to_string(entry.GetInt("rank")) + "/1");
    EXPECT_EQ(page.GetList("leaderboard").at(0).GetString("_id"), "Ann Lee");
    EXPECT_FALSE(GetJson("/leaderboard/league/Nobody").GetDictionary("entry").IsValid());
    for (const std::string board : {"station-recent", "corporation-recent", "bounty-current", "event"}) {
        EXPECT_FALSE(GetJson("/leaderboard/" + board + "/0/10").GetList("leaderboard").empty()) << board;
    }
}

TEST_F(WebServices, PublishesItsContent) {
    sandbox.content.version = "9.0";
    EXPECT_EQ(GetJson("/status").GetString("version"), "9.0");
    EXPECT_LT(GetJson("/roadmap").GetList("items").at(0).GetTimeStampISO8601("updated"), DateTime::UtcNow());
    EXPECT_TRUE(GetJson("/alerts/linux/english").GetList("alerts").empty());
    EXPECT_EQ(JsonData(Post("/translate", {{"target", "DE"}, {"text", "Hi"}}).body).GetString("text"), "(DE) Hi");
    Get("/email/subscribe?address=a%2Bb%40example.org");
    EXPECT_THAT(sandbox.content.subscribers, testing::ElementsAre("a+b@example.org"));

    sandbox.content.replays["b1"] = {8, 0, 255};
    EXPECT_EQ(Get("/replay/v8/b1").body, std::string("\x08\x00\xFF", 3));
    EXPECT_EQ(Get("/replay/v8/b2").status, 404);

    const HttpResponse picture =
        Request({.url = GetJson("/news").GetList("items").at(0).GetString("image")}).Response();
    EXPECT_EQ(picture.Header("Content-Type"), "image/png");
    EXPECT_TRUE(picture.body.starts_with("\x89PNG"));
    ReplaceFile(Assets::ProgramFolder() / "screens" / "sandbox-picture.png", picture.body, Durability::Cached);
    EXPECT_TRUE(Get("/offers/promobar_starter.jpg").body.starts_with("\xFF\xD8"));
}

TEST_F(WebServices, CanFailStaySilentAndAnswerLate) {
    sandbox.web.Fail("/news");
    EXPECT_EQ(Get("/news").status, 503);

    sandbox.web.StaySilent("/status");
    const HttpCall forgotten = Request({.url = sandbox.web.Url("/status?first"), .timeout = TimeSpan::FromSeconds(5)});
    Advance(6, 1);
    EXPECT_EQ(forgotten.Response().outcome, HttpOutcome::ConnectionError);

    const HttpCall late = Request({.url = sandbox.web.Url("/status")});
    EXPECT_FALSE(late.IsDone());
    sandbox.web.Resume("/status");
    Settle();
    EXPECT_TRUE(late.Response().Succeeded());
    EXPECT_EQ(sandbox.web.Received("/status").size(), 2);

    // One that is still held must not keep the sandbox from shutting down.
    sandbox.web.StaySilent("/");
    EXPECT_FALSE(Request({.url = sandbox.web.Url("/roadmap")}).IsDone());
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
