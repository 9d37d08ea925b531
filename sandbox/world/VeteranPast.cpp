#include "base/Format.h"
#include "base/Strings.h"
#include "model/codex/ItemIds.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/History.h"
#include "sandbox/world/Timeline.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// What a veteran finds when they first sign in: the record of the months they served, letters from the commanders
// around them, their latest battle, a bounty, the system's mail and gifts to claim. Their past runs by the world's own
// rules: battles fought by the battle engine against the roster's commanders, bounties placed and collected, mining
// trips, won and lost. Like their station it is drawn from their name; the threads of their letters and their gifts
// come from pools, each apart from what the players registered before them got, so that two veterans side by side
// share none of it. It is told by the others alone: nothing here is written in the player's name.

namespace {

/// What a letter may speak of, by the name it is written under in the texts below.
using Facts = std::vector<std::pair<std::string_view, std::string>>;

/// Letters of one correspondent, in order, each written some minutes or hours after the one before and following on
/// from it. The veteran's answers are theirs to write, so no letter takes one for granted.
using Thread = std::vector<const char*>;

/// How a correspondent of that kind opens a letter to the veteran, who is `{veteran}`.
using Greetings = std::vector<const char*>;

const Greetings FromAnOfficer{"Commander {veteran},", "{veteran},", "To {veteran}, from the officers' deck:"};
const Greetings FromARecruit{"Hi {veteran},", "Hello {veteran}!", "{veteran}, hi,"};
const Greetings FromAnAlly{"Commander {veteran},", "Greetings, {veteran}.", "Dear {veteran},"};
const Greetings FromARival{"{veteran}.", "Commander {veteran}.", "A word, {veteran}."};

/// From an officer of the veteran's own corporation, at war.
const std::vector<Thread> OfficerThreads{
    {"{enemy} scouts were seen near {outpost} twice today. Can {fleet} take the evening watch?",
     "Another sighting since my last letter: three of their ships this time, holding off the gate. If {fleet} cannot "
     "make it, send {third} and I will find someone to fly beside it."},
    {"The yard log still shows {damaged} waiting on repairs. We cannot put it on the line at {outpost} like that.",
     "About {damaged}: the ore for the repairs is in the corporation's hold if you are short. Take what you need and "
     "note it in the ledger."},
    {"{outpost} is one shipment of ore short of its next level. Whatever you can give this week goes straight to it.",
     "Some of the shortfall has come in since I wrote. One more good trip from you would see it through."},
    {"We raid the Red Sun at the weekend, and I would like {fleet} at the front with {ship} leading.",
     "The pirates have moved their patrol, so we go a day earlier in the same formation. Muster at {outpost} by the "
     "evening."},
    {"{enemy} are watching the bounty board. Keep {fleet} close to {outpost} for a while, and do not fly it alone."},
    {"Two recruits joined this week and neither has flown in a group battle. Could one of them go along with {third} "
     "on your next patrol?",
     "The younger of the two has already asked after you. They want to learn fitting from whoever fits {ship}."},
};

/// From a younger member of the corporation.
const std::vector<Thread> RecruitThreads{
    {"Could you show me how you fit {ship}? Mine keeps running out of CPU.",
     "Never mind, I found it: two fittings were one too many. Thanks for the example all the same."},
    {"I am two upgrades away from my first battleship. If you have spare pyrite, I can pay it back in ore by the "
     "weekend.",
     "No rush on the pyrite, by the way. I mined enough for one of the two upgrades since I asked."},
    {"Thanks for the escort through the Delta. Flying beside {third} was an education."},
    {"What formation do you fly {fleet} in? My corvettes keep going down before the destroyers are in range.",
     "I tried the destroyers up front, the way yours fly. It works much better, thank you!"},
    {"Where do you mine helium? The belts near {outpost} are picked clean.",
     "Found a field past the second gate and marked it on the corporation's map, in case you need it too."},
    {"I am up for promotion next week. Would you put in a word with the officers?",
     "The officers said they would decide at the end of the week. Thanks for listening, either way."},
};

/// From a commander of the allied corporation. The veteran has read it already.
const std::vector<Thread> AllyThreads{
    {"Our miners thank you for the escort. The next round of helium is on us."},
    {"{third} is welcome at {allyOutpost} any time. Dock there if the lanes get crowded.",
     "One more thing: our helium is cheaper for allies this week. Tell your officers."},
    {"{enemy} have been probing {allyOutpost}. If you see them on the lanes, tell us before you engage.",
     "Our scouts saw them again on the lanes last night. We would welcome {fleet} nearby for a few days."},
    {"We raid the Red Sun on Sunday with two fleets, and there is room for {fleet} if you want a share.",
     "If Sunday does not suit you, we can wait a day. Just tell us before we muster at {allyOutpost}."},
    {"Thank you for your corporation's part in keeping the lanes safe. Our officers do not forget it."},
};

/// From the enemy who put the price on the veteran's fleet.
const std::vector<Thread> RivalThreads{
    {"There is a price on {fleet} now. Fly it past {enemyOutpost} and see who collects."},
    {"{bounty} chips says {fleet} does not see the end of the week.",
     "Still flying, I see. Plenty of my members know the way to {outpost}."},
    {"Nothing personal. Your corporation picked the wrong lane, and {fleet} is on it."},
    {"You will have seen the price on your fleet. Take it as a compliment: we only price the ones that hurt us.",
     "It stands until someone collects. Keep out of {enemyOutpost}'s space and it may stand a long while."},
    {"Our board lists {fleet} at {bounty} chips. Your officers could buy you some peace by keeping off our lanes."},
};

/// From the commander of the veteran's latest duel, by how it went for the veteran.
const std::vector<Thread> AfterTheirVictory{
    {"Good fight. {foeFleet} will be in the yard a while, and I will want a rematch when it is out."},
    {"You caught {foeFleet} out of formation. It will not happen twice.",
     "I have refitted. Rematch whenever you like."},
    {"Well flown. What is {ship} fitted with? I have never seen shields hold like that."},
};
const std::vector<Thread> AfterTheirDefeat{
    {"{foeFleet} sends its regards. Bring something heavier than {fleet} next time."},
    {"Close one: {ship} nearly had me before the end.",
     "If you want a rematch, I am near {enemyOutpost} most evenings."},
    {"No hard feelings about the duel. Your corporation started this war, not you."},
};

std::string Told(std::string_view text, const Facts& facts) {
    std::string told(text);
    for (const auto& [name, fact] : facts) {
        told = Strings::Replace(told, "{" + std::string(name) + "}", fact);
    }
    return told;
}

/// A moment between the two, to the second, as real events fall.
DateTime Between(DateTime earliest, DateTime latest, Random& own) {
    const double seconds = std::max((latest - earliest).TotalSeconds(), 0.0);
    return earliest.AddSeconds(std::floor(own.Value() * seconds));
}

/// How far back the veteran's letters go.
constexpr TimeSpan LettersWithin = TimeSpan::FromDays(6);

/// Whether the commander played at some time in [earliest, latest], free to act then.
bool PlaysBetween(const Account& commander, DateTime earliest, DateTime latest) {
    return earliest <= latest && commander.timeline.LatestAvailable(earliest, latest).has_value();
}

/// The residents of that corporation who have a fleet to write about, who would write to a member of it: those who
/// have played within the days that the letters span, as one who stopped playing writes no more.
std::vector<Account*> MembersOf(World& world, const char* corporationId, const Account& veteran) {
    std::vector<Account*> members;
    const DateTime now = DateTime::UtcNow();
    const Corporation* corporation = world.FindCorporation(corporationId);
    for (const CorporationMember& member : corporation ? corporation->members : std::vector<CorporationMember>{}) {
        Account* account = world.FindAccount(member._id);
        if (account && account != &veteran && StandingOf(account->Id()) > 0 && member.rank != MemberRank::Guest &&
            !account->station.fleetBay.fleets.empty() &&
            PlaysBetween(*account, now - LettersWithin, now.AddMinutes(-1))) {
            members.push_back(account);
        }
    }
    return members;
}

/// Whether the commander has written to a player other than the veteran.
bool WritesToAnotherPlayer(const World& world, const Account& commander, const Account& veteran) {
    return std::ranges::any_of(world.accounts, [&](const Account& player) {
        return &player != &veteran && !IsResident(player.Id()) &&
               player.mailboxes.GetMailboxIdBySender(commander.Id()).has_value();
    });
}

/// One of them, of a rank that gives orders or of one that takes them, if any is; of any rank if that is not said. One
/// who writes to no other player yet goes first unless `apart` is false, so that two veterans seldom hear from the
/// same commander.
Account& Chosen(const World& world, const Account& veteran, std::vector<Account*>& candidates, Random& own,
                std::optional<bool> officer = {}, bool apart = true) {
    std::vector<Account*> fitting;
    std::ranges::copy_if(candidates, std::back_inserter(fitting), [officer](const Account* account) {
        return !officer || (account->station.corporation->rank >= MemberRank::Officer) == *officer;
    });
    std::vector<Account*>& pool = fitting.empty() ? candidates : fitting;
    std::vector<Account*> unshared;
    std::ranges::copy_if(pool, std::back_inserter(unshared), [&](const Account* account) {
        return apart && !WritesToAnotherPlayer(world, *account, veteran);
    });
    Account& chosen = *own.Pick(unshared.empty() ? pool : unshared);
    // Each writes one thread.
    std::erase(candidates, &chosen);
    return chosen;
}

/// The name of the corporation's first outpost, or of the region it holds.
std::string OutpostOf(World& world, const char* corporationId) {
    const Corporation* corporation = world.FindCorporation(corporationId);
    for (const RegionBuilding& building : corporation ? corporation->buildings : std::vector<RegionBuilding>{}) {
        if (building.type == BuildingType::Outpost && !building.name.empty()) {
            return building.name;
        }
    }
    return "the Delta";
}

/// When the war between the veteran's corporation and the enemy began, or when the veteran joined, if later.
DateTime WarSince(const World& world, DateTime joined) {
    for (const WarStats& war : world.wars) {
        for (const WarSideStats* side : {&war.sideA, &war.sideB}) {
            if (side->_id == World::HomeCorporation) {
                return std::max(war.dateStated, joined);
            }
        }
    }
    return joined;
}

/// The time nearest to `wanted` within [earliest, latest] at which the commander is free for that long: the first from
/// `wanted` on, or else the first from `earliest`; `wanted` itself if there is none.
DateTime FreeNear(const Timeline& timeline, DateTime wanted, DateTime earliest, DateTime latest, TimeSpan length) {
    if (const std::optional<DateTime> later = timeline.FirstFree(wanted, latest, length)) {
        return *later;
    }
    return timeline.FirstFree(earliest, wanted, length).value_or(wanted);
}

/// The time nearest to `wanted` within [earliest, latest] at which the commander can act: `wanted` if they can then,
/// else the latest before it, else the first after it; `wanted` itself if there is none.
DateTime AvailableNear(const Timeline& timeline, DateTime wanted, DateTime earliest, DateTime latest) {
    if (timeline.IsAvailable(wanted)) {
        return wanted;
    }
    if (const std::optional<DateTime> before = timeline.LatestAvailable(earliest, wanted)) {
        return *before;
    }
    return timeline.FirstFree(wanted, latest, TimeSpan::FromSeconds(1)).value_or(wanted);
}

/// Files a thread from the correspondent, its first letter after `after` and within the last few days, and its last
/// before now, each letter opened with one of the greetings and written while they played: a thread ends early where
/// they played no more. Gives the time of the last.
DateTime Write(Account& veteran, const Account& correspondent, const Thread& thread, const Greetings& greetings,
               const Facts& facts, DateTime after, Random& own) {
    std::vector<double> gaps;
    double spread = 0;
    for (std::size_t letter = 1; letter < thread.size(); ++letter) {
        spread += gaps.emplace_back(own.Range(25.0F, 400.0F));
    }
    const DateTime now = DateTime::UtcNow();
    const DateTime earliest = std::max({after, correspondent.station.dateAdded, now - LettersWithin});
    // A thread that would not fit between what it follows and now is written faster.
    const double room = (now - earliest).TotalMinutes() * 0.8;
    const double pace = spread > 0 && spread > room * 0.7 ? room * 0.7 / spread : 1;
    for (double& gap : gaps) {
        gap *= pace;
    }
    const double lead = std::min<double>(30, room * 0.1);
    const DateTime latest = now.AddMinutes(-spread * pace - std::min<double>(own.Range(8.0F, 90.0F), room * 0.2));
    DateTime at = Between(earliest.AddMinutes(lead), latest, own);
    DateTime previous = earliest;
    for (std::size_t letter = 0; letter < thread.size(); ++letter) {
        if (letter > 0) {
            at = at.AddSeconds(std::floor(gaps[letter - 1] * 60));
        }
        // Written while they were playing.
        at = AvailableNear(correspondent.timeline, at, previous.AddSeconds(1), now.AddMinutes(-1));
        if (!correspondent.timeline.IsAvailable(at) || at <= previous) {
            return previous;
        }
        previous = at;
        veteran.AddMail(correspondent.Id(),
                        {.dateAdded = at,
                         .sender_id = correspondent.Id(),
                         .message = Told(std::string(own.Pick(greetings)) + "\n" + thread[letter], facts),
                         .languageCode = "EN"});
    }
    return at;
}

/// The thread that the veteran gets from a pool, apart from those that the players before them got from it.
const Thread& ThreadFrom(const std::vector<Thread>& pool, std::string_view purpose, const World& world) {
    return pool.at(ChosenInTurn(purpose, pool.size(), PlayersOf(world)).back());
}

/// When the bounty on the commander's fleet last changed, or the earliest time if it never has.
DateTime LastBountyChange(const World& world, const Account& commander) {
    DateTime last = DateTime::MinValue();
    for (const BountyChange& change : world.bountyChanges) {
        last = change.commander == commander.Id() ? std::max(last, change.at) : last;
    }
    return last;
}

/// When the commander's latest battle began, or the earliest time when they have fought none.
DateTime LatestBattleOf(const World& world, const Account& commander) {
    DateTime last = DateTime::MinValue();
    for (const RememberedBattle& battle : world.battles) {
        if (std::ranges::count(battle.replay.attackers, commander.Id()) +
                std::ranges::count(battle.replay.defenders, commander.Id()) >
            0) {
            last = std::max(last, battle.replay.startAt);
        }
    }
    return last;
}

/// Whether the bounty on the commander's fleet changed between the two times.
bool BountyChangedBetween(const World& world, const Account& commander, DateTime from, DateTime to) {
    return std::ranges::any_of(world.bountyChanges, [&](const BountyChange& change) {
        return change.commander == commander.Id() && change.at >= from && change.at <= to;
    });
}

/// Books the battle on the timeline of everyone who fought it, from its start to its end.
/// When the commander's gains first added up to that score, if they have; their first gain for a score of nothing.
std::optional<DateTime> ScoreReached(const World& world, const Account& commander, int score) {
    std::vector<const ScoreGain*> gains;
    for (const ScoreGain& gain : world.scoreGains) {
        if (gain.commander == commander.Id()) {
            gains.push_back(&gain);
        }
    }
    std::ranges::stable_sort(gains, std::less(), &ScoreGain::at);
    int reached = 0;
    for (const ScoreGain* gain : gains) {
        reached += gain->points;
        if (reached >= score) {
            return gain->at;
        }
    }
    return std::nullopt;
}

void Book(const std::vector<Account*>& commanders, const BattleReport& report) {
    for (Account* commander : commanders) {
        commander->timeline.Book(report.startAt, report.endAt, Whereabouts::InBattle, report._id.value_or(""));
    }
}

/// The placer pays for a bounty in chips, as far as they have them.
void Pay(Account& placer, int amount) {
    placer.station.inventory.Inc(ItemIds::Chips, -std::min(amount, placer.station.inventory.CountOf(ItemIds::Chips)));
}

/// The veteran's months before their latest battle, run by the world's rules in the order they happened: duels with
/// the roster's commanders, hunts for a bounty that a friend put on an enemy, battles and raids beside their
/// corporation's members, prices put on their own fleet, and the mining trips that bring them the rest of the way to
/// their standing.
///
/// The world's past has settled what became of every resident's bounty, and whatever is fitted in among it leaves that
/// as it was: a resident takes part only at a time when no bounty was on their fleet, and one that a hunt places is
/// collected in the same hour. So a veteran's past is also the same whoever registered before them.
class LivedPast {
public:
    LivedPast(World& world, Account& veteran)
        : world(world), veteran(veteran), random(NameSeed("battles of " + veteran.Id())) {
        for (Account& account : world.accounts) {
            if (StandingOf(account.Id()) > 0 && !account.station.fleetBay.fleets.empty()) {
                residents.push_back(&account);
            }
        }
    }

