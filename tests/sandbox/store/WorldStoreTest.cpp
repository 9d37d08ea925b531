/*
 * Checks that a sandbox world survives being kept on disk: a test changes one backend, lets its
 * store write, then has a second backend take up the same folder and compares the two. The
 * backends share the folder and the clock, so what a player did in the first reaches the second
 * only through the store. Edits made directly on the world have to be committed before the
 * restart, unless the test is about what gets written without that. Other tests spoil the store
 * between two starts, or kill a process in the middle of writing. The last one covers the lock on
 * a folder.
 */
#include "base/Ranges.h"
#include "model/codex/ItemIds.h"
#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "sandbox/region/DemoRegions.h"
#include "sandbox/store/FolderLock.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/History.h"
#include "sandbox/world/Hunts.h"
#include "support/sandbox/SandboxTest.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

namespace fs = std::filesystem;

class WorldStoreTest : public SandboxTest {
protected:
    fs::path Folder() const { return AppFolders::Data() / "world"; }
    fs::path File() const { return Folder() / Backend::StoreName; }

    /// A second sandbox that takes up the world kept in the folder, as the demo does at its next start.
    Backend& Restart() {
        // The list owns the backend, so the returned reference holds until restarts.clear() or the
        // end of the test. Growing the list moves the pointers, not the backends.
        Backend& next = *restarts.emplace_back(std::make_unique<Backend>(AppFolders::Cache() / "restart"));
        next.KeepWorldIn(Folder());
        return next;
    }

    /// Keeps what was changed by hand, as the next request would.
    static void Commit(Backend& backend) {
        // Declared before the transaction and so destroyed after it: the codex stays lent until
        // the transaction has ended.
        const World::CodexInUse lent(backend.world);
        WorldStore::Transaction change(backend.store);
        // Nothing is changed inside the transaction itself; edits made beforehand are taken in as
        // it begins.
        change.Commit();
    }

    /// The players' clients have gone, so that the next start takes up their presence as it was kept rather than
    /// ending the sessions that were held ahead.
    static void LetPlayersGo(Backend& backend) {
        const DateTime now = DateTime::UtcNow();
        for (Account& account : backend.world.accounts) {
            // Accounts without a login are passed over and keep their timelines as they are.
            if (backend.accounts.HasLogin(account.Id())) {
                account.timeline.Leave(now);
                FollowTimeline(account, now);
            }
        }
    }

