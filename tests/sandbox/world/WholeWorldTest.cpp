/*
 * Rebuilds the figures of a running sandbox world from its recorded events and expects the stored,
 * mailed or served ones to agree. The WholeWorld fixture sums battles, score gains, feed items and
 * letters, while WorldFacts checks rules that hold between records; both read the same World,
 * which is part of the fixture's sandbox. World::pastDays has to hold the long past before that
 * sandbox is built, and the order of the fixture's base classes sees to it. The three tests check
 * the fresh world, then register more accounts, advance the clock by a day and check again. Some
 * checks also act on the world, as they fetch boards over HTTP or look up regions.
 */
#include "base/Format.h"
#include "base/Ranges.h"
#include "model/social/PlayerProfile.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "net/web/JsonData.h"
#include "platform/HttpClient.h"
#include "sandbox/battle/Skirmish.h"
#include "sandbox/world/DemoContent.h"
#include "support/sandbox/SandboxTest.h"

#include <map>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// The values that a translated text fills in, such as "Varga" and "350" in "{T:Feed_BountyOnYou|a:Varga|b:350}".
std::vector<std::string_view> ArgumentsOf(std::string_view keyed) {
    // The views point into the caller's text and own nothing, so that text has to outlive them.
    std::vector<std::string_view> arguments;
    // A text that is not keyed has no arguments, so callers may pass any message and get an empty
    // list.
    if (!keyed.starts_with("{T:") || !keyed.ends_with('}')) {
        return arguments;
    }
    // Without its closing brace the text ends where its last value does; otherwise that value
    // would come out as "350}".
    keyed = keyed.substr(0, keyed.size() - 1);
    // The first bar ends the key, so a keyed text without a bar yields nothing, and each later bar
    // both ends one argument and starts the next.
    for (std::size_t bar = keyed.find('|'); bar != std::string_view::npos;) {
        const std::size_t next = keyed.find('|', bar + 1);
        // In the example above the first bar is at 19 and the next at 27, so the argument is the 7
        // characters from 20, "a:Varga". The last argument has no bar after it, and npos as the
        // length takes the rest.
        const std::string_view argument = keyed.substr(bar + 1, next == std::string_view::npos ? next : next - bar - 1);
        // The cut is at the first colon alone, so a value that holds a colon itself stays whole:
        // "a:12:30" gives "12:30". An argument without a colon is taken as it is.
        const std::size_t colon = argument.find(':');
        arguments.push_back(colon == std::string_view::npos ? argument : argument.substr(colon + 1));
        bar = next;
    }
    return arguments;
}

/// The demo's own past, of months, in the place of a test's short one.
struct DemosPast {
    // Runs before SandboxTest is constructed, because base classes are constructed in the order in
    // which the fixture lists them. With the two bases swapped, the sandbox would be built while
    // the short past was still set.
    DemosPast() { World::pastDays = World::FullPast; }
    // Bases are destroyed in reverse order, so the sandbox is gone by now. The setting is static
    // and would otherwise carry over to the tests that run later in the same process.
    ~DemosPast() { World::pastDays = World::ShortPast; }
};

/// The whole demo world, looked over as a curious player would: every figure against the events that it sums, every
/// date against what it follows, every ranking against the one before.
class WholeWorld : private DemosPast, public SandboxTest {
protected:
    const DateTime now = DateTime::UtcNow();
    World& world = sandbox.world;

    // Reads the clock at each call, unlike the field `now`, which keeps the moment of the
    // fixture's construction. A check that compares many dates with the present takes this once
    // and keeps it.
    DateTime Now() const { return DateTime::UtcNow(); }

    /// The veterans who register, whose pasts are summed like the residents', as is the new player's lack of one.
    const std::set<std::string> veterans{"Ann", "Bea"};
    // Goes by the name alone, so it needs no account: the set is filled from the start, while the
    // tests register these names later.
    bool IsVeteran(const Account& account) const { return veterans.contains(account.Id()); }

    // Goes by the names in the replay and not by accounts, so it can also be asked about "_Red
    // Sun", as EventScoresBy does.
    static bool Fought(const RememberedBattle& battle, const std::string& commander) {
        return std::ranges::count(battle.replay.attackers, commander) +
                   std::ranges::count(battle.replay.defenders, commander) >
               0;
    }

    /// The report of that battle in the commander's battle mail.
    static const BattleReport* ReportIn(const Account& account, const std::string& battleId) {
        // The result is null both when the commander has no such mailbox and when no letter in it
        // carries the report. Otherwise it points into the account's own mail, so it must not be
        // kept while that mail may change.
        const auto box = account.mailboxes.GetMailboxIdBySender("_battle");
        if (!box) {
            return nullptr;
        }
        for (const MailBoxItem& letter : account.mail.At(*box)) {
            // A letter without a report is passed over first, and a report without an id equals no
            // battle's id.
            if (letter.battleReport && letter.battleReport->_id == battleId) {
                return &*letter.battleReport;
            }
        }
        return nullptr;
    }

    void ExpectBattlesAndScoresAreSums() {
        for (const Account& account : world.accounts) {
            const std::string& id = account.Id();
            const Stats& stats = account.station.stats;
            // The four tallies start at zero, so an account that fought nothing must show zero in
            // its stored statistics too.
            int fought = 0;
            int won = 0;
            int lost = 0;
            int best = 0;
            for (const RememberedBattle& battle : world.battles) {
                if (!Fought(battle, id)) {
                    continue;
                }
                // Counted before the report is looked for, so a missing letter spoils the
                // victories, defeats and best score but not the number of battles.
                ++fought;
                const BattleReport* report = ReportIn(account, battle.Id());
                if (!report) {
                    // Records a failure and goes on, so that one lost letter does not hide what is
                    // wrong with the commander's other battles.
                    ADD_FAILURE() << id << " has no report of " << battle.Id();
                    continue;
                }
                // Relies on the report listing a fleet of the commander in whose mail it lies, as
                // the result is dereferenced at once.
                const BattleReportFleet& own = *FindBy(report->fleets, &BattleReportFleet::owner, id);
                const bool draw = report->state == BattleState::Draw;
                // True when both comparisons agree. For a defender in a battle that the attackers
                // lost, both are false, and false == false makes a victory. A draw is no
                // attackers' win either, so it would pass as a defender's victory; that is why the
                // two lines below test for a draw first.
                const bool victory = (report->state == BattleState::AttackerWin) == (own.side == BattleSide::Attacker);
                won += !draw && victory ? 1 : 0;
                lost += !draw && !victory ? 1 : 0;
                // Draws count here too, for a score is earned whatever the outcome.
                best = std::max(best, own.score);
            }
            EXPECT_EQ(stats.GetStat(Stats::TotalBattles), fought) << id;
            EXPECT_EQ(stats.GetStat(Stats::BattlesWon), won) << id;
            EXPECT_EQ(stats.GetStat(Stats::BattlesLost), lost) << id;
            EXPECT_EQ(stats.GetStat(Stats::HighestBattleScore), best) << id;
            EXPECT_EQ(stats.GetStat(Stats::TotalOre), stats.GetStat(Stats::TotalOreMined)) << id << ": all ore mined";
            // Ore is donated out of what was mined, so the donations may equal the total but not
            // exceed it.
            EXPECT_LE(stats.GetStat(Stats::CorpDonatedOre), stats.GetStat(Stats::TotalOreMined)) << id;
            // A station's score has no starting amount: it must be exactly the sum of the recorded
            // gains, and points added without a ScoreGain would show up here.
            int gained = 0;
            for (const ScoreGain& gain : world.scoreGains) {
                gained += gain.commander == id ? gain.points : 0;
            }
            EXPECT_EQ(account.station.score, gained) << id;
            // A veteran's latest level of victories waits for them to claim it.
            EXPECT_EQ(account.station.achievements,
                      ClaimedAwards(stats, *world.codex, IsVeteran(account) ? "victories" : ""))
                << id;
        }
    }

    /// What the bounties' events add up to by a time.
    struct Bounties {
        // The keys of all six maps are commanders' ids. The amounts by placer and by target only
        // grow, even after a bounty has been collected.
        std::map<std::string, std::int64_t> placedBy;
        std::map<std::string, std::int64_t> placedOn;
        // What the fleet carries at the moment reached in the replay of events: it rises with each
        // placement and drops to zero when the fleet is beaten.
        std::map<std::string, int> onFleet;
        std::map<std::string, std::int64_t> collected;
        // Counts beaten fleets that carried a bounty, not battles: one victory over two such
        // fleets adds two.
        std::map<std::string, std::int64_t> completed;
        std::map<std::string, std::int64_t> highest;
    };