    /// From their first days in the corporation to `until`, working up to the standing.
    void Live(DateTime until, int standing) {
        enum class Deed { Duel, Hunt, Group, Ambush, Raid, Priced };
        struct Due {
            DateTime at;
            Deed deed;
        };
        const DateTime from = veteran.station.corporation->dateJoined.AddDays(1);
        earliest = from;
        latest = until;
        std::vector<Due> schedule;
        for (const auto& [deed, count] :
             {std::pair(Deed::Duel, random.Range(8, 13)), std::pair(Deed::Hunt, random.Range(1, 4)),
              std::pair(Deed::Group, random.Range(1, 3)), std::pair(Deed::Ambush, random.Range(3, 6)),
              std::pair(Deed::Raid, random.Range(2, 5)), std::pair(Deed::Priced, random.Range(2, 5))}) {
            for (int each = 0; each < count; ++each) {
                schedule.push_back({Between(from, until, random), deed});
            }
        }
        // The veteran does each at a time when they were playing and free, and nothing twice at once.
        for (Due& due : schedule) {
            if (due.deed != Deed::Priced) {
                due.at = FreeNear(veteran.timeline, due.at, from, until, Timeline::LongestBattle);
            }
        }
        std::ranges::stable_sort(schedule, std::less(), &Due::at);
        for (Due& due : schedule) {
            // What was fought before may have taken that time since.
            if (due.deed != Deed::Priced) {
                due.at = FreeNear(veteran.timeline, due.at, from, until, Timeline::LongestBattle);
                if (!veteran.timeline.IsFree(due.at, due.at + Timeline::LongestBattle)) {
                    continue;
                }
            }
            switch (due.deed) {
            case Deed::Duel:
                Duel(due.at);
                break;
            case Deed::Ambush:
                Ambush(due.at);
                break;
            case Deed::Hunt:
                Hunt(due.at);
                break;
            case Deed::Group:
                Group(due.at);
                break;
            case Deed::Raid:
                Raid(due.at);
                break;
            case Deed::Priced:
                PricedAt(due.at);
                break;
            }
        }
        MineUpTo(standing, until);
    }

private:
    /// A resident whose station stood at that time, who suits, and whose fleet carried no bounty then, and who was
    /// playing then: free for a battle if they are to fly; null if none.
    Account* Anyone(DateTime at, const std::function<bool(const Account&)>& suits, bool flies = true) {
        std::vector<Account*> candidates;
        for (Account* resident : residents) {
            const bool there = flies ? resident->timeline.IsFree(at, at + Timeline::LongestBattle)
                                     : resident->timeline.IsAvailable(at);
            if (there && resident->station.dateAdded < at && suits(*resident) && world.BountyAt(*resident, at) == 0) {
                candidates.push_back(resident);
            }
        }
        return candidates.empty() ? nullptr : random.Pick(candidates);
    }

