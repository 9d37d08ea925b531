/*
 * Lets residents of a demo world fight, raid, mine and place bounties, and checks the traces each
 * deed leaves in mail, scores, statistics, war, feed and timelines. The world starts with a
 * history of its own, so many tests take a copy or a count beforehand and compare the change.
 * Deeds are dated with HoursAgo or run by Present as a manual clock moves on. Fight only fights a
 * battle, RecordBattle writes its outcome into the world, and FightDuel and FightBattle are used
 * where both are wanted. The last tests follow a damaged fleet through the yard by its commander's
 * timeline.
 */
#include "sandbox/world/History.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "base/TimeSource.h"
#include "model/Exp.h"
#include "model/Sum.h"
#include "sandbox/battle/Skirmish.h"
#include "sandbox/battle/Tally.h"
#include "sandbox/region/Commanders.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/world/DemoContent.h"

#include <gtest/gtest.h>

#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// The four commanders are residents that the world holds as soon as it is built, so they are
// looked up by name and not created.
class HistoryTest : public testing::Test {
protected:
    // Takes the last letter in the battle mailbox as the newest. It expects the box, a letter and
    // its report to exist, so call it only after a battle has been recorded for that account.
    const BattleReport& LastReport(const Account& account) const {
        const std::string box = account.mailboxes.GetMailboxIdBySender("_battle").value();
        return *account.mail.At(box).back().battleReport;
    }

    // Refers to the live figures of the first war, so a test that wants the state before a deed
    // must copy it.
    const WarStats& War() const { return world.wars.at(0); }

    /// The report of that battle in the commander's battle mail, if it has come.
    static const BattleReport* ReportOf(const Account& account, const std::string& battleId) {
        // Unlike LastReport, this treats a missing mailbox or letter as an ordinary answer and
        // returns null, since the test of a running battle has to see that no report has come yet.
        const auto box = account.mailboxes.GetMailboxIdBySender("_battle");
        if (!box) {
            return nullptr;
        }
        for (const MailBoxItem& letter : account.mail.At(*box)) {
            if (letter.battleReport && letter.battleReport->_id == battleId) {
                return &*letter.battleReport;
            }
        }
        return nullptr;
    }

    /// A duel of Kestrel and Mako, each flying that fleet of theirs, leaves its damage on the fleet that flew and on
    /// no other, until the yard is done with it.
    void DuelAndExpectTheFlownFleetDamagedAndRepaired(int flown);

    ManualTimeSource time;
    World world;
    Account& marisol = *world.FindAccount("Marisol");
    Account& thorne = *world.FindAccount("Thorne");
    Account& kestrel = *world.FindAccount("Kestrel");
    Account& mako = *world.FindAccount("Mako");
};