    /// Bounties placed as the feed tells, collected by the first winner of each battle that beat a fleet carrying one,
    /// up to that time.
    Bounties BountiesBy(DateTime until) const {
        // Either a bounty placed or a battle, with the other pointer left null. The pointers lead
        // into the world's own feed and battles, which stay untouched while the events are gone
        // through.
        struct Event {
            DateTime at;
            const FeedItemBountyPlaced* placed = nullptr;
            const RememberedBattle* battle = nullptr;
        };
        std::vector<Event> events;
        Bounties bounties;
        for (const FeedItem& item : world.feed) {
            if (item.bountyPlaced && item.dateAdded <= until) {
                events.push_back({item.dateAdded, &*item.bountyPlaced});
                // Both totals can be summed here, as they do not depend on order. What a fleet
                // carries does, so it waits for the sorted pass below.
                bounties.placedBy[item.bountyPlaced->placedBy] += item.bountyPlaced->amount;
                bounties.placedOn[item.bountyPlaced->placedOn] += item.bountyPlaced->amount;
            }
        }
        for (const RememberedBattle& battle : world.battles) {
            // A battle is placed by its start. A bounty put on a fleet while it is already
            // fighting therefore comes after that battle and stays on the fleet.
            events.push_back({battle.replay.startAt, nullptr, &battle});
        }
        // Placements were added before battles, and a stable sort keeps them first at equal times,
        // so a bounty placed at the very start of a battle is collected by it.
        std::ranges::stable_sort(events, std::less(), &Event::at);
        for (const Event& event : events) {
            if (event.placed) {
                bounties.onFleet[event.placed->placedOn] += event.placed->amount;
                // The feed item itself states the sum on the fleet after the placement. With 200
                // on the fleet and 150 added, both sides must be 350; a collection that the replay
                // misses, or one too many, shows here at the next placement.
                EXPECT_EQ(bounties.onFleet[event.placed->placedOn], event.placed->total) << event.placed->placedOn;
                continue;
            }
            const BattleReplayInfo& replay = event.battle->replay;
            // The outcome is read from the mail of the first attacker, so each battle must name at
            // least one. When that attacker has no account or no report, the battle moves no
            // bounty.
            const Account* someone = world.FindAccount(replay.attackers.front());
            const BattleReport* report = someone ? ReportIn(*someone, replay._id) : nullptr;
            // A bounty is collected when the battle that beat its fleet ends.
            if (!report || report->state == BattleState::Draw || report->endAt > until) {
                continue;
            }
            const bool attackersWon = report->state == BattleState::AttackerWin;
            const auto& winners = attackersWon ? replay.attackers : replay.defenders;
            const auto& losers = attackersWon ? replay.defenders : replay.attackers;
            // A winner whose name starts with an underscore collects nothing. The step comes
            // before the bounty is taken off, so the beaten fleets go on carrying it.
            if (winners.empty() || winners.front().starts_with('_')) {
                continue;
            }
            for (const std::string& loser : losers) {
                // The exchange reads the bounty and clears it in one step, so a second defeat
                // finds nothing to collect. If the losers carried 350 and 100, the first winner
                // collects 450, completes two bounties and has 350 as the highest.
                if (const int bounty = std::exchange(bounties.onFleet[loser], 0); bounty > 0) {
                    bounties.collected[winners.front()] += bounty;
                    ++bounties.completed[winners.front()];
                    bounties.highest[winners.front()] =
                        std::max<std::int64_t>(bounties.highest[winners.front()], bounty);
                }
            }
        }
        return bounties;
    }

    void ExpectBountiesAreSums() {
        // Not const, because the lookups below use operator[], which adds a zero for each account
        // that had no part in any bounty.
        Bounties sums = BountiesBy(Now());
        // The names are bound by position, not by name: they have to stay in the order in which
        // Bounties declares its fields.
        auto& [placedBy, placedOn, onFleet, collected, completed, highest] = sums;
        for (const Account& account : world.accounts) {
            const std::string& id = account.Id();
            const Stats& stats = account.station.stats;
            // Compared for each account, those without bounties too, so a stored figure with no
            // event behind it fails as well.
            EXPECT_EQ(stats.GetStat(Stats::TotalBountyPlaced), placedBy[id]) << id;
            EXPECT_EQ(stats.GetStat(Stats::TotalBountyRecived), placedOn[id]) << id;
            EXPECT_EQ(stats.GetStat(Stats::TotalBountyCollected), collected[id]) << id;
            EXPECT_EQ(stats.GetStat(Stats::BountysComplete), completed[id]) << id;
            EXPECT_EQ(stats.GetStat(Stats::BountyHighest), highest[id]) << id;
            EXPECT_EQ(account.station.fleetBounty, onFleet[id]) << id;
        }
        EXPECT_FALSE(collected.empty());
    }

    /// Each side of a war counts the victories, defeats, score and enemy ships of its battles since the war began.
    void ExpectWarsAreSumsOfTheirBattles() {
        for (const WarStats& war : world.wars) {
            // Both sides are entered at the start, so that the map also serves as the test of
            // whether a corporation belongs to this war, and a side without battles is compared
            // with zeros.
            std::map<std::string, WarSideStats> tally{{war.sideA._id, {}}, {war.sideB._id, {}}};
            for (const RememberedBattle& battle : world.battles) {
                const BattleReplayInfo& replay = battle.replay;
                // Left out are battles from before the war, battles where a side names no
                // corporation, battles with a third corporation, and battles inside one of the
                // two. Both ids must be known to be set before they are dereferenced in the later
                // conditions.
                if (replay.startAt < war.dateStated || !replay.attackingCorpId || !replay.defendingCorpId ||
                    !tally.contains(*replay.attackingCorpId) || !tally.contains(*replay.defendingCorpId) ||
                    replay.attackingCorpId == replay.defendingCorpId) {
                    continue;
                }
                // Relies on the first attacker having an account and a report of the battle, as
                // neither pointer is tested.
                const BattleReport& report = *ReportIn(*world.FindAccount(replay.attackers.front()), replay._id);
                for (const BattleReportFleet& fleet : report.fleets) {
                    // The corporation that the fleet fought for. The score of the fleet goes to
                    // it, while the fleet's lost ships are credited to the enemy.
                    const std::string& side =
                        fleet.side == BattleSide::Attacker ? *replay.attackingCorpId : *replay.defendingCorpId;
                    const std::string& enemy =
                        fleet.side == BattleSide::Attacker ? *replay.defendingCorpId : *replay.attackingCorpId;
                    tally[side].warScore += fleet.score;
                    for (const BattleShipResult& ship : fleet.ships) {
                        // Each destroyed ship counts here whatever its class, so in the tally this
                        // field stands for the total of all classes.
                        tally[enemy].otherDestroyed += ship.destroyed ? 1 : 0;
                    }
                }
                // A draw still adds its scores and destroyed ships above, but neither a victory
                // nor a defeat, so victories and defeats may sum to less than twice the battles.
                if (report.state != BattleState::Draw) {
                    const bool attackersWon = report.state == BattleState::AttackerWin;
                    ++tally[attackersWon ? *replay.attackingCorpId : *replay.defendingCorpId].battleVictory;
                    ++tally[attackersWon ? *replay.defendingCorpId : *replay.attackingCorpId].battleDefeat;
                }
            }
            for (const WarSideStats* side : {&war.sideA, &war.sideB}) {
                const WarSideStats& expected = tally[side->_id];
                EXPECT_EQ(side->battleVictory, expected.battleVictory) << side->_id;
                EXPECT_EQ(side->battleDefeat, expected.battleDefeat) << side->_id;
                EXPECT_EQ(side->warScore, expected.warScore) << side->_id;
                // The war keeps five counters by class and the tally a single one, so the five are
                // added up first. Only their sum is compared, not how the ships are split between
                // them.
                EXPECT_EQ(side->corvettesDestroyed + side->destroyersDestroyed + side->battleshipsDestroyed +
                              side->titansDestroyed + side->otherDestroyed,
                          expected.otherDestroyed)
                    << side->_id;
            }
        }
    }