    bool IsEnemy(const Account& other) { return !AreFriends(world, veteran, other); }

    /// Up to that many members of the corporation who had joined by then, with no bounty on their fleets.
    std::vector<Account*> MembersOf(const std::string& corporation, DateTime at, int most) {
        std::vector<Account*> members;
        for (int pick = 0; pick < most; ++pick) {
            Account* member = Anyone(at, [&](const Account& other) {
                const auto& membership = other.station.corporation;
                return membership && membership->_id == corporation && membership->rank != MemberRank::Guest &&
                       membership->dateJoined < at && std::ranges::find(members, &other) == members.end();
            });
            if (!member) {
                break;
            }
            members.push_back(member);
        }
        return members;
    }

    /// Fights the battle as the world's own are fought. A bounty that the residents' fleets carry now was placed after
    /// it, so it is not theirs to lose in it; it is set aside for the battle, and `meanwhile` may place one that the
    /// battle then collects.
    void FightAndRecord(std::string_view kind, const std::vector<Account*>& attackers,
                        const std::vector<Account*>& defenders, DateTime at,
                        const std::function<void(const Skirmish&)>& meanwhile = {}) {
        std::vector<std::pair<Account*, int>> setAside;
        for (const std::vector<Account*>* side : {&attackers, &defenders}) {
            for (Account* commander : *side) {
                if (commander != &veteran) {
                    setAside.emplace_back(commander, std::exchange(commander->station.fleetBounty, 0));
                }
            }
        }
        const std::unique_ptr<Skirmish> battle = Fight(world, kind, attackers, defenders, at);
        if (meanwhile) {
            meanwhile(*battle);
        }
        const BattleReport report = RecordBattle(world, kind, *battle);
        std::vector<Account*> fought = attackers;
        fought.insert(fought.end(), defenders.begin(), defenders.end());
        Book(fought, report);
        for (const auto& [commander, bounty] : setAside) {
            commander->station.fleetBounty += bounty;
        }
    }

