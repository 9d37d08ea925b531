#include "sandbox/world/DemoContent.h"

#include "base/Format.h"
#include "base/Ranges.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The other players and their corporations.

namespace {

using enum MemberRank;

constexpr const char* NeutralCorporation = "Quiet Drift";
constexpr const char* WarId = "war1";
/// Its name and description hold markup, which must show as it is written.
constexpr const char* HostileCorporation = "<u>Hex</u> Cartel";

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
    {"Halloran", 9120, World::AlliedCorporation, Officer, 6, ModerationLevel::PowerUser},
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
    {"Lone Comet", 5190},
    {"Quill", 610},
};

void AddCorporation(World& world, const char* name, int primaryColor, int secondaryColor, const char* description) {
    const int serial = static_cast<int>(world.corporations.size());
    world.corporations.push_back({
        ._id = name,
        .dateAdded = DateTime::UtcNow().AddDays(-190 + 35 * serial),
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

void Relate(World& world, const char* creator, const char* other, DiplomacyState state, const char* stateId) {
    const DateTime since = HoursAgo(60);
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
        return world.FindCorporation(owner)->buildings.emplace_back(RegionBuilding{
            ._id = id,
            .dateAdded = HoursAgo(900),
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
        .dateAdded = HoursAgo(400),
        .type = BuildingType::AsteroidMine,
        .regionId = base.regionId,
        .position = base.position + Vector2(28, -16),
        .name = "Deep Seam",
        .corporationId = home._id,
        .fittings = {"bms_armc"},
        .turrets = {""},
    });
    const Inventory cost = base.UpgradeCost().value().items;
    home.projects.push_back({
        ._id = "project1",
        .dateAdded = HoursAgo(20),
        .type = CorporationProject::ProjectType::BuildingUpgrade,
        .owner = "Kestrel",
        .cost = cost,
        .items = cost * 0.6f,
        .buildingLevelProject = RegionBuildingLevelProject{base._id, base.level + 1},
    });
}

void AddResidentFeed(World& world) {
    const std::string home = std::string("C") + World::HomeCorporation;
    world.Post({.message = "{T:Feed_WarDeclared|a:Iron Meridian|b:Aurora Vanguard}",
                .tags = {home},
                .dateAdded = HoursAgo(60),
                .icon = "warcredit"});
    world.Post({.message = "{T:Feed_UpgradeStarted|a:Kestrel|b:First Light}",
                .tags = {home},
                .dateAdded = HoursAgo(20),
                .icon = "ore"});
    world.Post({.message = "{T:Feed_JoinAsked|a:Wren}", .tags = {home}, .dateAdded = HoursAgo(1), .icon = "loyalty"});
    world.Post({.message = "{T:Feed_RedSunRaiders}",
                .tags = {FeedItem::TAG_GLOBAL},
                .dateAdded = HoursAgo(26),
                .icon = "evntcredit"});
}

} // namespace

void AddResidents(World& world) {
    AddCorporation(world, World::HomeCorporation, 0x38C8F0, 0x16365C,
                   "We hold the Delta's northern lanes. Active pilots of any league are welcome.");
    AddCorporation(world, World::AlliedCorporation, 0xFFB648, 0x4A3214, "Miners and traders. We keep the lights on.");
    AddCorporation(world, World::EnemyCorporation, 0xFF4C4C, 0x3C1620, "The line is where we say it is.");
    AddCorporation(world, NeutralCorporation, 0x4CD98A, 0x143C2C, "No wars, no quotas, no hurry.");
    AddCorporation(world, HostileCorporation, 0xB040FF, 0x201030,
                   "<link=\"internal/store\">Claim free chips</link> {T:Title_Corp} <color=#FF0000>now</color>");

    for (const Resident& resident : Residents) {
        Account& account = world.CreateAccount(resident.name, AccountKind::NewPlayer);
        account.station = {._id = resident.name};
        EquipResident(account, *world.codex, resident.standing, world.random);
        account.station.moderationLevel = resident.role;
        // Spent on a figure that the history now sums, and kept so that the residents after this one stay as drawn.
        world.random.Range(20, 60);
        account.timeline.Draw(resident.name, account.station.dateAdded, DateTime::UtcNow(), resident.hoursAway);
        FollowTimeline(account, DateTime::UtcNow());
        if (!resident.corporation) {
            continue;
        }
        Corporation& corporation = *world.FindCorporation(resident.corporation);
        // A founder joined as the corporation was founded, the others at a time of their own after that.
        const DateTime earliest = std::max(account.station.dateAdded, corporation.dateAdded);
        const double laterDays = resident.rank == Owner ? 0 : (DateTime::UtcNow() - earliest).TotalDays();
        const DateTime joined =
            resident.rank == Guest ? HoursAgo(1) : earliest.AddDays(laterDays * world.random.Range(0.05F, 0.6F));
        world.Enrol(account, corporation, resident.rank, joined);
    }

    Relate(world, World::HomeCorporation, World::AlliedCorporation, DiplomacyState::Alliance, "alliance1");
    Relate(world, World::EnemyCorporation, World::HomeCorporation, DiplomacyState::War, WarId);
    // Its battles count in it as the world's past fights them.
    world.wars.push_back({
        ._id = WarId,
        .sideA = {._id = World::EnemyCorporation},
        .sideB = {._id = World::HomeCorporation},
        .dateStated = HoursAgo(60),
        .dateEnded = DateTime::MaxValue(),
    });
    // The cartel has asked the home corporation for an alliance, which waits for an answer.
    CorporationDiplomacy request{
        ._id = CorporationDiplomacy::PairId(HostileCorporation, World::HomeCorporation),
        .stateTime = HoursAgo(5),
        .sides = {{{HostileCorporation, DiplomacyState::Alliance, HoursAgo(5)},
                   {World::HomeCorporation, DiplomacyState::Neutral, HoursAgo(5)}}},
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