    void ExpectDatesFollowWhatTheyDependOn() {
        // Taken once, so that all the dates are held against the same moment however long the
        // loops take.
        const DateTime latest = Now();
        for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& account : *commanders) {
                const std::string& id = account.Id();
                EXPECT_LE(account.station.dateAdded, latest) << id;
                const Corporation* corporation = world.CorporationOf(account);
                if (!corporation) {
                    continue;
                }
                const DateTime joined = account.station.corporation->dateJoined;
                // Equal dates pass in both checks: a founder joins at the very moment of the
                // founding.
                EXPECT_GE(joined, account.station.dateAdded) << id;
                EXPECT_GE(joined, corporation->dateAdded) << id;
                EXPECT_LE(joined, latest) << id;
                // The date is held twice, in the member's own station and in the corporation's
                // list of members, and a change to one must reach the other.
                EXPECT_EQ(FindBy(corporation->members, &CorporationMember::_id, id)->dateJoined, joined) << id;
                for (const auto& [box, letters] : account.mail) {
                    for (const MailBoxItem& letter : letters) {
                        EXPECT_LE(letter.dateAdded, latest) << id;
                    }
                }
            }
        }
        std::set<std::int64_t> moments;
        for (const RememberedBattle& battle : world.battles) {
            const std::string& id = battle.Id();
            EXPECT_LE(battle.replay.startAt, latest) << id;
            // The second within the hour, from 0 to 3599. For a battle that started at 14:25:07
            // the remainder leaves 25 minutes and 7 seconds, which gives 1507. The set keeps equal
            // values once, so its size tells how many differ.
            moments.insert(battle.replay.startAt.TimeOfDay().Ticks() % TimeSpan::TicksPerHour /
                           TimeSpan::TicksPerSecond);
            for (const auto* side : {&battle.replay.attackers, &battle.replay.defenders}) {
                for (const std::string& commander : *side) {
                    const Account* account = world.FindAccount(commander);
                    // Names without an account have neither a station nor a mailbox to compare
                    // with, so they are passed over.
                    if (!account) {
                        continue;
                    }
                    EXPECT_GT(battle.replay.startAt, account->station.dateAdded) << id << " " << commander;
                    const BattleReport* report = ReportIn(*account, id);
                    // The tests run from left to right, so a missing report fails the expectation
                    // without being read. Being listed in world.battles means having ended, hence
                    // the bound on the end and not just on the start.
                    EXPECT_TRUE(report && report->endAt <= latest && report->startAt == battle.replay.startAt)
                        << id << " " << commander;
                    // The timeline gives an optional id, and an empty one differs from each
                    // battle's id, so a commander who fights nothing passes. Fighting another
                    // battle at the time is allowed too.
                    EXPECT_NE(account->timeline.BattleAt(latest), id)
                        << commander << " still fights " << id << ", already told of";
                    // A battle of the kind "pvpsolo" is not held against the membership, so it may
                    // be older than the commander's joining.
                    if (battle.kind != "pvpsolo" && account->station.corporation) {
                        EXPECT_GT(battle.replay.startAt, account->station.corporation->dateJoined)
                            << id << " " << commander << " fought for the corporation before joining it";
                    }
                }
            }
        }
        // Spread as real events are: hardly two at the same minute and second of the hour.
        EXPECT_GT(moments.size(), world.battles.size() * 9 / 10);
        for (const FeedItem& item : world.feed) {
            EXPECT_LE(item.dateAdded, latest) << item.message;
            // A price is put on a fleet that exists, by a commander who does.
            for (const std::string* commander :
                 item.bountyPlaced ? std::vector{&item.bountyPlaced->placedBy, &item.bountyPlaced->placedOn}
                                   : std::vector<const std::string*>{}) {
                // The list of names above is empty for an item that places no bounty, so the loop
                // body is reached for bounties alone.
                if (const Account* account = world.FindAccount(*commander)) {
                    EXPECT_GE(item.dateAdded, account->station.dateAdded) << item.message << " " << *commander;
                }
            }
        }
        for (const ScoreGain& gain : world.scoreGains) {
            EXPECT_LE(gain.at, latest) << gain.commander << " gains " << gain.points << " ahead of time";
        }
        for (const ChatMessage& line : world.chat) {
            EXPECT_LE(line.dateAdded, latest) << line.sender_id << ": " << line.message;
            // A sender without an account has no founding date to compare with, so only the upper
            // bound applies to its lines.
            if (const Account* speaker = world.FindAccount(line.sender_id)) {
                EXPECT_GE(line.dateAdded, speaker->station.dateAdded) << line.sender_id << ": " << line.message;
            }
        }
        for (const Corporation& corporation : world.corporations) {
            EXPECT_LE(corporation.dateAdded, latest) << corporation._id;
        }
        for (const WarStats& war : world.wars) {
            EXPECT_LE(war.dateStated, latest) << war.sideA._id << " against " << war.sideB._id;
            for (const WarSideStats* side : {&war.sideA, &war.sideB}) {
                // A side that the world holds no corporation for is skipped, and the war's own
                // date is still checked above.
                if (const Corporation* corporation = world.FindCorporation(side->_id)) {
                    EXPECT_GE(war.dateStated, corporation->dateAdded) << side->_id;
                }
            }
        }
        for (const ScoreGain& gain : world.scoreGains) {
            EXPECT_LE(gain.at, latest) << gain.commander;
        }
    }

    /// Each remembered battle flew the fleet that the commander's profile shows, their first.
    void ExpectTheSameFleetInEveryBattle() {
        for (const RememberedBattle& battle : world.battles) {
            for (const FleetPlan& fleet : battle.plan.fleets) {
                const Account* account = world.FindAccount(fleet.owner);
                // Fleets in the plan whose owner has no account have no profile to compare with.
                if (!account) {
                    continue;
                }
                std::vector<std::string> own;
                // Index 0 is the first fleet, which has to exist for each account that fought,
                // since it is read without a test.
                const Shared<StationFleet> first = account->station.GetFleet(0);
                for (const Shared<Ship>& ship : first->ships) {
                    // Hull and name are joined into one string, with nothing after the slash for
                    // an unnamed ship. Comparing the two lists then covers the number of ships,
                    // their order, their hulls and their names at once.
                    own.push_back(ship->hull + "/" + ship->name.value_or(""));
                }
                std::vector<std::string> flown;
                for (const Ship& ship : fleet.ships) {
                    flown.push_back(ship.hull + "/" + ship.name.value_or(""));
                }
                EXPECT_EQ(flown, own) << fleet.owner << " in " << battle.Id();
            }
        }
    }

    void ExpectMembersScoresAndRolesAreTheirStations() {
        for (const Corporation& corporation : world.corporations) {
            // The members of a dissolved corporation are not held against their accounts.
            if (world.IsDissolved(corporation)) {
                continue;
            }
            for (const CorporationMember& member : corporation.members) {
                const Account* account = world.FindAccount(member._id);
                // A fatal assertion leaves this method alone: the remaining members and the roles
                // in the chat go unchecked, but the caller goes on with its next check.
                ASSERT_TRUE(account) << member._id;
                // The corporation's list keeps its own copy of the score, so whatever changes a
                // station's score has to update the member's entry as well.
                EXPECT_EQ(member.score, account->station.score) << corporation._id << ": " << member._id;
            }
        }
        std::set<std::string> withRoles;
        for (const ChatMessage& line : world.chat) {
            if (const Account* speaker = world.FindAccount(line.sender_id)) {
                // Each line carries the level of its speaker, so a line stamped with another level
                // than the profile shows fails.
                EXPECT_EQ(PlayerProfile::From(speaker->station).moderationLevel, line.moderationLevel)
                    << line.sender_id << ": " << line.message;
                if (line.moderationLevel != ModerationLevel::User) {
                    withRoles.insert(line.sender_id);
                }
            }
        }
        // If all speakers were ordinary users, the comparison above would prove little, so at
        // least one with a role must have spoken.
        EXPECT_FALSE(withRoles.empty());
    }

    // One row of a board. It holds no rank: the rank is the row's index, so the rows must keep the
    // order of the answer.
    struct Placed {
        std::string id;
        int movement;
        int score;
    };

    std::vector<Placed> Board(const std::string& board) {
        // Goes through the sandbox's web address instead of reading the world, so the board is
        // checked as a client receives it. The body is read after Settle, once the request has had
        // its chance to be answered.
        const HttpCall call = HttpClient::Send({.url = sandbox.web.Url("/leaderboard/" + board + "/0/1000")});
        Settle();
        std::vector<Placed> rows;
        for (const JsonData& entry : JsonData(call.Response().body).GetList("leaderboard")) {
            rows.push_back({entry.GetString("_id"), entry.GetInt("movement"), entry.GetInt("score")});
        }
        return rows;
    }

    /// The ranking of scores as they stood a day ago, from what each commander gained since.
    std::vector<std::string> RankingADayAgo(std::optional<LeagueClass> league) const {
        // Works backwards, as the world keeps only present scores: a commander with 1200 points
        // who gained 150 three hours ago stood at 1050.
        const DateTime before = Now().AddDays(-1);
        std::map<std::string, int> since;
        for (const ScoreGain& gain : world.scoreGains) {
            // A gain at exactly the cut belongs to the day before, so only later ones are taken
            // off again.
            since[gain.commander] += gain.at > before ? gain.points : 0;
        }
        std::vector<std::pair<std::string, int>> standing;
        for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& account : *commanders) {
                // The map gives zero for a commander without gains, whose score then stands as it
                // is.
                const int score = account.station.score - since[account.Id()];
                // A station younger than a day had no rank then. The league is judged by the old
                // score, so one who has risen into it since is missing from the old ranking, and
                // one who has left it is still there.
                if (account.station.dateAdded <= before &&
                    (!league || world.codex->leagueDefinition.GetLeague(score) == *league)) {
                    standing.emplace_back(account.Id(), score);
                }
            }
        }
        // Sorts by score alone, highest first. Equal scores keep the order in which they were
        // added, residents before the commanders of other sectors, so the expected ranks match
        // only where the board breaks ties in the same way.
        std::ranges::stable_sort(standing, std::greater(), &std::pair<std::string, int>::second);
        std::vector<std::string> ranking;
        std::ranges::transform(standing, std::back_inserter(ranking), &std::pair<std::string, int>::first);
        return ranking;
    }

    /// The bounty board as it stood a day ago. The commanders of other sectors report theirs as it stands.
    std::vector<std::string> BountiesADayAgo() const {
        const DateTime before = Now().AddDays(-1);
        // Replays the events up to a day ago, so a bounty collected since is still on its fleet
        // here, and one placed since is not there yet.
        Bounties then = BountiesBy(before);
        std::vector<std::pair<std::string, int>> standing;
        for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& account : *commanders) {
                const int bounty =
                    commanders == &world.accounts ? then.onFleet[account.Id()] : account.station.fleetBounty;
                // A fleet without a bounty had no place on the board, and neither had a station
                // that did not exist yet.
                if (account.station.dateAdded <= before && bounty > 0) {
                    standing.emplace_back(account.Id(), bounty);
                }
            }
        }
        // As with the scores, equal bounties keep the order of the accounts.
        std::ranges::stable_sort(standing, std::greater(), &std::pair<std::string, int>::second);
        std::vector<std::string> ranking;
        std::ranges::transform(standing, std::back_inserter(ranking), &std::pair<std::string, int>::first);
        return ranking;
    }

    /// What each commander had earned in the running event by then, from the deeds that it counts: the fights with the
    /// Red Sun since it began, by their reports in the commander's mail, and for the commanders of other sectors, what
    /// their sectors reported of theirs.
    std::map<std::string, int> EventScoresBy(DateTime until) const {
        // Reads the first event, so the world must have at least one.
        const GoalEvent& event = world.events.front();
        // The event's start counts and its end does not, while the moment asked about does. A deed
        // at exactly the end of the event earns nothing in it.
        const auto counts = [&](DateTime at) { return event.startAt <= at && at < event.endAt && at <= until; };
        std::map<std::string, int> scores;
        for (const RememberedBattle& battle : world.battles) {
            if (!Fought(battle, "_Red Sun")) {
                continue;
            }
            for (const auto* side : {&battle.replay.attackers, &battle.replay.defenders}) {
                for (const std::string& commander : *side) {
                    const Account* account = world.FindAccount(commander);
                    const BattleReport* report = account ? ReportIn(*account, battle.Id()) : nullptr;
                    // The end of the fight decides, not its start: one that began before the event
                    // and ended during it counts, and one still running at the moment asked about
                    // does not.
                    if (report && counts(report->endAt)) {
                        // Each commander earns the score of their own fleet, whichever side they
                        // were on and whether they won or not.
                        scores[commander] += FindBy(report->fleets, &BattleReportFleet::owner, commander)->score;
                    }
                }
            }
        }
        for (const ScoreGain& gain : world.scoreGains) {
            // Residents have been counted from their reports above. Taking their gains as well
            // would count a fight twice, so the gains serve the commanders of other sectors only.
            const bool isFar = std::ranges::count(world.farCommanders, gain.commander, &Account::Id) > 0;
            if (isFar && gain.deed == Deed::RedSunFight && counts(gain.at)) {
                scores[gain.commander] += gain.points;
            }
        }
        // Adding a score of zero still creates an entry. Such entries are removed because the
        // board lists those who have earned something, and the caller compares the two maps for
        // equality.
        std::erase_if(scores, [](const auto& score) { return score.second == 0; });
        return scores;
    }

    /// The event's board ranks every commander who has earned something in it, by what they earned.
    void ExpectEventScoresAreSumsOfTheirDeeds() {
        // EventScoresBy knows how to sum fights with the Red Sun and nothing else, so with an
        // event of another type the comparison would have no meaning.
        ASSERT_EQ(world.events.front().type, GoalEventType::DestroyRedSun) << "the hunt of the Red Sun runs";
        const std::map<std::string, int> expected = EventScoresBy(Now());
        std::map<std::string, int> shown;
        for (const Placed& row : Board("event")) {
            shown[row.id] = row.score;
        }
        // Comparing whole maps finds a missing commander, a surplus one and a wrong score alike.
        // The order of the rows is left to the check of the movements.
        EXPECT_EQ(shown, expected);
        // Without at least one name that is not from another sector, the sums taken from battle
        // reports would go untested.
        EXPECT_TRUE(std::ranges::any_of(expected, [&](const auto& score) {
            return std::ranges::count(world.farCommanders, score.first, &Account::Id) == 0;
        })) << "some residents hunt the Red Sun too";
    }

    /// The event's board as it stood a day ago.
    std::vector<std::string> EventADayAgo() const {
        const DateTime before = Now().AddDays(-1);
        const std::map<std::string, int> scores = EventScoresBy(before);
        std::vector<std::pair<std::string, int>> standing;
        for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& account : *commanders) {
                // Being in the map is enough, as EventScoresBy has already dropped the zeros. The
                // map is const, so the score is read with at() and not with operator[].
                if (account.station.dateAdded <= before && scores.contains(account.Id())) {
                    standing.emplace_back(account.Id(), scores.at(account.Id()));
                }
            }
        }
        std::ranges::stable_sort(standing, std::greater(), &std::pair<std::string, int>::second);
        std::vector<std::string> ranking;
        std::ranges::transform(standing, std::back_inserter(ranking), &std::pair<std::string, int>::first);
        return ranking;
    }

    // Takes a ranking rebuilt from events for each board, finds each row's old index in it and
    // expects the served movement to be the old index less the new one.
    void ExpectEveryMovementIsTheDifferenceFromTheDayBefore() {
        int moved = 0;
        // Each board's address is paired with the function that rebuilds its past, so a further
        // board needs one more entry here and its own way back in time.
        const std::pair<const char*, std::function<std::vector<std::string>()>> boards[] = {
            {"league", [&] { return RankingADayAgo(std::nullopt); }},
            {"league-gold", [&] { return RankingADayAgo(LeagueClass::Gold); }},
            {"bounty-current", [&] { return BountiesADayAgo(); }},
            {"event", [&] { return EventADayAgo(); }},
        };
        for (const auto& [board, rankingADayAgo] : boards) {
            const std::vector<std::string> before = rankingADayAgo();
            const std::vector<Placed> rows = Board(board);
            // An empty board would pass the loop below without a single comparison. The assertion
            // leaves the method, so the boards after it are not looked at either.
            ASSERT_FALSE(rows.empty()) << board;
            for (int rank = 0; rank < std::ssize(rows); ++rank) {
                const auto was = std::ranges::find(before, rows[rank].id);
                // Positive for a rise: from index 5 to index 2 gives 5 - 2 = 3, and the way back
                // gives -3. Whoever was not ranked the day before gets 0, not a jump from the
                // bottom.
                const int expected = was != before.end() ? static_cast<int>(was - before.begin()) - rank : 0;
                EXPECT_EQ(rows[rank].movement, expected) << board << ": " << rows[rank].id << " at " << rank;
                moved += rows[rank].movement != 0 ? 1 : 0;
            }
            // The event began only a day or so ago, when hardly anyone stood on its board.
            EXPECT_TRUE(moved > 0 || std::string_view(board) == "event") << board << ": some rows have moved in a day";
            // Each board has to show movement of its own, so the count starts afresh.
            moved = 0;
        }
    }

    /// Each commander met in space is there once, with the fleet and the bounty of their profile.
    void ExpectEachCommanderInOnePlace() {
        // Held to the end of the method, so that it covers the lookups of ship definitions below.
        const World::CodexInUse lent(world);
        std::map<std::string, int> places;
        for (const RegionOverview& overview : world.regions) {
            // Looking a region up may bring it to life, so this check can change the world that it
            // reads.
            for (const auto& [entityId, entity] : sandbox.regions.Get(overview._id).Entities()) {
                // An entity needs both an owner and a fleet to count as a commander met in space;
                // owned things without a fleet are passed over.
                const Account* account = entity.CoreComponent.owner && entity.FleetComponent
                                             ? world.FindAccount(*entity.CoreComponent.owner)
                                             : nullptr;
                if (!account) {
                    continue;
                }
                const std::string& id = account->Id();
                ++places[id];
                std::vector<ShipHull> own;
                const Shared<StationFleet> first = account->station.GetFleet(0);
                for (const Shared<Ship>& ship : first->ships) {
                    // What is seen in space gives the hull as a ShipHull, while the station's ship
                    // names it by a string, so the value is taken from the ship's definition to
                    // make the two comparable.
                    own.push_back(ship->Definition()->hull);
                }
                std::vector<ShipHull> shown;
                std::ranges::transform(entity.FleetComponent->ships, std::back_inserter(shown), &ShipLiteInfo::hull);
                EXPECT_EQ(shown, own) << id << " in " << overview._id;
                // A fleet without the component must belong to a commander without a bounty, so a
                // missing component fails as well as a wrong amount.
                EXPECT_EQ(entity.BountyComponent ? entity.BountyComponent->amount : 0, account->station.fleetBounty)
                    << id << " in " << overview._id;
            }
        }
        // With no commander in any region, neither the loop above nor the one below would have
        // compared anything.
        EXPECT_FALSE(places.empty());
        for (const auto& [id, count] : places) {
            // Counted over all the regions together, so the same commander in two regions fails
            // just as twice in one does.
            EXPECT_EQ(count, 1) << id;
        }
    }

    /// Something that a commander did: over a stretch of time for a battle, at a moment for the rest.
    struct DeedOf {
        // For a deed of a single moment both times are the same, so one test of a stretch serves
        // for both sorts.
        DateTime from;
        DateTime until;
        std::string what;
        bool isBattle = false;
        /// The battle's id, by which the stretch that a timeline books for it is told from another battle.
        std::string battleId;
    };

    /// Every deed of every commander as the world's records tell it: the battles that name them, from the moment
    /// that their fleet warped in until the end that their report gives, the live battles that the battle server
    /// lists, what their timelines book for battles, and the rises of their score, the bounties that they placed,
    /// their chat lines and their letters, each at its time.
    std::map<std::string, std::vector<DeedOf>> DeedsByCommander() {
        // The same battle may be entered several times, from its plan, from the list of live
        // battles and from a booking, each with its own stretch. The battle's id ties these
        // entries together, so they are not taken for overlapping battles.
        std::map<std::string, std::vector<DeedOf>> deeds;
        for (const RememberedBattle& battle : world.battles) {
            for (const FleetPlan& fleet : battle.plan.fleets) {
                // A building fights without anyone having to be present, so it is no deed of its
                // owner.
                Account* commander = fleet.IsBuilding() ? nullptr : world.FindAccount(fleet.owner);
                if (!commander) {
                    continue;
                }
                const BattleReport* report = ReportIn(*commander, battle.Id());
                // A fleet that arrives 30 seconds into the battle occupies its commander from then
                // on, not from the battle's start.
                const DateTime from = battle.replay.startAt.AddSeconds(fleet.arrivesAt);
                // Without a report the end is unknown, and the deed shrinks to the moment of
                // arrival.
                deeds[fleet.owner].push_back(
                    {from, report ? report->endAt : from, "battle " + battle.Id(), /*isBattle=*/true, battle.Id()});
            }
        }
        // A battle that only a player's mail tells of, as a veteran's past has them, from its start to its end.
        for (const Account& account : world.accounts) {
            const auto box = account.mailboxes.GetMailboxIdBySender("_battle");
            // The conditional yields a temporary list that lives as long as the loop, so the
            // pointers to its reports must not be kept beyond it.
            for (const MailBoxItem& letter : box ? account.mail.At(*box) : std::vector<MailBoxItem>{}) {
                const BattleReport* report = letter.battleReport ? &*letter.battleReport : nullptr;
                // Battles that the world remembers were entered above with the arrival of each
                // fleet; this adds those that are found in the mail alone.
                if (report && !FindBy(world.battles, &RememberedBattle::Id, report->_id.value_or(""))) {
                    deeds[account.Id()].push_back({report->startAt, report->endAt,
                                                   "mailed battle " + report->_id.value_or(""), /*isBattle=*/true,
                                                   report->_id.value_or("")});
                }
            }
        }
        // The live battles, duels among them, from their start to the end that a report or a booking gives.
        for (const BattleReplayInfo& replay : sandbox.battles.replays) {
            for (const std::vector<std::string>* side : {&replay.attackers, &replay.defenders}) {
                for (const std::string& owner : *side) {
                    const Account* commander = world.FindAccount(owner);
                    if (!commander) {
                        continue;
                    }
                    const BattleReport* report = ReportIn(*commander, replay._id);
                    const Timeline::Booking* booked =
                        FindBy(commander->timeline.Bookings(), &Timeline::Booking::ref, replay._id);
                    // The report gives the true end and is preferred. A battle still running has
                    // only its booking, and with neither of them the deed is a mere moment at the
                    // start.
                    const DateTime until = report ? report->endAt : booked ? booked->until : replay.startAt;
                    deeds[owner].push_back(
                        {replay.startAt, until, "live battle " + replay._id, /*isBattle=*/true, replay._id});
                }
            }
        }
        // What each timeline books for a battle, fought or under way: held longer than a battle lasted is held from
        // whatever else was done then.
        for (const std::deque<Account>* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& commander : *commanders) {
                for (const Timeline::Booking& booked : commander.timeline.Bookings()) {
                    // Other bookings say where a commander is, not what they did, so they are no
                    // deeds.
                    if (booked.whereabouts == Whereabouts::InBattle) {
                        deeds[commander.Id()].push_back({booked.from, booked.until, "booked for battle " + booked.ref,
                                                         /*isBattle=*/true, booked.ref});
                    }
                }
            }
        }
        for (const ScoreGain& gain : world.scoreGains) {
            // A gain is checked by its own date, apart from the battle that may have caused it, so
            // points credited while the commander was away or in the middle of a fight are found.
            deeds[gain.commander].push_back({gain.at, gain.at, Format("{0} points", gain.points)});
        }
        for (const FeedItem& item : world.feed) {
            if (item.bountyPlaced) {
                deeds[item.bountyPlaced->placedBy].push_back({item.dateAdded, item.dateAdded, "a bounty placed"});
            }
        }
        for (const ChatMessage& line : world.chat) {
            // A sender without an account gets an entry too. It does no harm, as the entries are
            // later looked up by the ids of accounts.
            deeds[line.sender_id].push_back({line.dateAdded, line.dateAdded, "said " + line.message});
        }
        // A feed item tells first of the one who did what it tells of.
        for (const FeedItem& item : world.feed) {
            const std::vector<std::string_view> arguments = ArgumentsOf(item.message);
            // Bounties have been entered above already. A text whose first value is no account,
            // such as the name of a corporation, belongs to nobody's timeline.
            if (!arguments.empty() && world.FindAccount(arguments.front()) && !item.bountyPlaced) {
                // The argument is only a view into the message, so the key needs a string of its
                // own.
                deeds[std::string(arguments.front())].push_back({item.dateAdded, item.dateAdded, item.message});
            }
        }
        for (const Corporation& corporation : world.corporations) {
            for (const CorporationProject& project : corporation.projects) {
                deeds[project.owner].push_back(
                    {project.dateAdded, project.dateAdded, "began " + project._id.value_or("")});
            }
            for (const CorporationMember& member : corporation.members) {
                deeds[member._id].push_back(
                    {member.dateJoined, member.dateJoined, "joined or asked to join " + corporation._id});
            }
        }
        for (const Account& account : world.accounts) {
            for (const auto& [mailbox, letters] : account.mail) {
                for (const MailBoxItem& letter : letters) {
                    // A letter is the deed of the one who wrote it, not of the one whose mailbox
                    // holds it. Senders without an account are left out.
                    if (world.FindAccount(letter.sender_id)) {
                        deeds[letter.sender_id].push_back(
                            {letter.dateAdded, letter.dateAdded, "wrote to " + account.Id() + ": " + letter.message});
                    }
                }
            }
        }
        return deeds;
    }

    /// Whether one time of play holds the whole stretch.
    static bool WithinOneVisit(const Timeline& timeline, DateTime from, DateTime until) {
        // Both ends count as inside. With visits from 10:00 to 11:00 and from 11:30 to 12:00, a
        // battle from 10:50 to 11:35 fails although both its ends fall within a visit, because
        // nobody was there in between.
        return std::ranges::any_of(timeline.Visits(), [&](const Timeline::Visit& visit) {
            return visit.from <= from && until <= visit.until;
        });
    }

    void ExpectEveryDeedWithinItsCommandersTimeline() {
        // One moment for the whole check, so that presence, last sighting and deeds are all judged
        // at the same time.
        const DateTime seen = Now();
        std::map<std::string, std::vector<DeedOf>> deeds = DeedsByCommander();
        int checked = 0;
        for (std::deque<Account>* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& commander : *commanders) {
                const std::string& id = commander.Id();
                const Timeline& timeline = commander.timeline;
                std::vector<DeedOf>& own = deeds[id];
                // Sorted by start, so that each battle need only be compared with the one entered
                // before it. It must be done before pointers into this list are taken below, as
                // sorting would move what they point to.
                std::ranges::stable_sort(own, std::less(), &DeedOf::from);
                std::vector<const DeedOf*> battles;
                // With no deed up to now this stays the earliest possible date, and any last
                // sighting is late enough.
                DateTime latest = DateTime::MinValue();
                for (const DeedOf& deed : own) {
                    ++checked;
                    EXPECT_TRUE(WithinOneVisit(timeline, deed.from, deed.until))
                        << id << " was away for " << deed.what << " at " << deed.from.ToString();
                    if (deed.isBattle) {
                        // Entries of the same battle may overlap, since they are several records
                        // of one fight. Entries of different battles may touch but not overlap:
                        // one until 12:10 allows the next from 12:10 on.
                        if (!battles.empty() && battles.back()->battleId != deed.battleId) {
                            EXPECT_LE(battles.back()->until, deed.from)
                                << id << " was in " << battles.back()->what << " until "
                                << battles.back()->until.ToString() << " and in " << deed.what;
                        }
                        battles.push_back(&deed);
                    }
                    // A booking may reach into the future, and such a deed says nothing about when
                    // the commander was last seen.
                    if (deed.from <= seen) {
                        latest = std::max(latest, deed.from);
                    }
                }
                // A veteran's past is months of battles, each told of in their mail and checked like the rest.
                if (veterans.contains(id)) {
                    // The veterans have no accounts until a test registers them, so at the first
                    // start this is not reached.
                    EXPECT_GT(battles.size(), 5U) << id;
                }
                // Nothing is done in the middle of a battle but the battle.
                for (const DeedOf& deed : own) {
                    for (const DeedOf* battle : battles) {
                        // The borders are allowed: in a battle from 12:00 to 12:10, a chat line at
                        // 12:10 passes and one at 12:05 fails. The test runs after all the battles
                        // have been collected, as a long one may hold deeds listed after it.
                        EXPECT_TRUE(deed.isBattle || deed.from <= battle->from || battle->until <= deed.from)
                            << id << ": " << deed.what << " in the middle of " << battle->what;
                    }
                }
                // Those of this sector as their records stand; those of others as they are told of at the moment.
                const bool isFar = commanders == &world.farCommanders;
                // For the commanders of other sectors the status is worked out from the timeline
                // here, and it stays empty for one who has not been seen yet.
                const std::optional<PlayerStatus::OnlineStatus> status =
                    !isFar ? commander.status.onlineStatus
                    : timeline.LastSeen(seen)
                        ? std::optional(PlayerStatus::OnlineStatus{.lastSeen = *timeline.LastSeen(seen),
                                                                   .online = timeline.IsPresent(seen)})
                        : std::nullopt;
                // Nobody can have acted without having been present. The step also ends the round
                // before the empty status would be dereferenced.
                if (!status) {
                    EXPECT_TRUE(own.empty()) << id << " did things but was never seen";
                    continue;
                }
                EXPECT_EQ(status->online, timeline.IsPresent(seen)) << id << " online only while they play";
                // The last sighting is compared only for those who are offline; one who is online
                // may act after the time noted.
                EXPECT_TRUE(status->online || status->lastSeen >= latest)
                    << id << " last seen " << status->lastSeen.ToString() << " before their deed at "
                    << latest.ToString();
                EXPECT_LE(status->lastSeen, seen) << id;
            }
        }
        // The loops compare nothing when the records are empty, so a fair number of deeds must
        // have gone through them.
        EXPECT_GT(checked, 1000);
    }

    /// Every open region that commanders may fly to, brought to life or caught up.
    void LookAtTheRegions() {
        for (const RegionOverview& overview : world.regions) {
            // The tutorial's region and those that need a warp key are not looked at.
            if (overview._id != RegionOverview::TutorialID && !overview.requiresWarpKey) {
                // Called for its effect alone: asking for a region starts it or brings it up to
                // date, and the result is not needed.
                sandbox.regions.Get(overview._id);
            }
        }
    }

    /// The player offers a duel to the first resident who may take it up, from a client of theirs, and fights it.
    void DuelAResident(const std::string& player) {
        // Speaks to the server as a real client does, over the station's port, so the duel takes
        // the same path as a player's.
        GameClient& client = SceneObject::Create("Client").Add<GameClient>();
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        MessageDictionary reply;
        const auto send = [&](Opcode opCode, MessageDictionary message) {
            // Stays like this if no answer has come by the time Settle returns, so silence counts
            // as an error and not as success. An empty result means that the request was accepted.
            std::optional<std::string> error = "unanswered";
            client.Send(ToUnderlying(opCode), std::move(message),
                        [&](std::uint8_t, const MessageDictionary& body, const OptionalError& refusal) {
                            // Keeps the body of the latest answer only; whoever needs it must read
                            // it before the next request.
                            reply = body;
                            error = refusal ? std::optional(refusal->description.value_or("refused")) : std::nullopt;
                        });
            Settle();
            return error;
        };
        const auto ask = [&](Opcode opCode, MessageDictionary message) {
            // For requests that have to succeed. A refusal is reported with the number of the
            // opcode, and the duel goes on.
            EXPECT_EQ(send(opCode, std::move(message)), std::nullopt) << static_cast<int>(opCode);
        };
        // Comes first, as the session it names tells the server on whose behalf the later requests
        // are made.
        ask(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession(player)}});
        // Tried as a player might, those who are away first, until one takes the duel up.
        std::vector<Account*> residents;
        for (Account& account : world.accounts) {
            // A resident without a fleet has nothing to fight with, so an offer to them could not
            // lead to a battle.
            if (IsResident(account.Id()) && !account.station.fleetBay.fleets.empty()) {
                // The accounts are held in a deque, so these pointers stay good even if further
                // accounts are appended.
                residents.push_back(&account);
            }
        }
        // Stable, so within the absent and the present the residents keep the world's order.
        std::ranges::stable_partition(residents, [&](const Account* each) { return !each->timeline.IsPresent(Now()); });
        // Allows all four categories of ship, so that no resident is refused for what they fly.
        // Below it is put into a dictionary and read back as one, which turns it into the nested
        // form that the message carries.
        const FleetDispatchRestrictions anyShip{.ValidShips = {ShipCategory::Corvette, ShipCategory::Destroyer,
                                                               ShipCategory::Battleship, ShipCategory::Titan}};
        Account* resident = nullptr;
        for (Account* each : residents) {
            const std::optional<std::string> refused =
                send(Opcode::Challenge,
                     {{"version", 0},
                      {"state", "create"},
                      {"targetId", each->Id()},
                      {"restrictions", MessageDictionary{{"r", anyShip}}.Required<MessageDictionary>("r")},
                      {"sectorType", SectorType::DebrisField}});
            // A refusal is no failure here: the next resident is asked. The loop stops at the
            // first acceptance, so `reply` still holds that answer when it ends.
            if (!refused) {
                resident = each;
                break;
            }
        }
        ASSERT_TRUE(resident) << "nobody took up a duel at " << Now().ToString();
        // Taken from the answer to the offer before `ask` overwrites it; the acceptance needs the
        // version and the id given there.
        const PvPChallengeRequest duel = reply.Required<PvPChallengeRequest>("pvpChallenge");
        ask(Opcode::Challenge,
            {{"version", duel.version}, {"state", "accept"}, {"fleetId", 0}, {"challengeId", duel._id}});
        // Once accepted, the duel must be booked in the resident's own timeline as well, or they
        // could be elsewhere while it runs.
        EXPECT_TRUE(resident->timeline.BattleAt(Now())) << resident->Id() << " fights the duel";
        // A minute longer than a skirmish can last, so the duel is over before the client leaves.
        Advance(Skirmish::TimeLimit.TotalSeconds() + 60, 1);
        client.Disconnect();
        Settle();
    }

    // A fatal assertion within one of these leaves only that check, so the others still run and
    // report.
    void ExpectWholeWorld() {
        ExpectBattlesAndScoresAreSums();
        ExpectBountiesAreSums();
        ExpectWarsAreSumsOfTheirBattles();
        ExpectDatesFollowWhatTheyDependOn();
        ExpectTheSameFleetInEveryBattle();
        ExpectMembersScoresAndRolesAreTheirStations();
        ExpectEventScoresAreSumsOfTheirDeeds();
        ExpectEveryMovementIsTheDifferenceFromTheDayBefore();
        // The regions come to life at the first look, and stay alive while the day goes on.
        ExpectEachCommanderInOnePlace();
    }
};