    void Duel(DateTime at) {
        Account* other = Anyone(at, [&](const Account& candidate) { return IsEnemy(candidate); });
        if (!other) {
            return;
        }
        // They challenge as often as they are challenged.
        if (random.Chance(0.5F)) {
            FightAndRecord("pvpsolo", {&veteran}, {other}, at);
        } else {
            FightAndRecord("pvpsolo", {other}, {&veteran}, at);
        }
    }

    /// A friend puts a price on an enemy's fleet, and the veteran goes after it within the hour. Only a hunt that
    /// succeeds is told of: one that fails is a duel like any other.
    void Hunt(DateTime at) {
        const DateTime placedAt = at.AddMinutes(-random.Range(10.0F, 60.0F));
        Account* target = Anyone(at, [&](const Account& candidate) {
            return IsEnemy(candidate) && !BountyChangedBetween(world, candidate, placedAt, at);
        });
        Account* placer = Anyone(
            placedAt,
            [&](const Account& candidate) { return &candidate != target && AreFriends(world, veteran, candidate); },
            false);
        if (!target || !placer) {
            return Duel(at);
        }
        const int amount = world.codex->FleetBountyMin * random.Range(1, 7);
        FightAndRecord("pvpsolo", {&veteran}, {target}, at, [&](const Skirmish& battle) {
            if (battle.Result()->state == BattleState::AttackerWin) {
                Pay(*placer, amount);
                world.PlaceBounty(*placer, *target, amount, placedAt);
            }
        });
    }