TEST_F(HistoryTest, ADuelIsRecordedInBothMailboxesTheReplayListsTheRecordsTheWarAndTheBountyCollected) {
    // Placed before the copies below are taken, so that Thorne's copy already carries it, and
    // dated an hour before the duel, so that it stands when the fleet is beaten.
    world.PlaceBounty(marisol, thorne, 300, HoursAgo(3));
    // Full copies of the stations and the war. References would follow the duel and make every
    // comparison equal.
    const Station marisolBefore = marisol.station;
    const Station thorneBefore = thorne.station;
    const WarStats warBefore = War();
    const std::size_t gainsBefore = world.scoreGains.size();

    const RememberedBattle& fought = FightDuel(world, marisol, thorne, HoursAgo(2));

    const BattleReport& report = LastReport(marisol);
    EXPECT_EQ(report._id, fought.Id());
    EXPECT_EQ(LastReport(thorne)._id, fought.Id());
    EXPECT_EQ(report.startAt, HoursAgo(2));
    EXPECT_GT(report.endAt, report.startAt);
    EXPECT_LT(report.endAt, DateTime::UtcNow());
    // Marisol has four times Thorne's standing and flies a fleet to match, and the engine decides it so.
    ASSERT_EQ(report.state, BattleState::AttackerWin);
    EXPECT_EQ(fought.kind, "pvpsolo");
    EXPECT_EQ(fought.replay.attackers, std::vector<std::string>{"Marisol"});
    EXPECT_EQ(fought.replay.defenders, std::vector<std::string>{"Thorne"});
    // Compares addresses: the returned battle is the stored one at the end of the list, not a
    // copy.
    EXPECT_EQ(&world.battles.back(), &fought);

    // Fleet 0 is the attacker's and fleet 1 the defender's. The loser scores too, and the replay
    // shows the sum: 120 and 30 would read 150.
    const int won = report.fleets.at(0).score;
    const int lost = report.fleets.at(1).score;
    EXPECT_EQ(fought.replay.score, won + lost);
    EXPECT_EQ(marisol.station.score - marisolBefore.score, won);
    EXPECT_EQ(thorne.station.score - thorneBefore.score, lost);
    EXPECT_EQ(world.scoreGains.size(), gainsBefore + 2);
    const auto stat = [](const Station& station, const char* key) { return station.stats.GetStat(key); };
    // The last two figures of each tuple are the victories and defeats the duel should add: 1 and
    // 0 for the winner, 0 and 1 for the loser. The count of battles rises by one for both.
    for (const auto& [after, before, victories, defeats] :
         {std::tuple(&marisol.station, &marisolBefore, 1, 0), std::tuple(&thorne.station, &thorneBefore, 0, 1)}) {
        EXPECT_EQ(stat(*after, Stats::TotalBattles), stat(*before, Stats::TotalBattles) + 1) << after->_id;
        EXPECT_EQ(stat(*after, Stats::BattlesWon), stat(*before, Stats::BattlesWon) + victories) << after->_id;
        EXPECT_EQ(stat(*after, Stats::BattlesLost), stat(*before, Stats::BattlesLost) + defeats) << after->_id;
    }
    // The corporation lists its member with the station's score.
    const auto listed = world.CorporationOf(marisol)->members;
    EXPECT_EQ(FindBy(listed, &CorporationMember::_id, "Marisol")->score, marisol.station.score);

    // The home corporation is at war with Thorne's.
    EXPECT_EQ(War().sideB.battleVictory, warBefore.sideB.battleVictory + 1);
    EXPECT_EQ(War().sideA.battleDefeat, warBefore.sideA.battleDefeat + 1);
    EXPECT_EQ(War().sideB.warScore, warBefore.sideB.warScore + won);
    EXPECT_EQ(War().sideA.warScore, warBefore.sideA.warScore + lost);
    int destroyed = 0;
    for (const BattleShipResult& ship : report.fleets.at(1).ships) {
        destroyed += ship.destroyed ? 1 : 0;
    }
    // Adds up all the size classes, so the comparison holds whichever hulls were lost. Ships are
    // credited to the side that destroyed them, which is why side B rises by the losses in
    // Thorne's fleet.
    const auto shipsOf = [](const WarSideStats& side) {
        return side.corvettesDestroyed + side.destroyersDestroyed + side.battleshipsDestroyed + side.titansDestroyed +
               side.otherDestroyed;
    };
    EXPECT_EQ(shipsOf(War().sideB), shipsOf(warBefore.sideB) + destroyed);

    // The bounty on the beaten fleet is the winner's.
    EXPECT_EQ(thorne.station.fleetBounty, 0);
    // The winner collects the whole bounty as it stood before the duel, including anything placed
    // on Thorne earlier than the 300 above.
    EXPECT_EQ(stat(marisol.station, Stats::TotalBountyCollected),
              stat(marisolBefore, Stats::TotalBountyCollected) + thorneBefore.fleetBounty);
    EXPECT_EQ(stat(marisol.station, Stats::BountysComplete), stat(marisolBefore, Stats::BountysComplete) + 1);
    EXPECT_TRUE(world.feed.back().ContainsTag("UThorne"));
}

TEST_F(HistoryTest, ARememberedBattlePlaysAgainAsItWasFought) {
    // The roles are swapped here: Thorne attacks, so Marisol's ships are in fleet 1 of the report.
    const RememberedBattle& fought = FightDuel(world, thorne, marisol, HoursAgo(1));
    // The skirmish is built directly below, without passing it a world, so the world's codex must
    // be lent for as long as it runs.
    const World::CodexInUse lent(world);
    // Plan and start time are all that is handed over. A battle must therefore draw every chance
    // from these two, or the second run would part from the first.
    Skirmish again(fought.plan, fought.replay.startAt);
    while (!again.IsOver()) {
        again.Tick();
    }
    const BattleReport& report = LastReport(thorne);
    EXPECT_EQ(again.Result()->state, report.state);
    // The result's timeStamp counts seconds from the start of the battle.
    EXPECT_EQ(report.endAt, report.startAt.AddSeconds(again.Result()->timeStamp));
    // Adds up the damage of Marisol's ships on both sides of the comparison, so ships need not be
    // matched one by one.
    int dealt = 0;
    for (const Combatant& ship : again.Ships()) {
        dealt += ship.entity->Owner() == "Marisol" ? ship.damageGiven : 0;
    }
    int reported = 0;
    for (const BattleShipResult& ship : report.fleets.at(1).ships) {
        reported += ship.damageGiven;
    }
    EXPECT_EQ(dealt, reported);
}

