#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "platform/AppFolders.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class PresenceTest : public SandboxTest {
protected:
    /// Ann plays with her client connected to the station.
    Account& SignIn() {
        Account& ann = sandbox.accounts.Register("Ann");
        GameClient& link = SceneObject::Create("Station").Add<GameClient>();
        link.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        link.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession("Ann")}});
        Settle();
        return ann;
    }

    /// A sandbox that takes up the world kept in the folder, as the demo does at its next start.
    Backend& Restart() {
        Backend& next = *restarts.emplace_back(std::make_unique<Backend>(AppFolders::Cache() / "restart"));
        next.KeepWorldIn(Folder());
        return next;
    }

    static std::filesystem::path Folder() { return AppFolders::Data() / "world"; }

    std::vector<std::unique_ptr<Backend>> restarts;
};

} // namespace

TEST_F(PresenceTest, APlayerIsOnlineWhileTheirClientIsConnectedAndLastSeenWhenItWent) {
    Account& ann = SignIn();
    // Far longer than a session is held without word of its client.
    Advance(40 * 60, 1);
    ASSERT_TRUE(ann.status.onlineStatus);
    EXPECT_TRUE(ann.status.onlineStatus->online);

    const DateTime left = DateTime::UtcNow();
    sandbox.station.DropConnections();
    Advance(1);
    EXPECT_FALSE(ann.status.onlineStatus->online) << "the client has gone";
    EXPECT_EQ(ann.status.onlineStatus->lastSeen, left);
    Advance(60 * 60, 10);
    EXPECT_FALSE(ann.status.onlineStatus->online);
    EXPECT_EQ(ann.status.onlineStatus->lastSeen, left) << "seen last as the client went, not since";
}

TEST_F(PresenceTest, APlayerWhoseDemoEndedIsSeenLastAsItEndedAndIsAwayAfterTheNextStart) {
    sandbox.KeepWorldIn(Folder());
    Account& ann = SignIn();
    Advance(10 * 60, 1);
    ASSERT_TRUE(ann.status.onlineStatus->online);

    // Killed: the next start finds the session it held ahead, and ends it where it was last held.
    const DateTime killed = DateTime::UtcNow();
    const auto seenAfter = [](Backend& next) { return next.world.FindAccount("Ann")->status.onlineStatus.value(); };
    const PlayerStatus::OnlineStatus afterKill = seenAfter(Restart());
    EXPECT_FALSE(afterKill.online);
    EXPECT_LE(afterKill.lastSeen, killed);
    EXPECT_GE(afterKill.lastSeen, killed.AddMinutes(-3)) << "it was held a little while ago";

    // Quit: the demo ends her session as it goes.
    Advance(30);
    const DateTime quit = DateTime::UtcNow();
    sandbox.EndSessions();
    EXPECT_FALSE(ann.status.onlineStatus->online);
    EXPECT_EQ(ann.status.onlineStatus->lastSeen, quit);
    clock.Advance(TimeSpan::FromMinutes(2));
    const PlayerStatus::OnlineStatus afterQuit = seenAfter(Restart());
    EXPECT_FALSE(afterQuit.online) << "within the time that a session is held ahead";
    EXPECT_EQ(afterQuit.lastSeen, quit);
}

TEST_F(PresenceTest, APlayerWhoseClientSignsInWithTheSessionItKeptIsOnlineAtOnce) {
    Account& ann = SignIn();
    sandbox.station.DropConnections();
    Advance(10 * 60, 1);
    ASSERT_FALSE(ann.timeline.IsPresent(DateTime::UtcNow()));

    // The next start of her client signs in to the station with the session it kept, not through a login.
    GameClient& link = SceneObject::Create("Station again").Add<GameClient>();
    link.Connect(GameServer::Host, sandbox.station.Port());
    Settle();
    link.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    Settle();
    EXPECT_TRUE(ann.timeline.IsPresent(DateTime::UtcNow())) << "her corporation sees her play as she comes";
    ASSERT_TRUE(ann.status.onlineStatus);
    EXPECT_TRUE(ann.status.onlineStatus->online);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