    /// A battle of the corporation's members, the veteran leading, against members of a corporation that is not a
    /// friend.
    void Group(DateTime at) {
        const std::string own = veteran.station.CorporationID().value_or("");
        Account* enemy = Anyone(at, [&](const Account& candidate) {
            return candidate.station.corporation && candidate.station.corporation->dateJoined < at &&
                   IsEnemy(candidate);
        });
        std::vector<Account*> attackers = MembersOf(own, at, random.Range(1, 3));
        const std::vector<Account*> defenders =
            enemy ? MembersOf(enemy->station.CorporationID().value_or(""), at, random.Range(1, 4))
                  : std::vector<Account*>{};
        if (attackers.empty() || defenders.empty()) {
            return Duel(at);
        }
        attackers.insert(attackers.begin(), &veteran);
        FightAndRecord("pvpgroup", attackers, defenders, at);
    }

    /// Members of a corporation that is not a friend catch the veteran's fleet alone, three or four to one. About half
    /// of these the veteran loses.
    void Ambush(DateTime at) {
        // Three or four of one corporation are seldom free together, so the veteran is caught at whichever time
        // around `at` the most of them were.
        std::vector<Account*> attackers;
        DateTime caught = at;
        for (int look = 0; look < 24 && attackers.size() < 4; ++look) {
            const DateTime when = look == 0 ? at
                                            : FreeNear(veteran.timeline, at.AddHours(random.Range(-72.0F, 72.0F)),
                                                       earliest, latest, Timeline::LongestBattle);
            if (!veteran.timeline.IsFree(when, when + Timeline::LongestBattle)) {
                continue;
            }
            const Account* enemy = Anyone(when, [&](const Account& candidate) {
                return candidate.station.corporation && candidate.station.corporation->dateJoined < when &&
                       IsEnemy(candidate);
            });
            std::vector<Account*> members =
                enemy ? MembersOf(enemy->station.CorporationID().value_or(""), when, 4) : std::vector<Account*>{};
            if (members.size() > attackers.size()) {
                attackers = std::move(members);
                caught = when;
            }
        }
        if (attackers.size() < 3) {
            return Duel(at);
        }
        FightAndRecord("pvpgroup", attackers, {&veteran}, caught);
    }