TEST_F(HistoryTest, AnEventCountsWhatTheDeedsOfItsKindEarnedWhileItRan) {
    // The window runs from ten hours ago to two hours ago, and the deeds below are dated inside
    // and outside it.
    GoalEvent event{.startAt = HoursAgo(10), .endAt = HoursAgo(2)};
    // Rewrites the type of the one shared event, keeping its window, and gives 0 for a commander
    // who is not among the scores.
    const auto scoreOf = [&](GoalEventType type, DateTime by) {
        event.type = type;
        const auto scores = EventScores(world, event, by);
        return scores.contains("Marisol") ? scores.at("Marisol") : 0;
    };
    const GoalEventType types[] = {GoalEventType::BattleScore, GoalEventType::DestroyRedSun, GoalEventType::PvPBattles,
                                   GoalEventType::OreCollection, GoalEventType::XenoInvasion};
    // Deeds from the world's own history may already count in this window, so only the increase
    // since here is compared.
    std::map<GoalEventType, int> before;
    for (const GoalEventType type : types) {
        before[type] = scoreOf(type, DateTime::UtcNow());
    }
    // Returns how much station score the deed brought and insists that it is more than 0, because
    // a deed that earns nothing would make the sums below agree without proving anything.
    const auto earned = [&](const std::function<void()>& deed) {
        const int score = marisol.station.score;
        deed();
        EXPECT_GT(marisol.station.score, score);
        return marisol.station.score - score;
    };
    // Eight, six and four hours ago all fall inside the event's window.
    const int duel = earned([&] { FightDuel(world, marisol, thorne, HoursAgo(8)); });
    const int raid = earned([&] { FightBattle(world, "raidboss", {&marisol}, {}, HoursAgo(6)); });
    const int ore = earned([&] { Mine(world, marisol, {.ore = 8000}, HoursAgo(4)); });
    // Before the event began, and after it ended.
    earned([&] { FightBattle(world, "raidboss", {&marisol}, {}, HoursAgo(11)); });
    earned([&] { FightBattle(world, "raidboss", {&marisol}, {}, HoursAgo(1.5)); });

    // Each kind counts its own deeds only. If the duel earned 200, the raid 500 and the ore 80,
    // BattleScore would rise by 700, PvPBattles by 200 and OreCollection by 80.
    const std::map<GoalEventType, int> counted = {
        {GoalEventType::BattleScore, duel + raid}, {GoalEventType::DestroyRedSun, raid},
        {GoalEventType::PvPBattles, duel},         {GoalEventType::OreCollection, ore},
        {GoalEventType::XenoInvasion, 0},
    };
    for (const GoalEventType type : types) {
        EXPECT_EQ(scoreOf(type, DateTime::UtcNow()) - before[type], counted.at(type)) << EnumName(type);
    }
    // As it stood before the raid.
    EXPECT_EQ(scoreOf(GoalEventType::DestroyRedSun, HoursAgo(7)) - before[GoalEventType::DestroyRedSun], 0);
}

