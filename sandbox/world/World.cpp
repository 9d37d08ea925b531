/*
 * Builds the demo world and keeps the records in it that belong together in step. The constructor
 * readies the codex, then runs the fillers over the empty lists; CreateAccount adds players to the
 * finished world later. Code that works out ratings or prices runs under a CodexInUse, which swaps
 * the one shared codex for the world's own. Questions about an earlier time are answered from
 * dates and changes on record, not from stored snapshots.
 */
#include "sandbox/world/World.h"

#include "base/Ranges.h"
#include "base/Strings.h"
#include "model/codex/InstantMissionDefinition.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/world/DemoChat.h"
#include "sandbox/world/DemoCodex.h"
#include "sandbox/world/DemoContent.h"

#include <utility>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// How long before registering here a veteran last played.
constexpr double VeteranHoursAway = 9;

void JoinHomeCorporation(World& world, Account& account) {
    Corporation& home = *world.FindCorporation(World::HomeCorporation);
    // The first veteran finds no owner and becomes one; those who come while there is an owner
    // become high officers.
    world.Enrol(account, home, home.Owner() ? MemberRank::HighOfficer : MemberRank::Owner);
}

/// Draws of a date of the name's own, apart from the other draws that the name seeds.
Random DrawnFor(std::string_view whose) {
    // The seed depends on the name alone, so every call for a name repeats the same draws.
    return Random(NameSeed(whose) ^ 0x9E37'79B9'7F4A'7C15ULL);
}

} // namespace

int Today() {
    return DailyMissions::DateTimeToEpochDay(DateTime::Now());
}

DateTime HoursAgo(double hours) {
    return DateTime::UtcNow().AddHours(-hours);
}

DateTime DaysAgo(double days, std::string_view whose) {
    constexpr int SecondsPerDay = 24 * 60 * 60;
    // The draw only adds to the age: 3 days gives a moment from three to four days ago.
    return DateTime::UtcNow().AddDays(-days).AddSeconds(-DrawnFor(whose).Range(0, SecondsPerDay));
}

DateTime MomentBetween(DateTime from, DateTime to, std::string_view whose) {
    // Rounded down to whole seconds: a draw of 0.257 over 100 seconds gives 25 seconds after
    // `from`.
    return from.AddSeconds(std::floor((to - from).TotalSeconds() * DrawnFor(whose).Value()));
}

World::CodexInUse::CodexInUse(const World& world) : displaced(std::exchange(CodexDefinition::instance, world.codex)) {}

World::CodexInUse::~CodexInUse() {
    // Runs on an exception too. Nested uses must end in reverse order, as scopes do, or the wrong
    // codex stays behind.
    CodexDefinition::instance = displaced;
}

World::World()
    : codexMessage(DemoCodexMessage()), codex(MakeShared<CodexDefinition>(CodexDefinition::Read(codexMessage))) {
    const CodexInUse lent(*this);
    // A mission's or a hunt's card tells how strong each enemy ship is; it tells what the battle will field.
    codexMessage.Set("instantMissions",
                     BattlePlan::StatedAsFought(codexMessage.Required<MessageList>("instantMissions")));
    // The codex was read before the strengths were restated, so its missions are read again to
    // agree with the message.
    codex->instantMissions = codexMessage.Required<std::vector<Shared<InstantMissionDefinition>>>("instantMissions");
    hunts = BattlePlan::StatedAsFought(DemoHuntsMessage());
    // The order matters: each filler finds the world as the earlier ones left it.
    for (const auto add :
         {AddResidents, AddFarSectors, AddHistory, AddEvents, AddChatHistory, AddRegions, AddShops, FollowTimelines}) {
        add(*this);
    }
}

Account& World::CreateAccount(const std::string& name, AccountKind kind) {
    // Checked before anything is added, so a refused name leaves the world as it was.
    if (FindAccount(name)) {
        throw std::invalid_argument("There is already an account named " + name);
    }
    const CodexInUse lent(*this);
    Account& account = accounts.emplace_back();
    account.station._id = account.status._id = account.mailboxes._id = name;
    // Read once, so that the drawn past and the arrival meet at the same instant.
    const DateTime now = DateTime::UtcNow();
    if (kind == AccountKind::NewPlayer) {
        EquipNewPlayer(account);
    } else {
        EquipVeteran(account, *codex, PlayersOf(*this));
        // Months into the game, they played as the residents do until the day that they signed in here.
        account.timeline.Draw(name, account.station.dateAdded, now, VeteranHoursAway);
    }
    // The timeline is filled before the corporation is joined, because Enrol fits the joining date
    // to the visits.
    account.timeline.Arrive(now);
    if (kind == AccountKind::Veteran) {
        JoinHomeCorporation(*this, account);
        AddVeteranPast(*this, account);
    }
    FollowTimeline(account, now);
    return account;
}