    /// A raid on the pirates with those members of the corporation who are about, or alone when none are. Few
    /// raiders seldom beat the pirates.
    void Raid(DateTime at) {
        std::vector<Account*> raiders = MembersOf(veteran.station.CorporationID().value_or(""), at, random.Range(1, 4));
        raiders.insert(raiders.begin(), &veteran);
        FightAndRecord("raidboss", raiders, {}, at);
    }

    /// An enemy puts a price on the veteran's fleet.
    void PricedAt(DateTime at) {
        Account* placer = Anyone(
            at, [&](const Account& candidate) { return IsEnemy(candidate); }, false);
        if (!placer) {
            return;
        }
        const int amount = world.codex->FleetBountyMin * random.Range(1, 9);
        Pay(*placer, amount);
        world.PlaceBounty(*placer, veteran, amount, at);
    }

    /// Mining fills what battles left of the way to the standing, in trips spread over the veteran's days, each
    /// bringing pyrite and helium with the ore.
    void MineUpTo(int standing, DateTime until) {
        const DateTime start = veteran.station.dateAdded;
        const int trips = std::max(6, static_cast<int>((until - start).TotalDays() / 20));
        const int left = std::max(standing - veteran.station.score, trips);
        for (int trip = 0; trip < trips; ++trip) {
            const int ore = left / trips * OrePerPoint + random.Range(0, OrePerPoint);
            const TimeSpan length = TimeSpan::FromMinutes(random.Range(15.0F, 45.0F));
            const DateTime at = FreeNear(veteran.timeline, Between(start, until, random), start, until, length);
            veteran.timeline.Book(at, at + length, Whereabouts::Mining);
            Mine(world, veteran, HaulWith(ore, random), at);
        }
    }

