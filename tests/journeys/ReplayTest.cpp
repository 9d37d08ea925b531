/*
 * Records battles in the sandbox and watches them in the client, reached by link, from the top
 * battles, from a profile and from a mailed report. Most tests take an id from Record, open it by
 * link and leave again, which brings the client back home for the next visit. Battle time is read
 * from the static GameWorld::CurrentOffset, and a pause shows in the global Time::Scale, so
 * leaving has to put that back to 1. The rest covers damaged files, failed or abandoned downloads,
 * running battles and what a visit leaves in memory.
 */
#include "battle/GameWorld.h"
#include "battle/effects/ProjectileVisual.h"
#include "battle/hud/BattlePlayerGroup.h"
#include "battle/hud/BattleReplayUI.h"
#include "battle/hud/BattleShipList.h"
#include "battle/hud/BattleShipListItem.h"
#include "battle/screen/GameWindow.h"
#include "battle/stream/ReplayLoaderWindow.h"
#include "client/SecondaryClient.h"
#include "client/StaticClients.h"
#include "client/managers/MailManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "runtime/FileCache.h"
#include "runtime/URIHandler.h"
#include "sandbox/world/History.h"
#include "sandbox/world/World.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GenericPopup.h"
#include "views/WorldController.h"
#include "windows/social/mail/BattleReportMailItem.h"
#include "windows/social/mail/FleetBattleReportWindow.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/scores/BattleReplayLeaderboardView.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"
#include "windows/social/scores/ScoresWindow.h"
#include "windows/social/users/UserProfilePopup.h"

#include <malloc.h>

