#pragma once

#include "sandbox/battle/Skirmish.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <map>
#include <memory>

namespace Com::Brenmoor::Talvane::Sandbox {

// What happens in the world by its own rules: battles fought by the battle engine, bounties placed and collected, ore
// mined. The world's past is these events at earlier times, and its present the same events as they come due.

/// Plays a battle of several commanders on each side through with the battle engine, as if at that time, and leaves
/// it unrecorded, so that what is worked out from its result can come before the record (`RecordBattle`). A side with
/// no commander is the pirates of a raid, or the defenders' outpost when the kind is "outpost".
std::unique_ptr<Skirmish> Fight(World& world, std::string_view kind, const std::vector<Account*>& attackers,
                                const std::vector<Account*>& defenders, DateTime at);

/// Fights the two commanders' duel fleets (their first) with the battle engine as if at that time, and records the
/// battle wherever it belongs: the report in both commanders' battle mail, the replay in the world's lists, their
/// scores and records, the tally of a war between their corporations, and the bounty on the loser's fleet, which the
/// winner collects.
const RememberedBattle& FightDuel(World& world, Account& attacker, Account& defender, DateTime at);

/// The same for a battle of several commanders on each side, listed under that kind. A side with no commander is the
/// pirates of a raid, or the defenders' outpost when the kind is "outpost".
const RememberedBattle& FightBattle(World& world, std::string_view kind, const std::vector<Account*>& attackers,
                                    const std::vector<Account*>& defenders, DateTime at);

/// Records a battle that is over wherever it belongs, for every commander in it: the report in their battle mail,
/// the replay in the world's lists, their scores and records, the tally of a war between their corporations, and the
/// bounty on each beaten commander's fleet, which the winning side's first commander collects. The fleet of a player
/// who gave its orders is reported with what its result earned; their station's figures and mail are left to the
/// battle server, which also tells them. Returns the report as it was mailed.
BattleReport RecordBattle(World& world, std::string_view kind, const Skirmish& battle);

/// A mining trip takes this long, and its haul comes home at its end.
inline constexpr TimeSpan MiningTrip = TimeSpan::FromMinutes(45);

/// A mining trip's ore earns a point of score for this many units.
inline constexpr int OrePerPoint = 400;

/// What a mining trip brings home.
struct Haul {
    int ore = 0;
    int pyrite = 0;
    int helium3 = 0;
};

/// What a trip that brings that much ore brings besides: some pyrite and a little helium, in shares of its own.
Haul HaulWith(int ore, Random& random);

/// A mining trip: the goods reach the station and count in its records, and the ore raises its score. A member gives a
/// share of the ore and pyrite to their corporation.
void Mine(World& world, Account& miner, Haul haul, DateTime at);

/// Whether the two fight on the same side: members of one corporation, or of two allied ones.
bool AreFriends(World& world, const Account& one, const Account& other);

/// Raises the commander's score, and notes when and by what, so that the boards can tell how it stood before and the
/// events what counts in them.
void AddScore(World& world, Account& commander, int points, DateTime at, Deed deed);

/// What the commanders of a battle of that plan earn their scores by: a fight with the Red Sun when its pirates are in
/// it, a duel, or another battle.
Deed DeedOf(const BattlePlan& plan);

/// Whether a goal event of that kind counts what a deed earned: every battle in a race of battle scores, a fight with
/// the Red Sun in the hunt of them, a duel in a tournament of duels, and a mining trip in a collection of ore.
bool EventCounts(GoalEventType type, Deed deed);

/// Each commander's score in the event as it stood at that time: what the deeds that it counts earned them from its
/// start until its end. Commanders with none are left out.
std::map<std::string, int, std::less<>> EventScores(const World& world, const GoalEvent& event, DateTime by);

/// The event that the client shows: of those running or still open for their prizes at that time, the one that began
/// first; null when there is none.
const GoalEvent* CurrentEvent(const World& world, DateTime at);

/// Whether the event ranks corporations, by what their members earn in it, rather than commanders.
bool RanksCorporations(const GoalEvent& event);

/// What each commander gave to their corporation's score in the event as it stood at that time: what the event counts
/// of the deeds they did while members. Guests and commanders outside a corporation give nothing and are left out.
std::map<std::string, int, std::less<>> ContributionsTo(const World& world, const GoalEvent& event, DateTime by);

/// The rows of the event's board as they stood at that time, by their score: commanders, or corporations with the sum
/// of what their members gave when the event ranks corporations. Rows with none are left out.
std::map<std::string, int, std::less<>> EventBoardScores(const World& world, const GoalEvent& event, DateTime by);

/// What the commander has earned in the current event as it stands now: their score, or what they gave to their
/// corporation's when it ranks corporations. 0 when no event is current.
int EventScoreOf(const World& world, std::string_view commander);

/// The world going on while its players play: every so often one of the roster's commanders fights, places a bounty or
/// mines, by the rules of the world's past, and the boards, feeds, replay lists and corporations follow. A battle holds
/// its commanders from its start, and is told of (its report, replay, score, bounties) only once it has been fought.
class Present {
public:
    /// The mean time between two events.
    static constexpr TimeSpan Interval = TimeSpan::FromMinutes(15);

    /// A battle of the present that has begun and is not over yet, which the store keeps so that a quit in the middle
    /// of it loses nothing.
    using Fighting = BattleUnderWay;

    explicit Present(World& world);

    /// Carries out each event that has come due by then, and tells of each battle that has ended by then, each at its
    /// own time. False when none had.
    bool Advance(DateTime now);
    /// One event at that time, which is one change to the world.
    void Happen(DateTime at);
    /// When the next event falls due or the next battle ends, whichever comes first.
    DateTime NextAt() const;
    /// The battles that have begun and are not yet told of, by their end.
    const std::vector<Fighting>& Battles() const { return world.battlesUnderWay; }

    /// Where it stands, which the store keeps so that the next run goes on from there rather than drawing its first
    /// events again.
    struct Standing {
        std::uint64_t draw;
        DateTime nextAt;
        int happened;
        std::vector<Fighting> fighting;
    };
    Standing Stands() const { return {random.State(), nextAt, happened, world.battlesUnderWay}; }
    /// Goes on from there. The world rests while nobody plays, so an event that fell due meanwhile comes an interval
    /// after `now` instead of all of them at once; a battle that ended meanwhile is told of at its end.
    void GoOnFrom(const Standing& standing, DateTime now);

private:
    World& world;
    Random random{NameSeed("present")};
    DateTime nextAt;
    int happened = 0;

    /// Begins a battle: its commanders are held in it from their warp-in until its end.
    void Begin(std::string_view kind, const std::vector<Account*>& attackers, const std::vector<Account*>& defenders,
               DateTime at);
    /// Tells of the first battle to end, as it was fought.
    void TellOfFirst();
};

} // namespace Com::Brenmoor::Talvane::Sandbox
