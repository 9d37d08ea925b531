/*
 * Checks how the client joins, leaves and rejoins battles streamed by a sandbox server, and how
 * replay files are read. BattleClient manages the connection, while BattleStateManager turns
 * messages into start, result and exit events. The fixture records these events in order, and many
 * tests compare them with the opcodes the server received. The last two tests read files with no
 * connection at all.
 */
#include "battle/stream/BattleClient.h"
#include "battle/stream/BattleStateManager.h"
#include "battle/stream/ReplayFile.h"
#include "sandbox/wire/BattleRecorder.h"
#include "support/client/ClientTest.h"
#include "support/world/HandWrittenBattle.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using testing::ElementsAre;

class BattleStream : public ClientTest {
protected:
    // The tests begin with a signed-in player.
    BattleStream() { SignIn(); }

    // The steps let the request go out, and settling lets the answer arrive before the caller
    // checks anything.
    void View(const std::string& battleId, const std::string& host = Sandbox::GameServer::Host) {
        BattleClient::Instance()->ConnectAndView(host, battleId);
        Step(2);
        Settle();
    }

    static void Receive(Opcode opCode, const MessageDictionary& message) {
        // Hands a message straight to the manager, so its contents can be chosen freely without a
        // connection.
        BattleStateManager::HandleData(ToUnderlying(opCode), message);
    }

    // Declared ahead of the subscriptions that write to it. Members are destroyed in reverse
    // order, so no handler can reach the list after it is gone.
    std::vector<std::string> events;
    ScopedSubscription starts{
        BattleStateManager::OnBattleStart.Add([this](const Shared<BattleReplayData>&) { events.push_back("start"); })};
    ScopedSubscription results{
        BattleStateManager::OnBattleComplete.Add([this](const BattleResult&) { events.push_back("result"); })};
    ScopedSubscription exits{BattleStateManager::OnBattleExit.Add([this] { events.push_back("exit"); })};
};

TEST_F(BattleStream, AnotherBattleOnTheSameServerIsObservedWithoutReconnecting) {
    const std::string first = sandbox.battles.StartClash().Id();
    const std::string second = sandbox.battles.StartClash().Id();

    View(first);
    View(first);
    EXPECT_EQ(BattleStateManager::ViewingBattleID(), first);
    View(second);

    EXPECT_EQ(BattleStateManager::ViewingBattleID(), second);
    // A single Auth shows that the connection was kept. Viewing the first battle twice sends 82
    // twice and starts it again without an exit; only the change to another battle adds 84 and an
    // exit.
    EXPECT_THAT(sandbox.battle.ReceivedOpcodes(), ElementsAre(ToUnderlying(Opcode::Auth), 82, 82, 84, 82));
    EXPECT_THAT(events, ElementsAre("start", "start", "exit", "start"));
}

TEST_F(BattleStream, ABattleOnAnotherServerIsObservedOverANewConnection) {
    const std::string first = sandbox.battles.StartClash().Id();
    const std::string second = sandbox.battles.StartClash().Id();

    View(first);
    // Another name of the same machine is another server to the client.
    View(second, "localhost");
    // The new connection is made only after the retry wait has passed.
    Advance(SecondaryClient::ConnectionRetryWait.TotalSeconds(), 1);
    Settle();

    EXPECT_EQ(BattleStateManager::ViewingBattleID(), second);
    EXPECT_EQ(sandbox.battle.Received(Opcode::ObserveBattle).back().Required<std::string>("battleID"), second);
    // The second Auth belongs to the new connection, and no 84 is sent before it.
    EXPECT_THAT(sandbox.battle.ReceivedOpcodes(),
                ElementsAre(ToUnderlying(Opcode::Auth), 82, ToUnderlying(Opcode::Auth), 82));
    // The old connection must be closed, not kept beside the new one.
    EXPECT_EQ(sandbox.battle.ConnectionCount(), 1);
    EXPECT_THAT(events, ElementsAre("start", "exit", "start"));
}

TEST_F(BattleStream, ALostLinkEndsOnlyABattleThatIsHeld) {
    View(sandbox.battles.StartClash().Id());
    sandbox.battle.SetOnline(false);
    Settle();
    EXPECT_THAT(events, ElementsAre("start", "exit"));

    // Three more waits pass with the server offline. With no battle held any more, failed attempts
    // must not raise another exit.
    Advance(3 * SecondaryClient::ConnectionRetryWait.TotalSeconds(), 1);
    EXPECT_THAT(events, ElementsAre("start", "exit"));
}

