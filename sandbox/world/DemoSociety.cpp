#include "sandbox/world/DemoContent.h"

#include "base/Format.h"
#include "base/Ranges.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The other players and their corporations.

namespace {

using enum MemberRank;

constexpr const char* NeutralCorporation = "Quiet Drift";
constexpr const char* WarId = "war1";
constexpr const char* HostileCorporation = "Hex Cartel";

/// The one place where a resident's own facts are stated. Every view reads them from the resident's station, and the
/// world's past brings the rest: their battles, bounties, mining and the score that these earn.
struct Resident {
    const char* name;
    /// Where the past leaves their score by now.
    int standing;
    const char* corporation = nullptr;
    MemberRank rank = Member;
    /// How long ago their latest time of play ended; 0 for one who is playing now.
    double hoursAway = 0;
    /// What the chat shows beside their name, and their profile carries.
    ModerationLevel role = ModerationLevel::User;
};

constexpr Resident Residents[] = {
    {"Marisol", 11'240, World::HomeCorporation, HighOfficer},
    {"Tobiah", 8630, World::HomeCorporation, DiplomacyOfficer, 3},
    {"Kestrel", 6980, World::HomeCorporation, ProjectOfficer},
    {"Juno Vale", 5410, World::HomeCorporation, Officer, 0.4},
    {"Okonkwo", 4275, World::HomeCorporation},
    {"Pell", 2890, World::HomeCorporation, Member, 30},
    {"Sable-7", 1730, World::HomeCorporation, Member, 24 * 40},
    {"Wren", 940, World::HomeCorporation, Guest, 1},
    {"Ysolde", 21'560, World::AlliedCorporation, Owner},
    // The new players' advisor is on duty as the world starts.
    {"Halloran", 9120, World::AlliedCorporation, Officer, 0, ModerationLevel::PowerUser},
    {"Nim", 5870, World::AlliedCorporation, Member, 0, ModerationLevel::Moderator},
    {"Cato Reyes", 3310, World::AlliedCorporation, Member, 12},
    {"Varga", 24'810, World::EnemyCorporation, Owner},
    {"Ironquill", 14'390, World::EnemyCorporation, HighOfficer, 2},
    {"Drusilla", 7760, World::EnemyCorporation, Officer},
    {"Mako", 6540, World::EnemyCorporation},
    {"Thorne", 2460, World::EnemyCorporation, Member, 50},
    {"Anselm", 12'070, NeutralCorporation, Owner, 8},
    {"Bright Moth", 4630, NeutralCorporation},
    {"Ferro", 1280, NeutralCorporation, Member, 20},
    {"Corvin", 3900, HostileCorporation, Owner, 5},
    {"Sunniva", 2210, HostileCorporation, Officer, 9},
    {"Grell", 1540, HostileCorporation, Member, 16},
    {"Lone Comet", 5190},
    {"Quill", 610},
};

struct Founding {
    const char* name;
    int primaryColor;
    int secondaryColor;
    const char* description;
};

constexpr Founding Foundings[] = {
    {World::HomeCorporation, 0x38C8F0, 0x16365C,
     "We hold the Delta's northern lanes. Active pilots of any league are welcome."},
    {World::AlliedCorporation, 0xFFB648, 0x4A3214, "Miners and traders. We keep the lights on."},
    {World::EnemyCorporation, 0xFF4C4C, 0x3C1620, "The line is where we say it is."},
    {NeutralCorporation, 0x4CD98A, 0x143C2C, "No wars, no quotas, no hurry."},
    {HostileCorporation, 0xB040FF, 0x201030, "Salvage rights sold, no questions asked. Ask Corvin for a price."},
};

/// Founded some while after its founder's station first stood. The home corporation's founder is the first veteran to
/// register, whose station stands from before it, so it is founded some five weeks into the world's past.
DateTime FoundedAt(World& world, const Founding& founding) {
    const auto founder = std::ranges::find_if(Residents, [&](const Resident& resident) {
        return resident.corporation == founding.name && resident.rank == Owner;
    });
    if (founder == std::end(Residents)) {
        return DaysAgo(World::FullPast * 0.6, founding.name);
    }
    const DateTime station = world.FindAccount(founder->name)->station.dateAdded;
    const DateTime now = DateTime::UtcNow();
    return MomentBetween(station.AddDays(1), station.AddDays((now - station).TotalDays() * 0.3), founding.name);
}

void AddCorporation(World& world, const Founding& founding) {
    const auto& [name, primaryColor, secondaryColor, description] = founding;
    const int serial = static_cast<int>(world.corporations.size());
    world.corporations.push_back({
        ._id = name,
        .dateAdded = FoundedAt(world, founding),
        .design =
            {
                .primaryColor = primaryColor,
                .secondaryColor = secondaryColor,
                .primaryDesign = {.id = (3 + 5 * serial) % 26, .s = 0.55f},
                .secondaryDesign = {.id = (1 + 6 * serial) % 26, .color = secondaryColor, .a = 0.5f, .s = 1.2f},
                .containerDesign = {.id = serial % 4, .color = primaryColor, .s = 0.8f},
            },
        .description = description,
        .message = "Muster at the outpost before every raid. Spare ore goes to the upgrade.",
    });
}

/// The first moment at which the corporation may deal with others as the codex has it: old enough, and with enough
/// members who had joined by then.
DateTime DiplomacyOpensFor(const World& world, const Corporation& corporation) {
    const DiplomacySettings& rules = world.codex->diplomacySettings;
    std::vector<DateTime> joined;
    std::ranges::transform(corporation.members, std::back_inserter(joined), &CorporationMember::dateJoined);
    std::ranges::sort(joined);
    if (std::ssize(joined) < rules.minMembers) {
        throw std::logic_error(corporation._id + " has too few members for diplomacy");
    }
    const DateTime oldEnough = corporation.dateAdded.AddSeconds(rules.minAgeSecs);
    return std::max(oldEnough,
                    rules.minMembers > 0 ? joined[static_cast<std::size_t>(rules.minMembers - 1)] : oldEnough);
}

/// About that many hours ago, but never before the corporations that act in it may deal with others.
DateTime DealtAt(World& world, double hours, std::initializer_list<const char*> acting, std::string_view what) {
    DateTime at = MomentBetween(HoursAgo(hours * 1.1), HoursAgo(hours * 0.9), what);
    for (const char* corporation : acting) {
        at = std::max(at, DiplomacyOpensFor(world, *world.FindCorporation(corporation)).AddMinutes(10));
    }
    return at;
}

/// Both corporations asked for the state, or the creator declared it, at that time.
void Relate(World& world, const char* creator, const char* other, DiplomacyState state, const char* stateId,
            DateTime since) {
    const CorporationDiplomacy relation{
        ._id = CorporationDiplomacy::PairId(creator, other),
        .previousState = DiplomacyState::Neutral,
        .nextState = state,
        .stateTime = since,
        .sides = {{{creator, state, since}, {other, state, since}}},
        .stateId = stateId,
    };
    world.FindCorporation(creator)->diplomacy.push_back(relation);
    world.FindCorporation(other)->diplomacy.push_back(relation);
}

void AddOutposts(World& world) {
    const auto outpost = [&](const char* owner, const char* id, const char* name, const char* regionId,
                             Vector2 position) {
        Corporation& corporation = *world.FindCorporation(owner);
        const DateTime founded = corporation.dateAdded;
        return corporation.buildings.emplace_back(RegionBuilding{
            ._id = id,
            .dateAdded =
                MomentBetween(founded.AddDays(1), founded.AddDays((HoursAgo(0) - founded).TotalDays() / 2), id),
            .type = BuildingType::Outpost,
            .regionId = regionId,
            .position = position,
            .name = name,
            .level = 2,
            .corporationId = owner,
            .weapons = {"bw_fbc"},
            .fittings = {"bm_shic", ""},
            .turrets = {"bt_vulc", "bt_misc"},
        });
    };
    outpost(World::AlliedCorporation, "outpost2", "Lamplight", RegionOverview::DeltaID, {-260, 180});
    outpost(World::EnemyCorporation, "outpost3", "The Anvil", RegionOverview::DeltaID, {310, -220});
    outpost(World::EnemyCorporation, "outpost4", "Slagworks", RegionOverview::WarID, {90, 140});
    const RegionBuilding base =
        outpost(World::HomeCorporation, "outpost1", "First Light", RegionOverview::DeltaID, {120, 90});

    Corporation& home = *world.FindCorporation(World::HomeCorporation);
    home.buildings.push_back({
        ._id = "mine1",
        .parent_id = base._id,
        .dateAdded = MomentBetween(base.dateAdded.AddDays(1), HoursAgo(48), "mine1"),
        .type = BuildingType::AsteroidMine,
        .regionId = base.regionId,
        .position = base.position + Vector2(28, -16),
        .name = "Deep Seam",
        .corporationId = home._id,
        .fittings = {"bms_armc"},
        .turrets = {""},
    });
    const Inventory cost = base.UpgradeCost().value().items;
    // Begun by a member who had joined by then.
    const Account& kestrel = *world.FindAccount("Kestrel");
    const DateTime after = kestrel.station.corporation->dateJoined.AddHours(1);
    const DateTime begun = kestrel.timeline.PresentNear(
        std::max(MomentBetween(HoursAgo(22), HoursAgo(18), "project1"), after), after, DateTime::UtcNow());
    home.projects.push_back({
        ._id = "project1",
        .dateAdded = begun,
        .type = CorporationProject::ProjectType::BuildingUpgrade,
        .owner = "Kestrel",
        .cost = cost,
        .items = cost * 0.6f,
        .buildingLevelProject = RegionBuildingLevelProject{base._id, base.level + 1},
    });
}

/// Each item on the day of what it tells of.
void AddResidentFeed(World& world) {
    const std::string home = std::string("C") + World::HomeCorporation;
    const Corporation& corporation = *world.FindCorporation(World::HomeCorporation);
    world.Post({.message = "{T:Feed_WarDeclared|a:Iron Meridian|b:Aurora Vanguard}",
                .tags = {home},
                .dateAdded = world.wars.front().dateStated,
                .icon = "warcredit"});
    world.Post({.message = "{T:Feed_UpgradeStarted|a:Kestrel|b:First Light}",
                .tags = {home},
                .dateAdded = corporation.projects.front().dateAdded,
                .icon = "ore"});
    world.Post({.message = "{T:Feed_JoinAsked|a:Wren}",
                .tags = {home},
                .dateAdded = world.FindAccount("Wren")->station.corporation->dateJoined,
                .icon = "loyalty"});
    world.Post({.message = "{T:Feed_RedSunRaiders}",
                .tags = {FeedItem::TAG_GLOBAL},
                .dateAdded = MomentBetween(HoursAgo(28), HoursAgo(24), "Red Sun raiders"),
                .icon = "evntcredit"});
}

} // namespace

void AddResidents(World& world) {
    for (const Resident& resident : Residents) {
        Account& account = world.CreateAccount(resident.name, AccountKind::NewPlayer);
        account.station = {._id = resident.name};
        EquipResident(account, *world.codex, resident.standing, world.random);
        // One who left long ago played a while before they left.
        constexpr double PlayedBeforeLeaving = 7;
        if (account.station.dateAdded > HoursAgo(resident.hoursAway + 24 * PlayedBeforeLeaving)) {
            account.station.dateAdded = DaysAgo(resident.hoursAway / 24 + PlayedBeforeLeaving, resident.name);
        }
        account.station.moderationLevel = resident.role;
        account.timeline.Draw(resident.name, account.station.dateAdded, DateTime::UtcNow(), resident.hoursAway);
        FollowTimeline(account, DateTime::UtcNow());
    }
    for (const Founding& founding : Foundings) {
        AddCorporation(world, founding);
    }
    for (const Resident& resident : Residents) {
        if (!resident.corporation) {
            continue;
        }
        Account& account = *world.FindAccount(resident.name);
        Corporation& corporation = *world.FindCorporation(resident.corporation);
        // A founder joined as the corporation was founded, the others at a time of their own after that, and a guest
        // has just asked to join.
        const DateTime earliest = std::max(account.station.dateAdded, corporation.dateAdded);
        const double laterDays = resident.rank == Owner ? 0 : (DateTime::UtcNow() - earliest).TotalDays();
        const DateTime joined = resident.rank == Guest ? MomentBetween(HoursAgo(1.5), HoursAgo(0.5), resident.name)
                                                       : earliest.AddDays(laterDays * world.random.Range(0.05F, 0.6F));
        world.Enrol(account, corporation, resident.rank, joined);
    }

    const DateTime allied =
        DealtAt(world, 60, {World::HomeCorporation, World::AlliedCorporation}, "alliance of the Delta");
    Relate(world, World::HomeCorporation, World::AlliedCorporation, DiplomacyState::Alliance, "alliance1", allied);
    const DateTime declared = DealtAt(world, 60, {World::EnemyCorporation}, "war on the Delta");
    Relate(world, World::EnemyCorporation, World::HomeCorporation, DiplomacyState::War, WarId, declared);
    // Its battles count in it as the world's past fights them.
    world.wars.push_back({
        ._id = WarId,
        .sideA = {._id = World::EnemyCorporation},
        .sideB = {._id = World::HomeCorporation},
        .dateStated = declared,
        .dateEnded = DateTime::MaxValue(),
    });
    // The cartel has asked the home corporation for an alliance, which waits for an answer.
    const DateTime asked = DealtAt(world, 5, {HostileCorporation}, "the cartel's request");
    CorporationDiplomacy request{
        ._id = CorporationDiplomacy::PairId(HostileCorporation, World::HomeCorporation),
        .stateTime = asked,
        .sides = {{{HostileCorporation, DiplomacyState::Alliance, asked},
                   {World::HomeCorporation, DiplomacyState::Neutral, asked}}},
    };
    world.FindCorporation(HostileCorporation)->diplomacy.push_back(request);
    world.FindCorporation(World::HomeCorporation)->diplomacy.push_back(request);
    AddOutposts(world);
    AddResidentFeed(world);
}

int StandingOf(std::string_view commander) {
    const auto resident = std::ranges::find(Residents, commander, &Resident::name);
    return resident != std::end(Residents) ? resident->standing : 0;
}

bool IsResident(std::string_view name) {
    return FindBy(Residents, &Resident::name, name) != nullptr;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
