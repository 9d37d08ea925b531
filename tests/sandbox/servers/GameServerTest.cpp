/*
 * Drives real game clients against the sandbox's in-process servers and checks what comes back.
 * The fixture registers one account with an open session; its helpers connect a client, log it in,
 * and send a request whose outcome lands in a stored reply. Tests install handlers on the servers,
 * send through those helpers, then look at the reply, the live world or a second backend loaded
 * from the same folder. Network work moves on when a test settles or advances time, so an
 * expectation has to come after one of these.
 */
#include "net/client/GameClient.h"
#include "platform/AppFolders.h"
#include "support/sandbox/SandboxTest.h"

#include <sqlite3.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

using testing::ElementsAre;

/// No server has a handler for it.
constexpr std::uint8_t SpareOpCode = 240;

class GameServerTest : public SandboxTest {
protected:
    struct Reply {
        MessageDictionary message;
        int errorCode = 0;
    };

    // Makes a new scene object on each call, so two calls give two separate connections. It
    // returns the client even when no connection came up; the offline test relies on that and
    // finds connection ID 0.
    GameClient& Connect(const GameServer& server) {
        GameClient& client = SceneObject::Create("Client").Add<GameClient>();
        client.Connect(GameServer::Host, server.Port());
        Settle();
        return client;
    }

    /// Empty while the request has not ended.
    std::optional<Reply>& Ask(GameClient& client, AnyOpcode opCode, MessageDictionary message = {}) {
        // The reference goes into the callback and back to the caller, and both use it later.
        // Appending to a deque leaves references to its elements valid; in a vector, a second
        // request could leave the first one's reference dangling.
        std::optional<Reply>& reply = replies.emplace_back();
        client.Send(opCode.number, std::move(message),
                    [&reply](std::uint8_t, const MessageDictionary& body, const OptionalError& error) {
                        reply = {body, error ? error->code : 0};
                    });
        Settle();
        return reply;
    }

    // Does not check the login's outcome. A test that depends on it has to look at the client or
    // at later replies.
    GameClient& LogIn() {
        GameClient& client = Connect(sandbox.station);
        Ask(client, Opcode::Auth, {{"session_id", session}});
        return client;
    }

    // Members initialise in declaration order, so the account exists before a session is opened
    // for it. The reference is to the server's own account, which lets tests read and change
    // server state directly.
    Account& ann = sandbox.accounts.Register("Ann");
    const std::string session = sandbox.accounts.OpenSession("Ann");
    std::deque<std::optional<Reply>> replies;
};

TEST_F(GameServerTest, TheStationChecksTheSessionAndSendsTheCodexOnlyWhenItIsNew) {
    GameClient& client = Connect(sandbox.station);
    // Before login the request is refused with 103. Neither this nor the forged session ends the
    // connection, as the same client logs in just below.
    EXPECT_EQ(Ask(client, Opcode::GetFeed).value().errorCode, 103);
    EXPECT_EQ(Ask(client, Opcode::Auth, {{"session_id", "Ann:forged"}}).value().errorCode, 105);

    const MessageDictionary login = Ask(client, Opcode::Auth, {{"session_id", session}}).value().message;
    EXPECT_EQ(client.AccountID(), "Ann");
    EXPECT_TRUE(login.ContainsKeyNotNull("station") && login.ContainsKeyNotNull("corporation"));
    EXPECT_EQ(Ask(client, SpareOpCode).value().errorCode, 102);

    // Hands back the hash from the first login's codex. The second login then gets a reply without
    // the codex but still with the station.
    const MessageDictionary meta("codexHash", login.Required<MessageDictionary>("codex").Item("hash"));
    const MessageDictionary again =
        Ask(Connect(sandbox.station), Opcode::Auth, {{"session_id", session}, {"meta", meta}}).value().message;
    EXPECT_FALSE(again.ContainsKey("codex"));
    EXPECT_TRUE(again.ContainsKey("station"));
}

TEST_F(GameServerTest, TheOtherServersAlsoWantTheStationsToken) {
    const std::optional<std::string> token = LogIn().AuthToken();
    for (const GameServer* server : {&sandbox.region, &sandbox.battle}) {
        GameClient& client = Connect(*server);
        // Forges one half at a time: a good session with a bad token, then a bad session with a
        // good token. Either gives 105, so neither credential is enough alone.
        EXPECT_EQ(Ask(client, Opcode::Auth, {{"session_id", session}, {"authToken", "forged"}}).value().errorCode, 105);
        EXPECT_EQ(Ask(client, Opcode::Auth, {{"session_id", "forged"}, {"authToken", token}}).value().errorCode, 105);
        Ask(client, Opcode::Auth, {{"session_id", session}, {"authToken", token}});
        EXPECT_EQ(client.AccountID(), "Ann");
    }
}