/// Whether the text holds a tag of markup or a key that the client would translate: a text that the client shows as
/// it is written shows either as raw letters.
bool HoldsMarkupOrKey(std::string_view text) {
    // Looks at each "<" in turn, as an innocent one may come before a tag.
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        // A "<" at the very end of the text has nothing after it, and the zero stands for that.
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        // Opening and closing tags are caught, as in "<b>" and "</b>", while "a < b" and "<3" pass
        // as plain text. The cast is needed because isalpha is undefined for negative values,
        // which a char of a non-ASCII letter may have.
        if (std::isalpha(static_cast<unsigned char>(next)) || next == '/') {
            return true;
        }
    }
    return text.find("{T:") != std::string_view::npos || text.find("{V:") != std::string_view::npos;
}

/// Whether the corporation could deal with others at that time, as the codex has it: old enough, and with enough
/// members who had joined by then.
bool MayDealAt(const Corporation& corporation, DateTime at, const DiplomacySettings& rules) {
    // Counts those who had joined by that time, so a corporation that has grown since is not
    // credited with its later members.
    const auto joined = std::ranges::count_if(corporation.members,
                                              [&](const CorporationMember& member) { return member.dateJoined <= at; });
    // The age must be exceeded, while the number of members need only be reached. With a minimum
    // age of 3600 seconds, a corporation founded at 12:00 may not deal at 13:00 sharp but may a
    // second later.
    return corporation.dateAdded.AddSeconds(rules.minAgeSecs) < at && joined >= rules.minMembers;
}

