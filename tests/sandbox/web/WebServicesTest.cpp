/*
 * Sends HTTP requests to the sandbox's web server and checks both the replies and what the calls
 * leave behind in the world. The fixture's helpers build on one another: one sends a request and
 * settles, others read its response, and account calls add the client key and parse the JSON. The
 * tests cover accounts and sessions, the demo's start, leaderboard entries, published content and
 * pictures, and calls that fail or are held back. They set content and faults directly on the
 * sandbox, then look at the result through the web as a client would.
 */
#include "net/messaging/Base64.h"
#include "net/web/JsonData.h"
#include "platform/AppFolders.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "sandbox/DemoProgram.h"
#include "support/base/TemporaryFolder.h"
#include "support/sandbox/SandboxTest.h"

#include <SDL_image.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class WebServices : public SandboxTest {
protected:
    // Settling does not promise an answer: while the server stays silent the returned call is
    // still pending, and callers that expect this ask IsDone before they read the response.
    HttpCall Request(HttpRequest request) {
        const HttpCall call = HttpClient::Send(std::move(request));
        Settle();
        return call;
    }

    // Reads the response at once, so it suits paths that answer within one Settle.
    HttpResponse Get(std::string_view path) { return Request({.url = sandbox.web.Url(path)}).Response(); }
    JsonData GetJson(std::string_view path) { return JsonData(Get(path).body); }

    // The key goes out as the password of the user "api" in Basic authentication. Without one the
    // password is left empty, which is enough for services such as the translation that do not ask
    // for it.
    HttpResponse Post(std::string_view path, const MessageDictionary& body, const std::string& key = {}) {
        const std::map<std::string, std::string> headers{{"Authorization", "Basic " + ToBase64("api:" + key)},
                                                         {"Content-Type", "application/json"}};
        return Request({sandbox.web.Url(path), "POST", headers, JsonData::Serlialize(body)}).Response();
    }

    // Parses the body whatever the status, so that a refusal's code and error can be read in the
    // same way as a success.
    JsonData Call(const std::string& path, const MessageDictionary& body) {
        return JsonData(Post("/v1/account/" + path, body, sandbox.accounts.ClientKey()).body);
    }

    // The replies to "me" and to the logins all nest the account in this way.
    static std::string Name(const JsonData& reply) {
        return reply.GetDictionary("data").GetDictionary("account").GetString("username");
    }
};

// A client keeps what it downloaded under its address, pictures above all, so the demo's next start must answer there.
TEST(WebServer, ListensWhereItDidWhenLastStartedWithTheFolderAndElsewhereWhileThatPortIsTaken) {
    const TemporaryFolder folder;
    const std::filesystem::path certificate = folder.Path() / "certificate.pem";
    // This server is gone at the end of the statement, which frees its port for the next one. What
    // carries over is the folder that holds the certificate.
    const std::string first = WebServer(certificate).Host();
    const WebServer again(certificate);
    EXPECT_EQ(again.Host(), first);
    // The server above is still running and holds the usual port, so a third one on the same
    // folder has to settle elsewhere.
    EXPECT_NE(WebServer(certificate).Host(), first);
}

