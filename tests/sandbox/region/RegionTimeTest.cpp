/*
 * Moves a sandbox world through simulated time and checks what its live regions hold once they
 * have caught up. The tests share one fixture, whose helpers pick a region, take snapshots of its
 * fleets and turn the clock. Time alone changes nothing that a test reads: the clock advances
 * first, timelines are followed where records matter, and the next Get on a region brings it to
 * the present. Tests that restart call KeepWorldIn before anything else, then Commit, and only
 * then Restart, which opens a second Backend on the same folder and under the same clock. Fleets
 * are matched with accounts by owner name, raiders by their faction's name.
 */
#include "base/Ranges.h"
#include "model/codex/ItemIds.h"
#include "model/social/OnlineStatus.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "net/messaging/ByteBuffer.h"
#include "net/messaging/MessageBinaryWriter.h"
#include "net/messaging/MessageDictionary.h"
#include "platform/AppFolders.h"
#include "sandbox/battle/Tally.h"
#include "sandbox/region/Commanders.h"
#include "sandbox/region/DemoRegions.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/wire/RegionWriters.h"
#include "support/sandbox/SandboxTest.h"

#include <sqlite3.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

namespace fs = std::filesystem;

/// What a commander's fleet is seen doing: where it flies to or circles, and what it works on.
Bytes Encoded(const MessageDictionary& message) {
    // Turns a message into its written bytes, so that two messages can be compared whole with ==.
    // The bytes are copied into the result because the buffer ends with the call.
    ByteBuffer buffer;
    MessageBinaryWriter::Write(message, buffer);
    const auto bytes = buffer.Unread();
    return {bytes.begin(), bytes.end()};
}

// A snapshot made to be compared. A fleet that works on nothing has no activity and target 0, so
// taking up work, dropping it and changing its target each make a different value.
struct Doing {
    RegionEntityMovementComponent::MovementType course;
    Vector2 towards;
    std::optional<RegionEntityAnimationType> activity;
    int target = 0;

    // All four members take part, and the end point is compared exactly. A new course of the same
    // kind to the same point therefore counts as doing the same.
    bool operator==(const Doing&) const = default;
};

/// The world as it starts, with nobody signed in, and so no region watched.
class RegionTimeTest : public SandboxTest {
protected:
    // The first sandbox and the restarted one are both pointed at this folder. That shared folder
    // is how the world passes from one to the other.
    fs::path Folder() const { return AppFolders::Data() / "world"; }

    /// A second sandbox that takes up the world kept in the folder, as the demo does at its next start.
    Backend& Restart() {
        // The fixture owns the new Backend, and the unique_ptr keeps its address when the vector
        // grows, so the returned reference holds until the test ends. The first sandbox goes on
        // living beside it.
        Backend& next = *restarts.emplace_back(std::make_unique<Backend>(AppFolders::Cache() / "restart"));
        next.KeepWorldIn(Folder());
        return next;
    }

    // Writes the world as it stands now to the store. A restart takes up what was committed, so a
    // test calls this after its last change and before Restart. The codex is lent first and given
    // back last, since `lent` is destroyed after the transaction.
    static void Commit(Backend& backend) {
        const World::CodexInUse lent(backend.world);
        WorldStore::Transaction change(backend.store);
        change.Commit();
    }

    /// The open region with the most commanders out in it.
    std::string Busiest() {
        // Counts by the commanders' records and not by the fleets that a region holds, so no
        // region has to be brought to life for it. With counts of 4, 7 and 7 the first of the two
        // sevens in key order wins, which keeps the choice repeatable. At least one commander must
        // be out, or there is no entry to name.
        std::map<std::string, int> out;
        for (const Account& commander : sandbox.world.accounts) {
            if (const RegionFleetStatus* where = WhereIs(sandbox.world, commander.Id())) {
                ++out[where->sectorId];
            }
        }
        return std::ranges::max_element(out, {}, [](const auto& entry) { return entry.second; })->first;
    }

    /// What each commander in the region is doing, by name.
    static std::map<std::string, Doing> Commanders(Backend& backend, const std::string& regionId) {
        // A fleet counts only if its owner is an account of the world, which leaves out raiders
        // and other computer fleets. An entity without an owner is looked up under the empty name.
        // The result has one entry per owner, so a second fleet of the same owner would replace
        // the first.
        std::map<std::string, Doing> doing;
        for (const auto& [id, entity] : backend.regions.Get(regionId).Entities()) {
            const std::string owner = entity.CoreComponent.owner.value_or("");
            if (!entity.FleetComponent || !backend.world.FindAccount(owner)) {
                continue;
            }
            const auto& course = entity.MovementComponent;
            const auto& work = entity.AnimationComponent;
            // A fleet without a course is taken as flying straight to where it already is. Two
            // snapshots of a fleet that stays put are thus equal, and it is not counted as having
            // moved on.
            doing[owner] = {
                .course = course ? course->type : RegionEntityMovementComponent::MovementType::Linear,
                .towards = course ? course->endPosition : entity.Position(),
                .activity = work ? std::optional(work->animation) : std::nullopt,
                .target = work ? work->targetEntity : 0,
            };
        }
        return doing;
    }

    // Looks only at those in `before`: one who is gone counts as changed, and a newcomer in
    // `after` does not count. With A, B and C before, and then A as he was, B on another course
    // and D new, the result is 2.
    static int Changed(const std::map<std::string, Doing>& before, const std::map<std::string, Doing>& after) {
        int changed = 0;
        for (const auto& [owner, doing] : before) {
            const auto now = after.find(owner);
            // The conditional binds loosest, so the whole comparison decides between 1 and 0. The
            // test for a missing owner has to come first, as there is nothing to compare with
            // otherwise.
            changed += now == after.end() || now->second != doing ? 1 : 0;
        }
        return changed;
    }

    /// The raiders of the region, by id.
    static std::map<int, RegionEntity> Raiders(LiveRegion& region) {
        // Returns copies, so a caller may destroy raiders while going through the result and may
        // compare it with a later state. The map is ordered by id, which lets a caller take its
        // last entry as the newest raider. Those in battle or on their way out are included, and
        // callers that don't want them filter them out.
        std::map<int, RegionEntity> raiders;
        for (const auto& [id, entity] : region.Entities()) {
            const std::string owner = entity.CoreComponent.owner.value_or("");
            if (entity.FleetComponent && std::ranges::count(region.raiders.factions, owner)) {
                raiders.emplace(id, entity);
            }
        }
        return raiders;
    }

    /// Every open region that commanders may fly to, brought to life.
    std::vector<std::string> OpenRegions(Backend& backend) {
        std::vector<std::string> open;
        for (const RegionOverview& overview : backend.world.regions) {
            if (overview._id != RegionOverview::TutorialID && !overview.requiresWarpKey) {
                // Get is called for its effect, and its result is dropped: callers also use this
                // method just to bring these regions up to the present.
                backend.regions.Get(overview._id);
                open.push_back(overview._id);
            }
        }
        return open;
    }

    /// Time passes with the commanders coming and going as their timelines have them.
    void PassFollowingTimelines(Backend& backend, TimeSpan time) {
        // The clock moves before the timelines are followed, so the records are set for the new
        // time. No region is touched here. It learns of both the time and the new records at the
        // next Get, which is the catch-up that the tests examine.
        clock.Advance(time);
        const World::CodexInUse lent(backend.world);
        FollowTimelines(backend.world);
    }

    /// The region holds the commanders whom the records put there, and only those who are not warping out of it.
    static void ExpectHoldsWhomTheRecordsPutThere(Backend& backend, const std::string& regionId) {
        // Checks both directions: a commander's fleet found here needs a record that names this
        // region, and a record that names it needs a fleet here. The second check covers only
        // commanders whose standing is above zero.
        const LiveRegion& region = backend.regions.Get(regionId);
        for (const auto& [id, fleet] : region.Entities()) {
            const std::string owner = fleet.CoreComponent.owner.value_or("");
            const RegionFleetStatus* where = WhereIs(backend.world, owner);
            // A fleet that is departing is passed over, because its record may already name
            // another place while it is still warping out.
            if (backend.world.FindAccount(owner) && !region.DepartsAt(id)) {
                EXPECT_TRUE(where && where->sectorId == regionId) << owner << " in " << regionId;
            }
        }
        for (const Account& commander : backend.world.accounts) {
            const RegionFleetStatus* where = WhereIs(backend.world, commander.Id());
            if (where && where->sectorId == regionId && StandingOf(commander.Id()) > 0) {
                EXPECT_TRUE(region.FindByOwner(commander.Id())) << commander.Id() << " missing from " << regionId;
            }
        }
    }

