/*
 * Drives a real GameClient against a loopback server and checks the order of what its handlers
 * report, its request ids, time-outs and pings, and the ways a connection can end. Network work
 * goes on in the background, but what it brings comes out during a frame, so the fixture runs
 * frames by hand and collects each event as a line of text. Time-outs follow a manual clock. Tests
 * that depend on timing therefore wait for bytes or frames to arrive first and advance the clock
 * afterwards.
 */
#include "net/client/GameClient.h"

#include "base/TimeSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "net/messaging/OperationProtocol.h"
#include "support/base/LogCapture.h"
#include "support/net/Hex.h"
#include "support/net/LoopbackServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

namespace Com::Brenmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const IpAddress Loopback{"127.0.0.1"};

// The shape that Send accepts for a typed request: an opcode in Command and a Create that builds
// the message. The object itself is handed back to the callback.
struct RenameRequest {
    static constexpr std::uint8_t Command = 12;
    std::string name;
    MessageDictionary Create() const { return {{"name", name}}; }
};

class GameClientTest : public testing::Test {
protected:
    void SetUp() override {
        Time::Restart();
        client.HandleConnect.Add([this] { events.push_back("connect"); });
        client.HandleLogin.Add([this] { events.push_back("login"); });
        client.HandleDisconnect.Add([this] { events.push_back("disconnect"); });
        client.HandleData.Add(Logged("data"));
    }

    // The handlers hold this fixture's address, so the client has to go before events is
    // destroyed. TearDown runs ahead of the members' destructors.
    void TearDown() override { Scene::Clear(); }

    GameClient::RequestResponse Logged(std::string name) {
        return [this, name](std::uint8_t opCode, const MessageDictionary& message, const OptionalError& error) {
            events.push_back(fmt::format("{} {} {} {}", name, opCode, message.ToJson(), error ? error->code : 0));
        };
    }

    void Frame(double seconds = 0) {
        // The clock moves before the frame begins, so everything in the frame sees the new time.
        clock.AdvanceSeconds(seconds);
        Time::BeginFrame();
        Scene::Update();
        Scene::EndFrame();
    }

    /// Runs frames until that many events have happened, and takes them.
    std::vector<std::string> Events(std::size_t count = 0) {
        // These frames add no time, so a long wait cannot set off a time-out. With a count of 0 a
        // single frame is enough.
        WaitUntil([&] {
            Frame();
            return events.size() >= count;
        });
        return std::exchange(events, {});
    }

    void Connect() {
        client.Connect(Loopback, server.Port());
        server.Accept();
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_THAT(Events(1), ElementsAre("connect"));
    }

    /// Answers the client's next ping in message form, and returns the size of the answer.
    std::uint64_t AnswerNextPing() {
        Operation ping = server.Receive();
        // 254 is a ping; requests that the client sent earlier are read past.
        while (ping.opCode != 254) {
            ping = server.Receive();
        }
        ByteBuffer answer;
        // Written out here because the caller needs the number of bytes, which the client's
        // counter will show.
        OperationProtocol::Write(answer,
                                 {.opCode = 253, .message = {{"s", ping.message.Get("s")}, {"c", clock.UtcNow()}}});
        server.SendBytes(answer.Unread());
        return answer.Unread().size();
    }

    void WaitForBytes(std::uint64_t bytes) {
        // Asks for equality, so the caller must know the exact total so far. No frame runs while
        // waiting.
        WaitUntil([&] { return client.Traffic().bytesReceived == bytes; });
    }

    ManualTimeSource clock;
    LoopbackServer server;
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
    std::vector<std::string> events;
};

TEST_F(GameClientTest, AReplyRaisesLoginThenDataThenItsCallback) {
    Connect();
    client.Send(3, {}, Logged("auth"));
    server.Send({.requestId = server.ReceiveRequest().requestId,
                 .opCode = 3,
                 .message = {{"account_id", "Ann"}, {"authToken", "t"}}});

    EXPECT_THAT(Events(3), ElementsAre("login", R"(data 3 {"account_id":"Ann","authToken":"t"} 0)",
                                       R"(auth 3 {"account_id":"Ann","authToken":"t"} 0)"));
    EXPECT_TRUE(client.IsConnectedAndLoggedIn());
    EXPECT_EQ(client.AuthToken(), "t");

    // No request is waiting for this one. It replaces the account without a second login event,
    // and as it brings no token, the old one is dropped.
    server.Send({.opCode = 4, .message = {{"account_id", "Bo"}}});
    EXPECT_THAT(Events(1), ElementsAre(R"(data 4 {"account_id":"Bo"} 0)"));
    EXPECT_EQ(client.AccountID(), "Bo");
    EXPECT_EQ(client.AuthToken(), std::nullopt);
}