TEST_F(HistoryTest, TheCurrentEventIsTheEarliestBegunOfThoseRunningOrStillOpenForPrizes) {
    // Begun and ended that many hours ago, and its prizes waiting until the third figure.
    const auto event = [](const char* id, double began, double ended, double closes) {
        // A negative figure lies ahead: the running event below, with 24, -48 and -96, began a day
        // ago, ends in two days and closes in four.
        return GoalEvent{._id = id, .startAt = HoursAgo(began), .endAt = HoursAgo(ended), .closeAt = HoursAgo(closes)};
    };
    // The cases pin down the edges. List order does not matter, only the earliest beginning: 80
    // hours ago beats 24. An event closing at this very moment is over, while one that has just
    // ended stays current until it closes.
    const struct {
        const char* name;
        std::vector<GoalEvent> events;
        const char* current;
    } cases[] = {
        {"the first listed closed, the next running",
         {event("closed", 240, 168, 120), event("running", 24, -48, -96)},
         "running"},
        {"one listed later began earlier and waits for its prizes",
         {event("running", 24, -48, -96), event("prizes", 80, 8, -40)},
         "prizes"},
        {"the only one not begun yet", {event("closed", 240, 168, 120), event("coming", -5, -72, -120)}, nullptr},
        {"closed just now", {event("closed", 120, 48, 0)}, nullptr},
        {"ended just now", {event("ended", 72, 0, -48)}, "ended"},
    };
    for (const auto& each : cases) {
        world.events = each.events;
        const GoalEvent* current = CurrentEvent(world, DateTime::UtcNow());
        // No event comes back as null, so both sides turn null into a word that can be compared
        // and printed.
        EXPECT_EQ(current ? current->_id : "none", each.current ? each.current : "none") << each.name;
    }
}

TEST_F(HistoryTest, ThePresentGoesOnAFewEventsAnHourEachAtItsOwnTime) {
    Present present(world);
    const DateTime start = DateTime::UtcNow();
    // New entries are added at the end, so these sizes mark where the present begins in each list.
    const std::size_t battles = world.battles.size();
    const std::size_t feed = world.feed.size();
    const std::size_t gains = world.scoreGains.size();
    // A minute on, nothing has fallen due yet. The minute is only passed in; the clock itself
    // still stands at the start.
    EXPECT_FALSE(present.Advance(start.AddMinutes(1)));

    // 180 steps of one minute, with the clock moved before each so that Advance and
    // DateTime::UtcNow agree.
    for (int minute = 1; minute <= 3 * 60; ++minute) {
        time.Advance(TimeSpan::FromMinutes(1));
        present.Advance(DateTime::UtcNow());
    }
    const int fought = static_cast<int>(world.battles.size() - battles);
    // Two to twelve in three hours. The range allows for chance in what happens, yet fails if the
    // world stands still or battles crowd in.
    EXPECT_GE(fought, 2);
    EXPECT_LE(fought, 12);
    std::set<std::int64_t> seconds;
    for (std::size_t index = battles; index < world.battles.size(); ++index) {
        const DateTime at = world.battles[index].replay.startAt;
        EXPECT_GT(at, start);
        // Keeps only the part within the minute: 14:03:27 leaves 27 seconds. The clock moves in
        // whole minutes, so battles stamped with the time of the call would all share one value,
        // and the set would be smaller than the count.
        seconds.insert(at.TimeOfDay().Ticks() % TimeSpan::TicksPerMinute);
    }
    EXPECT_EQ(seconds.size(), static_cast<std::size_t>(fought)) << "not all at the same seconds";
    // Searches only the entries added since the start. The cast is there because iterators are
    // moved by a signed distance.
    EXPECT_TRUE(std::ranges::any_of(world.feed.begin() + static_cast<std::ptrdiff_t>(feed), world.feed.end(),
                                    [](const FeedItem& item) { return item.bountyPlaced.has_value(); }));
    for (std::size_t index = gains; index < world.scoreGains.size(); ++index) {
        EXPECT_LE(world.scoreGains[index].at, DateTime::UtcNow());
    }
    EXPECT_GT(world.scoreGains.size(), gains + static_cast<std::size_t>(fought));
}