TEST_F(WebServices, AnAccountIsRegisteredLinkedAndSignedInAgain) {
    // The refused call must not have taken the name, since the same registration succeeds right
    // after it with the proper key.
    EXPECT_EQ(Post("/v1/account/register", {{"username", "Ann"}}, "another key").status, 401);
    const std::string session =
        Call("register", {{"username", "Ann"}, {"password", "p"}}).GetDictionary("data").GetString("sessionToken");
    // A name is taken in any mix of capitals and small letters.
    EXPECT_EQ(Call("register", {{"username", "ANN"}, {"password", "p"}}).GetString("error"), "Username taken");
    EXPECT_EQ(Name(Call("me", {{"session", session}})), "Ann");

    const JsonData linked =
        Call("link/email", {{"session", session}, {"email", "ann@example.org"}, {"password", "secret"}});
    EXPECT_EQ(linked.GetDictionary("data").GetDictionary("account").GetString("emailAddress"), "ann@example.org");
    // A wrong password gets the same code as a magic code that has already been used, further
    // down.
    EXPECT_EQ(Call("login/email", {{"email", "ann@example.org"}, {"password", "guess"}}).GetInt("code"), 105);
    EXPECT_EQ(Name(Call("login/email", {{"email", "ann@example.org"}, {"password", "secret"}})), "Ann");

    const std::string code =
        Call("magiccode/create", {{"session", session}}).GetDictionary("data").GetString("magicCode");
    EXPECT_EQ(Name(Call("magiccode/login", {{"magicCode", code}})), "Ann");
    // A magic code signs in once; the second use of the same code is refused.
    EXPECT_EQ(Call("magiccode/login", {{"magicCode", code}}).GetInt("code"), 105);

    // Without clearAll this ends the one session it names. The logins by email and by magic code
    // opened others, so Ann still counts as online.
    Call("logout", {{"session", session}, {"clearAll", false}});
    EXPECT_EQ(Call("me", {{"session", session}}).GetInt("code"), 702);
    // Kept as a reference, so that the check after the last logout reads the presence as it is
    // then.
    const auto& presence = sandbox.world.FindAccount("Ann")->status.onlineStatus;
    EXPECT_TRUE(presence->online) << "still signed in on the other devices";
    // The first token no longer works, so signing out everywhere needs a session that is still
    // open.
    const std::string last = Call("login/email", {{"email", "ann@example.org"}, {"password", "secret"}})
                                 .GetDictionary("data")
                                 .GetString("sessionToken");
    Call("logout", {{"session", last}, {"clearAll", true}});
    EXPECT_FALSE(presence->online);
}

TEST_F(WebServices, ASessionThatTheWorldDoesNotKnowIsAnInvalidSession) {
    const std::string ann =
        Call("register", {{"username", "Ann"}, {"password", "p"}}).GetDictionary("data").GetString("sessionToken");
    EXPECT_EQ(Name(Call("me", {{"session", ann}})), "Ann");
    // "Ann:1" names a registered account and "Bob:1" one that does not exist; both get the same
    // answer, so the reply does not tell whether the name is known.
    for (const char* unknown : {"Ann:1", "Bob:1", ""}) {
        const JsonData answer = Call("me", {{"session", unknown}});
        EXPECT_EQ(answer.GetInt("code"), 702) << unknown;
        EXPECT_EQ(answer.GetString("error"), "Invalid Session") << unknown;
    }
}

TEST_F(WebServices, TheDemoMakesEveryAccountOfARunWithTheNewPlayerFlagANewPlayer) {
    // Builds a command line as the demo's main would get it, with the test's own data folder put
    // in front of the given flags. The folder's string has to live until Launch returns, because
    // the flags hold a pointer into it. The callback prepares the given backend and does not start
    // a game.
    const auto launch = [](std::vector<const char*> flags, Backend& backend) {
        const std::string folder = AppFolders::Data().string();
        flags.insert(flags.begin(), {"talvane-demo", "--data-dir", folder.c_str()});
        return Launch(DemoProgram(), static_cast<int>(flags.size()), flags.data(),
                      [&backend](const LaunchOptions& options) {
                          PrepareDemo(backend, options);
                          return 0;
                      });
    };
    // A new player's station was founded today, a veteran's long before the tutorials' fortnight.
    const auto founded = [](const Account& account) {
        return (DateTime::UtcNow() - account.station.dateAdded).TotalDays();
    };

    ASSERT_EQ(launch({"--new-player"}, sandbox), 0);
    Call("register", {{"username", "Ann"}, {"password", "p"}});
    EXPECT_LT(founded(*sandbox.world.FindAccount("Ann")), 1);
    // The account is made by this first sign-in and not by a registration, so the flag has to
    // reach that path too.
    Call("login/googleplay", {{"gpAuthCode", sandbox.vendors.gameServices.authCode}});
    EXPECT_LT(founded(*sandbox.world.FindAccount(sandbox.vendors.gameServices.userName)), 1);

    // A second backend with a folder of its own, since the first has already been prepared for new
    // players.
    Backend veterans(AppFolders::Cache() / "veterans");
    ASSERT_EQ(launch({}, veterans), 0);
    // Registering directly, without the flag, has to give a station older than the 14 days of the
    // tutorials.
    EXPECT_GT(founded(veterans.accounts.Register("Vera")), 14);

    testing::internal::CaptureStdout();
    EXPECT_EQ(launch({"--help"}, veterans), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("--new-player"));
}