TEST_F(BattleStream, AStreamOutOfStepEndsTheBattleAndIsJoinedAgainByItself) {
    const std::string battle = sandbox.battles.StartClash().Id();
    View(battle);
    sandbox.battle.FallOutOfStep();
    Settle();
    // One second short of the 15 without a completed frame, so nothing may have happened yet.
    Advance(14);
    EXPECT_THAT(events, ElementsAre("start"));
    // The last attempt is long past, so the next one follows at once.
    Advance(4);
    Settle();

    EXPECT_TRUE(log.Contains("no frame has been completed for 15 seconds"));
    EXPECT_THAT(events, ElementsAre("start", "exit", "start"));
    EXPECT_EQ(BattleStateManager::ViewingBattleID(), battle);
    // Rejoining goes over a new connection with its own Auth, and not by another request on the
    // old one.
    EXPECT_THAT(sandbox.battle.ReceivedOpcodes(),
                ElementsAre(ToUnderlying(Opcode::Auth), 82, ToUnderlying(Opcode::Auth), 82));
}

TEST_F(BattleStream, OneMessageMayHoldAResultABatchAndTheExit) {
    MessageDictionary everything = Sandbox::ToPush(BattleResult{}).message;
    // The batch and the exit join the result in one message, so their handling order shows in the
    // events.
    everything.Add("_", HandWrittenBattle::Batch(8)).Add("battleExit", true);

    // No battle is held yet: the result is still reported, but the batch is only logged as late
    // and the exit raises nothing.
    Receive(Opcode::BattleActionsPush, everything);
    EXPECT_TRUE(log.Contains("Late replay data incoming!"));

    Receive(Opcode::BattleStartPush, {{"_", HandWrittenBattle::Start(8)}});
    // The manager lets go of the battle at the exit, so a reference of the test's own is needed to
    // look at its actions.
    const Shared<BattleReplayData> battle = BattleStateManager::replay;
    Receive(Opcode::BattleActionsPush, everything);

    EXPECT_THAT(events, ElementsAre("result", "start", "result", "exit"));
    // One batch holds 16 actions; the late one from before the start has left none.
    EXPECT_EQ(battle->actionQueue.size(), 16);
    EXPECT_EQ(BattleStateManager::ViewingBattleID(), std::nullopt);
}

TEST_F(BattleStream, AStepThatCannotBeReadKeepsNoOtherStepOfItsMessageFromRunning) {
    // The result cannot be read, yet the start in the same message still takes place.
    Receive(Opcode::BattleStartPush, {{"battleResult", "unreadable"}, {"_", HandWrittenBattle::Start(8)}});
    EXPECT_THAT(events, ElementsAre("start"));
    Bytes cutShort = HandWrittenBattle::Batch(8);
    // Half a batch breaks off in the middle, and the exit beside it must still come through.
    cutShort.resize(cutShort.size() / 2);
    Receive(Opcode::BattleActionsPush, {{"_", cutShort}, {"battleExit", true}});

    EXPECT_THAT(events, ElementsAre("start", "exit"));
    EXPECT_EQ(log.Errors().size(), 2);
    ExpectError("the result of a battle");
    ExpectError("a batch of battle actions");
}

// Builds a file as the reader expects it: eight header bytes with the version first, then the
// start message, then the batches one after another.
Bytes FileOf(std::uint8_t version, int batches) {
    Bytes file{version, 0, 0, 0, 0, 0, 0, 0};
    std::ranges::copy(HandWrittenBattle::Start(8), std::back_inserter(file));
    for (int batch = 0; batch < batches; ++batch) {
        std::ranges::copy(HandWrittenBattle::Batch(8), std::back_inserter(file));
    }
    return file;
}

TEST(ReplayFileTest, ReadsWholeBatchesOfTheRightVersionAndNothingElse) {
    // Takes a copy, because reading consumes the bytes it is given.
    const auto read = [](Bytes file) { return ReplayFile::Read(std::move(file), {.version = 8})->actionQueue.size(); };
    EXPECT_EQ(read(FileOf(8, 0)), 0);
    // Two batches of 16 actions.
    EXPECT_EQ(read(FileOf(8, 2)), 32);

    // One byte too few and one too many must both be refused, as must the version 7 below.
    Bytes cut = FileOf(8, 2);
    cut.pop_back();
    Bytes padded = FileOf(8, 2);
    padded.push_back(0);
    for (const Bytes& file : {FileOf(7, 1), cut, padded, Bytes()}) {
        EXPECT_ANY_THROW(read(file)) << file.size();
    }
}

TEST(ReplayFileTest, RefusesMoreBatchesThanTheLimit) {
    Sandbox::BattleRecorder recorder({});
    for (int tick = 0; tick < 150'000; ++tick) {
        recorder.EndTick(tick);
    }
    EXPECT_NO_THROW(ReplayFile::Read(recorder.ReplayFile(), {.version = 8}));
    // The same recorder goes on, so this file differs from the accepted one by a single tick
    // beyond 150,000.
    recorder.EndTick(0);
    EXPECT_ANY_THROW(ReplayFile::Read(recorder.ReplayFile(), {.version = 8}));
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