// A battle of the present holds its commanders while it runs; its report, replay, score and bounty come at its end.
TEST_F(HistoryTest, APresentBattleHoldsItsCommandersWhileItRunsAndIsToldOfOnlyOnceItHasBeenFought) {
    Present present(world);
    const DateTime start = DateTime::UtcNow();
    // What happens next is drawn, and it need not be a battle, so up to 30 events are tried before
    // the test gives up.
    for (int event = 0; event < 30 && present.Battles().empty(); ++event) {
        present.Happen(start);
    }
    ASSERT_FALSE(present.Battles().empty());
    // A copy, because the battle leaves the list of Present when it ends and is still needed
    // afterwards.
    const Present::Fighting running = present.Battles().front();
    // Makes sure that the moment one second before the end, used below, comes after the start.
    ASSERT_GT(running.endAt, start.AddSeconds(1));
    std::vector<Account*> commanders;
    for (const FleetPlan& fleet : running.plan.fleets) {
        // A fleet whose owner has no account, as can be with pirates, holds nobody and gets no
        // mail, so it is left out.
        if (Account* commander = world.FindAccount(fleet.owner)) {
            commanders.push_back(commander);
        }
    }
    ASSERT_FALSE(commanders.empty());
    const auto toldOf = [&] { return FindBy(world.battles, &RememberedBattle::Id, running.plan.id) != nullptr; };
    // Nothing may carry a date ahead of the clock, be it a score gain, a letter to one of the
    // commanders or a line in the feed. Otherwise the outcome would be known while the battle
    // still runs.
    const auto expectNothingAhead = [&](const char* when) {
        const DateTime now = DateTime::UtcNow();
        for (const ScoreGain& gain : world.scoreGains) {
            EXPECT_LE(gain.at, now) << when << ": " << gain.commander << " gains " << gain.points;
        }
        for (const Account* commander : commanders) {
            for (const auto& [box, letters] : commander->mail) {
                for (const MailBoxItem& letter : letters) {
                    EXPECT_LE(letter.dateAdded, now) << when << ": a letter to " << commander->Id() << " in " << box;
                }
            }
        }
        for (const FeedItem& item : world.feed) {
            EXPECT_LE(item.dateAdded, now) << when << ": " << item.message;
        }
    };

    for (const auto& [when, offset] : {std::pair("as it begins", 0.0), std::pair("a second before its end", -1.0)}) {
        // The clock is set before Advance is called, as the checks compare dates with UtcNow.
        // Offset 0 stands for the start; the other offset is counted from the battle's end.
        time.SetUtcNow(offset == 0 ? start : running.endAt.AddSeconds(offset));
        present.Advance(DateTime::UtcNow());
        EXPECT_FALSE(toldOf()) << when;
        expectNothingAhead(when);
        for (const Account* commander : commanders) {
            EXPECT_EQ(commander->timeline.BattleAt(DateTime::UtcNow()), running.plan.id)
                << when << " " << commander->Id();
            EXPECT_EQ(ReportOf(*commander, running.plan.id), nullptr) << when << " " << commander->Id();
        }
    }

    // Exactly at its end, a battle counts as fought: it is told now, not on the next step.
    time.SetUtcNow(running.endAt);
    present.Advance(DateTime::UtcNow());
    ASSERT_TRUE(toldOf());
    expectNothingAhead("at its end");
    const RememberedBattle& told = *FindBy(world.battles, &RememberedBattle::Id, running.plan.id);
    EXPECT_EQ(told.replay.startAt, running.startAt);
    for (const Account* commander : commanders) {
        const BattleReport* report = ReportOf(*commander, running.plan.id);
        ASSERT_TRUE(report) << commander->Id();
        EXPECT_EQ(report->startAt, running.startAt) << commander->Id();
        EXPECT_EQ(report->endAt, running.endAt) << commander->Id() << ": as it was fought when it began";
        EXPECT_NE(commander->timeline.BattleAt(running.endAt.AddSeconds(1)), running.plan.id) << commander->Id();
    }
    // One of the commanders having gained at that very moment is enough.
    EXPECT_TRUE(std::ranges::any_of(world.scoreGains, [&](const ScoreGain& gain) {
        return gain.at == running.endAt && std::ranges::any_of(commanders, [&](const Account* commander) {
                   return commander->Id() == gain.commander;
               });
    })) << "the score comes with the report";
    EXPECT_TRUE(std::ranges::none_of(
        present.Battles(), [&](const Present::Fighting& fighting) { return fighting.plan.id == running.plan.id; }));
}

TEST_F(HistoryTest, EveryResidentWhoMinedBroughtPyriteAndHeliumWithTheOre) {
    int miners = 0;
    // Not const, because the statistics are read through the index operator on a mutable
    // reference.
    for (Account& account : world.accounts) {
        Stats& stats = account.station.stats;
        // Accounts without a standing, and residents who never mined, have nothing to compare.
        if (StandingOf(account.Id()) == 0 || stats[Stats::TotalOreMined] == 0) {
            continue;
        }
        ++miners;
        EXPECT_GT(stats[Stats::TotalPyriteMined], 0) << account.Id();
        EXPECT_GT(stats[Stats::TotalHelium3Mined], 0) << account.Id();
        EXPECT_LT(stats[Stats::TotalPyriteMined], stats[Stats::TotalOreMined]) << account.Id();
    }
    // Keeps the test from passing on a world where hardly anyone has mined.
    EXPECT_GT(miners, 5);
}

