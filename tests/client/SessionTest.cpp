/*
 * Drives the station connection and a secondary client against sandbox servers, and checks what
 * survives errors, drops and failing subscribers. Pushed messages and replies pass through
 * ClientManager to managers such as BountyManager and StationManager, whose static state the tests
 * read. The secondary client borrows the station's credentials, so its fixture signs in to the
 * station first. Most checks follow a step or a settle, which gives the traffic time to arrive.
 */
#include "client/ClientManager.h"
#include "client/StaticClients.h"
#include "client/managers/BountyManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/StationManager.h"
#include "client/requests/AccountRequests.h"
#include "client/web/ApiClient.h"
#include "model/Clock.h"
#include "model/codex/CodexDefinition.h"
#include "platform/Configuration.h"
#include "support/client/ClientTest.h"
#include "support/net/LoopbackServer.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SessionTest = ClientTest;

// Builds on SandboxTest because the test must set the port list before it creates the
// ClientManager itself.
class StationPorts : public SandboxTest {
protected:
    bool Attempt() {
        ClientManager::Connect();
        Settle();
        return ClientManager::IsConnected();
    }
};

TEST_F(StationPorts, RotateUntilOneWorksAndThenStayWithIt) {
    LoopbackServer blocked;
    blocked.StopListening();
    Configuration configuration = Configuration::Current();
    configuration.stationPorts = {static_cast<std::uint16_t>(blocked.Port()), sandbox.station.Port()};
    Configuration::SetCurrent(configuration);
    SceneObject::Create("Station").Add<GameClient>().Add<ClientManager>();

    // With two ports the attempts alternate: the first and third meet the blocked port, the second
    // meets the station while it is offline, and the fourth finds it online.
    sandbox.station.SetOnline(false);
    EXPECT_FALSE(Attempt());
    EXPECT_FALSE(Attempt());
    sandbox.station.SetOnline(true);
    EXPECT_FALSE(Attempt());
    EXPECT_TRUE(Attempt());

    // A deliberate disconnect must not advance the rotation; otherwise the next attempt would land
    // on the blocked port and fail.
    ClientManager::Disconnect();
    EXPECT_TRUE(Attempt());
}

TEST_F(SessionTest, TheGameClockFollowsTheServerOnlyWhileConnected) {
    sandbox.station.SetClockOffset(TimeSpan::FromSeconds(90));
    SignIn();
    Step();
    // The offset is measured over a live connection, hence the tolerance. After the drop it is
    // reset, so exactly 0 is expected.
    EXPECT_NEAR(Clock::NTPOffset, 90, 0.1);

    sandbox.station.DropConnections();
    Step(2);
    EXPECT_EQ(Clock::NTPOffset, 0);
    EXPECT_EQ(ClientManager::Username(), std::nullopt);
}

TEST_F(SessionTest, ACodexIsTakenEvenWithAnErrorButOnlyIfItCanBeRead) {
    SignIn();
    const Shared<CodexDefinition> first = CodexDefinition::instance;
    // The rest of a message whose codex fails to read is still handed on.
    int handedOn = 0;
    const ScopedSubscription subscription =
        ClientManager::HandleData.Add([&handedOn](Opcode, const MessageDictionary& message, const OptionalError&) {
            handedOn += message.ContainsKey("codex") ? 1 : 0;
        });
    // An empty dictionary is no readable codex: the error is logged and the earlier codex stays in
    // place.
    sandbox.station.Push(0, {{"codex", MessageDictionary()}});
    Settle();
    ExpectError("codex");
    EXPECT_EQ(CodexDefinition::instance, first);
    EXPECT_EQ(handedOn, 1);

    sandbox.station.Push(0, {{"codex", sandbox.world.codexMessage}}, RequestError::ServerError);
    Settle();
    EXPECT_NE(CodexDefinition::instance, first);
}

TEST_F(SessionTest, AFleetStatusIsTakenOnlyFromItsOwnPushAndWithoutAnError) {
    SignIn();
    const auto status = MessageDictionary::FromJson(R"({"_id":"Ann","onlineStatus":null,"battleFleetStatus":null,
        "regionFleetStatus":{"h":"host","s":"far","f":0,"a":0,"p":[0,0]}})");
    // These two pushes each miss one condition: the first has the right opcode but an error, the
    // second no error but opcode 18. The sector, taken from the field s, must stay unset after
    // both.
    sandbox.station.Push(19, *status, RequestError::ServerError);
    Push(18, *status);
    EXPECT_EQ(PlayerStatusManager::SectorID(), std::nullopt);

    Push(19, *status);
    EXPECT_EQ(PlayerStatusManager::SectorID(), "far");
}