    // As members of the derived class, these are destroyed before those of SandboxTest, so a
    // restarted world never outlives what the base fixture provides.
    std::vector<std::unique_ptr<Backend>> restarts;
};

TEST_F(RegionTimeTest, ARegionEnteredAgainAnHourLaterAndAfterARestartFindsItsCommandersMovedOn) {
    sandbox.KeepWorldIn(Folder());
    const std::string regionId = Busiest();
    const std::map<std::string, Doing> first = Commanders(sandbox, regionId);
    // With fewer commanders the majority asked for below would say little. With three, 3 / 2 + 1
    // demands that two of them changed.
    ASSERT_GE(first.size(), 3);

    PassFollowingTimelines(sandbox, TimeSpan::FromHours(1));
    const std::map<std::string, Doing> second = Commanders(sandbox, regionId);
    ExpectHoldsWhomTheRecordsPutThere(sandbox, regionId);
    // More than half, by whole division: 4 of 7, or 5 of 8. Some may rightly be at the same thing
    // an hour later, so not all are asked for.
    EXPECT_GE(Changed(first, second), std::ssize(first) / 2 + 1);
    // A player whose fleet is out when the servers stop finds it where it was at the next start.
    sandbox.regions.Launch(sandbox.accounts.Register("Ann"), 0, regionId);
    // Ann's fleet was launched just before, so the commit has to follow it for the restart to find
    // her. `second` was taken without her, and she plays no part in the last comparison of this
    // test.
    Commit(sandbox);
    const std::map<std::string, Doing> launched = Commanders(sandbox, regionId);

    // The next start takes the region up as it was kept, not as a fresh copy, and goes on from there.
    const WorldStore::Images kept = sandbox.store.Current().at("liveRegions");
    Backend& next = Restart();
    {
        const World::CodexInUse lent(next.world);
        // Compared before the first Get on the new backend, since that call may move the region on
        // and change its image. The inner scope gives the codex back before the calls that follow.
        EXPECT_EQ(next.store.Current().at("liveRegions"), kept);
    }
    EXPECT_EQ(Commanders(next, regionId), launched);
    EXPECT_TRUE(next.regions.Get(regionId).FindByOwner("Ann"));
    PassFollowingTimelines(next, TimeSpan::FromHours(1));
    const std::map<std::string, Doing> third = Commanders(next, regionId);
    ExpectHoldsWhomTheRecordsPutThere(next, regionId);
    EXPECT_GE(Changed(second, third), std::ssize(second) / 2 + 1);
}

TEST_F(RegionTimeTest, AResidentWhoLeftARegionHoursAgoHasWorkedNothingThereSince) {
    const std::string regionId = Busiest();
    LiveRegion& region = sandbox.regions.Get(regionId);
    Account* miner = nullptr;
    for (const auto& [id, fleet] : region.Entities()) {
        Account* owner = sandbox.world.FindAccount(fleet.CoreComponent.owner.value_or(""));
        if (owner && StandingOf(owner->Id()) > 0 && !fleet.BattleComponent->IsInBattle()) {
            miner = owner;
            // The fleet is set to mine and kept where it is, so that it has work which a careless
            // catch-up would go on crediting. The loop ends right after these orders and does not
            // go on through entities that they may have changed.
            region.Work(id, RegionEntityAnimationType::Mining, region.Nearest(RegionVisualType::PyriteAsteroid).Id());
            region.Roam(id, fleet.Position());
            break;
        }
    }
    ASSERT_TRUE(miner);
    // The time is in seconds: the play ends almost at once, and nearly all of the two hours that
    // follow lie after it.
    StopsPlayingIn(*miner, 1);
    const int pyrite = miner->station.inventory.CountOf(ItemIds::Pyrite);

    PassFollowingTimelines(sandbox, TimeSpan::FromHours(2));
    ASSERT_FALSE(miner->status.regionFleetStatus) << "their record has them home";
    int mined = 0;
    // Added after the time has passed and before the Get below, so it hears what is gathered in
    // the catch-up and nothing earlier.
    region.OnGathered.Add([&](const RegionEntity& who, const std::string&, int amount) {
        mined += who.CoreComponent.owner == miner->Id() ? amount : 0;
    });
    sandbox.regions.Get(regionId);
    // Checked in two ways, by the rounds that the region tells of and by the pyrite in the
    // station, since either could change without the other.
    EXPECT_EQ(mined, 0) << miner->Id() << " mined in " << regionId << " while away";
    EXPECT_EQ(miner->station.inventory.CountOf(ItemIds::Pyrite), pyrite);
}

TEST_F(RegionTimeTest, AResidentWhoLeftAnUnwatchedRegionAfterAnHourIsCreditedWithWhatTheyMinedUntilThenAndNoMore) {
    const std::string regionId = Busiest();
    LiveRegion& region = sandbox.regions.Get(regionId);
    // Fixed before the clock moves. It matches the 3600 seconds given to StopsPlayingIn below and
    // is the moment against which late rounds are judged.
    const DateTime leaves = DateTime::UtcNow().AddHours(1);
    Account* miner = nullptr;
    int fleetId = 0;
    for (const auto& [id, fleet] : region.Entities()) {
        Account* owner = sandbox.world.FindAccount(fleet.CoreComponent.owner.value_or(""));
        // The miner must have nothing booked in the coming hour, or a booking could take them from
        // the rock. Two spans overlap if each begins before the other ends: at 12:00, with
        // `leaves` at 13:00, a booking from 12:50 to 13:20 rules a commander out, and one from
        // 13:00 does not.
        if (owner && StandingOf(owner->Id()) > 0 && !fleet.BattleComponent->IsInBattle() &&
            std::ranges::none_of(owner->timeline.Bookings(), [&](const Timeline::Booking& booking) {
                return booking.until > DateTime::UtcNow() && booking.from < leaves;
            })) {
            miner = owner;
            fleetId = id;
            break;
        }
    }
    ASSERT_TRUE(miner);
    // A rock that lasts, beside them; their duty keeps them at it for a quarter of an hour or more.
    const Vector2 at = region.PositionOf(fleetId);
    // Far more than can be mined in the hour. At 120 a round and a round every two seconds, 1800
    // rounds take 216,000, so an early end of the mining cannot come from a spent rock.
    const int rock =
        region.Add(ResourceField(RegionEntityResourceComponent::RegionEntityResourceType::Pyrite, 1'000'000, at));
    region.Work(fleetId, RegionEntityAnimationType::Mining, rock);
    region.Roam(fleetId, at);
    StopsPlayingIn(*miner, 3600);
    const int pyrite = miner->station.inventory.CountOf(ItemIds::Pyrite);

    PassFollowingTimelines(sandbox, TimeSpan::FromHours(2));
    ASSERT_FALSE(miner->status.regionFleetStatus) << "their record has them home";
    int mined = 0;
    std::vector<DateTime> lateRounds;
    region.OnGathered.Add([&](const RegionEntity& who, const std::string&, int amount) {
        if (who.Id() != fleetId) {
            return;
        }
        mined += amount;
        // The next round that the work is set for is one round after the last one that this gathers.
        for (const MessageEntry& job : region.ToMessage().Required<MessageList>("jobs")) {
            const auto record = job.As<MessageList>();
            // A job's record starts with the fleet's id and the time of its next round. Two
            // seconds are allowed because a round just before leaving still sets the next one.
            // With `leaves` at 13:00:00, a round at 12:59:59 sets 13:00:01 and passes, while a
            // round at 13:00:01 would set 13:00:03 and be noted.
            if (record.Required<int>(0) == fleetId && record.Required<DateTime>(1) > leaves.AddSeconds(2)) {
                lateRounds.push_back(record.Required<DateTime>(1));
            }
        }
    });
    sandbox.regions.Get(regionId);
    EXPECT_GT(mined, 0) << "the hour before they left is caught up on";
    // What reached the station has to equal the sum of the rounds told of, so that no round is
    // credited twice or lost.
    EXPECT_EQ(miner->station.inventory.CountOf(ItemIds::Pyrite) - pyrite, mined);
    // The streamed text is evaluated only if the expectation fails, so back() is not called on an
    // empty list.
    EXPECT_TRUE(lateRounds.empty()) << "mined until " << lateRounds.back().ToString("HH:mm:ss") << ", left at "
                                    << leaves.ToString("HH:mm:ss");
    EXPECT_FALSE(region.Find(fleetId)) << "gone";
}