TEST_F(WebServices, TheDemosGamingAccountHasAPlayerOfItsOwn) {
    sandbox.PrepareDemo();
    const Sandbox::ScriptedGameServices& platform = sandbox.vendors.gameServices;
    const JsonData login = Call("login/googleplay", {{"gpAuthCode", platform.authCode}});
    EXPECT_EQ(Name(login), platform.userName);
    // The session that the login handed out has to lead back to the same player.
    EXPECT_EQ(Name(Call("me", {{"session", login.GetDictionary("data").GetString("sessionToken")}})),
              platform.userName);
}

TEST_F(WebServices, TheDemosVeteransAndItsGamingAccountsCommanderAreEachTheirOwn) {
    sandbox.PrepareDemo();
    const Sandbox::ScriptedGameServices& platform = sandbox.vendors.gameServices;
    EXPECT_EQ(sandbox.world.FindAccount(platform.userName), nullptr) << "made when it first signs in";
    EXPECT_EQ(Call("register", {{"username", "COMMANDER"}, {"password", "p"}}).GetInt("code"), 104);
    const std::string ann =
        Call("register", {{"username", "Ann"}, {"password", "p"}}).GetDictionary("data").GetString("sessionToken");
    Call("register", {{"username", "Cora"}, {"password", "p"}});
    EXPECT_EQ(Name(Call("login/googleplay", {{"gpAuthCode", platform.authCode}})), platform.userName);
    // The one gaming account stays with its own commander.
    EXPECT_EQ(Call("link/googleplay", {{"session", ann}, {"gpAuthCode", platform.authCode}}).GetString("error"),
              "{T:Error_AlreadyLinked}");

    const Corporation& home = *sandbox.world.FindCorporation(World::HomeCorporation);
    EXPECT_EQ(home.Owner(), "Ann");
    // Each of the three players adds one description to every set. Equal descriptions fall
    // together, so a size of 3 means that no two players share one.
    std::set<std::string> records;
    std::set<std::string> fleets;
    std::set<int> scores;
    // Duels, regions and replays show the first fleet, so its hulls must tell the players apart too.
    std::set<std::vector<std::string>> flown;
    for (const std::string& name : std::vector<std::string>{"Ann", "Cora", platform.userName}) {
        const Station& station = sandbox.world.FindAccount(name)->station;
        EXPECT_EQ(station.corporation->_id, home._id) << name;
        // Joins the founding date, the bounty and all the stats into one string, so a difference
        // in any one of them is enough to tell two players apart.
        std::string record = station.dateAdded.ToString() + " " + std::to_string(station.fleetBounty);
        for (const auto& [key, value] : station.stats) {
            record += " " + key + "=" + std::to_string(value);
        }
        records.insert(record);
        scores.insert(station.score);
        std::string bay;
        for (const auto& [key, ship] : station.fleetBay.ships) {
            bay += std::to_string(ship->fleet) + ship->name.value_or("") + ",";
        }
        for (const auto& fleet : station.fleetBay.fleets) {
            bay += fleet->name + ";";
        }
        fleets.insert(bay);
        // The hulls are compared in the order in which they stand in the fleet, so the same hulls
        // in another order count as a different fleet.
        std::vector<std::string> hulls;
        const auto first = station.GetFleet(0);
        for (const auto& ship : first->ships) {
            hulls.push_back(ship->hull);
        }
        flown.insert(hulls);
    }
    EXPECT_EQ(records.size(), 3);
    EXPECT_EQ(fleets.size(), 3);
    EXPECT_EQ(flown.size(), 3) << "two fly the same hulls in their first fleet";
    EXPECT_EQ(scores.size(), 3) << "none ranks above another on the boards for having come first";
}

TEST_F(WebServices, APlayersLeagueEntryPointsAtTheirRowOfTheLeaguesBoard) {
    const Station& station = sandbox.accounts.Register("Ann Lee").station;
    // The name holds a space, which the path carries as %20 and the server has to turn back.
    const JsonData entry = GetJson("/leaderboard/league/Ann%20Lee").GetDictionary("entry");
    EXPECT_EQ(entry.GetInt("score"), station.score);

    const std::string league = EnumName(sandbox.world.codex->leagueDefinition.GetLeague(station.score));
    // The rank counts within the player's own league, not across all of them. With a rank of 4
    // this asks for one row starting at place 4 of that league's board, and the row has to be the
    // player's.
    const JsonData page = GetJson("/leaderboard/league-" + league + "/" + std::to_string(entry.GetInt("rank")) + "/1");
    EXPECT_EQ(page.GetList("leaderboard").at(0).GetString("_id"), "Ann Lee");
    EXPECT_FALSE(GetJson("/leaderboard/league/Nobody").GetDictionary("entry").IsValid());
    for (const std::string board : {"station-recent", "corporation-recent", "bounty-current", "event"}) {
        EXPECT_FALSE(GetJson("/leaderboard/" + board + "/0/10").GetList("leaderboard").empty()) << board;
    }
}