TEST_F(GameServerTest, AChangedStationTravelsWithTheReplyOrAsAPush) {
    sandbox.station.On(SpareOpCode,
                       [](Request& request) { request.account.station.score += request.message.Required<int>("by"); });
    GameClient& client = LogIn();
    int stations = 0;
    // Added after the login, so the station in that reply is not counted. It also hears replies
    // that have their own callback: the requests below add 0, 1 and 1, which makes 2.
    client.HandleData.Add([&](std::uint8_t, const MessageDictionary& message, const OptionalError&) {
        stations += message.ContainsKey("station");
    });

    EXPECT_FALSE(Ask(client, SpareOpCode, {{"by", 0}}).value().message.ContainsKey("station"));
    EXPECT_TRUE(Ask(client, SpareOpCode, {{"by", 1}}).value().message.ContainsKey("station"));
    client.Send(SpareOpCode, {{"by", 1}});
    Settle();
    EXPECT_EQ(stations, 2);

    // Changed outside a request, so no reply can carry it. The first push sends the station and
    // the second finds nothing new, taking the count from 2 to 3 and not to 4.
    ++ann.station.score;
    sandbox.station.PushChanges();
    sandbox.station.PushChanges();
    Settle();
    EXPECT_EQ(stations, 3);

    // Without "by" the handler's Required call fails, which the client sees as 101 and the server
    // reports as an error.
    EXPECT_EQ(Ask(client, SpareOpCode).value().errorCode, 101);
    ExpectError("Request 240 failed");
}

TEST_F(GameServerTest, ARefusedRequestChangesNothingInMemoryOrOnDiskAndAServedOneIsKept) {
    const std::filesystem::path folder = AppFolders::Data() / "world";
    sandbox.KeepWorldIn(folder);
    Account& target = sandbox.world.accounts.front();
    sandbox.station.On(SpareOpCode, [&target](Request& request) {
        request.account.station.score += 5;
        request.world.PlaceBounty(request.account, target, 500, DateTime::UtcNow());
        request.world.CreateAccount("Ghost", AccountKind::NewPlayer);
        // Thrown last on purpose: the score, the bounty and the new account have already been
        // changed by then, so the refusal has to undo them.
        if (request.message.Required<bool>("refuse")) {
            throw Refusal(RequestError::AccountBanned);
        }
    });
    GameClient& client = LogIn();
    const int score = ann.station.score;
    const int bounty = target.station.fleetBounty;
    const std::size_t feed = sandbox.world.feed.size();
    // Takes the backend as a parameter so the same checks run on the live world and on one loaded
    // from disk.
    const auto isAsBefore = [&](Backend& backend) {
        Account& kept = *backend.world.FindAccount("Ann");
        EXPECT_EQ(kept.station.score, score);
        EXPECT_EQ(backend.world.FindAccount(target.Id())->station.fleetBounty, bounty);
        EXPECT_EQ(backend.world.feed.size(), feed);
        EXPECT_FALSE(backend.world.FindAccount("Ghost"));
    };

    EXPECT_EQ(Ask(client, SpareOpCode, {{"refuse", true}}).value().errorCode, RequestError::AccountBanned.code);
    isAsBefore(sandbox);
    // Undoing must restore the existing account object and not swap in another, or references such
    // as the fixture's would point at the wrong one.
    EXPECT_EQ(sandbox.world.FindAccount("Ann"), &ann) << "put back in place";
    Backend first(AppFolders::Cache() / "first");
    first.KeepWorldIn(folder);
    isAsBefore(first);

    EXPECT_EQ(Ask(client, SpareOpCode, {{"refuse", false}}).value().errorCode, 0);
    // A fresh backend, because the first one loaded the folder before this change was kept.
    Backend second(AppFolders::Cache() / "second");
    second.KeepWorldIn(folder);
    EXPECT_EQ(second.world.FindAccount("Ann")->station.score, score + 5);
    EXPECT_EQ(second.world.FindAccount(target.Id())->station.fleetBounty, bounty + 500);
    EXPECT_TRUE(second.world.FindAccount("Ghost"));
}