TEST_F(RegionTimeTest, AResidentLeavingAWatchedRegionIsToldOfOnlyOnceTheRegionIsKeptSo) {
    sandbox.KeepWorldIn(Folder());
    const std::string regionId = Busiest();
    Account& ann = sandbox.accounts.Register("Ann");
    const LiveRegion& region = sandbox.regions.Launch(ann, 0, regionId);
    Commit(sandbox);
    GameClient& stationLink = SceneObject::Create("Station").Add<GameClient>();
    GameClient& regionLink = SceneObject::Create("Region").Add<GameClient>();
    stationLink.Connect(GameServer::Host, sandbox.station.Port());
    regionLink.Connect(GameServer::Host, sandbox.region.Port());
    Settle();
    const std::string session = sandbox.accounts.OpenSession("Ann");
    stationLink.Send(AnyOpcode(Opcode::Auth).number, {{"session_id", session}});
    Settle();
    // The region link signs in with the same session and with the token that the station link
    // holds after its own sign-in. The station must therefore come first, and the Settle in
    // between lets its answer arrive. Without a token, value() throws and ends the test.
    regionLink.Send(AnyOpcode(Opcode::Auth).number,
                    {{"session_id", session}, {"authToken", stationLink.AuthToken().value()}});
    Settle();

    Account* resident = nullptr;
    for (const auto& [id, entity] : region.Entities()) {
        Account* owner = sandbox.world.FindAccount(entity.CoreComponent.owner.value_or(""));
        // A fleet with no activity is wanted, so that the warping seen at the end can only have
        // begun with the departure. There is no break, so the last one that fits is taken.
        if (owner && StandingOf(owner->Id()) > 0 && !entity.AnimationComponent) {
            resident = owner;
        }
    }
    ASSERT_TRUE(resident);

    // What the file holds of the region, read as another program would.
    sqlite3* file = nullptr;
    // A connection of its own sees only what has been committed to the file. Changes of a
    // transaction that is still open stay hidden from it, which is what makes the check below
    // meaningful.
    ASSERT_EQ(sqlite3_open((Folder() / Backend::StoreName).c_str(), &file), SQLITE_OK);
    const auto kept = [&] {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(file, "SELECT image FROM records WHERE shelf = 'liveRegions' AND key = ?", -1, &read,
                           nullptr);
        // The key is bound and not written into the statement, and SQLITE_TRANSIENT has SQLite
        // take its own copy of it.
        sqlite3_bind_text(read, 1, regionId.c_str(), -1, SQLITE_TRANSIENT);
        WorldStore::Image image;
        if (sqlite3_step(read) == SQLITE_ROW) {
            // The blob belongs to the statement and is gone once that is finalized, so it is
            // copied out first. If there is no row, the image stays empty and won't equal the one
            // that the store holds.
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(read, 0));
            image.assign(bytes, bytes + sqlite3_column_bytes(read, 0));
        }
        sqlite3_finalize(read);
        return image;
    };
    int heard = 0;
    int early = 0;
    // Runs at the moment a message arrives. If the file does not yet hold the same image as the
    // store does then, the client was told too soon. Comparing after the test's step would miss
    // this, because by then the two may agree again.
    regionLink.HandleData.Add([&](std::uint8_t, const MessageDictionary&, const OptionalError&) {
        ++heard;
        const World::CodexInUse lent(sandbox.world);
        early += kept() == sandbox.store.Current().at("liveRegions").at(regionId) ? 0 : 1;
    });

    // The resident's timeline takes them home, and their fleet warps out of the region that Ann watches.
    resident->status.regionFleetStatus.reset();
    // One step of no length: the change of the record alone has to set off the departure, without
    // time passing.
    Step(1, 0);
    Settle();
    EXPECT_EQ(region.FindByOwner(resident->Id())->AnimationComponent.value().animation,
              RegionEntityAnimationType::Warping);
    // Without this, a client that heard nothing at all would pass the next check.
    EXPECT_GT(heard, 0);
    EXPECT_EQ(early, 0) << "told before the region was kept";
    sqlite3_close(file);
}

TEST_F(RegionTimeTest, ARegionLeftForAWeekCatchesUpAndEveryFleetIsOnACurrentCourse) {
    const std::string regionId = Busiest();
    sandbox.regions.Get(regionId);
    // The week passes in one jump with no Get in between, so the whole of it is left to the single
    // catch-up below.
    clock.Advance(TimeSpan::FromDays(7));
    const LiveRegion& region = sandbox.regions.Get(regionId);
    const DateTime now = DateTime::UtcNow();
    for (const auto& [id, entity] : region.Entities()) {
        const auto& course = entity.MovementComponent;
        if (entity.FleetComponent && course && course->type == RegionEntityMovementComponent::MovementType::Linear) {
            // A straight course may have ended up to a minute ago, as a fleet can rest briefly
            // before its next one. A course that ended 30 seconds ago passes; one left over from
            // days ago fails. Other kinds of movement are not checked here.
            EXPECT_GT(course->endAt, now.AddSeconds(-60)) << entity.ToString();
        }
    }
}

TEST_F(RegionTimeTest, ABeatenRaiderComesBackDrawnAnewOnOtherGroundsAfterTensOfMinutes) {
    LiveRegion& region = sandbox.regions.Get(RegionOverview::BronzeID);
    const std::map<int, RegionEntity> before = Raiders(region);
    // One raider to be beaten and another to beat it.
    ASSERT_GE(before.size(), 2);
    const int beaten = before.begin()->first;
    const int victor = std::next(before.begin())->first;
    const Vector2 beatenAt = region.PositionOf(beaten);
    // The victor attacks and the other defends. The side passed to EndBattle is the one that
    // loses, as the next check shows: the defender is gone.
    sandbox.regions.EndBattle(region.StartBattle(victor, beaten), BattleSide::Defender);
    ASSERT_FALSE(region.Find(beaten));

    // Another of its kind comes back within the hour, and not within minutes. The others prowl away meanwhile, and
    // one that leaves is followed only half an hour later at the soonest.
    const int lastBefore = std::prev(before.end())->first;
    std::optional<std::pair<int, RegionEntity>> arrival;
    // The region is visited every minute, so the arrival is timed to the minute. The loop runs on
    // to 65, past the 61 allowed below, so that a slightly late arrival fails with its time and
    // not merely as missing.
    for (int minute = 1; minute <= 65 && !arrival; ++minute) {
        clock.Advance(TimeSpan::FromMinutes(1));
        const std::map<int, RegionEntity> now = Raiders(sandbox.regions.Get(RegionOverview::BronzeID));
        // The snapshot is ordered by id and newcomers get higher ids, so the last entry shows
        // whether anyone has come since the battle.
        if (const auto newest = std::prev(now.end()); newest->first > lastBefore) {
            arrival.emplace(minute, newest->second);
        }
    }
    ASSERT_TRUE(arrival);
    const auto& [minutes, back] = *arrival;
    // Arrivals are seen on whole minutes only: one that falls due after 60 minutes and 20 seconds
    // is read as 61.
    EXPECT_GE(minutes, 25);
    EXPECT_LE(minutes, 61);
    // On grounds whose centre lies 120 units away, patrolling them across 60 at most.
    EXPECT_GT(glm::distance(region.PositionOf(back.Id()), beatenAt), 60);
    // Its card is its own: the hulls and strength that the region's level allows, shown as it fights.
    const int strength = back.BattleComponent.value().strength;
    EXPECT_GE(strength, region.raiders.weakest);
    EXPECT_LE(strength, region.raiders.strongest);
    for (const ShipLiteInfo& ship : back.FleetComponent->ships) {
        EXPECT_TRUE(std::ranges::count(region.raiders.hulls, ship.hull)) << EnumName(ship.hull);
        // Each ship shows half of the fleet's strength, rounded down: a strength of 31 gives 15.
        EXPECT_EQ(ship.strength, strength / 2);
    }
}