TEST_F(WebServices, PublishesItsContent) {
    // Set after the server has started, so the status has to read the version when it is asked.
    sandbox.content.version = "9.0";
    EXPECT_EQ(GetJson("/status").GetString("version"), "9.0");
    const std::vector<JsonData> roadmap = GetJson("/roadmap").GetList("items");
    EXPECT_LT(roadmap.at(0).GetTimeStampISO8601("updated"), DateTime::UtcNow());
    // The corporation's projects tab funds and completes projects already.
    const auto projects = std::ranges::find(roadmap, "{T:Roadmap_ProjectsTitle}",
                                            [](const JsonData& item) { return item.GetString("title"); });
    ASSERT_NE(projects, roadmap.end());
    EXPECT_EQ(projects->GetString("state"), "completed");
    EXPECT_TRUE(GetJson("/alerts/linux/english").GetList("alerts").empty());
    // What the world says is translated; a player's own words, or another language, get no text at all.
    const auto translated = [&](const char* target, const char* text) {
        const JsonData reply(Post("/translate", {{"target", target}, {"text", text}}).body);
        EXPECT_EQ(reply.GetString("provider"), "Sandbox");
        // The nullable form keeps a reply without any text apart from one whose text is empty.
        return reply.GetNullableString("text");
    };
    EXPECT_EQ(translated("ES", "Compare their sell prices and see."), "Compara sus precios de venta y lo verás.");
    EXPECT_EQ(translated("EN", "Hoy está tranquilo el Delta."), "Quiet in the Delta today.");
    EXPECT_EQ(translated("ES", "Hi, anyone selling ore?"), std::nullopt);
    EXPECT_EQ(translated("DE", "Quiet in the Delta today."), std::nullopt);
    // The plus sign is sent as %2B, since a bare plus in a query can be read as a space.
    Get("/email/subscribe?address=a%2Bb%40example.org");
    EXPECT_THAT(sandbox.content.subscribers, testing::ElementsAre("a+b@example.org"));

    sandbox.content.replays["b1"] = {8, 0, 255};
    // The length is given because the bytes include a zero, at which a plain literal would end.
    EXPECT_EQ(Get("/replay/v8/b1").body, std::string("\x08\x00\xFF", 3));
    EXPECT_EQ(Get("/replay/v8/b2").status, 404);

    const HttpResponse picture =
        Request({.url = GetJson("/news").GetList("items").at(0).GetString("image")}).Response();
    EXPECT_EQ(picture.Header("Content-Type"), "image/png");
    EXPECT_TRUE(picture.body.starts_with("\x89PNG"));
    // Leaves a copy of the picture in the program's screens folder; no check below reads it back.
    ReplaceFile(Assets::ProgramFolder() / "screens" / "sandbox-picture.png", picture.body, Durability::Cached);
    // FF D8 are the bytes that open a JPEG, so the picture has to be in the format that its name
    // promises.
    EXPECT_TRUE(Get("/offers/promobar_starter.jpg").body.starts_with("\xFF\xD8"));
}