TEST_F(GameServerTest, APushGoesOutOnlyOnceTheChangeItTellsOfIsCommitted) {
    const std::filesystem::path folder = AppFolders::Data() / "world";
    sandbox.KeepWorldIn(folder);
    sandbox.station.On(SpareOpCode, [](Request& request) {
        request.account.station.score += 5;
        request.session.Push(SpareOpCode, {{"score", request.account.station.score}});
        if (request.message.Required<bool>("refuse")) {
            throw Refusal(RequestError::AccountBanned);
        }
    });
    GameClient& client = LogIn();
    std::vector<int> heard;
    client.HandleData.Add([&](std::uint8_t opCode, const MessageDictionary& message, const OptionalError& error) {
        // The handler hears replies under the same opcode too. The "score" key picks out the
        // pushes.
        if (opCode == SpareOpCode && !error && message.ContainsKey("score")) {
            heard.push_back(message.Required<int>("score"));
        }
    });
    const int score = ann.station.score;

    EXPECT_EQ(Ask(client, SpareOpCode, {{"refuse", true}}).value().errorCode, RequestError::AccountBanned.code);
    EXPECT_TRUE(heard.empty()) << "told of a change that was put back";

    // Another program holds the file, so this change cannot be written.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / Backend::StoreName).c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take none until a later
    // statement, and the server could still write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Ask(client, SpareOpCode, {{"refuse", false}}).value().errorCode, RequestError::ServerError.code);
    ExpectError("Request 240 failed");
    EXPECT_TRUE(heard.empty()) << "told of a change that was never kept";
    EXPECT_EQ(ann.station.score, score);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(Ask(client, SpareOpCode, {{"refuse", false}}).value().errorCode, 0);
    // Both failed attempts were undone, so the score rises once. Starting from 100, the one push
    // heard says 105, not 110 or 115.
    EXPECT_THAT(heard, ElementsAre(score + 5));
}

TEST_F(GameServerTest, AStationThatCouldNotBeKeptIsStillSentOnceItIs) {
    const std::filesystem::path folder = AppFolders::Data() / "world";
    sandbox.KeepWorldIn(folder);
    sandbox.station.On(SpareOpCode, [](Request& request) { request.account.station.score += 5; });
    GameClient& client = LogIn();
    const int score = ann.station.score;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / Backend::StoreName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Ask(client, SpareOpCode).value().errorCode, RequestError::ServerError.code);
    ExpectError("Request 240 failed");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(ann.station.score, score);

    // Reaches the very score the failed attempt had reached. If that attempt had counted as sent,
    // the server would see no difference and leave the station out.
    const Reply& kept = Ask(client, SpareOpCode).value();
    ASSERT_EQ(kept.errorCode, 0);
    ASSERT_EQ(ann.station.score, score + 5);
    EXPECT_TRUE(kept.message.ContainsKey("station")) << "the client still shows " << score;
}

TEST_F(GameServerTest, WhatARefusedRequestPushedOrSubscribedToCountsAsNeverDone) {
    sandbox.station.On(SpareOpCode, [](Request& request) {
        request.account.station.score += 5;
        if (request.message.Required<bool>("refuse")) {
            // Pushes the raised score before refusing. The next request arrives at the same score,
            // so its reply carries the station only if this push was forgotten.
            request.server.PushChanges(request.session);
            throw Refusal(RequestError::AccountBanned);
        }
    });
    GameClient& client = LogIn();
    EXPECT_EQ(Ask(client, SpareOpCode, {{"refuse", true}}).value().errorCode, RequestError::AccountBanned.code);
    const Reply& kept = Ask(client, SpareOpCode, {{"refuse", false}}).value();
    ASSERT_EQ(kept.errorCode, 0);
    EXPECT_TRUE(kept.message.ContainsKey("station")) << "the refused push counted as given";

    sandbox.station.On(Opcode::Subscription, [](Request& request) {
        request.session.Listen(request.message.Required<std::string>("channelId"), true);
        throw Refusal(RequestError::AccountBanned);
    });
    Ask(client, Opcode::Subscription, {{"channelId", ChatMessage::GLOBAL_ALL_CHANNEL}, {"subscribe", true}});
    // Guards the front() below, and shows that the one session is this client's.
    ASSERT_EQ(sandbox.station.Sessions().size(), 1);
    EXPECT_TRUE(sandbox.station.Sessions().front()->Channels().empty());
}