TEST_F(RegionTimeTest, RaidersThatLeaveOrAreBeatenAreFollowedByNoMoreThanTheRegionHolds) {
    LiveRegion& region = sandbox.regions.Get(RegionOverview::BronzeID);
    // Those of its own: a raider that a commander stands against fights where it is, and is not counted.
    const auto held = [&] {
        const std::map<int, RegionEntity> here = Raiders(sandbox.regions.Get(RegionOverview::BronzeID));
        // Raiders in battle and raiders warping out are left out, the latter because their
        // follower may already be waiting among the returns.
        const auto prowling = std::ranges::count_if(here, [&](const auto& entry) {
            return !entry.second.BattleComponent->IsInBattle() && !region.DepartsAt(entry.first);
        });
        // Adds those that are yet to come back. Beating a raider moves one from the first count to
        // the second and leaves the sum alone: 8 prowling become 7 and one return. The Get above
        // has to run first, so that the image read here is of the present.
        return static_cast<int>(prowling) + region.ToMessage().Required<MessageList>("returns").Count();
    };
    ASSERT_EQ(held(), region.raiders.most);

    // Beaten by a commander's stand, a raider that came with it is followed by none.
    for (int stand = 0; stand < 4; ++stand) {
        // Each is destroyed as soon as it is added. If such a loss were followed by a return, the
        // count after four of them would stand four too high.
        region.Destroy(region.Add(ComputerFleet("_Night Raven", ShipHull::Goliath_1, 31, region.hub)));
    }
    EXPECT_EQ(held(), region.raiders.most);
    // Every raider beaten, hour after hour, while others leave by themselves.
    for (int hour = 0; hour < 3; ++hour) {
        // Goes through a copy, so destroying raiders inside the loop does not disturb it. Whether
        // one departs is asked of the region afresh each time.
        for (const auto& [id, raider] : Raiders(region)) {
            if (!raider.BattleComponent->IsInBattle() && !region.DepartsAt(id)) {
                region.Destroy(id);
            }
        }
        EXPECT_LE(held(), region.raiders.most) << "hour " << hour;
        // The two jumps make 65 minutes. The count is taken right after the losses, while returns
        // are still pending, and once the hour in which they fall due is over.
        clock.Advance(TimeSpan::FromMinutes(40));
        EXPECT_LE(held(), region.raiders.most) << "hour " << hour;
        clock.Advance(TimeSpan::FromMinutes(25));
        EXPECT_LE(held(), region.raiders.most) << "hour " << hour;
    }
}

TEST_F(RegionTimeTest, ARockMinedOutGrowsBackWhereItWasAndOneMinedDownFillsUp) {
    LiveRegion& region = sandbox.regions.Get(RegionOverview::BronzeID);
    std::vector<const RegionEntity*> rocks;
    for (const auto& [id, entity] : region.Entities()) {
        if (entity.ResourceComponent) {
            rocks.push_back(&entity);
        }
    }
    ASSERT_GE(rocks.size(), 2);
    std::ranges::sort(rocks, {}, [](const RegionEntity* rock) { return rock->ResourceComponent->amount; });
    // Copied here because the pointers in `rocks` lead into the region's own entities, and the
    // small rock will be removed. The copies also keep the first amounts and places to compare
    // with at the end. With at least two rocks, the first and the last are different ones.
    const RegionEntity small = *rocks.front();
    const RegionEntity large = *rocks.back();
    // Computer fleets do the mining, put right beside the rocks, so that no resident's timeline
    // can call them away.
    const int miner = region.Add(ComputerFleet("_Vortec Inc", ShipHull::Startrader_1, 6, small.Position()));
    const int other = region.Add(ComputerFleet("_Vortec Inc", ShipHull::Startrader_1, 6, large.Position()));
    region.Work(miner, RegionEntityAnimationType::Mining, small.Id());
    region.Work(other, RegionEntityAnimationType::Mining, large.Id());
    clock.Advance(TimeSpan::FromMinutes(1));
    sandbox.regions.Get(RegionOverview::BronzeID);
    // Takes the second miner off its rock by giving it something else to do. The amount read next
    // is then the low point from which the rock should fill up.
    region.Orbit(other, large.Position());
    const int minedDown = region.Find(large.Id())->ResourceComponent->amount;
    ASSERT_LT(minedDown, large.ResourceComponent->amount);

    clock.Advance(TimeSpan::FromMinutes(30));
    sandbox.regions.Get(RegionOverview::BronzeID);
    EXPECT_FALSE(region.Find(small.Id())) << "mined out";
    EXPECT_GT(region.Find(large.Id())->ResourceComponent->amount, minedDown);

    clock.Advance(TimeSpan::FromMinutes(90));
    sandbox.regions.Get(RegionOverview::BronzeID);
    // Looked up by its place, which must match exactly, and not by its old id, since the rock that
    // was mined out no longer exists.
    const auto back = std::ranges::find_if(region.Entities(), [&](const auto& entry) {
        return entry.second.ResourceComponent && entry.second.Position() == small.Position();
    });
    ASSERT_NE(back, region.Entities().end());
    EXPECT_EQ(back->second.ResourceComponent->resource, small.ResourceComponent->resource);
    EXPECT_EQ(back->second.ResourceComponent->amount, small.ResourceComponent->amount);
    // Equal, not merely greater: a rock fills up to its first amount and stops there.
    EXPECT_EQ(region.Find(large.Id())->ResourceComponent->amount, large.ResourceComponent->amount);
}

TEST_F(RegionTimeTest, AResidentMiningARockMovesOnOnceItIsSpent) {
    const std::string regionId = Busiest();
    LiveRegion& region = sandbox.regions.Get(regionId);
    const RegionEntity* resident = nullptr;
    for (const auto& [id, entity] : region.Entities()) {
        const std::string owner = entity.CoreComponent.owner.value_or("");
        if (entity.FleetComponent && sandbox.world.FindAccount(owner) && StandingOf(owner) > 0 &&
            !entity.BattleComponent->IsInBattle()) {
            resident = &entity;
            break;
        }
    }
    ASSERT_TRUE(resident);
    // The id is kept rather than the pointer, and the fleet is looked up again after the region
    // has moved on.
    const int miner = resident->Id();
    // Ten rounds' worth, beside them; their duty would keep them at it for a quarter of an hour or more.
    const Vector2 at = region.PositionOf(miner);
    // At 120 a round and a round every two seconds, 1200 lasts for 20 seconds, so the minute that
    // passes below is more than enough to spend it.
    const int rock =
        region.Add(ResourceField(RegionEntityResourceComponent::RegionEntityResourceType::Pyrite, 1200, at));
    region.Work(miner, RegionEntityAnimationType::Mining, rock);
    region.Roam(miner, at);

    clock.Advance(TimeSpan::FromMinutes(1));
    sandbox.regions.Get(regionId);
    EXPECT_FALSE(region.Find(rock)) << "a spent rock is gone";
    const RegionEntity& after = *region.Find(miner);
    // The fleet may be at other work by now, or at none. It must only not be working on a rock
    // that is gone.
    EXPECT_FALSE(after.AnimationComponent && after.AnimationComponent->targetEntity == rock);
    // Caught up at its own time: nothing that the region holds falls due before the present, nor far past it.
    const MessageDictionary image = region.ToMessage();
    for (const MessageEntry& job : image.Required<MessageList>("jobs")) {
        const DateTime next = job.As<MessageList>().Required<DateTime>(1);
        // Mining rounds come two seconds apart, so each job's next time must lie from about now to
        // two seconds ahead. An earlier one would mean that the catch-up stopped short, a later
        // one that it ran past the present.
        EXPECT_GT(next, DateTime::UtcNow().AddSeconds(-1));
        EXPECT_LE(next, DateTime::UtcNow().AddSeconds(2));
    }
}

TEST_F(RegionTimeTest, AResidentsFleetIsInTheRegionThatItsRecordNamesAndNowhereElse) {
    const std::string regionId = Busiest();
    // Any second region would do as long as it differs from the busiest, so Delta stands in when
    // that is Bronze.
    const std::string other = regionId == RegionOverview::BronzeID ? RegionOverview::DeltaID : RegionOverview::BronzeID;
    LiveRegion& region = sandbox.regions.Get(regionId);
    LiveRegion& elsewhere = sandbox.regions.Get(other);
    Account* resident = nullptr;
    for (Account& commander : sandbox.world.accounts) {
        // Somebody at home is wanted, with a fleet able to fly, so that the test alone decides
        // where the record puts them.
        if (StandingOf(commander.Id()) > 0 && !commander.status.regionFleetStatus &&
            commander.station.GetFleet(0)->IsFlightReady()) {
            resident = &commander;
            break;
        }
    }
    ASSERT_TRUE(resident);

    // It comes out to the region.
    resident->status.regionFleetStatus = {GameServer::Host, regionId, 0, FleetAction::Moving, {}};
    // No time has passed: the changed record is enough for the next Get to bring the fleet out.
    ASSERT_TRUE(sandbox.regions.Get(regionId).FindByOwner(resident->Id()));
    EXPECT_FALSE(sandbox.regions.Get(other).FindByOwner(resident->Id()));

    // It flies on to another: it warps out of the first, and in there.
    resident->status.regionFleetStatus->sectorId = other;
    // The region that is being left has to be visited before the clock moves, since that visit is
    // what starts the warp.
    const RegionEntity* leaving = sandbox.regions.Get(regionId).FindByOwner(resident->Id());
    ASSERT_TRUE(leaving);
    EXPECT_EQ(leaving->AnimationComponent.value().animation, RegionEntityAnimationType::Warping);
    // One second more than the warp takes, so that it is over and not just ending.
    clock.Advance(TimeSpan::FromSeconds(LiveRegion::WarpSeconds + 1));
    EXPECT_FALSE(sandbox.regions.Get(regionId).FindByOwner(resident->Id()));
    EXPECT_TRUE(sandbox.regions.Get(other).FindByOwner(resident->Id()));

    // It goes home.
    resident->status.regionFleetStatus.reset();
    clock.Advance(TimeSpan::FromSeconds(LiveRegion::WarpSeconds + 1));
    // This visit lets the region see that the record is empty and send the fleet off. Only the
    // second wait then covers the warp out, and without this call the fleet could still be seen
    // warping below.
    sandbox.regions.Get(other);
    clock.Advance(TimeSpan::FromSeconds(LiveRegion::WarpSeconds + 1));
    EXPECT_FALSE(sandbox.regions.Get(other).FindByOwner(resident->Id()));
    EXPECT_FALSE(region.FindByOwner(resident->Id()));
    EXPECT_FALSE(elsewhere.FindByOwner(resident->Id()));
}

