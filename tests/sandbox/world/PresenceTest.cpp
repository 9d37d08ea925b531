#include "model/social/OnlineStatus.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "platform/AppFolders.h"
#include "sandbox/station/StationHandlers.h"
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

TEST_F(PresenceTest, APlayersFleetLeftInARegionIsThereAndReadSoAfterARestartAndOneWarpingHomeIsHome) {
    sandbox.KeepWorldIn(Folder());
    Account& ann = SignIn();
    const Vector2 spot(40, -25);
    sandbox.regions.Launch(ann, 0, "r_delta", spot);
    Advance(10, 1);

    // Her client goes, and the demo is quit a while later, with nobody having recalled her fleet.
    const DateTime left = DateTime::UtcNow();
    sandbox.station.DropConnections();
    Advance(1);
    clock.Advance(TimeSpan::FromMinutes(20));
    Advance(10, 1);
    sandbox.EndSessions();
    const auto outAfter = [](Backend& next) {
        Account& kept = *next.world.FindAccount("Ann");
        const LiveRegion& region = next.regions.Get("r_delta");
        return std::pair(PresenceOf(kept).value(), region.FindByOwner(kept.Id()));
    };
    const auto [seen, fleet] = outAfter(Restart());
    EXPECT_EQ(seen.sectorId, "r_delta") << "her corporation reads her fleet where it is";
    EXPECT_FALSE(seen.online);
    EXPECT_EQ(seen.lastSeen, left) << "seen last as her client went, not as the demo ended";
    ASSERT_TRUE(fleet) << "the region still holds her fleet";
    EXPECT_EQ(fleet->CoreComponent.position, spot);
    EXPECT_EQ(restarts.back()->world.FindAccount("Ann")->status.regionFleetStatus->stationFleetId, 0)
        << "the fleet bay she signs in to shows it out";

    // Quit while it warped home: the warp went with the run, and the fleet is home, in the region and as read.
    {
        const World::CodexInUse lent(sandbox.world);
        WorldStore::Transaction change(sandbox.store);
        sandbox.regions.Recall(ann);
        change.Commit();
    }
    const auto [seenHome, stillThere] = outAfter(Restart());
    EXPECT_EQ(seenHome.sectorId, std::nullopt);
    EXPECT_FALSE(restarts.back()->world.FindAccount("Ann")->status.regionFleetStatus);
    EXPECT_FALSE(stillThere);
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

TEST(TimelineTest, OneKeptOnPastTheEndOfTheirPlayPlaysOnUntilThenAndTheirTimesOfPlayStayApart) {
    const DateTime noon = DateTime::FromDate(2026, 3, 14, 12);
    const auto at = [&](int minutes) { return noon.AddMinutes(minutes); };
    struct Case {
        const char* what;
        int from;
        int until;
        std::vector<Timeline::Visit> after;
    };
    // Played from 12:00 to 12:10 and from 12:30 to 12:50.
    const Case cases[] = {
        {"kept on into the gap", 5, 15, {{at(0), at(15), at(10)}, {at(30), at(50)}}},
        {"kept on into the next time of play", 5, 35, {{at(0), at(50)}}},
        {"kept on past the next time of play", 5, 55, {{at(0), at(55), at(50)}}},
        {"already playing until then", 5, 8, {{at(0), at(10)}, {at(30), at(50)}}},
        {"away at the start", 20, 35, {{at(0), at(10)}, {at(30), at(50)}}},
    };
    for (const Case& each : cases) {
        Timeline timeline = Timeline::From({.visits = {{at(0), at(10)}, {at(30), at(50)}}});
        timeline.StayUntil(at(each.from), at(each.until));
        EXPECT_EQ(timeline.Visits(), each.after) << each.what;
    }
}

TEST(TimelineTest, OneKeptOnForABattleThatEndsSoonerStopsAsItEndsButNotBeforeTheyMeantTo) {
    const DateTime noon = DateTime::FromDate(2026, 3, 14, 12);
    const auto at = [&](int minutes) { return noon.AddMinutes(minutes); };
    struct Case {
        const char* what;
        int ends;
        /// Something else booked in the stretch, from 12:11 until then; none at 0.
        int alsoBooked;
        DateTime until;
    };
    // Played from 12:00 to 12:10, attacked at 12:08 by a battle that may last until 12:23.
    const Case cases[] = {
        {"ends after they meant to stop", 12, 0, at(12)},
        {"ends before they meant to stop", 9, 0, at(10)},
        {"ends at the latest", 23, 0, at(23)},
        {"something else booked in the stretch", 12, 16, at(16)},
    };
    for (const Case& each : cases) {
        Timeline timeline = Timeline::From({.visits = {{at(0), at(10)}, {at(30), at(50)}}});
        timeline.Book(at(8), at(23), Whereabouts::InBattle, "attack");
        timeline.StayUntil(at(8), at(23));
        if (each.alsoBooked > 0) {
            timeline.Book(at(11), at(each.alsoBooked), Whereabouts::Mining);
        }
        timeline.Book(at(8), at(each.ends), Whereabouts::InBattle, "attack");
        timeline.EndStay(at(8), at(each.ends));
        EXPECT_EQ(timeline.Visits().front().until, each.until) << each.what;
        EXPECT_FALSE(timeline.IsPresent(each.until)) << each.what;
        EXPECT_EQ(timeline.Visits().back(), (Timeline::Visit{at(30), at(50)})) << each.what;
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