    /// The files that were moved aside.
    std::vector<fs::path> Aside() const {
        // Throws if the folder does not exist. The order of the entries is unspecified, so callers
        // use front() only once they know there is exactly one.
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    std::vector<std::unique_ptr<Backend>> restarts;
};

TEST_F(WorldStoreTest, EveryRecordIsReadBackAsItWasKeptAndNoPasswordIsKeptInTheClear) {
    sandbox.KeepWorldIn(Folder());
    Account& ann = sandbox.accounts.Register("Ann", "hunter22");
    // Set between the two registrations, so it applies to Bea and not to Ann.
    sandbox.accounts.newAccountKind = AccountKind::NewPlayer;
    Account& bea = sandbox.accounts.Register("Bea", "bea-secret");
    const std::string session = sandbox.accounts.OpenSession("Bea");
    // From here different parts of the world are changed, down to the position of the random
    // generator, so that the comparison is not made on a world that is nearly fresh.
    sandbox.world.PlaceBounty(ann, bea, 750, DateTime::UtcNow());
    ann.AddMail("Bea", {.dateAdded = DateTime::UtcNow(), .message = "Ready when you are"});
    ann.purchases["starter"] = 2;
    ann.hasFoundBronze = true;
    sandbox.world.Dissolve(sandbox.world.corporations.back());
    sandbox.world.random.Next();
    sandbox.content.replays["battle7"] = {1, 2, 3};
    // Has to come before the commit, or the departures would not be part of what is kept.
    LetPlayersGo(sandbox);
    Commit(sandbox);

    Backend& next = Restart();
    {
        const World::CodexInUse lent(next.world);
        EXPECT_EQ(next.store.Current(), sandbox.store.Current());
    }

    // An event that fell due while the demo was off comes a while after the next start, not at once.
    clock.Advance(TimeSpan::FromHours(6));
    // The time of the next event must not simply be the kept one: had that been two hours ahead,
    // it would now lie four hours in the past.
    EXPECT_GT(Restart().present.NextAt(), DateTime::UtcNow());
}

TEST_F(WorldStoreTest, ABattleOfThePresentUnderWayAtAQuitIsToldOfAtItsEndAfterTheNextStart) {
    sandbox.KeepWorldIn(Folder());
    // An event need not start a battle, so up to 30 are tried; the assertion below stops the test
    // if none did.
    for (int event = 0; event < 30 && sandbox.present.Battles().empty(); ++event) {
        sandbox.present.Happen(DateTime::UtcNow());
    }
    ASSERT_FALSE(sandbox.present.Battles().empty());
    // A copy, so that the plan and its times stay available whatever happens to the list of
    // battles.
    const Present::Fighting running = sandbox.present.Battles().front();
    Commit(sandbox);

    Backend& next = Restart();
    ASSERT_EQ(next.present.Battles().size(), sandbox.present.Battles().size());
    EXPECT_EQ(next.present.Battles().front().plan.id, running.plan.id);
    EXPECT_EQ(next.present.NextAt(), running.endAt) << "its end comes before the next event";
    const std::string commander = running.plan.fleets.front().owner;
    EXPECT_EQ(next.world.FindAccount(commander)->timeline.BattleAt(DateTime::UtcNow()), running.plan.id);

    // The battle has to end within this hour, since Advance is then expected to finish it and to
    // date the report by its end.
    clock.Advance(TimeSpan::FromHours(1));
    next.present.Advance(DateTime::UtcNow());
    const RememberedBattle* told = FindBy(next.world.battles, &RememberedBattle::Id, running.plan.id);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->replay.startAt, running.startAt);
    const Account& fought = *next.world.FindAccount(commander);
    const MailBoxItem& report = fought.mail.At(*fought.mailboxes.GetMailboxIdBySender("_battle")).back();
    ASSERT_TRUE(report.battleReport);
    EXPECT_EQ(report.battleReport->_id, running.plan.id);
    EXPECT_EQ(report.dateAdded, running.endAt) << "dated when it ended, not when it was told of";
    // This covers any battle begun during that hour as well as the kept one.
    EXPECT_TRUE(next.present.Battles().empty());
}