/// Whether the station's yard and research let it build the hull, or upgrade a ship to it.
bool Buildable(const Station& station, const CodexDefinition& codex, const std::string& hull) {
    // Either way is enough. For an upgrade the hull that results is compared, and whether the
    // station could build the ship that it starts from is not asked.
    return std::ranges::any_of(codex.shipPurchaseDefinitions,
                               [&](const auto& purchase) {
                                   return purchase->_id == hull && station.HasUnlocked(purchase->requirement);
                               }) ||
           std::ranges::any_of(codex.shipUpgradeDefinitions, [&](const auto& upgrade) {
               return upgrade->newHull == hull && station.HasUnlocked(upgrade->requirement);
           });
}

/// The world's facts, each of which follows from others: what a record names came before it, diplomacy and fleets
/// keep the codex's rules, the stronger commanders fly the stronger fleets, the texts read as they are written.
class WorldFacts {
public:
    explicit WorldFacts(World& world) : world(world), lent(world) {}

    void ExpectRecordsAfterWhatTheyName() {
        // Counted back from the present, so the limit moves on with the clock. It uses the long
        // past, which the fixture keeps set for as long as the test runs.
        const DateTime historyBegan = DateTime::UtcNow().AddDays(-World::pastDays);
        // Takes any word and compares it with whatever bears that name, commander or corporation.
        // A word that names neither, such as the amount "350", passes, so callers need not sort
        // their arguments first.
        const auto after = [&](DateTime at, std::string_view named, const std::string& what) {
            if (const Account* commander = world.FindAccount(named)) {
                EXPECT_GE(at, commander->station.dateAdded) << what << " names " << named << " before their station";
            }
            if (const Corporation* corporation = world.FindCorporation(named)) {
                EXPECT_GE(at, corporation->dateAdded) << what << " names " << named << " before its founding";
            }
        };
        std::set<std::int64_t> moments;
        int dated = 0;
        const auto spread = [&](DateTime at) {
            // Counts each date, while the set keeps only the seconds of the hour that differ; the
            // two are compared at the end.
            ++dated;
            moments.insert(at.Ticks() % TimeSpan::TicksPerHour / TimeSpan::TicksPerSecond);
        };
        for (const Corporation& corporation : world.corporations) {
            if (world.IsDissolved(corporation)) {
                continue;
            }
            const std::string& id = corporation._id;
            spread(corporation.dateAdded);
            if (const std::optional<std::string> owner = corporation.Owner()) {
                // The founder's station must be strictly older. The owner that the corporation
                // names is expected to have an account, as the result is used without a test.
                EXPECT_GT(corporation.dateAdded, world.FindAccount(*owner)->station.dateAdded)
                    << id << " was founded before its founder's station stood";
            }
            for (const CorporationMember& member : corporation.members) {
                // A founder joins at the founding itself.
                if (member.dateJoined != corporation.dateAdded) {
                    spread(member.dateJoined);
                }
            }
            for (const RegionBuilding& building : corporation.buildings) {
                EXPECT_GE(building.dateAdded, corporation.dateAdded) << id << ": " << building._id;
                if (const RegionBuilding* parent = corporation.GetRegionBuilding(building.parent_id.value_or(""))) {
                    // A building placed under another cannot be older than it; equal dates pass,
                    // so both may be set up at once.
                    EXPECT_GE(building.dateAdded, parent->dateAdded) << id << ": " << building._id;
                }
            }
            for (const CorporationProject& project : corporation.projects) {
                const CorporationMember* owner = FindBy(corporation.members, &CorporationMember::_id, project.owner);
                // Fails too when the owner of the project is not among the members at all, not
                // just when they joined later.
                EXPECT_TRUE(owner && owner->dateJoined <= project.dateAdded)
                    << id << ": " << project.owner << " began a project before joining";
            }
            for (const CorporationDiplomacy& relation : corporation.diplomacy) {
                for (const CorporationDiplomacy::Side& side : relation.sides) {
                    // Each side's last change is held against both corporations, as neither can
                    // deal with one that has yet to be founded.
                    after(side.lastUpdate, relation.sides[0].corporation_id, id + "'s diplomacy");
                    after(side.lastUpdate, relation.sides[1].corporation_id, id + "'s diplomacy");
                }
            }
        }
        for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& account : *commanders) {
                const std::string& id = account.Id();
                if (commanders == &world.farCommanders || StandingOf(id) > 0) {
                    spread(account.station.dateAdded);
                    EXPECT_GE(account.station.dateAdded, historyBegan) << id << " served before the world's past";
                }
                for (const auto& [box, letters] : account.mail) {
                    for (const MailBoxItem& letter : letters) {
                        // Both the sender and the receiver must have existed by then. A sender
                        // that is no commander and no corporation passes.
                        after(letter.dateAdded, letter.sender_id, "a letter to " + id);
                        after(letter.dateAdded, id, "a letter to " + id);
                        if (letter.battleReport) {
                            // A report can be sent only once the battle is over; one dated at the
                            // very end passes.
                            EXPECT_GE(letter.dateAdded, letter.battleReport->endAt) << id << ": " << box;
                        }
                    }
                }
            }
        }
        for (const RememberedBattle& battle : world.battles) {
            ExpectSideFoughtForItsCorporation(battle, battle.replay.attackers, battle.replay.attackingCorpId);
            ExpectSideFoughtForItsCorporation(battle, battle.replay.defenders, battle.replay.defendingCorpId);
        }
        for (const FeedItem& item : world.feed) {
            // Each value that the text fills in is tried, whether it is a commander, a corporation
            // or a number.
            for (const std::string_view argument : ArgumentsOf(item.message)) {
                after(item.dateAdded, argument, item.message);
            }
            // The bar belongs to the prefix, so another key that merely begins with the same
            // letters does not match.
            if (item.message.starts_with("{T:Feed_LeaguePromotion|")) {
                ExpectScoreReachedBy(item);
            }
        }
        // Spread as real events are: hardly two at the same minute and second of the hour.
        EXPECT_GT(std::ssize(moments), dated * 9 / 10) << "of the dates of stations, corporations and memberships";
    }

    /// A battle names for a side a corporation that stood at its start and that its commanders had joined by then.
    void ExpectSideFoughtForItsCorporation(const RememberedBattle& battle, const std::vector<std::string>& side,
                                           const std::optional<std::string>& named) {
        const DateTime at = battle.replay.startAt;
        const Corporation* corporation = named ? world.FindCorporation(*named) : nullptr;
        // Reached when the side names no corporation and also when the world does not hold the one
        // named.
        if (!corporation) {
            // Nor does it leave out one that they fought for.
            for (const std::string& commander : side) {
                // Looked up only if the side names no corporation at all. With a name that is
                // merely unknown this stays null, and nothing is expected.
                const Account* account = named ? nullptr : world.FindAccount(commander);
                // The reference binds to a temporary made by the conditional, whose life lasts as
                // long as the reference does.
                const auto& membership = account ? account->station.corporation : std::nullopt;
                // A guest is no full member, so a battle of theirs may go without a corporation.
                // The membership is dereferenced in the message only on failure, when it is known
                // to be set.
                EXPECT_FALSE(membership && membership->rank != MemberRank::Guest && membership->dateJoined <= at)
                    << battle.Id() << " names no corporation for " << commander << " of " << membership->_id;
            }
            return;
        }
        EXPECT_GE(at, corporation->dateAdded) << *named << " fought " << battle.Id() << " before its founding";
        bool anyMember = false;
        for (const std::string& commander : side) {
            const CorporationMember* member = FindBy(corporation->members, &CorporationMember::_id, commander);
            // Commanders from outside may fight alongside, so one full member who had joined by
            // the start is enough to justify the name.
            anyMember = anyMember || (member && member->rank != MemberRank::Guest && member->dateJoined <= at);
            EXPECT_FALSE(member && member->dateJoined > at)
                << commander << " fought " << battle.Id() << " for " << *named << " before joining it";
        }
        EXPECT_TRUE(anyMember) << battle.Id() << " names " << *named
                               << " for a side none of whose commanders were its members";
    }

    /// A promotion tells of a score that its commander had reached by then.
    void ExpectScoreReachedBy(const FeedItem& promotion) {
        // The first value of such a text is the league's name, written as Format writes the
        // enumerator.
        const std::vector<std::string_view> arguments = ArgumentsOf(promotion.message);
        // Kept in a variable, because the iterator found below points into it and is compared with
        // its end.
        const auto leagues = EnumValues<LeagueClass>();
        const auto league = std::ranges::find_if(
            leagues, [&](LeagueClass each) { return !arguments.empty() && Format("{0}", each) == arguments.front(); });
        // Also fails when the text has no values, as nothing matches then. The rest of this
        // promotion is skipped, since there is no score to look up.
        ASSERT_NE(league, leagues.end()) << promotion.message;
        const int needed = world.codex->leagueDefinition.MinScore(*league);
        for (const std::string& tag : promotion.tags) {
            // A commander is tagged with "U" before their id, as in "UVarga"; other tags name no
            // commander and are passed over.
            if (!tag.starts_with('U')) {
                continue;
            }
            int scoreThen = 0;
            for (const ScoreGain& gain : world.scoreGains) {
                // The sum comes first, then the comparison, and the conditional picks the points
                // last. A gain at the very moment of the promotion counts, as it may be the one
                // that led to it.
                scoreThen += "U" + gain.commander == tag && gain.at <= promotion.dateAdded ? gain.points : 0;
            }
            EXPECT_GE(scoreThen, needed) << tag.substr(1) << " told of " << promotion.message << " at "
                                         << promotion.dateAdded.ToString();
        }
    }

    void ExpectDiplomacyWithinTheCodexsRules() {
        const DiplomacySettings& rules = world.codex->diplomacySettings;
        for (const Corporation& corporation : world.corporations) {
            if (world.IsDissolved(corporation)) {
                continue;
            }
            const std::string& id = corporation._id;
            // Bounds the wars that the corporation began itself; those declared on it by others
            // are not counted against it.
            EXPECT_LE(corporation.WarsStarted(), rules.maxWarsOut) << id;
            EXPECT_LE(corporation.TotalAlliances(), rules.maxAlliances) << id;
            for (const CorporationDiplomacy& relation : corporation.diplomacy) {
                const std::string& otherId = relation.GetOtherSide(id).corporation_id;
                const Corporation* other = world.FindCorporation(otherId);
                // What follows needs the other corporation, so a relation with an unknown one ends
                // the whole check.
                ASSERT_TRUE(other) << id << " deals with " << otherId;
                // Each of the two holds its own copy of the relation. The next state and the
                // states of both sides must agree, with the sides in the same order in both
                // copies, so a change has to be written to both.
                const CorporationDiplomacy* mirrored = other->GetDiplomacy(id);
                EXPECT_TRUE(mirrored && mirrored->nextState == relation.nextState &&
                            mirrored->sides[0].state == relation.sides[0].state &&
                            mirrored->sides[1].state == relation.sides[1].state)
                    << otherId << " holds its relation with " << id << " otherwise";
                // Who asks for an alliance or accepts one, and who declares a war, must be able to deal.
                for (const CorporationDiplomacy::Side& side : relation.sides) {
                    // Being allied or asking for it counts as acting, for each side by itself. In
                    // a war only its creator acts, so a corporation may be attacked however young
                    // or small it is.
                    const bool acting =
                        side.state == DiplomacyState::Alliance ||
                        (relation.nextState == DiplomacyState::War && side.corporation_id == relation.Creator());
                    const Corporation* actor = world.FindCorporation(side.corporation_id);
                    if (acting && actor) {
                        // Judged at the time of that side's last change and not today, so growing
                        // old enough later does not excuse an early deal.
                        EXPECT_TRUE(MayDealAt(*actor, side.lastUpdate, rules))
                            << side.corporation_id << " dealt with "
                            << relation.GetOtherSide(side.corporation_id).corporation_id << " with "
                            << actor->members.size() << " members, founded "
                            << (side.lastUpdate - actor->dateAdded).TotalDays() << " days before";
                    }
                }
            }
        }
    }

    void ExpectFleetsWithinTheCodexsRulesAndTheirStanding() {
        const CodexDefinition& codex = *world.codex;
        // What the comparison of pairs at the end needs: the score, and the rating of the
        // commander's strongest fleet.
        struct Strength {
            std::string id;
            int score;
            int rating;
        };
        std::vector<Strength> commanders;
        for (const Account& account : world.accounts) {
            const std::string& id = account.Id();
            const Station& station = account.station;
            EXPECT_LE(std::ssize(station.fleetBay.fleets), station.FleetCap()) << id;
            // Stays zero for a station without fleets, which then counts as the weakest.
            int strongest = 0;
            for (const Shared<StationFleet>& fleet : station.AllFleets()) {
                EXPECT_LE(fleet->ShipCount(), StationFleet::MaxShips) << id;
                int rating = 0;
                for (const Shared<Ship>& ship : fleet->ships) {
                    const ShipDefinition& hull = *ship->Definition();
                    // A new commander flies the corvettes handed to them, which their yard cannot build yet.
                    EXPECT_TRUE(account.IsTrainee() || Buildable(station, codex, ship->hull))
                        << id << " flies " << ship->hull;
                    int weapons = 0;
                    int fittings = 0;
                    for (const std::string& item : ship->hardpoints) {
                        // An empty entry stands for a free slot and takes up nothing.
                        if (!item.empty()) {
                            // The conditional chooses which counter to increase. Whatever is not a
                            // weapon counts as a fitting, so an item of a new type would fall
                            // under the fittings.
                            ++(codex.items.At(item)->type == ItemType::Weapon ? weapons : fittings);
                        }
                    }
                    EXPECT_LE(weapons, hull.weaponHardpoints) << id << ": " << ship->hull;
                    EXPECT_LE(fittings, hull.fittingHardpoints) << id << ": " << ship->hull;
                    // Checked for each ship by itself; spare capacity on one does not make up for
                    // another.
                    EXPECT_LE(ship->CurrentCpu(), ship->MaxCpu()) << id << ": " << ship->hull;
                    rating += ship->Rating();
                }
                // The fleets are rated apart and the best one kept, so many weak fleets do not add
                // up to a strong one.
                strongest = std::max(strongest, rating);
            }
            // Residents and players alike, but for a new commander, who flies what they were handed.
            if (!account.IsTrainee()) {
                commanders.push_back({id, station.score, strongest});
            }
        }
        for (const Strength& stronger : commanders) {
            for (const Strength& weaker : commanders) {
                // Only clear differences in score are judged: 2000 points against 1000 are
                // compared, 1900 against 1000 are not. A commander paired with themselves passes,
                // their rating being equal to itself.
                if (stronger.score >= 2 * weaker.score) {
                    EXPECT_GE(stronger.rating, weaker.rating)
                        << stronger.id << " of " << stronger.score << " points flies a weaker fleet than " << weaker.id
                        << " of " << weaker.score;
                }
            }
        }
    }

    void ExpectNoMarkupOrKeyInAnyText() {
        const auto plain = [](std::string_view text, const std::string& where) {
            EXPECT_FALSE(HoldsMarkupOrKey(text)) << where << ": " << text;
        };
        // Keyed texts are translated, and what they fill in shows as written, as does a text that is not keyed.
        const auto keyed = [&](std::string_view text, const std::string& where) {
            // A keyed text is not tested as a whole, for its own key would be found and fail it.
            // For any other text the loop below has no arguments to go through.
            if (!text.starts_with("{T:")) {
                plain(text, where);
            }
            for (const std::string_view argument : ArgumentsOf(text)) {
                plain(argument, where);
            }
        };
        for (const Corporation& corporation : world.corporations) {
            const std::string& id = corporation._id;
            plain(id, "a corporation's name");
            plain(corporation.description.value_or(""), id + "'s description");
            plain(corporation.message.value_or(""), id + "'s message");
            for (const RegionBuilding& building : corporation.buildings) {
                plain(building.name, id + "'s building");
            }
        }
        for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
            for (const Account& account : *commanders) {
                const std::string& id = account.Id();
                plain(id, "a commander's name");
                // Names that players and residents give are shown as they are written, so they may
                // hold neither tags nor keys.
                for (const Shared<FleetInfo>& fleet : account.station.fleetBay.fleets) {
                    plain(fleet->name, id + "'s fleet");
                }
                for (const auto& [key, ship] : account.station.fleetBay.ships) {
                    plain(ship->name.value_or(""), id + "'s ship");
                }
                for (const auto& [box, letters] : account.mail) {
                    for (const MailBoxItem& letter : letters) {
                        // The system's letters are translated, and a commander's are shown as written.
                        if (letter.sender_id.starts_with('_')) {
                            keyed(letter.message, "a letter to " + id);
                        } else {
                            plain(letter.message, "a letter to " + id + " from " + letter.sender_id);
                        }
                    }
                }
                for (const PendingReward& reward : account.pendingRewards) {
                    // Rewards may be keyed, so their title and description are checked like the
                    // system's letters.
                    keyed(reward.title, id + "'s reward");
                    keyed(reward.description, id + "'s reward");
                }
            }
        }
        for (const FeedItem& item : world.feed) {
            keyed(item.message, "the feed");
        }
        for (const auto* lines : {&world.chat, &world.chatDue}) {
            for (const ChatMessage& line : *lines) {
                plain(line.message, "a line of " + line.sender_id);
            }
        }
    }

    void ExpectNoCommanderWithTwoShipsOfOneName() {
        for (const Account& account : world.accounts) {
            // Made anew for each account, so two commanders may well have a ship of the same name.
            std::map<std::string, int> named;
            for (const auto& [key, ship] : account.station.fleetBay.ships) {
                // Unnamed ships are left out; counted together they would look like many ships of
                // one name.
                if (ship->name && !ship->name->empty()) {
                    ++named[*ship->name];
                }
            }
            for (const auto& [name, count] : named) {
                EXPECT_EQ(count, 1) << account.Id() << " has " << count << " ships named " << name;
            }
        }
    }

    void ExpectAll() {
        ExpectRecordsAfterWhatTheyName();
        ExpectDiplomacyWithinTheCodexsRules();
        ExpectFleetsWithinTheCodexsRulesAndTheirStanding();
        ExpectNoMarkupOrKeyInAnyText();
        ExpectNoCommanderWithTwoShipsOfOneName();
    }

