#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class PresenceTest : public SandboxTest {};

} // namespace

TEST_F(PresenceTest, APlayerIsOnlineWhileTheirClientIsConnectedAndLastSeenWhenItWent) {
    Account& ann = sandbox.accounts.Register("Ann");
    GameClient& link = SceneObject::Create("Station").Add<GameClient>();
    link.Connect(GameServer::Host, sandbox.station.Port());
    Settle();
    link.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    Settle();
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

} // namespace Com::Brenmoor::Talvane::Sandbox