namespace Com::Brenmoor::Talvane::Battles {
namespace {

// Counts the list itself and everything below it: two roots with three childless children between
// them give 5. Without an argument it counts the whole scene.
std::size_t CountObjects(const std::vector<std::unique_ptr<SceneObject>>& objects = Scene::Roots()) {
    std::size_t count = objects.size();
    for (const auto& object : objects) {
        count += CountObjects(object->Children());
    }
    return count;
}

// Large blocks are mapped outside the heap's arenas and are missing from uordblks, so hblkhd is
// added to catch them. Both fields are size_t in mallinfo2 and don't wrap at 2 GB as the int
// fields of mallinfo do.
std::size_t BytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class Replay : public JourneyTest {
protected:
    Replay() { StartAtHome(); }

    /// A fight that is in full swing from its eighth second until it is cut off.
    std::string Record(float seconds) {
        // The guard needs its name: an unnamed temporary would be destroyed at the end of this
        // line, before the battle is recorded.
        const Sandbox::World::CodexInUse lent(sandbox.world);
        return sandbox.battles.Record(Sandbox::BattlePlan::Melee(10), seconds)._id;
    }

    // Does not expect a battle to open, so the tests of broken and missing replays use it
    // directly. Open adds the wait for the battle's window.
    void FollowLink(const std::string& battleId) {
        URIHandler::Handle("internal/battle/" + battleId);
        Settle();
    }

    // Tests go on reading the returned world after Leave, so it has to outlive the visit.
    GameWorld& Open(const std::string& battleId) {
        FollowLink(battleId);
        GameWorld& world = *player.WaitFor<GameWindow>()->world;
        Step(2);
        return world;
    }

    void Leave() {
        player.Tap("Leave");
        player.WaitUntil("home", WorldController::IsViewingHome);
    }

    // Gives 0 while paused, 1 at normal speed and 5 at x5.
    float BattleSecondsInOne() {
        const float before = GameWorld::CurrentOffset;
        Advance(1);
        return GameWorld::CurrentOffset - before;
    }

    // Counts requests, not successes: a download that failed is included.
    std::size_t Downloads() const { return sandbox.web.Received("/replay/").size(); }
};

/// The rows of the player's ships in the replay on screen, as the battle's lists name them.
std::vector<std::string> ShipsOf(Player& player, const std::string& owner) {
    const Ref<GameWindow> screen = player.WaitFor<GameWindow>(30);
    std::vector<std::string> names;
    player.WaitUntil(owner + "'s ships", [&] {
        // The owner can be on either side, so each try looks at both lists. A group that has no
        // rows yet is treated as not found, and the wait goes on until its ships are listed.
        for (const Ref<BattleShipList>& list : {screen->leftShipList, screen->rightShipList}) {
            if (const Ref<BattlePlayerGroup> group = list->Find(owner); group && group->rows.Count() > 0) {
                names.clear();
                for (const Ref<BattleShipListItem>& row : group->rows.All()) {
                    names.push_back(row->nameText->Text());
                }
                return true;
            }
        }
        return false;
    });
    return names;
}

// The reference points into the given rows, so callers use it within the same expression. A
// missing row throws, which ends the test with a reason where a null would crash it.
const Ref<Windows::ReplayLeadeboardItem>& RowWith(const std::vector<Ref<Windows::ReplayLeadeboardItem>>& rows,
                                                  BattleType type, const std::string& player) {
    const auto row = std::ranges::find_if(rows, [&](const Ref<Windows::ReplayLeadeboardItem>& each) {
        const BattleReplayInfo& replay = *each->ReplayInfo();
        return replay.battleType == type &&
               (std::ranges::count(replay.attackers, player) > 0 || std::ranges::count(replay.defenders, player) > 0);
    });
    return row != rows.end() ? *row : throw std::out_of_range("no such row");
}

TEST_F(Replay, APlayerFliesTheirOwnShipsInTheTopBattlesTheirProfilesBattlesAndTheMailedReport) {
    const std::string mako = "Mako";
    // Lately he besieged First Light and fought a duel, as the world fights its battles.
    Sandbox::World& world = sandbox.world;
    Sandbox::FightBattle(world, "outpost", {world.FindAccount("Varga"), world.FindAccount(mako)},
                         {world.FindAccount("Tobiah")}, DateTime::UtcNow().AddHours(-1));
    // Mako comes second and is listed as the defender, which is why his profile is opened from
    // defenders.at(0) below.
    Sandbox::FightDuel(world, *world.FindAccount("Kestrel"), *world.FindAccount(mako),
                       DateTime::UtcNow().AddHours(-0.5));
    const auto topBattles = [this] {
        player.Tap(player.WaitFor<Startup::GameMenu>()->leaderboardButton);
        const Ref<Windows::BattleReplayLeaderboardView> view = player.WaitFor<Windows::ScoresWindow>()->replayView;
        player.Tap(player.WaitFor<Windows::ScoresWindow>()->battleButton);
        player.WaitUntil("the top battles", [&] { return !view->Rows().empty(); });
        player.Wait(1);
        return view;
    };

    // The siege of First Light, from the top battles of its kind.
    const Ref<Windows::BattleReplayLeaderboardView> sieges = topBattles();
    player.Tap(sieges->outpostButton);
    // The rows of the list shown before can still be there after the tap, so a list that isn't
    // empty proves nothing. The type of the first row tells when the new kind has arrived.
    player.WaitUntil("the sieges", [&] {
        return !sieges->Rows().empty() && sieges->Rows().front()->ReplayInfo()->battleType == BattleType::Building;
    });
    player.Wait(1);
    player.Tap(RowWith(sieges->Rows(), BattleType::Building, mako)->replayButton);
    const std::vector<std::string> own = ShipsOf(player, mako);
    EXPECT_EQ(own.size(), sandbox.world.FindAccount(mako)->station.GetFleet(0)->ships.size());
    player.Wait(2);
    player.Screenshot("replay-own-ships");
    Leave();

    // The battle that Ann's mail reports, against a commander of the enemy's corporation in their own fleet.
    const Sandbox::Account& ann = *sandbox.world.FindAccount("Ann");
    const auto& reports = ann.mail.At(*ann.mailboxes.GetMailboxIdBySender("_battle"));
    const std::string foe = reports.back().battleReport.value().fleets.at(1).owner;
    const std::size_t foeShips = sandbox.world.FindAccount(foe)->station.GetFleet(0)->ships.size();
    player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
    const Ref<Windows::Mail::MailWindow> mail = player.WaitFor<Windows::Mail::MailWindow>();
    Windows::Mail::MailList& conversation = *mail->playerMailView->conversationMailList->mailList;
    // The newest report is taken with back() both from the mailbox and from the window. The two
    // are the same battle only once the window lists as many reports as the mailbox holds.
    player.WaitUntil("the battle reports", [&] { return conversation.BattleReports().size() == reports.size(); });
    player.Tap(dynamic_cast<Windows::Mail::BattleReportMailItem&>(*conversation.BattleReports().back()).viewButton);
    player.Wait(1);
    player.Tap(player.WaitFor<Windows::FleetBattleReportWindow>()->viewReplayButton);
    EXPECT_EQ(ShipsOf(player, foe).size(), foeShips);
    Leave();

    // His duel, from his profile, which his name on a recent duel opens.
    const Ref<Windows::BattleReplayLeaderboardView> duels = topBattles();
    player.Tap(duels->pvpSoloButton);
    player.WaitUntil("the duels", [&] {
        return !duels->Rows().empty() && duels->Rows().front()->ReplayInfo()->battleType == BattleType::PvPChallenge;
    });
    player.Wait(1);
    player.Tap(RowWith(duels->Rows(), BattleType::PvPChallenge, mako)->defenders.at(0));
    const Ref<Windows::Users::UserProfilePopup> profile = player.WaitFor<Windows::Users::UserProfilePopup>();
    player.WaitUntil("the profile", [&] { return profile->profileView->Object().IsActiveSelf(); });
    player.Wait(0.5);
    player.Tap(profile->replayMenuButton);
    auto& replays = *profile->replayContent->GetInChildren<Windows::Users::UserProfileReplayView>();
    player.WaitUntil("his replays", [&] { return !replays.Rows().empty(); });
    player.Wait(1);
    player.Tap(RowWith(replays.Rows(), BattleType::PvPChallenge, mako)->replayButton);
    // The duel must show the same ships, in the same order, as the siege did.
    EXPECT_EQ(ShipsOf(player, mako), own);
}

TEST_F(Replay, ItPausesRunsFasterStopsAtItsEndAndIsDownloadedOnce) {
    const std::string id = Record(30);
    GameWorld& world = Open(id);
    const Ref<BattleReplayUI> controls = player.WaitFor<BattleReplayUI>();
    EXPECT_FALSE(Player::Find<ReplayLoaderWindow>());
    EXPECT_NEAR(BattleSecondsInOne(), 1, 0.01);

    player.WaitUntil("a few shots", [&] { return world.ProjectileVisuals().size() > 3; });
    // One step down from x1 is a pause: battle time, the shots in flight and the global time scale
    // all stand still.
    player.Tap(controls->slowerButton);
    Step(2);
    const Ref<ProjectileVisual> shot = world.ProjectileVisuals().Values().at(0);
    const Vector3 frozenAt = shot->Object().Position();
    EXPECT_EQ(BattleSecondsInOne(), 0);
    EXPECT_EQ(shot->Object().Position(), frozenAt);
    EXPECT_EQ(Time::Scale(), 0);

    // From the pause the button steps through x1, x2 and x5.
    for (const int speed : {1, 2, 5}) {
        player.Tap(controls->fasterButton);
        player.WaitForText("x" + std::to_string(speed));
        EXPECT_NEAR(BattleSecondsInOne(), speed, 0.01);
    }
    // At x5 six seconds are worth 30 battle seconds. At least 9 have been played by now (1, then 1
    // + 2 + 5), so the recording of 30 runs out and the replay has to stop by itself.
    player.Wait(6);
    EXPECT_NEAR(GameWorld::CurrentOffset, 30.4, 0.01);
    EXPECT_EQ(BattleSecondsInOne(), 0);

    Leave();
    Open(id);
    // The offset is static and stood at the end of the battle, so a value under 2 shows that the
    // second visit started from the beginning.
    EXPECT_LT(GameWorld::CurrentOffset, 2);
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(Replay, ABadFileIsReportedAndNotKept) {
    const std::string id = Record(3);
    const Bytes whole = sandbox.content.replays.at(id);
    // The first byte holds the version, so taking one off turns 8 into 7, as the log line below
    // reports. The other copy only lacks its last byte.
    Bytes older = whole;
    --older.at(0);
    const Bytes cut(whole.begin(), whole.end() - 1);

    for (const Bytes& file : {older, cut}) {
        sandbox.content.replays[id] = file;
        FollowLink(id);
        player.WaitForText("Failed to open replay");
        EXPECT_FALSE(Player::Find<ReplayLoaderWindow>());
        ExpectError("ReplayLoaderWindow");
        // Left open, this message would satisfy the next round's wait before the second file was
        // even tried.
        GenericPopup::Close();
    }
    EXPECT_TRUE(log.Contains("version:7 compression:0 - Invalid Version - Required:8"));

    // The id is the same throughout, so a bad file kept in the cache would be opened here in place
    // of the whole one.
    sandbox.content.replays[id] = whole;
    Open(id);
}

TEST_F(Replay, AnUnknownBattleOrAFailedDownloadIsNotFound) {
    sandbox.web.Fail("/replay/");
    for (const std::string& id : {std::string("nonsense"), Record(3)}) {
        FollowLink(id);
        player.WaitForText("Replay not found");
        GenericPopup::Close();
    }
    // Two links but one request: the unknown id is turned down before any download.
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(Replay, ADownloadThatThePlayerGaveUpOnIsKeptButNotShown) {
    const std::string id = Record(3);
    sandbox.web.StaySilent("/replay/");
    FollowLink(id);
    player.WaitForText("Loading Replay");
    player.Screenshot("replay-loader");
    player.Back();

    // The answer comes after the loader was closed. The file still goes into the cache under the
    // battle's id, but no battle may open over home.
    sandbox.web.Resume("/replay/");
    player.Wait(1);
    EXPECT_TRUE(FileCache::Exists("replays/" + id));
    EXPECT_TRUE(WorldController::IsViewingHome());
}

TEST_F(Replay, ALinkToARunningBattleJoinsItAndASecondStartRecordIsFollowed) {
    Sandbox::Skirmish& battle = sandbox.battles.StartClash();
    GameWorld& world = Open(battle.Id());
    EXPECT_TRUE(world.IsLive());
    EXPECT_FALSE(Player::Find<ReplayLoaderWindow>());
    // A running battle is joined directly, without asking the station for a replay.
    EXPECT_THAT(sandbox.station.Received(Opcode::BattleReplaysGetSingle), testing::IsEmpty());

    // The client is already in the battle when this start record arrives. Five seconds later
    // entity 1 must still be within 2 units of where the sandbox has it.
    sandbox.battle.Push(battle.StartPush());
    player.Wait(5);
    EXPECT_LT(glm::distance(Vector2(world.GetEntityData(1)->PositionX(), world.GetEntityData(1)->PositionY()),
                            battle.Find(1)->Position()),
              2);

    // The link is still wanted after leaving, and neither its loss nor its return may end the next thing that is
    // watched.
    Leave();
    Open(Record(30));
    sandbox.battle.DropConnections();
    player.Wait(1);
    // Reconnecting may take a while, hence the longer limit of 60. Only after the link is back can
    // the test tell that its return leaves the replay alone.
    player.WaitUntil(
        "the link", [] { return StaticClients::Battle->IsConnected(); }, 60);
    player.Wait(1);
    EXPECT_TRUE(WorldController::IsViewingBattle());
    EXPECT_FALSE(world.IsLive());
}

TEST_F(Replay, TwentyBattlesLeftInMidFightLeaveNothingBehind) {
    // What the first visits allocate once and keep would look like a leak, so the baseline is
    // taken after three of them. The other 17 of the 20 are measured against it.
    constexpr int WarmUps = 3;
    // This is for all 17 measured visits together, about 30 KB for each.
    constexpr std::size_t Slack = 512 * 1024;
    const std::string id = Record(30);
    const auto watchAndLeave = [&] {
        GameWorld& world = Open(id);
        // Two seconds at x5 are ten battle seconds, which gets past the eighth, when the fight is
        // in full swing.
        world.replayController->SetTimeScale(5);
        Advance(2);
        // Without effects in flight at this point, finding none after leaving would prove nothing.
        EXPECT_FALSE(world.effectContainer->Children().empty());
        Leave();

        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(CountObjects(world.Object().Children()), 1) << "Only the empty container of effects";
        // Only sounds of the effects group have to be silent; other groups may play on at home.
        for (const Ref<AudioSource>& sound : Scene::FindAll<AudioSource>()) {
            EXPECT_FALSE(sound->group == AudioGroup::Effects && sound->IsPlaying()) << sound->Object().Path();
        }
    };

    for (int round = 0; round < WarmUps; ++round) {
        watchAndLeave();
    }
    const std::size_t objects = CountObjects();
    const std::size_t bytes = BytesInUse();
    for (int round = WarmUps; round < 20; ++round) {
        watchAndLeave();
    }
    // Objects must match the baseline exactly, while bytes in use get some slack.
    EXPECT_EQ(CountObjects(), objects);
    EXPECT_LT(BytesInUse(), bytes + Slack);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