private:
    // Only referred to, so the world has to outlive this object.
    World& world;
    // Lasts as long as the object does. The tests use a temporary, so it is released again before
    // the clock is advanced.
    const World::CodexInUse lent;
};

TEST_F(WholeWorld, AfterTheFirstStartAndADayLaterWithTwoVeteransAndANewPlayerEveryFigureIsTheSumOfItsEvents) {
    {
        // The trace is added to the message of each failure until its block ends, which tells the
        // same check at the start from the one a day later.
        SCOPED_TRACE("at the first start");
        ExpectWholeWorld();
    }
    for (const std::string& veteran : veterans) {
        sandbox.accounts.Register(veteran);
        // A past of months, not their latest duel alone.
        EXPECT_GT(world.FindAccount(veteran)->station.stats.GetStat(Stats::TotalBattles), 5) << veteran;
    }
    // Set after the veterans and before the next registration, so that the new kind applies to
    // "Nova" and not to them.
    sandbox.accounts.newAccountKind = AccountKind::NewPlayer;
    sandbox.accounts.Register("Nova");
    // Taken after the registrations, so battles that these brought into the world are not counted
    // as fought during the day.
    const std::size_t battles = world.battles.size();
    Advance(24 * 60 * 60, 60);
    // The second round of checks would say little if nothing had happened since the first.
    EXPECT_GT(world.battles.size(), battles + 20) << "the world goes on";
    {
        SCOPED_TRACE("a day later");
        ExpectWholeWorld();
    }
    // A battle of the present that has begun is told of only once it has been fought.
    const auto anyoneFights = [&] {
        return std::ranges::any_of(
            world.accounts, [&](const Account& account) { return account.timeline.BattleAt(Now()).has_value(); });
    };
    // Goes on minute by minute, for half a day at most, and stops in the first minute that finds a
    // battle under way. A single large step could pass over it.
    for (int minute = 0; minute < 12 * 60 && !anyoneFights(); ++minute) {
        Advance(60, 60);
    }
    // If no battle began in that time, the last round would only repeat the one before.
    ASSERT_TRUE(anyoneFights());
    SCOPED_TRACE("while a battle of the present runs");
    ExpectWholeWorld();
}