TEST_F(RegionTimeTest, AResidentsVisitsTakeThemToOneRegionAndAnotherWithinTheirCorporationsTerritory) {
    // Held for the whole test, since FollowTimelines is called in every turn of the loop.
    const World::CodexInUse lent(sandbox.world);
    std::map<std::string, std::set<std::string>> seenIn;
    // 4 × 24 × 3 gives 288 quarters of an hour, which is three days. Steps this small catch visits
    // that a jump of a day would pass over.
    for (int quarter = 0; quarter < 4 * 24 * 3; ++quarter) {
        clock.Advance(TimeSpan::FromMinutes(15));
        FollowTimelines(sandbox.world);
        for (const Account& commander : sandbox.world.accounts) {
            if (const RegionFleetStatus* where = WhereIs(sandbox.world, commander.Id())) {
                seenIn[commander.Id()].insert(where->sectorId);
            }
        }
    }
    int roaming = 0;
    for (const auto& [id, regions] : seenIn) {
        roaming += regions.size() > 1 ? 1 : 0;
        const Account& commander = *sandbox.world.FindAccount(id);
        const Corporation* corporation =
            sandbox.world.FindCorporation(commander.station.CorporationIDAccepted().value_or(""));
        std::set<std::string> territory;
        // The conditional makes a copy of the buildings, or an empty list if there is no
        // corporation, and the loop keeps it alive while it runs. Only parent buildings count
        // towards the territory.
        for (const RegionBuilding& building : corporation ? corporation->buildings : std::vector<RegionBuilding>{}) {
            if (building.IsParent()) {
                territory.insert(building.regionId);
            }
        }
        if (!territory.empty()) {
            // std::ranges::includes needs both sides sorted, which a set provides. A commander
            // whose corporation has no territory, or who has no corporation, is not held to any.
            EXPECT_TRUE(std::ranges::includes(territory, regions)) << id;
        }
    }
    // Some belong to a corporation that holds a single region.
    EXPECT_GE(roaming, std::ssize(seenIn) / 3);
}

TEST_F(RegionTimeTest, AnImageThatContradictsItselfIsRefused) {
    const LiveRegion& region = sandbox.regions.Get(RegionOverview::BronzeID);
    const MessageDictionary image = region.ToMessage();
    // An id that the region does hold, for damages where the entity itself must not be what is
    // wrong.
    const int someone = region.Entities().begin()->first;
    // Each entry names a damage and applies it to a copy of a good image. The name is printed if
    // the damaged image is accepted.
    const std::pair<const char*, std::function<void(MessageDictionary&)>> damages[] = {
        {"an id past the last", [](MessageDictionary& kept) { kept.Set("lastEntityId", 1); }},
        {"orders for nobody",
         [](MessageDictionary& kept) {
             kept.Set("patrols", MessageList{MessageList{987654, MessageList{0.F, 0.F}, 10.F}});
         }},
        {"work without an activity",
         [&](MessageDictionary& kept) {
             // The job is for an entity that exists and at a fitting time, which leaves the
             // missing activity as the contradiction.
             kept.Set("jobs", MessageList{MessageList{someone, DateTime::UtcNow(), 0}});
         }},
        {"a fleet in a battle fought elsewhere",
         [&](MessageDictionary& kept) {
             const World::CodexInUse lent(sandbox.world);
             RegionEntity fleet = PlayerFleet(*sandbox.world.FindAccount("Mako"), 0, {0, 0});
             fleet.CoreComponent.id = 1;
             // The fleet claims a battle that the image does not hold, though the fleet itself is
             // made in the regular way from an account.
             fleet.BattleComponent->battleId = "elsewhere";
             kept.Set("entities", MessageList{ToMessage(fleet)});
         }},
        {"the end of a battle not fought there",
         [](MessageDictionary& kept) {
             kept.Set("battleEnds", MessageList{MessageList{987654, DateTime::UtcNow()}});
         }},
        {"a place out of reach",
         [](MessageDictionary& kept) {
             kept.Set("hub", MessageList{1e30F, 0.F});
         }},
        {"a missing part",
         [](MessageDictionary& kept) {
             MessageDictionary without;
             // Builds a second image with everything but the one key and moves it over the first.
             for (const auto& [key, value] : kept) {
                 if (key != "duties") {
                     without.Add(key, value);
                 }
             }
             kept = std::move(without);
         }},
    };
    {
        // The undamaged image has to be readable and to come out the same, byte for byte.
        // Otherwise the refusals below could have a cause other than the damage.
        std::unique_ptr<LiveRegion> blank = sandbox.regions.Blank();
        EXPECT_NO_THROW(LiveRegion::Read(image, *blank));
        EXPECT_EQ(Encoded(blank->ToMessage()), Encoded(image));
    }
    for (const auto& [damage, apply] : damages) {
        // Each damage gets a fresh copy of the image and a fresh blank region, so that neither an
        // earlier damage nor a region left half filled by a failed read affects the next one.
        MessageDictionary damaged = image;
        apply(damaged);
        std::unique_ptr<LiveRegion> blank = sandbox.regions.Blank();
        EXPECT_ANY_THROW(LiveRegion::Read(damaged, *blank)) << damage;
    }
}

TEST_F(RegionTimeTest, ARegionsRaidersMoveOnBetweenVisitsAndNoneKeepsItsGroundsForAnHour) {
    sandbox.KeepWorldIn(Folder());
    const auto where = [](Backend& backend) {
        std::map<int, Vector2> seen;
        LiveRegion& region = backend.regions.Get(RegionOverview::BronzeID);
        for (const auto& [id, raider] : Raiders(region)) {
            // A raider in a battle fights it out where it stands.
            if (!raider.BattleComponent->IsInBattle()) {
                seen[id] = region.PositionOf(id);
            }
        }
        return seen;
    };
    // Moved: gone, or no longer where it was, patrolling its grounds or flown on to others.
    const auto moved = [](const std::map<int, Vector2>& before, const std::map<int, Vector2>& after, float distance) {
        // Counts from `before` only, so raiders that came in the meantime do not help to reach the
        // share asked for.
        return std::ranges::count_if(before, [&](const auto& entry) {
            const auto now = after.find(entry.first);
            return now == after.end() || glm::distance(now->second, entry.second) > distance;
        });
    };
    const std::map<int, Vector2> first = where(sandbox);
    ASSERT_GE(first.size(), 6);

    clock.Advance(TimeSpan::FromMinutes(12));
    const std::map<int, Vector2> second = where(sandbox);
    // Multiplied before it is divided, so six raiders ask for 18 / 4, that is 4, and eight ask for
    // 6. The rest may happen to be close to where they were.
    EXPECT_GE(moved(first, second, 10), std::ssize(first) * 3 / 4);
    Commit(sandbox);

    // The next start finds them where they were kept, and they go on from there.
    Backend& next = Restart();
    // The clock has not moved since the commit, so the places have to match exactly.
    EXPECT_EQ(where(next), second);
    std::map<int, bool> farFromStart;
    for (int visit = 0; visit < 6; ++visit) {
        const std::map<int, Vector2> before = where(next);
        clock.Advance(TimeSpan::FromMinutes(10));
        const std::map<int, Vector2> after = where(next);
        EXPECT_GE(moved(before, after, 10), std::ssize(before) * 3 / 4) << "visit " << visit;
        for (const auto& [id, start] : first) {
            const auto now = after.find(id);
            // Once true it stays true: a raider that has been far away may come back. An entry
            // starts out false when it is first asked for. The distance is taken from the first
            // snapshot, made 12 minutes before the restart, and not from the previous visit.
            farFromStart[id] = farFromStart[id] || now == after.end() || glm::distance(now->second, start) > 120;
        }
    }
    for (const auto& [id, start] : first) {
        EXPECT_TRUE(farFromStart[id]) << "raider " << id << " kept to its grounds for an hour";
    }
}