TEST_F(HistoryTest, EachRaidMeetsPiratesDrawnForItAsStrongAsItsRaiders) {
    // Fights the raid without recording it, so the same raiders can go out again at the same hour.
    // It returns the pirates' hulls and their strength, which is the level reached by their summed
    // ratings.
    const auto pirates = [&](const std::vector<Account*>& raiders, DateTime at) {
        const std::unique_ptr<Skirmish> raid = Fight(world, "raidboss", raiders, {}, at);
        const FleetPlan& fleet = *FindBy(raid->Plan().fleets, &FleetPlan::owner, "_Red Sun");
        EXPECT_EQ(raid->Plan().defendingCorpId, "_Red Sun") << "the pirates fly under the banner they show in a region";
        // A multiset ignores the order of the ships but keeps repeats, so two fleets are equal
        // only when they have the same number of each hull.
        std::multiset<std::string> hulls;
        for (const Ship& ship : fleet.ships) {
            hulls.insert(ship.hull);
        }
        const World::CodexInUse lent(world);
        return std::pair(hulls, Exp::ShipExpToLevel(Sum(fleet.ships, &Ship::Rating)));
    };
    Account& first = world.CreateAccount("Rookie1", AccountKind::NewPlayer);
    Account& second = world.CreateAccount("Rookie2", AccountKind::NewPlayer);
    const std::vector<Account*> rookies{&first, &second};
    const std::vector<Account*> veterans{&kestrel, &mako, world.FindAccount("Varga")};

    std::set<std::multiset<std::string>> drawn;
    int rookiesMet = 0;
    int veteransMet = 0;
    constexpr int Raids = 6;
    for (int raid = 0; raid < Raids; ++raid) {
        // The raids are spread over 40, 35, 30, 25, 20 and 15 hours ago. The raiders stay the
        // same, so only the time can make one raid's pirates differ from the next.
        const DateTime at = HoursAgo(40 - 5 * raid);
        const auto [weak, weakStrength] = pirates(rookies, at);
        const auto [strong, strongStrength] = pirates(veterans, at);
        drawn.insert(weak);
        drawn.insert(strong);
        rookiesMet += weakStrength;
        veteransMet += strongStrength;
        EXPECT_EQ(pirates(veterans, at).first, strong) << "a raid's pirates are its own, whenever it is fought again";
    }
    // Six raids by two groups make twelve draws, of which at least ten must differ, so up to two
    // chance repeats are accepted.
    EXPECT_GE(drawn.size(), 2 * Raids - 2) << "hardly two raids meet the same ships";
    // Compares totals over all six raids, which evens out a single lucky or unlucky draw.
    EXPECT_GT(veteransMet, 2 * rookiesMet);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox

namespace Com::Brenmoor::Talvane::Sandbox {

TEST_F(HistoryTest, AResidentsFleetComesHomeWithTheDamageOfItsBattleAndFliesAgainOnceTheYardIsDone) {
    // The fleet that flies is the one that their record names: their first unless they are out with another.
    for (const int flown : {FleetPlan::OwnFleet, 1}) {
        SCOPED_TRACE(Format("fleet {0}", flown));
        // Each pass starts a day later than the one before, away from its starting point.
        time.Advance(TimeSpan::FromDays(1));
        for (Account* commander : {&kestrel, &mako}) {
            // The search for a common free time looks up to 20 hours ahead, so both timelines must
            // first reach well beyond now.
            commander->timeline.ExtendTo(DateTime::UtcNow() + TimeSpan::FromDays(2));
            commander->status.regionFleetStatus.reset();
            if (flown != FleetPlan::OwnFleet) {
                // The record in the region decides which fleet flies, so it has to name fleet 1
                // before the duel is fought. In the first pass it stays empty and the commander's
                // own fleet goes.
                commander->status.regionFleetStatus = {
                    GameServer::Host, world.regions.at(1)._id, flown, FleetAction::Moving, {}};
            }
        }
        DuelAndExpectTheFlownFleetDamagedAndRepaired(flown);
    }
}

// Finds a time when both are free, fights there, compares each ship at home with the report, then
// moves the clock to the yard's last second and past it. A failing ASSERT leaves only this method,
// and the caller's trace names the fleet.
void HistoryTest::DuelAndExpectTheFlownFleetDamagedAndRepaired(int flown) {
    // A duel after everything either of them has done, at a time when both play.
    DateTime from = DateTime::UtcNow();
    for (const Account* commander : {&kestrel, &mako}) {
        for (const Timeline::Booking& booking : commander->timeline.Bookings()) {
            from = std::max(from, booking.until);
        }
    }
    std::optional<DateTime> at;
    // Takes Kestrel's next free stretch and asks whether Mako is free for all of it. If Kestrel is
    // free from 10:00 and Mako is not, the search goes on from 10:05. It ends with a common time,
    // or fails once Kestrel has no stretch left in the 20 hours.
    for (DateTime after = from; !at;) {
        const std::optional<DateTime> free =
            kestrel.timeline.FirstFree(after, from.AddHours(20), Timeline::LongestBattle);
        ASSERT_TRUE(free) << "they are never about together";
        at = mako.timeline.IsFree(*free, *free + Timeline::LongestBattle) ? free : std::nullopt;
        after = *free + TimeSpan::FromMinutes(5);
    }
    FightDuel(world, kestrel, mako, *at);
    const BattleReport& report = LastReport(kestrel);

    int damaged = 0;
    for (Account* commander : {&kestrel, &mako}) {
        SCOPED_TRACE(commander->Id());
        const BattleReportFleet& fought = *FindBy(report.fleets, &BattleReportFleet::owner, commander->Id());
        // Shared with the station and not a copy, so the repair done later by FollowTimelines is
        // visible through it.
        const Shared<StationFleet> home = commander->station.GetFleet(flown);
        for (int other = 0; other < std::ssize(commander->station.fleetBay.fleets); ++other) {
            EXPECT_TRUE(other == flown || !commander->station.GetFleet(other)->IsDamaged())
                << "fleet " << other << " stayed at home";
        }
        ASSERT_EQ(fought.ships.size(), home->ships.size());
        for (const BattleShipResult& ship : fought.ships) {
            ASSERT_TRUE(home->GetShip(ship.ship->_id)) << "flown by the fleet that the record names";
            const int repair = home->GetShip(ship.ship->_id)->repair;
            if (ship.destroyed) {
                EXPECT_EQ(repair, StationFleet::DestroyedDamage);
            } else {
                // Shields take some hits without a mark on the hull.
                EXPECT_TRUE(repair == 0 || ship.damageTaken > 0) << "damaged only when hit";
            }
            damaged += repair > 0 ? 1 : 0;
        }
        // An unharmed fleet never enters the yard, so the steps below do not apply to it.
        if (!home->IsDamaged()) {
            continue;
        }
        // The yard takes its time over it, and nobody flies the fleet meanwhile.
        const std::optional<DateTime> out = commander->timeline.InYardUntil(report.endAt);
        ASSERT_TRUE(out);
        {
            // Lent in a block of its own, just for working out the repair cost. The stay may be
            // longer than that cost, since ships that were lost have to be built again.
            const World::CodexInUse codex(world);
            EXPECT_GE(*out, report.endAt.AddSeconds(commander->station.GetFleetRepairCost(flown).time));
        }
        EXPECT_FALSE(commander->timeline.IsFree(report.endAt, *out));
        // Docked in the meantime, whatever their time of play, and out again with it whole once the yard is done.
        const World::CodexInUse codex(world);
        time.SetUtcNow(out->AddSeconds(-1));
        // Moving the clock changes nothing by itself; the world catches up with the timelines in
        // this call, so it follows each change of time.
        FollowTimelines(world);
        EXPECT_TRUE(home->IsDamaged()) << "not before the yard is done";
        EXPECT_FALSE(WhereIs(world, commander->Id())) << "in space while the yard works";
        time.SetUtcNow(*out);
        FollowTimelines(world);
        EXPECT_FALSE(home->IsDamaged());
        // Only a commander whose timeline has them playing in a region should be back in space;
        // one who has stopped playing is rightly absent.
        if (commander->timeline.At(*out) == Whereabouts::InRegion) {
            ASSERT_TRUE(WhereIs(world, commander->Id())) << "playing on, they fly again";
            EXPECT_TRUE(commander->station.GetFleet(WhereIs(world, commander->Id())->stationFleetId)->IsFlightReady());
        }
    }
    // If neither fleet had a mark, every yard check above would have been passed over.
    EXPECT_GT(damaged, 0) << "a duel leaves a mark";
}

} // namespace Com::Brenmoor::Talvane::Sandbox

namespace Com::Brenmoor::Talvane::Sandbox {

TEST_F(HistoryTest, AResidentsFleetStaysInTheYardForTheCodexsRepairAndForBuildingEachLostShipAgain) {
    // The codex's yard times: a corsair takes 480 s to build and 720 s more to upgrade to its second mark, an arbiter
    // 480 s, each shortened by the yard's speed. The repair of what came back is one job in a queue of its own.
    const struct {
        const char* story;
        int corsair;
        int arbiter;
        Whereabouts yard;
        float buildSeconds;
    } cases[] = {
        {"one ship hit, the other not: repaired", 40, 0, Whereabouts::Repairing, 0},
        {"both lost: built again one after the other", 100, 100, Whereabouts::Rebuilding, 480 + 720 + 480},
        {"one lost, one hit: the build outlasts the repair", 100, 40, Whereabouts::Repairing, 480 + 720},
    };
    for (const auto& [story, corsair, arbiter, yard, buildSeconds] : cases) {
        SCOPED_TRACE(story);
        // A day between cases puts the previous battle and its yard time, under half an hour of
        // work, well in the past.
        time.Advance(TimeSpan::FromDays(1));
        // The list holds shared pointers, so what is set on these ships applies to the station's
        // own.
        const std::vector<Shared<Ship>> ships = thorne.station.GetFleet(FleetPlan::FlownBy(thorne))->ships;
        ASSERT_GE(ships.size(), 2);
        for (const Shared<Ship>& ship : ships) {
            // Every case starts from undamaged, bare ships of known hulls, one corsair2 and
            // arbiters for the rest, so that the yard's times can be worked out from the codex.
            ship->repair = 0;
            ship->hardpoints.clear();
            ship->hull = ship == ships[0] ? "corsair2" : "arbiter";
        }
        // Fought but not yet recorded, which leaves room to set the ships' health by hand before
        // the outcome is written down.
        const std::unique_ptr<Skirmish> battle = Fight(world, "pvpsolo", {&marisol}, {&thorne}, HoursAgo(1));
        // What the battle left of each ship, set by hand.
        const std::vector<const Combatant*> fought =
            CombatantsOf(*battle, *FindBy(battle->Plan().fleets, &FleetPlan::owner, "Thorne"));
        ASSERT_EQ(fought.size(), ships.size());
        for (std::size_t index = 0; index < fought.size(); ++index) {
            BattleEntityCoreComponent& core = fought[index]->Core();
            const int lost = index == 0 ? corsair : index == 1 ? arbiter : 0;
            // Rounds the remaining health up in whole numbers. With a maximum of 333 and 40 lost,
            // (333 * 60 + 99) / 100 gives 200; with 100 lost, 99 / 100 gives 0 and the ship is
            // destroyed. A ship that should be unhurt gets back the health it arrived with,
            // whatever the fight did to it.
            core.Health = lost == 0 ? fought[index]->healthAtArrival : (core.MaxHealth * (100 - lost) + 99) / 100;
        }
        // Reads the health set above, writes the damage to the ships at home and books the yard,
        // so the expected time can only be worked out after it.
        const BattleReport report = RecordBattle(world, "pvpsolo", *battle);

        EXPECT_EQ(ships[0]->repair, corsair);
        EXPECT_EQ(ships[1]->repair, arbiter);
        const World::CodexInUse codex(world);
        const Station& station = thorne.station;
        // Rebuilding and repairing run side by side, so the longer one decides. In the last case
        // that is the build, although the booking is called Repairing.
        const double expected = buildSeconds > 0 ? station.GetShipBuildSpeed(buildSeconds)
                                                 : station.GetFleetRepairCost(FleetPlan::FlownBy(thorne)).time;
        ASSERT_GT(expected, 0);
        // The yard's booking begins at the exact moment the battle ends, so it can be found by
        // that time.
        const auto booking = FindBy(thorne.timeline.Bookings(), &Timeline::Booking::from, report.endAt);
        ASSERT_TRUE(booking);
        EXPECT_EQ(booking->whereabouts, yard);
        // Allows a second of difference, as the expected time may hold a fraction.
        EXPECT_NEAR((booking->until - report.endAt).TotalSeconds(), expected, 1);
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