TEST_F(WholeWorld, AfterTheFirstStartAndADayLaterWithTwoVeteransAndANewPlayerEveryDeedFallsWithinItsTimeline) {
    {
        SCOPED_TRACE("at the first start");
        ExpectEveryDeedWithinItsCommandersTimeline();
    }
    for (const std::string& veteran : veterans) {
        sandbox.accounts.Register(veteran);
    }
    sandbox.accounts.newAccountKind = AccountKind::NewPlayer;
    sandbox.accounts.Register("Nova");
    // Taken after the registrations and before the first step, so it marks off the day that is
    // examined at the end.
    const DateTime dayBegan = Now();
    // The regions go on all day, and are looked at now and then; one veteran fights a duel with a resident.
    for (int hour = 0; hour < 24; ++hour) {
        // Looking once an hour makes the regions start and catch up at different times of the day,
        // so that deeds from both cases come under the check.
        LookAtTheRegions();
        // By now the day is under way. The duel moves the clock on as well, so the whole loop
        // covers slightly more than 24 hours.
        if (hour == 6) {
            DuelAResident("Ann");
        }
        Advance(60 * 60, 60);
    }
    // The loop ends with a step of the clock, so the regions are brought up to date once more
    // before the check.
    LookAtTheRegions();
    SCOPED_TRACE("a day later");
    ExpectEveryDeedWithinItsCommandersTimeline();
    // The commanders of other sectors go on earning while they play, and each time of play of theirs that ended in
    // the day is reported.
    int played = 0;
    for (const Account& far : world.farCommanders) {
        const bool playedInTheDay = std::ranges::any_of(far.timeline.Visits(), [&](const Timeline::Visit& visit) {
            // The end of the visit decides: one that began before the day and ended in it counts,
            // and one still going on does not.
            return dayBegan < visit.until && visit.until <= Now();
        });
        const bool gained = std::ranges::any_of(
            world.scoreGains, [&](const ScoreGain& gain) { return gain.commander == far.Id() && gain.at > dayBegan; });
        played += playedInTheDay ? 1 : 0;
        // Holds in both directions. A finished visit without any gain fails, and so does a gain
        // without a finished visit, such as one reported while its commander still plays.
        EXPECT_EQ(gained, playedInTheDay) << far.Id();
    }
    // If nobody had finished a visit, the comparison above could pass with nothing gained at all.
    EXPECT_GT(played, 0);
}

TEST_F(WholeWorld, AfterTheFirstStartAndADayLaterEveryRecordFollowsWhatItNamesAndKeepsTheCodexsRules) {
    {
        SCOPED_TRACE("at the first start");
        // A new object for each round, so the limit on the past and the spread of dates are worked
        // out afresh from the world as it stands.
        WorldFacts(world).ExpectAll();
    }
    for (const std::string& veteran : veterans) {
        sandbox.accounts.Register(veteran);
    }
    sandbox.accounts.newAccountKind = AccountKind::NewPlayer;
    sandbox.accounts.Register("Nova");
    Advance(24 * 60 * 60, 60);
    SCOPED_TRACE("a day later");
    // Now covers the veterans' pasts, the new player and what the day has added, under the same
    // rules as the fresh world.
    WorldFacts(world).ExpectAll();
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
