#include "net/sockets/SocketClient.h"

#include "base/TimeSource.h"
#include "support/base/LogCapture.h"
#include "support/net/Hex.h"
#include "support/net/LoopbackServer.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

namespace Com::Brenmoor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

Operation Noise(std::uint8_t opCode, int size) {
    std::minstd_rand random(opCode);
    Bytes bytes(size);
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random() >> 8); });
    return {.opCode = opCode, .raw = ByteBuffer::ForReading(std::move(bytes))};
}

Operation RawTimes(std::uint8_t opCode, std::initializer_list<DateTime> times) {
    ByteBuffer payload;
    for (const DateTime time : times) {
        payload.Write(time.Ticks());
    }
    return {.requestId = 9, .opCode = opCode, .raw = payload};
}

class SocketClientTest : public testing::Test {
protected:
    void SetUp() override { Connect(); }
    void TearDown() override { Release(); }

    void Connect() {
        const auto socket = std::make_shared<TcpSocket>();
        socket->Connect({"127.0.0.1"}, server.Port(), [] {});
        server.Accept();
        WaitUntil([&] { return socket->IsConnected(); });
        client = std::make_shared<SocketClient>(
            0, socket,
            SocketClient::Handlers{[this](Operation operation) { Record(opCodes, int{operation.opCode}); },
                                   [this](DisconnectionReason reason) { Record(reasons, reason); }});
        client->Start();
    }

    /// However a connection ends, it must go away and give every buffer back.
    void Release() {
        client->Stop(DisconnectionReason::ServerRequested);
        const std::weak_ptr<SocketClient> dropped = std::exchange(client, nullptr);
        WaitUntil([&] {
            return dropped.expired() && TcpConnection::ReceiveBuffers().Available() == 10 &&
                   TcpConnection::SendBuffers().Available() == 10;
        });
    }

    template <class T>
    void Record(std::vector<T>& list, T item) {
        const std::scoped_lock lock(mutex);
        list.push_back(item);
    }

    template <class T>
    std::vector<T> Await(std::vector<T>& list, std::size_t count) {
        WaitUntil([&] {
            const std::scoped_lock lock(mutex);
            return list.size() >= count;
        });
        const std::scoped_lock lock(mutex);
        return std::exchange(list, {});
    }