TEST_F(SessionTest, TheHuntsOnOfferAreReplacedByAnyGoodMessageThatHasThem) {
    SignIn();
    const std::size_t offered = BountyManager::CurrentBountys.size();
    // Without hunts to begin with, neither the unchanged count nor the emptied list below would
    // prove anything.
    ASSERT_GT(offered, 0);
    int updates = 0;
    const ScopedSubscription counting = BountyManager::OnUpdate.Add([&] { ++updates; });

    sandbox.station.Push(0, {{"availableHunts", MessageList()}}, RequestError::ServerError);
    sandbox.station.Push(0, {{"availableHunts", MessageList{MessageDictionary()}}});
    Settle();
    ExpectError("availableHunts");
    EXPECT_EQ(BountyManager::CurrentBountys.size(), offered);

    // An empty list is a valid offer and clears the hunts. It is also the one push of the three
    // that counts as an update.
    sandbox.station.Push(0, {{"availableHunts", MessageList()}});
    Settle();
    EXPECT_THAT(BountyManager::CurrentBountys, IsEmpty());
    EXPECT_EQ(updates, 1);
}

/// An opcode that no server knows, for replies that a test makes up.
struct SpareRequest {
    static constexpr std::uint8_t Command = 240;
    MessageDictionary Create() const { return {}; }
};

TEST_F(SessionTest, ARecordThatCannotBeReadSpoilsNeitherTheStationBesideItNorTheCallback) {
    SignIn();
    // The hunts are read before the station: their manager subscribes first.
    sandbox.station.On(SpareRequest::Command, [](Sandbox::Request& request) {
        request.account.station.score += 5;
        request.reply.Add("availableHunts", MessageList{MessageDictionary()});
    });
    const int score = StationManager::station->score;
    // The outer optional tells whether the callback ran, the inner one whether it was given an
    // error. Both are needed to tell "not answered" from "answered without error".
    std::optional<OptionalError> answer;
    ClientManager::Send(SpareRequest{}, [&](const SpareRequest&, const MessageDictionary&, const OptionalError& error) {
        answer = error;
    });
    Settle();

    EXPECT_EQ(StationManager::station->score, score + 5);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    // ElementsAre also demands that this is the sole error, so the bad record is reported once.
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("opcode 240"), HasSubstr("availableHunts"))));
    log.Take("opcode 240");
}

TEST_F(SessionTest, ALoginSubscriberThatThrowsKeepsNeitherTheStationNorTheCallbackFromTheLogin) {
    // Registers without signing in, so that both subscribers are in place before the login. The
    // AuthRequest is then sent by hand to have a callback to observe.
    Register();
    const ScopedSubscription careless = ClientManager::HandleLogin.Add([] { throw std::runtime_error("careless"); });
    bool isLaterCalled = false;
    const ScopedSubscription later = ClientManager::HandleLogin.Add([&] { isLaterCalled = true; });
    ClientManager::Connect();
    Settle();
    std::optional<OptionalError> answer;
    ClientManager::Send(
        AuthRequest{.session_id = ApiClient::SessionKey()},
        [&](const AuthRequest&, const MessageDictionary&, const OptionalError& error) { answer = error; });
    Settle();

    EXPECT_TRUE(isLaterCalled);
    EXPECT_TRUE(StationManager::station);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("opcode 3"), HasSubstr("careless"))));
    log.Take("careless");
}

TEST_F(SessionTest, TheHuntsOnOfferOutlastADisconnectButNotTheNextLogin) {
    SignIn();
    const std::size_t offered = BountyManager::CurrentBountys.size();
    ASSERT_GT(offered, 0);
    std::optional<std::size_t> offeredAtLogin;
    // Subscribed after the first login, so it sees just the second. The count of 0 shows that the
    // old hunts are cleared before this subscriber runs, and the new ones arrive after it.
    const ScopedSubscription watch =
        ClientManager::HandleLogin.Add([&] { offeredAtLogin = BountyManager::CurrentBountys.size(); });

    sandbox.station.DropConnections();
    Settle();
    EXPECT_EQ(BountyManager::CurrentBountys.size(), offered);

    Connect();
    EXPECT_EQ(offeredAtLogin, 0);
    EXPECT_EQ(BountyManager::CurrentBountys.size(), offered);
}

/// A secondary client with nothing of its own.
class PlainClient final : public SecondaryClient {
public:
    explicit PlainClient(int port) : port(port) {}

    std::optional<std::string> Hostname() const override { return hostname; }
    int Port() const override { return port; }