TEST_F(RegionTimeTest, WhatFallsDueInAWatchedRegionWithinAMomentIsOneChangeOfTheWorld) {
    const std::string regionId = Busiest();
    Account& ann = sandbox.accounts.Register("Ann");
    LiveRegion& region = sandbox.regions.Launch(ann, 0, regionId);
    const RegionEntity& nearest = region.Nearest(RegionVisualType::PyriteAsteroid);
    // The id and the amount are taken as plain numbers before the mining starts, because the
    // amount in the region will change.
    const int rock = nearest.Id();
    const int before = nearest.ResourceComponent->amount;
    region.Work(region.FindByOwner("Ann")->Id(), RegionEntityAnimationType::Mining, rock);
    // Those that open a transaction: a change made within another is part of it.
    int changes = 0;
    int depth = 0;
    // Wraps the handler that was there: `kept` is copied before the assignment, so the call inside
    // reaches the old one and not this one. The depth is 0 only for an outermost change, so one
    // change with two more nested inside it counts once.
    sandbox.regions.asWorldEvent = [&, kept = sandbox.regions.asWorldEvent](const std::function<void()>& change) {
        changes += depth == 0 ? 1 : 0;
        ++depth;
        kept(change);
        --depth;
    };

    // 600 steps of a tenth of a second make the minute. At most 61 changes are allowed, one a
    // second and one for the edge. The rock must lose at least 120 × (60 / 2 − 1) = 3480, which
    // leaves out one of the thirty rounds for the same reason.
    constexpr int Seconds = 60;
    Step(10 * Seconds, 0.1);
    EXPECT_LE(changes, Seconds + 1);
    // Nothing is lost by carrying rounds out together: Ann alone mines one every two seconds.
    EXPECT_LE(region.Find(rock)->ResourceComponent->amount, before - 120 * (Seconds / 2 - 1));
}

TEST_F(RegionTimeTest, ABattleThatARegionFightsOutItselfHoldsBothSidesAndEndsInItsTimeAfterARestartToo) {
    sandbox.KeepWorldIn(Folder());
    // What is noted of each stand before it ends, including how many battles the commander had
    // fought, so that the record can be checked after the fleet and the battle are gone from the
    // region.
    struct Stand {
        std::string regionId;
        std::string commander;
        std::string battleId;
        std::int64_t battles = 0;
    };
    std::vector<Stand> stands;
    for (const std::string& regionId : OpenRegions(sandbox)) {
        for (const auto& [id, fleet] : sandbox.regions.Get(regionId).Entities()) {
            const auto& battle = fleet.BattleComponent;
            const Account* commander = sandbox.world.FindAccount(fleet.CoreComponent.owner.value_or(""));
            if (commander && battle && battle->battleId) {
                stands.push_back({regionId, commander->Id(), *battle->battleId,
                                  commander->station.stats.GetStat(Stats::TotalBattles)});
            }
        }
    }
    // The checks below go through this list and would pass unnoticed if it were empty.
    ASSERT_FALSE(stands.empty()) << "no commander holds their ground against a raider";
    // The raiders that attack are the region's own, come from elsewhere in it: none made out of nothing.
    for (const std::string& regionId : OpenRegions(sandbox)) {
        LiveRegion& region = sandbox.regions.Get(regionId);
        EXPECT_LE(std::ssize(Raiders(region)), region.raiders.most) << regionId;
    }
    const DateTime start = DateTime::UtcNow();
    for (const Stand& stand : stands) {
        const Account& commander = *sandbox.world.FindAccount(stand.commander);
        // Held by it, so that no other battle of the world's takes them, and told as fighting there, not attacking.
        EXPECT_EQ(commander.timeline.BattleAt(start), stand.battleId) << stand.commander;
        EXPECT_FALSE(commander.timeline.IsFree(start, start.AddMinutes(1))) << stand.commander;
        const std::optional<OnlineStatus> presence = PresenceOf(commander);
        ASSERT_TRUE(presence);
        EXPECT_EQ(presence->battleId, stand.battleId) << stand.commander;
        EXPECT_NE(commander.status.regionFleetStatus.value().action, FleetAction::Attacking) << stand.commander;
    }
    {
        // An image kept before battles had times of their own ends them when their commanders next change duty.
        MessageDictionary older;
        // Copies the image without the one key. Reading must accept this, and then work out ends
        // for the battles itself, whereas an image without "duties" is refused.
        for (const auto& [key, value] : sandbox.regions.Get(stands.front().regionId).ToMessage()) {
            if (key != "battleEnds") {
                older.Add(key, value);
            }
        }
        std::unique_ptr<LiveRegion> blank = sandbox.regions.Blank();
        LiveRegion::Read(older, *blank);
        EXPECT_GT(blank->ToMessage().Required<MessageList>("battleEnds").Count(), 0);
    }
    Commit(sandbox);
    Backend& next = Restart();

    // Longer than any battle can last. Both worlds run by the same clock, so one advance puts both
    // of them past the end.
    clock.Advance(Timeline::LongestBattle + TimeSpan::FromMinutes(1));
    const DateTime end = DateTime::UtcNow();
    // The world that ran on and the one restarted from the folder have to reach the same outcome,
    // each from its own copy of the battles.
    for (Backend* backend : {&sandbox, &next}) {
        for (const Stand& stand : stands) {
            const LiveRegion& region = backend->regions.Get(stand.regionId);
            EXPECT_FALSE(region.FindBattle(stand.battleId)) << stand.commander;
            EXPECT_TRUE(region.FleetsIn(stand.battleId).empty());
            const Account& commander = *backend->world.FindAccount(stand.commander);
            EXPECT_FALSE(commander.timeline.BattleAt(end)) << stand.commander;
            // The booking stays in the timeline after the battle, now with the time at which it
            // really ended, and the report is compared with that below.
            const auto booked = FindBy(commander.timeline.Bookings(), &Timeline::Booking::ref, stand.battleId);
            ASSERT_TRUE(booked) << stand.commander;
            EXPECT_LE(booked->until, start + Timeline::LongestBattle) << stand.commander;
            // Fought by the engine and recorded as the world's other battles are, to its end and as it ended.
            const RememberedBattle* recorded = FindBy(backend->world.battles, &RememberedBattle::Id, stand.battleId);
            ASSERT_TRUE(recorded) << stand.commander << " fought " << stand.battleId << " and nothing of it stays";
            // Exactly one more, so the battle is neither left out of the statistics nor counted
            // twice.
            EXPECT_EQ(commander.station.stats.GetStat(Stats::TotalBattles), stand.battles + 1) << stand.commander;
            const std::vector<MailBoxItem>* reports =
                commander.mail.Find(commander.mailboxes.GetMailboxIdBySender("_battle").value_or(""));
            ASSERT_TRUE(reports) << stand.commander;
            const auto report = std::ranges::find_if(*reports, [&](const MailBoxItem& letter) {
                return letter.battleReport && letter.battleReport->_id == stand.battleId;
            });
            ASSERT_NE(report, reports->end()) << stand.commander;
            EXPECT_EQ(report->battleReport->endAt, booked->until) << stand.commander;
        }
    }
}