Account* World::FindAccount(std::string_view id) {
    Account* resident = FindBy(accounts, &Account::Id, id);
    return resident ? resident : FindBy(farCommanders, &Account::Id, id);
}

bool World::IsNameTaken(std::string_view name) const {
    const auto named = [&](const Account& account) { return Strings::EqualsIgnoreCase(account.Id(), name); };
    return std::ranges::any_of(accounts, named) || std::ranges::any_of(farCommanders, named);
}

Corporation* World::FindCorporation(std::string_view id) {
    for (Corporation& corporation : corporations) {
        // The search goes on past a dissolved corporation, so a later one that took over its name
        // is found.
        if (corporation._id == id && !IsDissolved(corporation)) {
            return &corporation;
        }
    }
    return nullptr;
}

void World::Dissolve(Corporation& corporation) {
    // Kept by address, not by name, which works because the deque never moves its elements as it
    // grows.
    dissolved.insert(&corporation);
}

Corporation* World::CorporationOf(const Account& account) {
    return account.station.corporation ? FindCorporation(account.station.corporation->_id) : nullptr;
}

std::optional<std::string> World::CorporationAt(const Account& commander, DateTime at) {
    const Corporation* corporation = CorporationOf(commander);
    const CorporationMember* member =
        corporation ? FindBy(corporation->members, &CorporationMember::_id, commander.Id()) : nullptr;
    // A guest has only applied, so does not count. Joining at exactly `at` does.
    const bool joined = member && member->rank != MemberRank::Guest && member->dateJoined <= at;
    return joined && corporation->dateAdded <= at ? std::optional(corporation->_id) : std::nullopt;
}

void World::Enrol(Account& account, Corporation& corporation, MemberRank rank, std::optional<DateTime> when) {
    // Nobody joins before both sides exist: an account 40 days old in a corporation 60 days old
    // joins 40 days ago, unless a time is given.
    const DateTime earliest = std::max(account.station.dateAdded, corporation.dateAdded);
    const DateTime asked = when ? *when : rank == MemberRank::Guest ? DateTime::UtcNow() : earliest;
    // One who had played by then joins, or asks to, while they play.
    const std::vector<Timeline::Visit>& visits = account.timeline.Visits();
    const DateTime joined = !visits.empty() && visits.front().from <= asked
                                ? account.timeline.PresentNear(asked, earliest, DateTime::UtcNow())
                                : asked;
    // Both sides get the same rank and date, since CorporationOf starts from the station's record
    // and CorporationAt reads the member's row.
    account.station.corporation = {.rank = rank, .dateJoined = joined, ._id = corporation._id};
    corporation.members.push_back(
        {._id = account.Id(), .rank = rank, .score = account.station.score, .dateJoined = joined});
}

const FeedItem& World::Post(FeedItem item) {
    // Ids count from feed0 and stay unique while items are only appended. The reference returned
    // holds until the feed next grows.
    item._id = "feed" + std::to_string(feed.size());
    return feed.emplace_back(std::move(item));
}

const FeedItem& World::PlaceBounty(Account& placer, Account& target, int amount, DateTime placedAt) {
    // A reference, so the feed item below carries the new total: 200 placed on 500 reports an
    // amount of 200 and 700 on the fleet.
    int& onFleet = target.station.fleetBounty;
    onFleet += amount;
    placer.station.stats[Stats::TotalBountyPlaced] += amount;
    target.station.stats[Stats::TotalBountyRecived] += amount;
    bountyChanges.push_back({target.Id(), amount, placedAt});
    return Post({.message = "{T:Feed_BountyOnYou|a:" + placer.Id() + "|b:" + std::to_string(amount) + "}",
                 .tags = {"U" + target.Id()},
                 .dateAdded = placedAt,
                 .icon = "chips",
                 .bountyPlaced = FeedItemBountyPlaced{placer.Id(), target.Id(), amount, onFleet}});
}

int World::BountyAt(const Account& commander, DateTime at) const {
    int bounty = commander.station.fleetBounty;
    for (const BountyChange& change : bountyChanges) {
        // Works backwards: with 700 now and 200 placed after `at`, the answer is 500. A change at
        // exactly `at` stays counted.
        bounty -= change.commander == commander.Id() && change.at > at ? change.amount : 0;
    }
    return bounty;
}

const ChatMessage& World::Say(ChatMessage line) {
    // Counted apart from the list, whose size could repeat an id once old lines are dropped.
    line._id = "line" + std::to_string(++linesSaid);
    return chat.emplace_back(std::move(line));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