    ManualTimeSource clock{DateTime::FromTicks(0x08DE'0000'0000'0001)};
    const DateTime start = clock.UtcNow();
    LoopbackServer server;
    std::shared_ptr<SocketClient> client;
    std::mutex mutex;
    std::vector<int> opCodes;
    std::vector<DisconnectionReason> reasons;
};

TEST_F(SocketClientTest, FramesMayArriveJoinedOrByteByByte) {
    const Bytes stream = FromHex("06 00 00 00 08 01  06 00 00 00 08 FB  0F 00 00 00 48 03 02 00 01 01 01 01 61 01 01");
    server.SendBytes(stream);
    EXPECT_THAT(Await(opCodes, 2), ElementsAre(1, 3));

    for (std::size_t i = 0; i < stream.size(); ++i) {
        server.SendBytes(std::span(stream).subspan(i, 1));
        WaitUntil([&] { return client->GetBandwidth().RXBytes == stream.size() + i + 1; });
    }
    EXPECT_THAT(Await(opCodes, 2), ElementsAre(1, 3));
}

TEST_F(SocketClientTest, FramesThatStraddleTheEndOfTheBufferArriveWhole) {
    for (std::uint8_t opCode = 1; opCode <= 5; ++opCode) {
        server.Send(Noise(opCode, 150'000));
    }
    EXPECT_THAT(Await(opCodes, 5), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(SocketClientTest, AStreamThatCannotBeReadEndsTheConnectionOnceAndSaysWhy) {
    LogCapture log;
    Bytes tooLong = FromHex("E0 93 04 00");
    tooLong.resize(TcpConnection::ReceiveBufferSize);
    const std::pair<Bytes, const char*> cases[] = {
        {FromHex("00 00 00 00"), "Invalid length: 0"},
        {FromHex("08 00 00 00 08 01 01 01  06 00 00 00 08 02"), "a frame could not be read"},
        {FromHex("06 00 00 00 08 FE"), "Missing key \"s\""},
        // The text of a broken frame stays out of the log.
        {FromHex("10 00 00 00 08 05 01 01 01 01 61 08 07 68 75 6E"), "a frame could not be read"},
        {tooLong, "longer than the receive buffer of 204800 bytes"},
        // The server resets the connection.
        {{}, "receiving failed: Connection reset by peer"},
    };
    for (const auto& [bytes, reason] : cases) {
        if (bytes.empty()) {
            server.Drop();
        } else {
            server.SendBytes(bytes);
        }
        EXPECT_THAT(Await(reasons, 1), ElementsAre(DisconnectionReason::RecieveFail));
        Release();
        const std::vector<std::string> lines = log.Lines(Logger::Tag::WARN);
        EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("TcpConnection: Connection ended: "), HasSubstr(reason),
                                             Not(HasSubstr("hun")))));
        log.Take("Connection ended");
        Connect();
    }
    server.Send({.opCode = 5});
    EXPECT_THAT(Await(opCodes, 1), ElementsAre(5));
    EXPECT_THAT(Await(reasons, 0), testing::IsEmpty());
}

TEST_F(SocketClientTest, FramesOfTwoThreadsStayWholeWhenTheSocketIsFull) {
    constexpr int FramesEach = 80;
    const Operation frames[] = {Noise(1, 100'000), Noise(2, 100'000)};
    const auto flood = [&](const Operation& frame) {
        for (int i = 0; i < FramesEach; ++i) {
            client->Send(frame);
        }
    };
    {
        const std::jthread other(flood, frames[0]);
        flood(frames[1]);
    }
    ASSERT_LT(client->GetBandwidth().TXCount, 2 * FramesEach) << "the socket never filled up";

    for (int i = 0; i < 2 * FramesEach; ++i) {
        const Operation received = server.Receive();
        ASSERT_TRUE(std::ranges::equal(received.raw->Unread(), frames[received.opCode == 2].raw->Unread()));
    }
}

TEST_F(SocketClientTest, SendingToAPeerThatHasGoneEndsTheConnectionWithOneWarning) {
    const LogCapture log;
    const Operation frame = Noise(1, 100'000);
    WaitUntil([&] {
        client->Send(frame);
        return client->GetBandwidth().TXCount < client->FramesSent();
    });
    server.Drop();
    client->Send(frame);

    EXPECT_THAT(Await(reasons, 1), ElementsAre(DisconnectionReason::SendError));
    EXPECT_NO_THROW(client->Send(frame));
    EXPECT_THAT(log.Lines(Logger::Tag::WARN), ElementsAre(HasSubstr("Connection ended: sending failed: ")));
}

TEST_F(SocketClientTest, OurPingMeasuresTheServersClock) {
    client->Ping();
    EXPECT_EQ(ToHex(server.ReceiveFrame()), "14 00 00 00 08 FE 01 01 01 01 73 04 01 00 00 00 00 00 DE 08");

    clock.Advance(TimeSpan::FromMilliseconds(100));
    const DateTime serverTime = start.AddMilliseconds(5050);
    server.Send({.opCode = 253, .message = {{"s", start}, {"c", serverTime}}});

    const Operation answer = server.Receive();
    EXPECT_EQ(answer.opCode, 252);
    EXPECT_EQ(answer.message.Required<DateTime>("c"), serverTime);
    EXPECT_EQ(answer.message.Required<DateTime>("s"), clock.UtcNow());
    EXPECT_EQ(client->Stats().AvgRequestTime(), 100);
    EXPECT_EQ(client->Stats().AvgPing(), 50);
    EXPECT_EQ(client->Stats().RemoteTime(), clock.UtcNow().AddMilliseconds(4900));
    EXPECT_EQ(client->LastPingSent(), clock.UtcNow());
}

TEST_F(SocketClientTest, TheServersPingIsAnsweredAndMeasuredOnlyWhenItsAnswerComes) {
    const DateTime serverTime = start.AddSeconds(-3);
    server.Send({.requestId = 9, .opCode = 254, .message = {{"s", serverTime}}});

    const Operation answer = server.Receive();
    EXPECT_EQ(answer.opCode, 253);
    EXPECT_EQ(answer.requestId, 9);
    EXPECT_EQ(answer.message.Required<DateTime>("s"), serverTime);
    EXPECT_EQ(answer.message.Required<DateTime>("c"), start);
    EXPECT_EQ(client->Stats().RemoteTimeOffset(), 0);
    EXPECT_EQ(client->LastPingSent(), start.AddMinutes(-1));

    clock.Advance(TimeSpan::FromMilliseconds(40));
    server.Send({.opCode = 252, .message = {{"c", start}, {"s", serverTime}}});
    WaitUntil([&] { return client->FramesHandled() == 2; });
    EXPECT_EQ(client->Stats().RemoteTimeOffset(), -3060);
    EXPECT_EQ(client->FramesSent(), 1);
}

TEST_F(SocketClientTest, RawPingsGetRawAnswers) {
    server.Send(RawTimes(254, {DateTime::FromTicks(7)}));
    EXPECT_EQ(ToHex(server.ReceiveFrame()), "18 00 00 00 44 FD 09 00 07 00 00 00 00 00 00 00 01 00 00 00 00 00 DE 08");

    const DateTime serverTime = start.AddMilliseconds(4950);
    server.Send(RawTimes(253, {start.AddMilliseconds(-100), serverTime}));
    Operation answer = server.Receive();
    EXPECT_EQ(answer.opCode, 252);
    EXPECT_EQ(answer.raw->ReadLong(), serverTime.Ticks());
    EXPECT_EQ(answer.raw->ReadLong(), start.Ticks());
    EXPECT_EQ(client->Stats().RemoteTimeOffset(), 4900);
}

} // namespace
} // namespace Com::Brenmoor