TEST_F(RegionTimeTest, AResidentWhoArrivesAndStandsInACatchUpIsHeldAndFoughtFromThatMoment) {
    const std::string regionId = Busiest();
    LiveRegion& region = sandbox.regions.Get(regionId);
    const DateTime began = DateTime::UtcNow();
    // Only the clock moves. The region stays 40 minutes behind, which lets the test step in at a
    // moment in between.
    clock.Advance(TimeSpan::FromMinutes(40));
    const DateTime at = began.AddMinutes(10);
    // A resident of no corporation, free then, warps in to the hub when the fourth post around it is the next to be
    // taken, which holds its ground against a raider.
    Account* stood = nullptr;
    // Takes the first resident who fits: no corporation, no fleet here already, and nothing booked
    // for as long as a skirmish may last from that moment.
    for (Account& resident : sandbox.world.accounts) {
        if (!stood && IsResident(resident.Id()) && !resident.station.CorporationIDAccepted() &&
            !region.FindByOwner(resident.Id()) && resident.timeline.IsFree(at, at + Skirmish::TimeLimit)) {
            stood = &resident;
        }
    }
    ASSERT_TRUE(stood);
    // Counts only the fleets of accounts that are near the hub, as these are the ones that take up
    // its posts. Raiders close by do not count.
    const auto atTheHub = [&] {
        return std::ranges::count_if(region.Entities(), [&](const auto& entry) {
            const RegionEntity& entity = entry.second;
            return entity.FleetComponent && sandbox.world.FindAccount(entity.CoreComponent.owner.value_or("")) &&
                   glm::distance(entity.Position(), region.hub) < 150;
        });
    };
    const World::CodexInUse lent(sandbox.world);
    std::optional<std::string> battleId;
    // Takes the region to `at` and runs the callback there, so that what it adds arrives at that
    // moment of the region's time and not at the clock's.
    region.Advance(at, [&] {
        for (Account& other : sandbox.world.accounts) {
            // Adds other commanders until the count leaves 3 when divided by 8: from 5 it goes on
            // to 11. The count is taken anew for each account, so it stops as soon as it fits.
            if (atTheHub() % 8 != 3 && &other != stood && !region.FindByOwner(other.Id()) &&
                !other.station.fleetBay.fleets.empty()) {
                region.Add(PlayerFleet(other, FleetPlan::OwnFleet, region.hub), AddEntityReason::None);
            }
        }
        // A failed ASSERT leaves only this callback and not the test. `battleId` then stays empty,
        // and the check after the call ends the test.
        ASSERT_EQ(atTheHub() % 8, 3);
        // The record is set before the commander is added, so that the region and the records
        // agree on where they are.
        stood->status.regionFleetStatus =
            RegionFleetStatus{.sectorId = regionId, .stationFleetId = FleetPlan::OwnFleet};
        AddCommander(region, sandbox.world, *stood, AddEntityReason::Warp);
        battleId = region.FindByOwner(stood->Id())->BattleComponent->battleId;
    });
    ASSERT_TRUE(battleId) << stood->Id() << " did not stand against a raider";
    const Timeline::Booking* booked = FindBy(stood->timeline.Bookings(), &Timeline::Booking::ref, *battleId);
    ASSERT_TRUE(booked);
    // Held from the moment of arrival in the region's time, although the clock already stands half
    // an hour later.
    EXPECT_EQ(booked->from, at) << stood->Id() << " held from " << booked->from.ToString();
    EXPECT_LE(booked->until, at + Skirmish::TimeLimit);

    // Goes on from `at` to the present, in which time the battle runs out.
    region.Advance();
    EXPECT_FALSE(region.FindBattle(*battleId)) << "over in its time, long before now";
    const RememberedBattle* recorded = FindBy(sandbox.world.battles, &RememberedBattle::Id, *battleId);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->replay.startAt, at);
}

TEST_F(RegionTimeTest, AResidentBeatenInAStandWhileTheRegionCatchesUpLeavesThenAndTakesNoDutyAfter) {
    const std::string regionId = Busiest();
    LiveRegion& region = sandbox.regions.Get(regionId);
    const DateTime from = DateTime::UtcNow();
    // A resident here who plays on for the next hour with nothing else on hand.
    Account* resident = nullptr;
    int fleetId = 0;
    for (const auto& [id, fleet] : region.Entities()) {
        Account* commander = sandbox.world.FindAccount(fleet.CoreComponent.owner.value_or(""));
        // The hour must be free of bookings, so that the stand below is the only thing that can
        // take the fleet away. The first resident who fits is kept.
        if (!resident && commander && IsResident(commander->Id()) && !fleet.BattleComponent->IsInBattle() &&
            commander->timeline.IsFree(from, from.AddMinutes(60))) {
            resident = commander;
            fleetId = id;
        }
    }
    ASSERT_TRUE(resident);
    // A raider in six battleships, more than any resident's fleet stands against.
    RegionEntity battleships = ComputerFleet("_Night Raven", ShipHull::Nemesis_1, 60, region.PositionOf(fleetId));
    // Fills the fleet up to six ships with copies of its first one.
    battleships.FleetComponent->ships.resize(6, battleships.FleetComponent->ships.front());
    const int raiderId = region.Add(std::move(battleships));
    // The stand is fought here beforehand, which gives its loser and its length. Both are then
    // handed to the region, so the test knows to the second when the fleet should be beaten.
    const std::unique_ptr<Skirmish> fought =
        FightStand(sandbox.world, *region.Find(raiderId), *resident, "stand-lost", from);
    ASSERT_EQ(LoserOf(fought->Result()->state), BattleSide::Defender) << resident->Id();
    const DateTime ended = from.AddSeconds(fought->Result()->timeStamp);
    region.StartStand(raiderId, fleetId, "stand-lost", from, ended, BattleSide::Defender);

    std::optional<DateTime> gone;
    std::vector<DateTime> duties;
    // The handlers note the region's own time, which runs through the past while it catches up.
    // The clock would show the same present for everything.
    region.OnPush.Add([&](const ServerPush& push) {
        if (push.opCode == RemoveEntityPayload::OpCode && push.message.Required<int>("i") == fleetId) {
            gone = region.Now();
        }
    });
    region.OnDuty.Add([&](const RegionEntity& fleet) {
        if (fleet.Id() == fleetId) {
            duties.push_back(region.Now());
        }
    });
    // Nobody watches it for the next 40 minutes, in which its residents change duty at least once.
    clock.Advance(TimeSpan::FromMinutes(40));
    sandbox.regions.Get(regionId);
    ASSERT_TRUE(gone) << resident->Id() << " is still there";
    // Exactly the warp's length after the defeat: the fleet leaves when it was beaten and not when
    // somebody next looks.
    EXPECT_EQ(*gone, ended.AddSeconds(LiveRegion::WarpSeconds)) << "left at " << gone->ToString();
    EXPECT_TRUE(duties.empty()) << resident->Id() << " took up a duty at " << duties.front().ToString();
    EXPECT_FALSE(region.FindByOwner(resident->Id()));
    EXPECT_FALSE(resident->status.regionFleetStatus) << "beaten, the fleet is home";
}

TEST_F(RegionTimeTest, AResidentHeldByABattleOfTheWorldsElsewhereIsShownInItAndInNoRegionWhileItLasts) {
    const std::string regionId = Busiest();
    LiveRegion& region = sandbox.regions.Get(regionId);
    ASSERT_FALSE(sandbox.world.battles.empty());
    Account* resident = nullptr;
    for (const auto& [id, fleet] : region.Entities()) {
        Account* commander = sandbox.world.FindAccount(fleet.CoreComponent.owner.value_or(""));
        if (commander && StandingOf(commander->Id()) > 0 && !fleet.BattleComponent->IsInBattle()) {
            resident = commander;
            break;
        }
    }
    ASSERT_TRUE(resident);
    const DateTime now = DateTime::UtcNow();
    // Booked from a second ahead, so that the two seconds that pass next bring the resident into
    // it. The battle is one that the world has on record, not one of this region.
    resident->timeline.Book(now.AddSeconds(1), now.AddMinutes(10), Whereabouts::InBattle,
                            sandbox.world.battles.back().Id());
    Advance(2);
    // It warps out of where it was, and is gone once it has.
    OpenRegions(sandbox);
    // The visit just before starts the warp, and this wait lets it finish. The regions are then
    // visited again before they are searched.
    Advance(LiveRegion::WarpSeconds + 1);
    for (const std::string& other : OpenRegions(sandbox)) {
        EXPECT_FALSE(sandbox.regions.Get(other).FindByOwner(resident->Id())) << other;
    }
    const std::optional<OnlineStatus> presence = PresenceOf(*resident);
    ASSERT_TRUE(presence);
    EXPECT_EQ(presence->battleId, sandbox.world.battles.back().Id());
    EXPECT_FALSE(presence->sectorId);
}

TEST_F(RegionTimeTest, NoTwoCommandersMineOneRockWhileAnotherHasSomethingLeft) {
    for (const std::string& regionId : OpenRegions(sandbox)) {
        const LiveRegion& region = sandbox.regions.Get(regionId);
        // Counts the miners by the id of the rock they work on, so a rock without miners has no
        // entry here.
        std::map<int, int> miners;
        for (const auto& [id, fleet] : region.Entities()) {
            const auto& work = fleet.AnimationComponent;
            if (fleet.FleetComponent && work && work->animation == RegionEntityAnimationType::Mining) {
                ++miners[work->targetEntity];
            }
        }
        // True if some rock still has something left and nobody at it. Spent fields do not count
        // as free.
        const bool anyFree = std::ranges::any_of(region.Entities(), [&](const auto& entry) {
            const auto& field = entry.second.ResourceComponent;
            return field && field->amount > 0 && !miners.contains(entry.first);
        });
        for (const auto& [rock, count] : miners) {
            // Sharing is fine only when every rock with something left has a miner already.
            EXPECT_TRUE(count == 1 || !anyFree) << regionId << ": " << count << " on rock " << rock;
        }
    }
}

