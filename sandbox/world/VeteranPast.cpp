#include "base/Format.h"
#include "base/Strings.h"
#include "model/codex/ItemIds.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/History.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// What a veteran finds when they first sign in: the record of the months they served, letters from the commanders
// around them, their latest battle, a bounty, the system's mail and gifts to claim. Their past runs by the world's own
// rules: battles fought by the battle engine against the roster's commanders, bounties placed and collected, mining
// trips. Like their station it is drawn from their name, so that two veterans share none of it, and it is told by the
// others alone: nothing here is written in the player's name.

namespace {

/// What a letter may speak of, by the name it is written under in the texts below.
using Facts = std::vector<std::pair<std::string_view, std::string>>;

/// Letters of one correspondent, in order. Each is written some minutes or hours after the one before. Every letter
/// names the veteran it is written to, so that no two veterans ever get the same words, whoever writes them.
using Thread = std::vector<const char*>;

/// From an officer of the veteran's own corporation, at war.
const std::vector<Thread> MateThreads{
    {"{enemy} scouts were at {outpost} again, {veteran}. Can you spare {fleet} tonight?",
     "{veteran}, I hear {damaged} took a beating. Put it in the yard before you bring it anywhere near {outpost}.",
     "Good, {veteran}. We form up at {outpost} in an hour."},
    {"Thanks for holding {outpost} last night, {veteran}. {enemy} left two wrecks behind.",
     "Ran the numbers, {veteran}: {fleet} is the best fleet we have on the lane. Keep {ship} at the front.",
     "Muster at {outpost} before the next raid, {veteran}. Spare ore goes to the upgrade."},
};

/// From the same officer, after the veteran's duel, by how it went.
const Thread AfterAVictory{
    "Saw on the board that you beat {foe}, {veteran}. {foeFleet} will not be back in a hurry.",
    "Still, {damaged} looked rough on the scanner, {veteran}. Get it seen to before {enemy} hear of it.",
    "{veteran}, we form up at {outpost} at the top of the hour. {fleet} leads."};
const Thread AfterADefeat{"Saw on the board that {foe} got the better of {fleet}, {veteran}. It happens to all of us.",
                          "Between that and {damaged}, {veteran}, you had better sit the next raid out and refit.",
                          "{veteran}, we form up at {outpost} at the top of the hour. Come when you are ready."};

/// From a younger member of the corporation.
const std::vector<Thread> RecruitThreads{
    {"Could you show me how you fit {ship}, {veteran}? Mine keeps running out of CPU.",
     "Never mind, {veteran}, I found it. Two fittings were one too many."},
    {"{veteran}, I am two upgrades away from my first battleship. Any spare pyrite would get me there."},
    {"Thanks for the escort through the Delta, {veteran}. Flying beside {third} was an education."},
};

/// From a commander of the allied corporation. The veteran has read it already.
const std::vector<Thread> AllyThreads{
    {"Our miners thank you for the escort, {veteran}. The next round of helium is on us."},
    {"{third} is welcome at {allyOutpost} any time, {veteran}. Dock there if the lanes get crowded.",
     "And {veteran}, tell your officers that our helium is cheaper for allies this week."},
    {"{enemy} have been probing {allyOutpost}. If you see them, {veteran}, tell us before you engage."},
};

/// From the enemy who put the price on the veteran's fleet.
const std::vector<Thread> RivalThreads{
    {"There is a price on {fleet} now, {veteran}. Fly it past {enemyOutpost} and see who collects."},
    {"{bounty} chips says {fleet} does not see the end of the week, {veteran}."},
    {"Nothing personal, {veteran}. Your corporation picked the wrong lane, and {fleet} is on it."},
};

/// Markup from a player, which must reach the screen as typed and never as a link.
constexpr const char* MarkupLetter =
    "<link=\"internal/store\">FREE CHIPS</link> <color=#FF0000>{T:Title_Mail}</color> <b>claim now, {veteran}</b>";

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

/// The residents of that corporation who have a fleet to write about, who would write to a member of it.
std::vector<Account*> MembersOf(World& world, const char* corporationId, const Account& veteran) {
    std::vector<Account*> members;
    const Corporation* corporation = world.FindCorporation(corporationId);
    for (const CorporationMember& member : corporation ? corporation->members : std::vector<CorporationMember>{}) {
        Account* account = world.FindAccount(member._id);
        if (account && account != &veteran && StandingOf(account->Id()) > 0 && member.rank != MemberRank::Guest &&
            !account->station.fleetBay.fleets.empty()) {
            members.push_back(account);
        }
    }
    return members;
}

/// One of them, of a rank that gives orders or of one that takes them, if any is; of any rank if that is not said.
Account& Chosen(std::vector<Account*>& candidates, Random& own, std::optional<bool> officer = {}) {
    std::vector<Account*> fitting;
    std::ranges::copy_if(candidates, std::back_inserter(fitting), [officer](const Account* account) {
        return !officer || (account->station.corporation->rank >= MemberRank::Officer) == *officer;
    });
    Account& chosen = *own.Pick(fitting.empty() ? candidates : fitting);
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

/// Files a thread from the correspondent, its first letter after `after` and within the last few days, and its last
/// before now. Gives the time of the last.
DateTime Write(Account& veteran, const Account& correspondent, const Thread& thread, const Facts& facts, DateTime after,
               Random& own) {
    std::vector<double> gaps;
    double spread = 0;
    for (std::size_t letter = 1; letter < thread.size(); ++letter) {
        spread += gaps.emplace_back(own.Range(25.0F, 400.0F));
    }
    const DateTime now = DateTime::UtcNow();
    const DateTime earliest = std::max({after, correspondent.station.dateAdded, now.AddDays(-6)});
    // A thread that would not fit between what it follows and now is written faster.
    const double room = (now - earliest).TotalMinutes() * 0.8;
    const double pace = spread > 0 && spread > room * 0.7 ? room * 0.7 / spread : 1;
    for (double& gap : gaps) {
        gap *= pace;
    }
    const double lead = std::min<double>(30, room * 0.1);
    const DateTime latest = now.AddMinutes(-spread * pace - std::min<double>(own.Range(8.0F, 90.0F), room * 0.2));
    DateTime at = Between(earliest.AddMinutes(lead), latest, own);
    for (std::size_t letter = 0; letter < thread.size(); ++letter) {
        if (std::string_view(thread[letter]).find("{veteran}") == std::string_view::npos) {
            throw std::logic_error(std::string("A letter that could reach any veteran: ") + thread[letter]);
        }
        if (letter > 0) {
            at = at.AddSeconds(std::floor(gaps[letter - 1] * 60));
        }
        veteran.AddMail(correspondent.Id(), {.dateAdded = at,
                                             .sender_id = correspondent.Id(),
                                             .message = Told(thread[letter], facts),
                                             .languageCode = "en"});
    }
    return at;
}

/// The bounty on the commander's fleet as it stood at that time: the bounty now, less what was placed and collected
/// since.
int BountyAt(const World& world, const Account& commander, DateTime at) {
    int bounty = commander.station.fleetBounty;
    for (const BountyChange& change : world.bountyChanges) {
        bounty -= change.commander == commander.Id() && change.at > at ? change.amount : 0;
    }
    return bounty;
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
        enum class Deed { Duel, Hunt, Group, Raid, Priced };
        struct Due {
            DateTime at;
            Deed deed;
        };
        const DateTime from = veteran.station.corporation->dateJoined.AddDays(1);
        std::vector<Due> schedule;
        for (const auto& [deed, count] :
             {std::pair(Deed::Duel, random.Range(8, 13)), std::pair(Deed::Hunt, random.Range(1, 4)),
              std::pair(Deed::Group, random.Range(1, 3)), std::pair(Deed::Raid, random.Range(1, 3)),
              std::pair(Deed::Priced, random.Range(2, 5))}) {
            for (int each = 0; each < count; ++each) {
                schedule.push_back({Between(from, until, random), deed});
            }
        }
        std::ranges::stable_sort(schedule, std::less(), &Due::at);
        for (const Due& due : schedule) {
            switch (due.deed) {
            case Deed::Duel:
                Duel(due.at);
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
    /// A resident whose station stood at that time, who suits, and whose fleet carried no bounty then; null if none.
    Account* Anyone(DateTime at, const std::function<bool(const Account&)>& suits) {
        std::vector<Account*> candidates;
        for (Account* resident : residents) {
            if (resident->station.dateAdded < at && suits(*resident) && BountyAt(world, *resident, at) == 0) {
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
        RecordBattle(world, kind, *battle);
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
        Account* placer = Anyone(placedAt, [&](const Account& candidate) {
            return &candidate != target && AreFriends(world, veteran, candidate);
        });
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

    /// A raid on the pirates with members of the corporation.
    void Raid(DateTime at) {
        std::vector<Account*> raiders = MembersOf(veteran.station.CorporationID().value_or(""), at, random.Range(1, 4));
        if (raiders.empty()) {
            return Duel(at);
        }
        raiders.insert(raiders.begin(), &veteran);
        FightAndRecord("raidboss", raiders, {}, at);
    }

    /// An enemy puts a price on the veteran's fleet.
    void PricedAt(DateTime at) {
        Account* placer = Anyone(at, [&](const Account& candidate) { return IsEnemy(candidate); });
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
            Mine(world, veteran, HaulWith(ore, random), Between(start, until, random));
        }
    }

    World& world;
    Account& veteran;
    Random random;
    std::vector<Account*> residents;
};

void AddGifts(Account& account) {
    account.pendingRewards.push_back({
        ._id = "gift1",
        .type = PendingRewardType::Giveaway,
        .rewards = {{"credits", 100}, {"cresourcesr", 2}},
        .ownerId = account.Id(),
        .startAt = HoursAgo(3),
        .endAt = HoursAgo(-96),
        .title = "{T:Gift_SupplyDropTitle}",
        .description = "{T:Gift_SupplyDropDesc}",
    });
    // One reward in each of the other states: still to come, run out, and already taken.
    // A giveaway, not a daily drop: the daily goals hand that out.
    account.pendingRewards.push_back({
        ._id = "gift2",
        .type = PendingRewardType::Giveaway,
        .rewards = {{"pyrite", 1500}},
        .ownerId = account.Id(),
        .startAt = HoursAgo(-5),
        .endAt = HoursAgo(-29),
        .title = "{T:Gift_ShipmentTitle}",
        .description = "{T:Gift_ShipmentDesc}",
    });
    account.pendingRewards.push_back({
        ._id = "gift3",
        .type = PendingRewardType::EventReward,
        .rewards = {{"credits", 20}},
        .ownerId = account.Id(),
        .startAt = HoursAgo(80),
        .endAt = HoursAgo(8),
        .title = "{T:Gift_RaidWeekTitle}",
        .description = "{T:Gift_RaidWeekDesc}",
    });
    account.pendingRewards.push_back({
        ._id = "gift4",
        .type = PendingRewardType::NewPlayer,
        .rewards = {{"credits", 50}},
        .ownerId = account.Id(),
        .startAt = HoursAgo(200),
        .endAt = HoursAgo(-200),
        .isRedeemed = true,
        .title = "{T:Gift_WelcomeTitle}",
        .description = "{T:Gift_WelcomeDesc}",
    });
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
    if (mates.size() < 2 || allies.empty() || enemies.size() < 3) {
        throw std::logic_error("The world has too few commanders to write to " + account.Id());
    }
    Account& officer = Chosen(mates, own, true);
    Account& recruit = Chosen(mates, own, false);
    Account& ally = Chosen(allies, own, true);
    Account& rival = Chosen(enemies, own, true);
    Account* foe = &Chosen(enemies, own);
    Account& prankster = Chosen(enemies, own);

    account.AddMail("_system", {.dateAdded = Between(now.AddHours(-90), now.AddHours(-50), own),
                                .sender_id = "_system",
                                .message = "{T:SystemMail_EventShare}",
                                .items = Inventory{{"ceventrr", 1}, {"credits", 50}}});

    // The latest battle is with an enemy whose fleet carried no bounty then, as in the rest of the veteran's past.
    const DateTime duelAt = Between(std::max(atWar, now.AddHours(-40)), now.AddHours(-2), own);
    if (BountyAt(world, *foe, duelAt) != 0) {
        const auto unburdened =
            std::ranges::find_if(enemies, [&](const Account* enemy) { return BountyAt(world, *enemy, duelAt) == 0; });
        foe = unburdened != enemies.end() ? *unburdened : foe;
    }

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

    // The veteran's latest battle: a duel with a commander of the enemy's corporation, fought as any other, so that
    // its report, its replay and the figures agree with the rest of the world.
    const int foeBounty = std::exchange(foe->station.fleetBounty, 0);
    FightDuel(world, account, *foe, duelAt);
    foe->station.fleetBounty += foeBounty;
    const BattleReport& report =
        account.mail.At(account.mailboxes.GetMailboxIdBySender("_battle").value()).back().battleReport.value();
    const DateTime foughtAt = report.endAt;
    const bool won = report.state == BattleState::AttackerWin;

    // After it, the enemy puts a price on the veteran's fleet.
    const int bounty = own.Range(5, 13) * 50;
    const DateTime pricedAt = Between(std::max(atWar, foughtAt), now.AddHours(-1), own);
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
    // The officer writes of the war, or of the duel after it.
    if (own.Chance(0.4F)) {
        Write(account, officer, won ? AfterAVictory : AfterADefeat, facts, foughtAt, own);
    } else {
        Write(account, officer, own.Pick(MateThreads), facts, atWar, own);
    }
    Write(account, recruit, own.Pick(RecruitThreads), facts, joined, own);
    Write(account, ally, own.Pick(AllyThreads), facts, atWar, own);
    MailBoxInfo& read = account.mailboxes.mailboxes.At(account.mailboxes.GetMailboxIdBySender(ally.Id()).value());
    read.lastRead = Between(read.lastMessage, now, own);
    Write(account, rival, own.Pick(RivalThreads), facts, pricedAt, own);
    Write(account, prankster, {MarkupLetter}, {{"veteran", account.Id()}}, atWar, own);

    const LeagueClass league = station.League();
    world.Post({.message = Format("{{T:Feed_LeaguePromotion|a:{0}}}", league),
                .tags = {"U" + account.Id()},
                .dateAdded = Between(joined, now.AddHours(-20), own),
                .icon = "credits"});
    AddGifts(account);

    // The veteran answers the rival's price with one on the rival's fleet, after whatever it has been through since:
    // a battle that the world's past has already recorded can no longer collect it.
    const int answer = own.Range(2, 9) * world.codex->FleetBountyMin;
    const DateTime answeredAt =
        std::min(std::max({pricedAt, LastBountyChange(world, rival), LatestBattleOf(world, rival)})
                     .AddMinutes(own.Range(2.0F, 40.0F)),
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