/// A pack's pictures show one planet, each in the shape of the place that the client gives it.
TEST_F(WebServices, APacksPicturesShareTheirPlanetAndFitTheirPlaces) {
    struct Drawn {
        int width;
        int height;
        std::array<double, 3> colour; // the mean of the picture
    };
    const auto draw = [&](const std::string& name) {
        const std::string body = Get("/offers/" + name).body;
        // The stream reads from body without copying it, so body has to outlive the load. The 1
        // lets the loader close the stream, and the pointer frees the surface.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
            IMG_Load_RW(SDL_RWFromConstMem(body.data(), static_cast<int>(body.size())), 1), SDL_FreeSurface);
        // After the conversion a pixel is three bytes in the order red, green, blue, whatever the
        // file held, and the loop below counts on that.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
        Drawn drawn{picture->w, picture->h, {}};
        for (int y = 0; y < picture->h; ++y) {
            // Rows may be padded at their end, so the step from one to the next is the pitch and
            // not three times the width.
            const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
            for (int x = 0; x < picture->w * 3; ++x) {
                // x runs over bytes, so x % 3 is the channel. Dividing by 255 and by the number of
                // pixels turns the sum into a mean between 0 and 1.
                drawn.colour.at(x % 3) += row[x] / (255.0 * picture->w * picture->h);
            }
        }
        return drawn;
    };
    // The sum of the differences in the three mean colours: 0 for equal means, 3 for black against
    // white.
    const auto apart = [](const Drawn& one, const Drawn& other) {
        double sum = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            sum += std::abs(one.colour.at(channel) - other.colour.at(channel));
        }
        return sum;
    };
    const Drawn bar = draw("promobar_starter.jpg");
    const Drawn small = draw("panelsmall_starter.jpg");
    const Drawn large = draw("panellarge_starter.jpg");
    const Drawn another = draw("panelsmall_veteran.jpg");
    EXPECT_EQ(bar.width, 3 * bar.height);
    EXPECT_NEAR(static_cast<double>(small.width) / small.height, 180.0 / 104, 0.02);
    EXPECT_NEAR(static_cast<double>(large.width) / large.height, 400.0 / 232, 0.02);
    // If the two packs lie 0.3 apart, pictures of one pack have to lie within 0.1 of each other.
    // The strict comparison also fails when both packs have the same mean colour, so different
    // packs have to look different.
    EXPECT_LT(apart(bar, small), apart(small, another) / 3);
    EXPECT_LT(apart(large, small), apart(small, another) / 3);
}

TEST_F(WebServices, ACallThatIsRefusedOrFailsChangesNothingAndOneThatSucceedsStays) {
    Account& ann = sandbox.accounts.Register("Ann");
    const int score = ann.station.score;
    std::string outcome;
    // The handler changes the world before it is refused or throws, so undoing the change falls to
    // the server. It reads outcome by reference, which lets one handler serve all three cases.
    sandbox.web.Get("/change", [&](const WebRequest&) {
        ann.station.score += 10;
        sandbox.world.CreateAccount("Ghost", AccountKind::NewPlayer);
        if (outcome == "fails") {
            throw std::runtime_error("broken");
        }
        return WebResponse{.isRefusal = outcome == "refused"};
    });
    for (const char* each : {"refused", "fails"}) {
        outcome = each;
        Get("/change");
        // Ann is still read through the reference taken before the calls, so undoing has to
        // restore her account in place.
        EXPECT_EQ(ann.station.score, score) << each;
        EXPECT_FALSE(sandbox.world.FindAccount("Ghost")) << each;
    }
    ExpectError("/change failed: broken");

    outcome = "succeeds";
    EXPECT_EQ(Get("/change").status, 200);
    EXPECT_EQ(ann.station.score, score + 10);
    EXPECT_TRUE(sandbox.world.FindAccount("Ghost"));
}

TEST_F(WebServices, CanFailStaySilentAndAnswerLate) {
    sandbox.web.Fail("/news");
    EXPECT_EQ(Get("/news").status, 503);

    sandbox.web.StaySilent("/status");
    // The query makes no difference to which path is held. Six seconds go by against a timeout of
    // five, so the call ends as a connection error without any answer.
    const HttpCall forgotten = Request({.url = sandbox.web.Url("/status?first"), .timeout = TimeSpan::FromSeconds(5)});
    Advance(6, 1);
    EXPECT_EQ(forgotten.Response().outcome, HttpOutcome::ConnectionError);

    const HttpCall late = Request({.url = sandbox.web.Url("/status")});
    EXPECT_FALSE(late.IsDone());
    // Lifting the silence answers the request that was held, so the client does not have to send
    // it again.
    sandbox.web.Resume("/status");
    Settle();
    EXPECT_TRUE(late.Response().Succeeded());
    // Both requests were received, including the one that the client gave up on.
    EXPECT_EQ(sandbox.web.Received("/status").size(), 2);

    // One that is still held must not keep the sandbox from shutting down.
    sandbox.web.StaySilent("/");
    // Silencing "/" holds the paths below it as well, so this call is still pending when the
    // fixture is torn down.
    EXPECT_FALSE(Request({.url = sandbox.web.Url("/roadmap")}).IsDone());
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