TEST_F(GameServerTest, PushesOfTheLoginFollowItsReply) {
    sandbox.station.On(Opcode::Auth, [](Request& request) { request.session.Push(SpareOpCode, {}); });
    GameClient& client = Connect(sandbox.station);
    std::vector<int> opCodes;
    client.HandleData.Add(
        [&](std::uint8_t opCode, const MessageDictionary&, const OptionalError&) { opCodes.push_back(opCode); });

    Ask(client, Opcode::Auth, {{"session_id", session}});
    // Drops messages after the second and pads a short list with 0, so a missing push fails the
    // match: 3 alone becomes 3, 0.
    opCodes.resize(2);
    EXPECT_THAT(opCodes, ElementsAre(3, SpareOpCode));
}

TEST_F(GameServerTest, CanRefuseStaySilentAndAnswerLate) {
    sandbox.station.Answer(SpareOpCode, {{"answer", 42}});
    GameClient& client = LogIn();
    sandbox.station.Refuse(SpareOpCode, RequestError::AccountBanned);
    EXPECT_EQ(Ask(client, SpareOpCode).value().errorCode, 106);

    sandbox.station.StaySilent(SpareOpCode);
    // Must stay a reference: the callback fills the stored reply later, and a copy would remain
    // empty.
    const auto& forgotten = Ask(client, SpareOpCode);
    Advance(11);
    EXPECT_EQ(forgotten.value().errorCode, 400);

    const auto& late = Ask(client, SpareOpCode, {{"n", 3}});
    EXPECT_FALSE(late);
    sandbox.station.Resume(SpareOpCode);
    Settle();
    // Resuming brings back the answer set at the start, not the refusal set after it.
    EXPECT_EQ(late.value().message.Required<int>("answer"), 42);
    // Refused and unanswered requests are recorded too: index 0 was refused, 1 timed out, and 2 is
    // the late one.
    EXPECT_EQ(sandbox.station.Received(SpareOpCode).at(2).Required<int>("n"), 3);
}

TEST_F(GameServerTest, CanFallSilentOnEveryConnectionWithoutClosingAndSpeakAgain) {
    sandbox.station.Answer(SpareOpCode, {{"answer", 42}});
    GameClient& client = LogIn();
    sandbox.station.StaySilent();
    const auto& held = Ask(client, SpareOpCode);
    GameClient& newcomer = Connect(sandbox.station);
    const auto& newcomersLogin = Ask(newcomer, Opcode::Auth, {{"session_id", session}});
    sandbox.station.Push(SpareOpCode, {{"lost", true}});
    const ClientTraffic before = client.Traffic();
    // Long enough for a ping to go out, yet short of the 11 that ends an unanswered request in the
    // test above, so the held ones are still pending.
    Advance(8);

    EXPECT_FALSE(held);
    EXPECT_FALSE(newcomersLogin);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(sandbox.station.ConnectionCount(), 2);
    EXPECT_GT(client.Traffic().framesSent, before.framesSent) << "no ping went out";
    EXPECT_EQ(client.Traffic().framesHandled, before.framesHandled);

    sandbox.station.Resume();
    Settle();
    EXPECT_EQ(held.value().message.Required<int>("answer"), 42);
    EXPECT_EQ(newcomer.AccountID(), "Ann");
    // One receipt shows that the held request itself was answered and the client did not send it
    // again.
    EXPECT_EQ(sandbox.station.Received(SpareOpCode).size(), 1);
}

TEST_F(GameServerTest, GoesOfflineAndComesBackOnTheSamePort) {
    GameClient& client = LogIn();
    sandbox.station.StaySilent(SpareOpCode);
    const auto& pending = Ask(client, SpareOpCode);

    sandbox.station.SetOnline(false);
    Settle();
    // Losing the connection ends the request at once with 501, without waiting for the 400 of a
    // timeout.
    EXPECT_EQ(pending.value().errorCode, 501);
    EXPECT_EQ(Connect(sandbox.station).ConnectionID(), 0);

    sandbox.station.Resume(SpareOpCode);
    sandbox.station.SetOnline(true);
    EXPECT_TRUE(LogIn().IsConnectedAndLoggedIn());
}

TEST_F(GameServerTest, PingsCarryItsClockAndTakeNoTime) {
    sandbox.station.SetClockOffset(TimeSpan::FromSeconds(90));
    const GameClient& client = LogIn();
    Advance(10, 1);
    Settle();
    EXPECT_EQ(client.ServerTime(), DateTime::UtcNow().AddSeconds(90));
    // With no time spent on the exchange, the 90 second offset reaches the client exactly, which
    // the equality above needs.
    EXPECT_EQ(client.AvgPing(), 0);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