    World& world;
    Account& veteran;
    Random random;
    std::vector<Account*> residents;
    /// When the veteran's deeds may fall.
    DateTime earliest;
    DateTime latest;
};

/// What the security faction pays for the damage done to the Red Sun in the veteran's latest raid, won or lost, mailed
/// by the system some minutes after it ended: how many fleets raided, what part of the damage was the veteran's, and
/// chips by that part with a crate. A veteran who never raided gets none.
void SendRaidShare(Account& veteran, Random& random) {
    const std::optional<std::string> box = veteran.mailboxes.GetMailboxIdBySender("_battle");
    if (!box) {
        return;
    }
    const BattleReport* raid = nullptr;
    for (const MailBoxItem& item : veteran.mail.At(*box)) {
        const std::optional<BattleReport>& report = item.battleReport;
        if (report && report->type == BattleType::RaidBoss && (!raid || report->endAt > raid->endAt)) {
            raid = &*report;
        }
    }
    const BattleReportFleet* share = raid ? raid->GetReport(veteran.Id()) : nullptr;
    if (!share) {
        return;
    }
    const auto raiders = std::ranges::count(raid->fleets, BattleSide::Attacker, &BattleReportFleet::side);
    const int percent = std::clamp(static_cast<int>(std::lround(share->contribution * 100)), 1, 100);
    const DateTime sent = raid->endAt.AddSeconds(std::floor(random.Range(240.0F, 1800.0F)));
    veteran.AddMail("_system",
                    {.dateAdded = std::min(sent, DateTime::UtcNow().AddMinutes(-1)),
                     .sender_id = "_system",
                     .message = raiders > 1 ? Format("{{T:SystemMail_RaidShare|a:{0}|b:{1}}}", raiders, percent)
                                            : std::string("{T:SystemMail_RaidAlone}"),
                     .items = Inventory{{"chips", std::max(50, percent * 20 / 50 * 50)}, {"ceventrr", 1}}});
}

/// A reward that may wait for a veteran, by the texts' tags it is titled and described under.
struct Gift {
    const char* tag;
    Inventory rewards;
};

/// What the system hands out, by the state it is in when the veteran first signs in: one to claim now, one still to
/// come, one that ran out unclaimed, and the welcome they took long ago. The mail's page of rewards shows each state.
const std::vector<Gift> OpenGifts{
    {"SupplyDrop", {{"credits", 100}, {"cresourcesr", 2}}},
    {"ConvoySalvage", {{"ore", 20'000}, {"pyrite", 4000}}},
    {"Census", {{"credits", 60}, {"ctechr", 1}}},
    {"RepairGrant", {{"credits", 80}, {"fssaladdc", 1}}},
};
const std::vector<Gift> ComingGifts{
    {"Shipment", {{"pyrite", 1500}}},
    {"HeliumQuota", {{"helium3", 3000}}},
    {"WeekendLeave", {{"credits", 40}, {"warpkeyc", 1}}},
};
const std::vector<Gift> ExpiredGifts{
    {"RaidWeek", {{"credits", 20}}},
    {"MiningWeek", {{"ore", 15'000}}},
    {"DuelWeek", {{"chips", 500}}},
};
const std::vector<Gift> TakenGifts{
    {"Welcome", {{"credits", 50}}},
    {"FirstPatrol", {{"credits", 30}, {"pyrite", 800}}},
    {"FirstFleet", {{"credits", 40}, {"cresourcesu", 1}}},
};

void AddGifts(const World& world, Account& account) {
    const std::vector<std::string> players = PlayersOf(world);
    Random own(NameSeed("gifts of " + account.Id()));
    const auto drawn = [&](const std::vector<Gift>& pool, std::string_view purpose) -> const Gift& {
        return pool.at(ChosenInTurn(purpose, pool.size(), players).back());
    };
    const auto add = [&](const char* id, const Gift& gift, PendingRewardType type, double started, double ends,
                         bool redeemed = false) {
        account.pendingRewards.push_back({
            ._id = id,
            .type = type,
            .rewards = gift.rewards,
            .ownerId = account.Id(),
            .startAt = HoursAgo(started),
            .endAt = HoursAgo(ends),
            .isRedeemed = redeemed,
            .title = Format("{{T:Gift_{0}Title}}", gift.tag),
            .description = Format("{{T:Gift_{0}Desc}}", gift.tag),
        });
    };
    add("gift1", drawn(OpenGifts, "open gift"), PendingRewardType::Giveaway, own.Range(1, 30), -own.Range(40, 120));
    // A giveaway, not a daily drop: the daily goals hand that out.
    add("gift2", drawn(ComingGifts, "coming gift"), PendingRewardType::Giveaway, -5, -29);
    add("gift3", drawn(ExpiredGifts, "expired gift"), PendingRewardType::EventReward, own.Range(60, 100),
        own.Range(2, 30));
    add("gift4", drawn(TakenGifts, "taken gift"), PendingRewardType::NewPlayer, 200, -200, true);
}

} // namespace

void AddVeteranPast(World& world, Account& account) {
    Random own(NameSeed("past of " + account.Id()));
    Station& station = account.station;
    const DateTime now = DateTime::UtcNow();
    const DateTime joined = station.corporation ? station.corporation->dateJoined : station.dateAdded;
    const DateTime atWar = WarSince(world, joined);

    std::vector<Account*> mates = MembersOf(world, World::HomeCorporation, account);
    std::vector<Account*> allies = MembersOf(world, World::AlliedCorporation, account);
    std::vector<Account*> enemies = MembersOf(world, World::EnemyCorporation, account);
    if (mates.size() < 2 || allies.empty() || enemies.size() < 2) {
        throw std::logic_error("The world has too few commanders to write to " + account.Id());
    }
    // The enemy of their latest duel is their own whoever registered before them, as all their battles are.
    Account* foe = &Chosen(world, account, enemies, own, {}, false);
    Account& officer = Chosen(world, account, mates, own, true);
    Account& recruit = Chosen(world, account, mates, own, false);
    Account& ally = Chosen(world, account, allies, own, true);

    // The latest battle is with an enemy whose fleet carried no bounty then, as in the rest of the veteran's past, at
    // a time when both were playing and free.
    const DateTime latestDuel = now.AddHours(-2);
    const DateTime earliestDuel = std::max(atWar, now.AddHours(-40));
    DateTime duelAt = latestDuel;
    const auto fits = [&](const Account* enemy) {
        return world.BountyAt(*enemy, duelAt) == 0 && enemy->timeline.IsFree(duelAt, duelAt + Timeline::LongestBattle);
    };
    for (int look = 0; look < 24; ++look) {
        duelAt = FreeNear(account.timeline, Between(earliestDuel, latestDuel, own), earliestDuel, latestDuel,
                          Timeline::LongestBattle);
        if (fits(foe)) {
            break;
        }
        const auto fitting = std::ranges::find_if(enemies, fits);
        if (fitting != enemies.end()) {
            foe = *fitting;
            break;
        }
    }

    std::erase(enemies, foe);
    // The rival prices the veteran's fleet after the duel, so plays some time between it and now.
    std::vector<Account*> pricing;
    std::ranges::copy_if(enemies, std::back_inserter(pricing), [&](const Account* enemy) {
        return PlaysBetween(*enemy, std::max(atWar, duelAt + Timeline::LongestBattle), now.AddHours(-1));
    });
    Account& rival = Chosen(world, account, pricing.empty() ? enemies : pricing, own, true);

    // The stock drawn for the veteran is what their past left on hand: its hauls went into the modules and research,
    // and no more is left than the past brought in.
    struct Good {
        const char* item;
        const char* mined;
        const char* donated;
        int onHand;
    };
    std::vector<Good> goods{{ItemIds::Ore, Stats::TotalOreMined, Stats::CorpDonatedOre, 0},
                            {ItemIds::Pyrite, Stats::TotalPyriteMined, Stats::CorpDonatedPyrite, 0},
                            {ItemIds::Helium3, Stats::TotalHelium3Mined, nullptr, 0}};
    for (Good& good : goods) {
        good.onHand = station.inventory.CountOf(good.item);
    }
    LivedPast(world, account).Live(duelAt.AddHours(-1), std::exchange(station.score, 0));
    for (const Good& good : goods) {
        const std::int64_t brought =
            station.stats.GetStat(good.mined) - (good.donated ? station.stats.GetStat(good.donated) : 0);
        const int left = static_cast<int>(std::min<std::int64_t>(good.onHand, brought));
        station.inventory.Inc(good.item, left - station.inventory.CountOf(good.item));
    }

    SendRaidShare(account, own);

    // The veteran's latest battle: a duel with a commander of the enemy's corporation, fought as any other, so that
    // its report, its replay and the figures agree with the rest of the world.
    const int foeBounty = std::exchange(foe->station.fleetBounty, 0);
    FightDuel(world, account, *foe, duelAt);
    foe->station.fleetBounty += foeBounty;
    const BattleReport& report =
        account.mail.At(account.mailboxes.GetMailboxIdBySender("_battle").value()).back().battleReport.value();
    Book({&account, foe}, report);
    const DateTime foughtAt = report.endAt;
    const bool won = report.state == BattleState::AttackerWin;

    // After it, the enemy puts a price on the veteran's fleet.
    const int bounty = own.Range(5, 13) * 50;
    const DateTime pricedAt = AvailableNear(rival.timeline, Between(std::max(atWar, foughtAt), now.AddHours(-1), own),
                                            std::max(atWar, foughtAt), now.AddHours(-1));
    Pay(rival, bounty);
    world.PlaceBounty(rival, account, bounty, pricedAt);
    const auto fleetName = [&](int fleet) { return station.fleetBay.fleets.at(static_cast<std::size_t>(fleet))->name; };
    const Facts facts{
        {"veteran", account.Id()},
        {"fleet", fleetName(0)},
        {"damaged", fleetName(1)},
        {"third", fleetName(2)},
        {"ship", station.GetFleet(0)->ships.at(0)->name.value_or(fleetName(0))},
        {"outpost", OutpostOf(world, World::HomeCorporation)},
        {"allyOutpost", OutpostOf(world, World::AlliedCorporation)},
        {"enemyOutpost", OutpostOf(world, World::EnemyCorporation)},
        {"enemy", World::EnemyCorporation},
        {"foe", foe->Id()},
        {"foeFleet", foe->station.fleetBay.fleets.at(0)->name},
        {"bounty", std::to_string(bounty)},
    };
    // Each writes of what they are to the veteran: the officer of the war, the recruit of what they are learning, the
    // ally of the lanes they share, the rival of the price, and the commander of the latest duel of how it went.
    Write(account, officer, ThreadFrom(OfficerThreads, "officer's letters", world), FromAnOfficer, facts, atWar, own);
    Write(account, recruit, ThreadFrom(RecruitThreads, "recruit's letters", world), FromARecruit, facts, joined, own);
    Write(account, ally, ThreadFrom(AllyThreads, "ally's letters", world), FromAnAlly, facts, atWar, own);
    if (const std::optional<std::string> box = account.mailboxes.GetMailboxIdBySender(ally.Id())) {
        MailBoxInfo& read = account.mailboxes.mailboxes.At(*box);
        read.lastRead = Between(read.lastMessage, now, own);
    }
    Write(account, rival, ThreadFrom(RivalThreads, "rival's letters", world), FromARival, facts, pricedAt, own);
    const std::vector<Thread>& afterTheDuel = won ? AfterTheirVictory : AfterTheirDefeat;
    Write(account, *foe, ThreadFrom(afterTheDuel, won ? "letters after a victory" : "letters after a defeat", world),
          won ? FromAnAlly : FromARival, facts, foughtAt, own);

    // The promotion came with the gain that brought their score to the league.
    const LeagueClass league = station.League();
    if (const std::optional<DateTime> promoted =
            ScoreReached(world, account, world.codex->leagueDefinition.MinScore(league))) {
        world.Post({.message = Format("{{T:Feed_LeaguePromotion|a:{0}}}", league),
                    .tags = {"U" + account.Id()},
                    .dateAdded = *promoted,
                    .icon = "credits"});
    }
    AddGifts(world, account);

    // The veteran answers the rival's price with one on the rival's fleet, after whatever it has been through since:
    // a battle that the world's past has already recorded can no longer collect it.
    const int answer = own.Range(2, 9) * world.codex->FleetBountyMin;
    const DateTime answerFrom = std::max({pricedAt, LastBountyChange(world, rival), LatestBattleOf(world, rival)});
    const DateTime answeredAt = std::min(
        account.timeline.FirstFree(answerFrom.AddMinutes(own.Range(2.0F, 40.0F)), now, TimeSpan::FromSeconds(1))
            .value_or(now),
        now);
    Pay(account, answer);
    world.PlaceBounty(account, rival, answer, answeredAt);

    // The residents claim what the veteran's battles earned them, as the veteran has, but for the latest victories.
    for (Account& resident : world.accounts) {
        if (StandingOf(resident.Id()) > 0) {
            resident.station.achievements = ClaimedAwards(resident.station.stats, *world.codex);
        }
    }
    station.achievements = ClaimedAwards(station.stats, *world.codex, "victories");
    // What was fitted in among the world's past takes its place there by its time.
    std::ranges::stable_sort(world.battles, std::less(),
                             [](const RememberedBattle& battle) { return battle.replay.startAt; });
    std::ranges::stable_sort(world.scoreGains, std::less(), &ScoreGain::at);
    std::ranges::stable_sort(world.feed, std::less(), &FeedItem::dateAdded);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