TEST_F(WorldStoreTest, WhatAFleetMinesIsKeptAsItReachesTheStation) {
    sandbox.KeepWorldIn(Folder());
    Account& ann = sandbox.accounts.Register("Ann");
    LiveRegion& region = sandbox.regions.Launch(ann, 0, "r_delta", Vector2(0));
    using Resource = RegionEntityResourceComponent::RegionEntityResourceType;
    const int rock = region.Add(ResourceField(Resource::Ore, 10'000, Vector2(1, 0)));
    region.Work(region.FindByOwner("Ann")->Id(), RegionEntityAnimationType::Mining, rock);
    // Puts the count of ore before any mining on disk, as the baseline that the restart must not
    // fall back to.
    Commit(sandbox);
    const int ore = ann.station.inventory.CountOf(ItemIds::Ore);

    // A round or two, and less time than the changes made outside any event wait to be written.
    Advance(4.5, 0.5);
    // Without this the test could pass with nothing mined, as the baseline already on disk would
    // match.
    ASSERT_GT(ann.station.inventory.CountOf(ItemIds::Ore), ore);
    // No commit stands between the mining and this restart, so the ore has to have been written by
    // the running region itself.
    EXPECT_EQ(Restart().world.FindAccount("Ann")->station.inventory.CountOf(ItemIds::Ore),
              ann.station.inventory.CountOf(ItemIds::Ore));
}

TEST_F(WorldStoreTest, WhatAResidentMinesInALiveRegionIsKeptAsItHappens) {
    sandbox.KeepWorldIn(Folder());
    Account& ann = sandbox.accounts.Register("Ann");
    // The region comes to life with the residents who are out in it, some of them mining.
    const LiveRegion& region = sandbox.regions.Launch(ann, 0, "r_delta", Vector2(0));
    std::vector<Account*> miners;
    for (const auto& [id, entity] : region.Entities()) {
        Account* owner = sandbox.world.FindAccount(entity.CoreComponent.owner.value_or(""));
        // Leaves out Ann, who is no resident, and checks that there is an animation before looking
        // into it.
        if (owner && IsResident(owner->Id()) && entity.AnimationComponent &&
            entity.AnimationComponent->animation == RegionEntityAnimationType::Mining) {
            miners.push_back(owner);
        }
    }
    ASSERT_FALSE(miners.empty());
    Commit(sandbox);
    // Returns the four counts as one copied value, so a change in any of them shows, whichever of
    // them a miner brings in.
    const auto mined = [](const Account& miner) {
        const Inventory& hold = miner.station.inventory;
        return std::vector{hold.CountOf(ItemIds::Ore), hold.CountOf(ItemIds::Pyrite), hold.CountOf(ItemIds::Helium3),
                           hold.CountOf(ItemIds::Oxilium)};
    };
    const std::vector<int> before = mined(*miners.front());

    // A round or two, and less time than the changes made outside any event wait to be written.
    Advance(4.5, 0.5);
    // One miner with a gain is enough to show that time has passed in the region; the loop below
    // then compares all of them.
    ASSERT_NE(mined(*miners.front()), before);
    Backend& next = Restart();
    for (const Account* miner : miners) {
        // Looked up by id, because the pointers belong to the accounts of the first world.
        EXPECT_EQ(mined(*next.world.FindAccount(miner->Id())), mined(*miner)) << miner->Id();
    }
}

TEST_F(WorldStoreTest, ARefusalAfterTheListsHaveGrownPutsBackJustWhatItAddedOrMoved) {
    sandbox.KeepWorldIn(Folder());
    Account& ann = sandbox.accounts.Register("Ann");
    Account& foe = sandbox.world.accounts.front();
    const World::CodexInUse lent(sandbox.world);
    // By hand, outside any transaction: kept as the next one begins, and never put back with it.
    FightDuel(sandbox.world, ann, foe, DateTime::UtcNow().AddHours(-2));
    // The gains are copied whole because their order matters here too; for battles and reports the
    // size will do, as the comparison of the whole store covers their contents.
    const std::vector<ScoreGain> gains = sandbox.world.scoreGains;
    const std::size_t battles = sandbox.world.battles.size();
    const std::size_t reports = ann.mail.At(*ann.mailboxes.GetMailboxIdBySender("_battle")).size();
    LetPlayersGo(sandbox);
    // Taken after the duel by hand and the departures, so it holds both and neither may be lost by
    // the refusal.
    const auto kept = sandbox.store.Current();
    {
        // Leaving the block without Commit is the refusal. The sort below puts the newest first,
        // so a gain of one hour ago moves ahead of one of two hours ago, and undoing it takes more
        // than cutting off the end of the list.
        WorldStore::Transaction refused(sandbox.store);
        FightDuel(sandbox.world, ann, foe, DateTime::UtcNow().AddHours(-1));
        // Records that change places, as a veteran's past sorts the gains in by time.
        std::ranges::stable_sort(sandbox.world.scoreGains, std::greater(), &ScoreGain::at);
    }
    EXPECT_EQ(sandbox.world.scoreGains, gains);
    EXPECT_EQ(sandbox.world.battles.size(), battles);
    EXPECT_EQ(ann.mail.At(*ann.mailboxes.GetMailboxIdBySender("_battle")).size(), reports);
    EXPECT_EQ(sandbox.store.Current(), kept);

    // And what grew by hand is on disk.
    Backend& next = Restart();
    EXPECT_EQ(next.world.scoreGains, gains);
    EXPECT_EQ(next.world.battles.size(), battles);
    const World::CodexInUse lentNext(next.world);
    EXPECT_EQ(next.store.Current(), kept);
}

TEST_F(WorldStoreTest, AStoreThatCannotBeReadIsMovedAsideAndAFreshWorldBegins) {
    const auto garbage = [](const fs::path& file) { ReplaceFile(file, std::string(5000, 'x')); };
    // The store is closed as the lambda returns, leaving a well-formed file that was opened for a
    // different codex.
    const auto otherVersion = [](const fs::path& file) {
        WorldStore other;
        other.Open(file, "another codex");
    };
    // The log is not cleared between the rounds, so one warning is expected after the first and
    // two after the second.
    std::size_t warnings = 0;
    for (const auto& spoil : std::vector<std::function<void(const fs::path&)>>{garbage, otherVersion}) {
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        spoil(File());
        // Read before the restart, to show later that the file was moved with its bytes unchanged.
        const std::string spoilt = ReadFile(File());

        Backend& next = Restart();
        next.accounts.Register("Ann");
        Commit(next);
        ASSERT_EQ(Aside().size(), 1);
        EXPECT_EQ(ReadFile(Aside().front()), spoilt);
        const std::vector<std::string> lines = log.Lines(Logger::Tag::WARN);
        ASSERT_EQ(lines.size(), ++warnings);
        EXPECT_THAT(lines.back(), testing::HasSubstr("could not be read"));
        EXPECT_THAT(lines.back(), testing::HasSubstr("it was moved to " + Aside().front().string()));

        // The fresh store is sound, and read back.
        EXPECT_TRUE(Restart().world.FindAccount("Ann"));
        // Still the one file from before: this second start moved nothing aside.
        EXPECT_EQ(Aside().size(), 1);
    }
}

/// Edits the kept world as a hand or a fault in the disk might.
void Edit(const fs::path& file, const char* statement) {
    sqlite3* database = nullptr;
    // A failed assertion here leaves only Edit, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    // An edit that matches no row would leave the store sound and the test would prove nothing.
    EXPECT_GT(sqlite3_changes(database), 0) << statement;
    sqlite3_close(database);
}

TEST_F(WorldStoreTest, AStoreWhoseRecordsDoNotHangTogetherIsMovedAsideBeforeAnyOfItIsTakenUp) {
    // The feed is keyed by position from 00000000. With keys 0, 1 and 2, the first edit leaves a
    // gap at 1, the second moves the last key far out of sequence, and the third gives the first
    // record a key below zero.
    const std::vector<const char*> edits{
        "DELETE FROM records WHERE shelf = 'feed' AND key = '00000001'",
        "UPDATE records SET key = '99999999' WHERE shelf = 'feed' AND key = (SELECT max(key) FROM records WHERE "
        "shelf = 'feed')",
        "UPDATE records SET key = '-1' WHERE shelf = 'feed' AND key = '00000000'",
        // The last corporation, which has been dissolved.
        "DELETE FROM records WHERE shelf = 'corporations' AND key = (SELECT max(key) FROM records WHERE "
        "shelf = 'corporations')",
        "UPDATE records SET key = 'r_nowhere' WHERE shelf = 'liveRegions'",
    };
    for (const char* edit : edits) {
        SCOPED_TRACE(edit);
        fs::remove_all(Folder());
        restarts.clear();
        Backend& first = Restart();
        first.accounts.Register("Ann");
        first.world.Dissolve(first.world.corporations.back());
        // Brings a region to life so that the store has a live region for the last edit to rename.
        first.regions.Get(RegionOverview::BronzeID);
        Commit(first);
        // Destroys the first backend before its file is edited; `first` must not be used after
        // this.
        restarts.clear();
        Edit(File(), edit);

        // The world that begins is the fresh one, with nothing of the one that could not be read.
        Backend& next = Restart();
        EXPECT_EQ(Aside().size(), 1);
        EXPECT_FALSE(next.world.FindAccount("Ann"));
        // The old world had its last corporation dissolved, so finding it intact shows that this
        // is not taken from the old records.
        EXPECT_FALSE(next.world.IsDissolved(next.world.corporations.back()));
    }
}

TEST_F(WorldStoreTest, AStoreThatHasAPlayerStandAgainstAHuntThatCannotBeSoIsMovedAside) {
    const DateTime now = DateTime::UtcNow();
    // `what` names the case in the trace of a failure, and `sound` says whether the store is to be
    // taken up or moved aside.
    const struct {
        const char* what;
        std::vector<HuntStanding> hunts;
        bool sound;
    } Cases[] = {
        {"one beaten now, one come back", {{"battleship1", 10, 6, now}, {"catapult1", 200, 3, std::nullopt}}, true},
        {"a hunt the world does not offer", {{"dreadnought9", 10, 6, now}}, false},
        {"one hunt twice", {{"battleship1", 10, 6, now}, {"battleship1", 90, 5, std::nullopt}}, false},
        {"beaten after now, as after the clock was set back", {{"battleship1", 10, 6, now.AddMinutes(1)}}, true},
    };
    for (const auto& standing : Cases) {
        SCOPED_TRACE(standing.what);
        fs::remove_all(Folder());
        restarts.clear();
        Backend& first = Restart();
        first.accounts.Register("Ann").hunts = standing.hunts;
        Commit(first);
        restarts.clear();

        Backend& next = Restart();
        EXPECT_EQ(Aside().size(), standing.sound ? 0 : 1);
        const Account* ann = next.world.FindAccount("Ann");
        // A store that was refused leaves a fresh world, in which Ann was never registered.
        EXPECT_EQ(ann != nullptr, standing.sound);
        if (ann && standing.sound) {
            EXPECT_EQ(ann->hunts, standing.hunts);
        }
    }
}

// Serves both as the switch that turns the test into the writing process and as the path of the
// folder to write to.
constexpr const char* BurstVariable = "TALVANE_TEST_BURST";

/// Changes three records together, as one request would, again and again, and says after each commit how many
/// there have been.
[[noreturn]] void RunBurst(const fs::path& folder) {
    Backend sandbox(folder / "cache");
    sandbox.KeepWorldIn(folder);
    const World::CodexInUse lent(sandbox.world);
    Account& ann = sandbox.accounts.Register("Ann");
    Account& bea = sandbox.accounts.Register("Bea");
    for (int count = 1;; ++count) {
        // The three records get the same count in one transaction, so any difference between them
        // after a restart means that a change was kept in part.
        WorldStore::Transaction change(sandbox.store);
        ann.station.score = count;
        sandbox.world.Post({.message = std::to_string(count)});
        bea.station.score = count;
        change.Commit();
        // Reported only once Commit has returned. The other way round, a kill between the two
        // could leave a count reported that was never kept.
        const std::string line = std::to_string(count) + "\n";
        // Descriptor 3 is the writing end of the pipe, put there by the parent as it spawns this
        // process.
        if (write(3, line.data(), line.size()) < 0) {
            std::_Exit(1);
        }
    }
}

TEST_F(WorldStoreTest, AKillDuringABurstOfChangesLosesAtMostTheOneInFlight) {
    // True only in the spawned process, which runs this same test through the filter; RunBurst
    // does not return, so nothing below is reached there.
    if (const char* folder = std::getenv(BurstVariable)) {
        RunBurst(folder);
    }
    fs::create_directories(Folder());
    int ends[2];
    // Both ends close by themselves in the child. The duplicate made as descriptor 3 does not
    // carry the flag and stays open.
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    std::string program = fs::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=WorldStoreTest.AKillDuringABurstOfChangesLosesAtMostTheOneInFlight";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    std::string setting = std::string(BurstVariable) + "=" + Folder().string();
    // Only pointers are stored here and in the arguments, so the strings behind them must live
    // until the spawn has been made.
    std::vector<char*> environment{setting.data()};
    for (char** each = environ; *each; ++each) {
        environment.push_back(*each);
    }
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a writing end of its own, reading would never come to an end after the
    // child's death.
    close(ends[1]);

    // Each line says that one more change has been committed. Killed once it is well under way, at whatever point
    // of a change it has reached.
    std::string said;
    // Returns false at the end of the pipe or on an error. The count is held at zero or above, as
    // -1 turned into a size would be enormous.
    const auto hear = [&] {
        char buffer[256];
        const ssize_t count = read(ends[0], buffer, sizeof buffer);
        said.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        return count > 0;
    };
    // Counts line ends, so a line that has arrived in part is not taken as reported.
    while (std::ranges::count(said, '\n') < 40) {
        ASSERT_TRUE(hear()) << "the burst ended by itself";
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Reads what the child had written before it died: 40 lines may have been seen at the kill
    // with three more waiting in the pipe.
    while (hear()) {
    }
    close(ends[0]);
    const auto reported = static_cast<int>(std::ranges::count(said, '\n'));

    Backend& next = Restart();
    const int ann = next.world.FindAccount("Ann")->station.score;
    // With 43 reported, 43 or 44 may be kept: 44 if the kill fell after the commit but before its
    // line was written.
    EXPECT_GE(ann, reported);
    EXPECT_LE(ann, reported + 1) << "only the change in flight may have been kept without being reported";
    // Bea's score and the last post must carry the same count as Ann's, which shows that the last
    // change was kept whole.
    EXPECT_EQ(next.world.FindAccount("Bea")->station.score, ann);
    EXPECT_EQ(next.world.feed.back().message, std::to_string(ann));
}

TEST(FolderLock, HoldsTheFolderForOneHolderAtATime) {
    const fs::path folder = AppFolders::Data();
    std::optional<FolderLock> first = FolderLock::Take(folder);
    ASSERT_TRUE(first);
    // Refused although the same process asks, so the lock also works between two holders within
    // one program.
    EXPECT_FALSE(FolderLock::Take(folder));
    // Destroying the holder gives the folder back, which lets the next attempt succeed.
    first.reset();
    EXPECT_TRUE(FolderLock::Take(folder));
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