    // Public so that a test can take the host away in mid-connection; nullopt means there is none.
    std::optional<std::string> hostname = "127.0.0.1";
    bool isCareless = false;

protected:
    void GameClient_HandleLogin() override {
        if (isCareless) {
            throw std::runtime_error("careless");
        }
    }

private:
    int port;
};

class SecondaryClientTest : public ClientTest {
protected:
    // Requests the connection but does not step, so a test can still adjust the client or the
    // server before its first Pass starts the login.
    void SetUp() override {
        SignIn();
        client = SceneObject::Create("Region").Add<GameClient>().Add<PlainClient>(sandbox.region.Port());
        StaticClients::Region = client;
        client->SetConnectionRequest(true);
    }

    void Pass(double seconds) {
        // One single step of the full length, then a settle for the network; Pass(0) handles
        // pending work without moving time on.
        Step(1, seconds);
        Settle();
    }

    // Counts login attempts as the server received them, refused ones included.
    std::size_t Logins() { return sandbox.region.Received(Opcode::Auth).size(); }

    Ref<PlainClient> client;
};

TEST_F(SecondaryClientTest, SignsInWithTheStationsCredentials) {
    Pass(0);

    EXPECT_EQ(client->Username(), ClientManager::Username().value());
    const MessageDictionary login = sandbox.region.Received(Opcode::Auth).at(0);
    EXPECT_EQ(login.Required<std::string>("session_id"), ApiClient::SessionKey());
    EXPECT_EQ(login.Required<std::string>("authToken"), ClientManager::AuthToken());
    EXPECT_TRUE(login.Item("device").IsDictionary());
    EXPECT_TRUE(login.Item("meta").IsNull());
}

TEST_F(SecondaryClientTest, ALoginHandlerThatThrowsKeepsTheLoginFromNoOtherSubscriber) {
    client->isCareless = true;
    std::vector<std::string> seen;
    const ScopedSubscription login = client->Client()->HandleLogin.Add([&] { seen.push_back("login"); });
    const ScopedSubscription data =
        client->Client()->HandleData.Add([&](std::uint8_t opCode, const MessageDictionary&, const OptionalError&) {
            if (opCode == ToUnderlying(Opcode::Auth)) {
                seen.push_back("data");
            }
        });
    Pass(0);

    // The order matters as well: login subscribers run before the data subscribers see the same
    // reply, even though the client's own handler has thrown.
    EXPECT_THAT(seen, ElementsAre("login", "data"));
    EXPECT_EQ(client->Username(), ClientManager::Username().value());
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("opcode 3"), HasSubstr("careless"))));
    log.Take("careless");
}

TEST_F(SecondaryClientTest, ARefusedLoginIsTriedAgainEveryTenSeconds) {
    sandbox.region.Refuse(Opcode::Auth, RequestError::InvalidLogin);
    Pass(0);
    // Stops just short of the ten seconds; the later 0.2 brings the total to 10.1 and triggers the
    // second login.
    Pass(9.9);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(Logins(), 1);

    sandbox.region.Resume(Opcode::Auth);
    Pass(0.2);
    EXPECT_TRUE(client->Username());
    EXPECT_EQ(Logins(), 2);
}

TEST_F(SecondaryClientTest, LingersTwoMinutesAfterItsReleaseUnlessToldNotTo) {
    Pass(0);
    client->SetConnectionRequest(false);
    // 119 seconds is inside the two minutes, and 2 more make 121, just past them. The second
    // argument of true, used further down, skips the wait.
    Pass(119);
    EXPECT_TRUE(client->IsConnected());
    Pass(2);
    EXPECT_FALSE(client->IsConnected());

    client->SetConnectionRequest(true);
    Pass(0);
    EXPECT_TRUE(client->IsConnected());
    client->SetConnectionRequest(false, true);
    Pass(0);
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(SecondaryClientTest, DropsWithTheStationConnectionAndStaysDown) {
    Pass(0);
    sandbox.station.DropConnections();
    Settle();
    EXPECT_FALSE(client->IsConnected());

    // Longer than the ten-second retry, so a login count still at 1 shows that no retry was made.
    Pass(11);
    EXPECT_EQ(Logins(), 1);
}

TEST_F(SecondaryClientTest, LosingItsHostDropsTheConnectionAndTheRequest) {
    Pass(0);
    client->hostname.reset();
    Pass(0);
    EXPECT_FALSE(client->IsConnected());

    // Having a host again is not enough, even after a full retry interval: losing it also withdrew
    // the connection request, and nothing here makes a new one.
    client->hostname = "127.0.0.1";
    Pass(11);
    EXPECT_FALSE(client->IsConnected());
}

} // namespace
} // namespace Com::Brenmoor::Talvane