TEST_F(GameClientTest, ARequestObjectComesBackWithTheServersError) {
    Connect();
    client.Send(RenameRequest{"Ann"},
                [&](const RenameRequest& request, const MessageDictionary&, const OptionalError& error) {
                    events.push_back(request.name + error->ToString());
                });
    const Operation request = server.ReceiveRequest();
    EXPECT_EQ(request.opCode, 12);
    EXPECT_EQ(request.message.ToJson(), R"({"name":"Ann"})");

    server.Send({.requestId = request.requestId, .opCode = 12, .error = RequestError{104, "taken"}});
    EXPECT_THAT(Events(2), ElementsAre("data 12 {} 104", "Ann[RequestError code:104 description:taken]"));
}

TEST_F(GameClientTest, IdsStartAtTwoAndSkipZeroAndThoseStillPending) {
    Connect();
    const auto sentId = [&](GameClient::RequestResponse response) {
        client.Send(1, {}, std::move(response));
        return server.ReceiveRequest().requestId;
    };
    // Without a callback there is nothing to match a reply to, and the id is 0.
    EXPECT_EQ(sentId({}), 0);
    EXPECT_EQ(sentId(Logged("first")), 2);
    // Each call uses up an id, so the next request gets 65535. After that the count wraps past 0
    // to 1 and then meets 2, which is still pending, so Send throws.
    while (client.NextRequestID() != 65'534) {
    }
    EXPECT_EQ(sentId(Logged("last")), 65'535);
    EXPECT_EQ(sentId(Logged("wrapped")), 1);
    EXPECT_THROW(client.Send(1, {}, Logged("clash")), std::runtime_error);

    server.Send({.requestId = 2, .opCode = 1});
    EXPECT_THAT(Events(2), ElementsAre("data 1 {} 0", "first 1 {} 0"));
}

TEST_F(GameClientTest, ASilentServerTimesOutAfterTenSecondsAndItsLateReplyIsAPush) {
    Connect();
    client.Send(5, {{"a", 1}}, Logged("slow"));
    // Ten seconds exactly is still in time; the extra millisecond below is what ends the request
    // with 400.
    Frame(10);
    EXPECT_THAT(Events(), IsEmpty());
    Frame(0.001);
    EXPECT_THAT(Events(), ElementsAre("data 5 {} 400", "slow 5 {} 400"));
    EXPECT_EQ(client.TimeoutReponses(), 1);

    // Id 2 was released by the time-out, so the late reply reaches the data handler but no
    // callback.
    server.Send({.requestId = 2, .opCode = 5});
    EXPECT_THAT(Events(1), ElementsAre("data 5 {} 0"));
}

/// What a server does after the login that leaves the client nothing more to read.
struct Silence {
    const char* name;
    Bytes lastBytes;
};

class GameClientSilence : public GameClientTest, public testing::WithParamInterface<Silence> {};

TEST_P(GameClientSilence, IsLeftTenSecondsAfterTheFirstPingThatNothingFollows) {
    const LogCapture log;
    Connect();
    ByteBuffer stream;
    OperationProtocol::Write(stream, {.opCode = 3, .message = {{"account_id", "Ann"}}});
    stream.Write(std::span<const std::uint8_t>(GetParam().lastBytes));
    server.SendBytes(stream.Unread());
    // All bytes must be in before the clock moves, or a late one would count as news and put off
    // the end.
    WaitUntil([&] { return client.GetBandwidth().RXBytes == static_cast<std::uint64_t>(stream.BytesRemaining()); });
    Events(2);

    // Nothing follows the first ping, at 0 s. The request is younger than its own time-out when the connection goes.
    for (int second = 1; second <= 9; ++second) {
        Frame(1);
        if (second == 5) {
            // Sent at 5 s, it is 5 seconds old at the end and so fails with 501, the lost
            // connection, and not with 400, the time-out.
            client.Send(5, {}, Logged("pending"));
        }
    }
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_TRUE(client.IsConnectedAndLoggedIn());
    Frame(1);
    EXPECT_THAT(Events(), ElementsAre("data 5 {} 501", "pending 5 {} 501", "disconnect"));
    EXPECT_THAT(
        log.Lines(Logger::Tag::WARN),
        ElementsAre("BaseGameClient: Connection ended: nothing has arrived for 10 seconds, though pings went out"));
}

INSTANTIATE_TEST_SUITE_P(, GameClientSilence,
                         testing::Values(Silence{"Silent", {}},
                                         // The length promises 32 KB more than the frame has.
                                         Silence{"ShortFrame", FromHex("08 80 00 00 04 06 AB CD")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameClientTest, AStreamOutOfStepIsLeftFifteenSecondsAfterThePingThoughThePingsAreAnswered) {
    const LogCapture log;
    Connect();
    ByteBuffer stream;
    OperationProtocol::Write(stream, {.opCode = 3, .message = {{"account_id", "Ann"}}});
    // The length promises 32 KB more than the frame has, so each answer below is read as more of it.
    stream.Write(std::span<const std::uint8_t>(FromHex("08 80 00 00 04 06 AB CD")));
    server.SendBytes(stream.Unread());
    std::uint64_t received = stream.Unread().size();
    WaitUntil([&] { return client.Traffic().framesHandled == 1 && client.Traffic().bytesReceived == received; });
    Events(2);

    // The first ping goes out at 0 s, and each one is answered before the next frame.
    std::uint64_t answers = 0;
    for (int second = 0; second <= 14; ++second) {
        if (second % 2 == 0) {
            // Each answer counts as an arrival, which rules out the ten-second silence, but it
            // vanishes into the unfinished frame and completes nothing.
            answers += AnswerNextPing();
            WaitForBytes(received + answers);
        }
        // At 14 s the clock is held, to show that the connection is still up one second before the
        // limit.
        if (second == 14) {
            EXPECT_THAT(Events(), IsEmpty());
            EXPECT_TRUE(client.IsConnectedAndLoggedIn());
        } else {
            Frame(1);
        }
    }
    client.Send(5, {}, Logged("pending"));
    Frame(1);

    EXPECT_THAT(Events(), ElementsAre("data 5 {} 501", "pending 5 {} 501", "disconnect"));
    // The fifteen-second limit applies while fewer than this many bytes have come in, so the
    // answers must stay below it for the test to hold.
    EXPECT_LT(answers, BaseGameClient::OutOfStepBytes);
    EXPECT_THAT(log.Lines(Logger::Tag::WARN),
                ElementsAre(fmt::format("BaseGameClient: Connection ended: no frame has been completed for 15 seconds, "
                                        "though pings went out, and fewer than 4096 bytes arrived; the frame under "
                                        "way still lacks {} bytes",
                                        32'768 - answers)));
}

TEST_F(GameClientTest, ASoundFrameThatTakesThirtySecondsToArriveKeepsTheConnection) {
    const LogCapture log;
    Connect();
    // Bytes that do not compress, so that the frame is as long as its payload.
    Bytes payload(150'000);
    std::mt19937 random(7);
    std::ranges::generate(payload, [&] { return static_cast<std::uint8_t>(random()); });
    ByteBuffer frame;
    OperationProtocol::Write(frame, {.opCode = 9, .raw = ByteBuffer::ForReading(payload)});
    const std::span<const std::uint8_t> bytes = frame.Unread();
    // Shows that the payload was not compressed; a much shorter frame would not stand for a slow,
    // large one.
    ASSERT_GT(bytes.size(), payload.size());

    Frame(); // The first ping.
    constexpr std::size_t Seconds = 30;
    for (std::size_t second = 0; second < Seconds; ++second) {
        // Multiplying before dividing makes the pieces join without gaps and the last one end at
        // the final byte. Each is about 5000 bytes.
        const std::size_t from = bytes.size() * second / Seconds;
        server.SendBytes(bytes.subspan(from, bytes.size() * (second + 1) / Seconds - from));
        WaitForBytes(bytes.size() * (second + 1) / Seconds);
        Frame(1);
    }

    EXPECT_THAT(Events(1), ElementsAre("data 9 {} 0"));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_THAT(log.Lines(Logger::Tag::WARN), IsEmpty());
}

TEST_F(GameClientTest, AServerThatClosesAsTheSilenceRunsOutIsReportedOnceAndForTheClose) {
    const LogCapture log;
    Connect();
    Frame(); // The first ping.
    for (int second = 1; second <= 9; ++second) {
        Frame(1);
    }
    server.Drop();
    // The close is noticed on the network thread, which says so once the connection has stopped, and the disconnect
    // that it queues waits for a frame. Other work may keep the client busy before that.
    WaitUntil([&] { return !log.Lines(Logger::Tag::WARN).empty(); });
    // The tenth second, when the silence would end the connection too; the disconnect already
    // queued must be the one report.
    Frame(1);

    EXPECT_THAT(Events(1), ElementsAre("disconnect"));
    EXPECT_THAT(log.Lines(Logger::Tag::WARN), ElementsAre(testing::StartsWith("TcpConnection: Connection ended: ")));
}

TEST_F(GameClientTest, AServerThatAnswersPingsKeepsTheConnectionWhileItHoldsAReply) {
    const LogCapture log;
    Connect();
    client.Send(5, {}, Logged("held"));
    const Operation request = server.ReceiveRequest();
    std::uint64_t answered = 0;
    for (int second = 0; second <= 20; ++second) {
        // The ping of second 0 needs a frame that adds no time. Twenty seconds then pass, beyond
        // both the ten-second and the fifteen-second limit, and the answered pings keep the
        // connection.
        Frame(second == 0 ? 0 : 1);
        if (second % 2 == 0) {
            Operation ping = server.Receive();
            while (ping.opCode != 254) {
                ping = server.Receive();
            }
            server.Send({.opCode = 253, .message = {{"s", ping.message.Get("s")}, {"c", clock.UtcNow()}}});
            // The answer must have been handled before the clock moves again. The server sends
            // nothing else in this loop, so the count equals the answers.
            WaitUntil([&] { return client.Traffic().framesHandled == answered + 1; });
            ++answered;
        }
    }
    server.Send({.requestId = request.requestId, .opCode = 5});

    EXPECT_THAT(Events(3), ElementsAre("data 5 {} 400", "held 5 {} 400", "data 5 {} 0"));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_THAT(log.Lines(Logger::Tag::WARN), IsEmpty());
}

TEST_F(GameClientTest, AHandlerThatThrowsEndsAloneAndTheCallbackStillRuns) {
    const LogCapture log;
    Connect();
    // Asks for a number where the reply holds text, so it throws. It stands between the handler
    // from SetUp and the one added next, and both must still be called.
    client.HandleData.Add(
        [](std::uint8_t, const MessageDictionary& message, const OptionalError&) { message.Required<int>("hunts"); });
    client.HandleData.Add(Logged("later"));
    client.Send(7, {}, Logged("mine"));
    server.Send({.requestId = server.ReceiveRequest().requestId, .opCode = 7, .message = {{"hunts", "bad"}}});

    EXPECT_THAT(Events(3), ElementsAre(R"(data 7 {"hunts":"bad"} 0)", R"(later 7 {"hunts":"bad"} 0)",
                                       R"(mine 7 {"hunts":"bad"} 0)"));
    ASSERT_EQ(log.Errors().size(), 1);
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr("opcode 7"));
}

TEST_F(GameClientTest, ALoginHandlerThatThrowsEndsAloneAndTheReplyStillReachesTheRest) {
    const LogCapture log;
    Connect();
    client.HandleLogin.Add([] { throw std::runtime_error("careless"); });
    client.HandleLogin.Add([this](std::uint8_t opCode) { events.push_back(fmt::format("later login {}", opCode)); });
    client.Send(3, {}, Logged("auth"));
    server.Send({.requestId = server.ReceiveRequest().requestId, .opCode = 3, .message = {{"account_id", "Ann"}}});

    EXPECT_THAT(Events(4), ElementsAre("login", "later login 3", R"(data 3 {"account_id":"Ann"} 0)",
                                       R"(auth 3 {"account_id":"Ann"} 0)"));
    EXPECT_TRUE(client.IsConnectedAndLoggedIn());
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::AllOf(testing::HasSubstr("opcode 3"), testing::HasSubstr("careless"))));
}

TEST_F(GameClientTest, AnAccountThatIsNotTextLeavesTheClientLoggedOutAndTheReplyStillEnds) {
    const LogCapture log;
    Connect();
    client.Send(3, {}, Logged("auth"));
    // The account is a dictionary, so neither it nor the well-formed token beside it is taken
    // over.
    server.Send({.requestId = server.ReceiveRequest().requestId,
                 .opCode = 3,
                 .message = {{"account_id", MessageDictionary{{"id", "Ann"}}}, {"authToken", "t"}}});

    EXPECT_THAT(Events(2), ElementsAre(R"(data 3 {"account_id":{"id":"Ann"},"authToken":"t"} 0)",
                                       R"(auth 3 {"account_id":{"id":"Ann"},"authToken":"t"} 0)"));
    EXPECT_FALSE(client.IsConnectedAndLoggedIn());
    EXPECT_EQ(client.AuthToken(), std::nullopt);
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::AllOf(testing::HasSubstr("opcode 3"), testing::HasSubstr("account_id"))));

    // Nor does a token that is not text replace the account that a sound reply named.
    server.Send({.opCode = 4, .message = {{"account_id", "Ann"}}});
    // The name Bo is text but the token is not, and the reply is taken over whole or not at all.
    server.Send({.opCode = 5, .message = {{"account_id", "Bo"}, {"authToken", MessageDictionary{}}}});
    EXPECT_THAT(Events(3), ElementsAre("login", R"(data 4 {"account_id":"Ann"} 0)",
                                       R"(data 5 {"account_id":"Bo","authToken":{}} 0)"));
    EXPECT_EQ(client.AccountID(), "Ann");
    EXPECT_EQ(log.Errors().size(), 2);
}

TEST_F(GameClientTest, ATimeOutThatDisconnectsEndsTheOtherRequestsOnce) {
    Connect();
    client.Send(1, {}, [&](auto&&...) { client.Disconnect(); });
    client.Send(2, {}, Logged("other"));
    // Both requests are past ten seconds. The first one's callback disconnects, so the second ends
    // with 501 from the disconnect and must not be timed out as well.
    Frame(11);

    EXPECT_THAT(Events(), ElementsAre("data 1 {} 400", "data 2 {} 501", "other 2 {} 501", "disconnect"));
}

TEST_F(GameClientTest, ADropFailsEveryPendingRequestEvenIfACallbackThrows) {
    const LogCapture log;
    Connect();
    server.Send({.opCode = 3, .message = {{"account_id", "Ann"}, {"authToken", "t"}}});
    Events(2);
    client.Send(1, {}, [](auto&&...) { throw std::runtime_error("careless"); });
    client.Send(2, {}, Logged("second"));
    server.Drop();

    EXPECT_THAT(Events(4), ElementsAre("data 1 {} 501", "data 2 {} 501", "second 2 {} 501", "disconnect"));
    EXPECT_TRUE(log.Contains("careless"));
    // The account goes with the connection, while the token outlives it.
    EXPECT_EQ(client.AccountID(), std::nullopt);
    EXPECT_EQ(client.AuthToken(), "t");
}

TEST_F(GameClientTest, WithoutAConnectionARequestFailsInsideSend) {
    client.Send(1, {{"account_id", "x"}}, Logged("early"));

    // Read without running a frame, which shows that the handlers ran inside Send. The request's
    // own message comes back with the error, and its account_id does not count as a login.
    EXPECT_THAT(events, ElementsAre(R"(data 1 {"account_id":"x"} 501)", R"(early 1 {"account_id":"x"} 501)"));
    EXPECT_EQ(client.AccountID(), std::nullopt);
}

TEST_F(GameClientTest, FramesBeforeABrokenOneAreDeliveredAndARawOneHasAnEmptyMessage) {
    Connect();
    // A length counts its own four bytes: the first frame is whole at 7, while the second, at 5,
    // has one byte after its length, and reading it ends the connection.
    server.SendBytes(FromHex("07 00 00 00 04 09 AB  05 00 00 00 08"));

    EXPECT_THAT(Events(2), ElementsAre("data 9 {} 0", "disconnect"));
}

TEST_F(GameClientTest, PingsAtOnceAndThenEveryTwoSeconds) {
    Connect();
    Frame();
    EXPECT_EQ(server.Receive().opCode, 254);
    Frame(1.9);
    EXPECT_EQ(client.Traffic().framesSent, 1);
    Frame(0.1);
    EXPECT_EQ(client.Traffic().framesSent, 2);
}

TEST_F(GameClientTest, AFailedAttemptEndsAsADisconnect) {
    server.StopListening();
    client.Connect(Loopback, server.Port());
    EXPECT_THAT(Events(1), ElementsAre("disconnect"));

    client.Connect(IpAddress{"no address"}, server.Port());
    EXPECT_THAT(Events(), ElementsAre("disconnect"));

    // An empty label fails the lookup without asking a name server.
    client.Connect("no..host", server.Port());
    // Waits for the failed lookup itself, with frames that add no time. The client still counts as
    // connecting until six seconds have passed, and reports the failure then.
    WaitUntil([&] {
        Frame();
        return !client.Traffic().isBusy;
    });
    Frame(5.9);
    EXPECT_TRUE(client.IsConnecting());
    Frame(0.1);
    EXPECT_THAT(Events(), ElementsAre("disconnect"));
}

TEST_F(GameClientTest, TheWorkOfAnAbandonedConnectionDoesNotTouchTheNext) {
    client.Connect("127.0.0.1", server.Port());
    ASSERT_THAT(Events(1), ElementsAre("connect"));
    server.Accept();
    server.Send({.opCode = 8});
    // The network side has read frame 8, but no frame of the scene has run since, so its data is
    // still queued when the client disconnects and must not show up below.
    WaitUntil([&] { return client.Traffic().framesHandled == 1; });
    client.Disconnect();

    // The host is cached by now, so the dialling of a dead port is queued behind that frame and that disconnect.
    client.Connect("127.0.0.1", 1);
    client.Disconnect();
    client.Connect(Loopback, server.Port());
    server.Accept();
    server.Send({.opCode = 9});

    EXPECT_THAT(Events(4), ElementsAre("disconnect", "disconnect", "connect", "data 9 {} 0"));
}

TEST_F(GameClientTest, DisablingDisconnectsAndASecondConnectIsIgnored) {
    Connect();
    // Were this call obeyed, it would disturb the open connection; the single disconnect below
    // shows that it did nothing.
    client.Connect(Loopback, 1);
    EXPECT_EQ(client.RemoteIp(), Loopback);

    client.SetEnabled(false);
    client.Disconnect();
    EXPECT_THAT(Events(), ElementsAre("disconnect"));
    EXPECT_THAT(BaseGameClient::AllTraffic(), IsEmpty());
}

TEST_F(GameClientTest, WorkThatThrowsDoesNotHoldUpTheRest) {
    const LogCapture log;
    client.EnqueueWork([] { throw std::runtime_error("careless"); });
    // Work queued by work runs in the same frame, as Events() needs just one here.
    client.EnqueueWork([&] { client.EnqueueWork([&] { events.push_back("nested"); }); });

    EXPECT_THAT(Events(), ElementsAre("nested"));
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(GameClientTest, ByteRatesStartAgainWithTheConnection) {
    Connect();
    server.Send({.opCode = 1});
    Events(1);
    Frame(1);
    EXPECT_EQ(client.BytesInSec(), 6);

    client.Disconnect();
    Frame(1);
    EXPECT_EQ(client.BytesInSec(), 0);
    EXPECT_EQ(client.BytesOutSec(), 0);
}

// With the 100 counted at 0.2 s, a pause of 1.3 closes one second and gives 100, and 3.3 closes
// three and gives 100/3. After 60 the divisor stops at 5, which gives 20. The final 1 falls in the
// second still open and is left out.
TEST(RateTracker, ClosesTheSecondsThatHavePassed) {
    for (const auto& [pause, rate] : {std::pair(1.3, 100.0), {3.3, 100.0 / 3}, {60, 20}}) {
        ManualTimeSource clock;
        RateTracker tracker;
        clock.AdvanceSeconds(0.2);
        tracker.Inc(100);
        clock.AdvanceSeconds(pause);
        tracker.Inc(1);
        EXPECT_DOUBLE_EQ(tracker.Average(), rate);
    }
}

} // namespace
} // namespace Com::Brenmoor