TEST_F(RegionTimeTest, ARegionLeftForAWeekHasCaughtUpOnEverythingAndHoldsWhomTheRecordsPutThere) {
    sandbox.KeepWorldIn(Folder());
    // A crowded region, whose residents change their duties many thousand times in a week.
    const std::string crowded = Busiest();
    int sent = 0;
    for (Account& commander : sandbox.world.accounts) {
        // Sending every resident who can fly makes the region as busy as possible, and the check
        // that follows makes sure that there are enough of them.
        if (StandingOf(commander.Id()) > 0 && commander.station.GetFleet(0)->IsFlightReady()) {
            commander.status.regionFleetStatus = {GameServer::Host, crowded, 0, FleetAction::Moving, {}};
            ++sent;
        }
    }
    ASSERT_GE(sent, 15);
    // Visited once before the jump, so the regions are at the present with the new arrivals in
    // them and the whole week is still to be caught up on.
    const std::vector<std::string> regions = OpenRegions(sandbox);
    // The days in between leave no trace of the duties that they would have changed: the catch-up spends its steps on
    // what does, and a region's many rounds of duties cannot keep it from reaching the present.
    int duties = 0;
    sandbox.regions.Get(crowded).OnDuty.Add([&duties](const RegionEntity&) { ++duties; });
    clock.Advance(TimeSpan::FromDays(7));
    for (const std::string& regionId : regions) {
        const LiveRegion& region = sandbox.regions.Get(regionId);
        EXPECT_FALSE(region.HasWorkDue()) << regionId << " is still behind";
        int raiders = 0;
        for (const auto& [id, fleet] : region.Entities()) {
            const std::string owner = fleet.CoreComponent.owner.value_or("");
            raiders += fleet.FleetComponent && std::ranges::count(region.raiders.factions, owner) ? 1 : 0;
            if (fleet.BattleComponent && fleet.BattleComponent->battleId) {
                EXPECT_TRUE(region.FindBattle(*fleet.BattleComponent->battleId));
            }
        }
        EXPECT_LE(raiders, region.raiders.most) << regionId;
        if (regionId == crowded) {
            // At most four duties told of for each commander sent, 80 for 20 of them, where a
            // catch-up going through each change of a week would tell of far more.
            EXPECT_LE(duties, 4 * sent);
        }
        ExpectHoldsWhomTheRecordsPutThere(sandbox, regionId);
    }
}

TEST_F(RegionTimeTest, ACommanderWhoStopsPlayingInTheMiddleOfAStandIsNoLongerHeldByIt) {
    std::string regionId;
    Account* commander = nullptr;
    for (const std::string& open : OpenRegions(sandbox)) {
        for (const auto& [id, fleet] : sandbox.regions.Get(open).Entities()) {
            Account* owner = sandbox.world.FindAccount(fleet.CoreComponent.owner.value_or(""));
            if (!commander && owner && fleet.BattleComponent->IsInBattle()) {
                regionId = open;
                commander = owner;
            }
        }
    }
    ASSERT_TRUE(commander) << "no commander holds their ground against a raider";
    // Their time of play ends a moment from now, before the battle can.
    const DateTime now = DateTime::UtcNow();
    Timeline::Standing leaving = commander->timeline.Stands();
    // The visits to come are removed first, so that the last one left is the one going on now. Its
    // end is then moved to a second from now.
    std::erase_if(leaving.visits, [&](const Timeline::Visit& visit) { return visit.from > now; });
    leaving.visits.back().until = now.AddSeconds(1);
    // Keeps the timeline from drawing new visits, which could bring the commander back online.
    leaving.drawing = false;
    commander->timeline = Timeline::From(leaving);

    clock.Advance(TimeSpan::FromSeconds(2));
    {
        const World::CodexInUse lent(sandbox.world);
        FollowTimelines(sandbox.world);
    }
    // This visit makes the region notice that the record has changed and send the fleet off, and
    // the wait after it covers the warp.
    sandbox.regions.Get(regionId);
    clock.Advance(TimeSpan::FromSeconds(LiveRegion::WarpSeconds + 1));
    EXPECT_FALSE(sandbox.regions.Get(regionId).FindByOwner(commander->Id()));
    EXPECT_FALSE(commander->timeline.BattleAt(DateTime::UtcNow())) << commander->Id() << " went home, still booked";
    const std::optional<OnlineStatus> presence = PresenceOf(*commander);
    ASSERT_TRUE(presence);
    EXPECT_FALSE(presence->online);
    EXPECT_FALSE(presence->battleId) << commander->Id() << " is away and told as in battle";
}

TEST_F(RegionTimeTest, TheWrecksThatBattlesLeaveBreakUpOverTheDays) {
    // Counts the salvage in each open region. Adding 0 still makes an entry, so a region without
    // wrecks is listed too. Going through the regions also brings them to the present, and the
    // loop below calls it for that alone.
    const auto wrecks = [&] {
        std::map<std::string, int> count;
        for (const std::string& regionId : OpenRegions(sandbox)) {
            for (const auto& [id, entity] : sandbox.regions.Get(regionId).Entities()) {
                count[regionId] += entity.SalvageComponent ? 1 : 0;
            }
        }
        return count;
    };
    const std::map<std::string, int> first = wrecks();
    // 4 × 24 × 2 gives 192 quarters of an hour, which is two days. Visiting each time lets battles
    // happen and leave wrecks as in a world that is being watched.
    for (int quarter = 0; quarter < 4 * 24 * 2; ++quarter) {
        clock.Advance(TimeSpan::FromMinutes(15));
        {
            const World::CodexInUse lent(sandbox.world);
            FollowTimelines(sandbox.world);
        }
        wrecks();
    }
    for (const auto& [regionId, count] : wrecks()) {
        // New wrecks keep coming, so a few more than at first are allowed. If none broke up, two
        // days of battles would go beyond that.
        EXPECT_LE(count, first.at(regionId) + 5) << regionId;
    }
    // And one still breaking up is kept so.
    LiveRegion& region = sandbox.regions.Get(Busiest());
    const int raider = Raiders(region).begin()->first;
    region.Destroy(raider);
    std::unique_ptr<LiveRegion> kept = sandbox.regions.Blank();
    LiveRegion::Read(region.ToMessage(), *kept);
    // The count must come through writing and reading unchanged. The check after it makes sure
    // that this is not merely none compared with none.
    EXPECT_EQ(kept->ToMessage().Required<MessageList>("breakUps").Count(),
              region.ToMessage().Required<MessageList>("breakUps").Count());
    EXPECT_GT(region.ToMessage().Required<MessageList>("breakUps").Count(), 0);
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Sandbox

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

// The corporation's buildings page and a region show one building: the same level, and a shield that nobody has
// bombarded yet is whole.
TEST_F(RegionTimeTest, EveryBuildingOfACorporationInARegionStandsAtTheLevelThatItsRowsShow) {
    int seen = 0;
    for (const Corporation& corporation : sandbox.world.corporations) {
        for (const RegionBuilding& row : corporation.buildings) {
            // A corporation may list buildings in regions that the world has no entry for. Those
            // rows have no region to be compared with.
            if (!FindBy(sandbox.world.regions, &RegionOverview::_id, row.regionId)) {
                continue;
            }
            LiveRegion& region = sandbox.regions.Get(row.regionId);
            // Matched by corporation and place, as rows and entities are not tied by an id here.
            // The small tolerance takes up rounding of the coordinates.
            const auto entity = std::ranges::find_if(region.Entities(), [&](const auto& entry) {
                const RegionEntity& building = entry.second;
                return building.BuildingComponent && building.CoreComponent.corporationId == corporation._id &&
                       glm::distance(building.Position(), row.position) < 0.01F;
            });
            // A row without an entity is passed over and not failed, so the count at the end is
            // what shows that enough buildings were compared.
            if (entity == region.Entities().end()) {
                continue;
            }
            ++seen;
            const RegionEntity& building = entity->second;
            EXPECT_EQ(building.BuildingComponent->level, row.level) << row.name << " of " << corporation._id;
            EXPECT_EQ(building.ShieldComponent->strength, building.ShieldComponent->strengthMax) << row.name;
        }
    }
    // The outposts of the Delta and its asteroid mine at the least.
    EXPECT_GE(seen, 4);
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Sandbox
