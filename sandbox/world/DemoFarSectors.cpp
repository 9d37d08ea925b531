#include "sandbox/world/DemoContent.h"

#include "base/Format.h"
#include "base/Ranges.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The commanders and corporations of other sectors. They stand on the boards beside the residents, and each has a
// profile and a corporation of its own, but they fly nowhere that the demo's regions show and say nothing in its chat.

namespace {

using enum MemberRank;

struct FarCorporation {
    const char* name;
    int primaryColor;
    int secondaryColor;
    const char* description;
    /// The outposts that it holds in its own sectors.
    int sectors;
};

constexpr FarCorporation FarCorporations[] = {
    {"Ashen Reach", 0xE0603A, 0x2A1410, "First through every gate. Daily raids, weekly sieges.", 3},
    {"Cinder Pact", 0xFF8A3C, 0x301808, "Five founders, one oath, and a long memory.", 2},
    {"Salt Tide", 0x5AB4D8, 0x0C2230, "Haulers and escorts of the outer lanes.", 1},
    {"Gilded Helix", 0xE8C858, 0x2C2410, "Research first. Our yards build what others read about.", 2},
    {"Hollow Crown", 0x9A86D8, 0x1A1430, "We took the crown, and we kept it.", 0},
    {"Jade Orbit", 0x58D89A, 0x0C2A1C, "Miners of the green belts. Quiet neighbours, loud defenders.", 1},
    {"Vesper Wing", 0xD878B8, 0x2C1024, "Night patrols and fast corvettes.", 0},
    {"Mire Runners", 0x8AA848, 0x1C2410, "Salvage crews of the drowned fields.", 1},
    {"Frostline", 0xB8E0F8, 0x142838, "Cold space, steady hands.", 0},
    {"Ember Syndicate", 0xF05A5A, 0x2A0C0C, "Traders by day. Ask no more.", 0},
};

struct FarCommander {
    const char* name;
    int score;
    const char* corporation = nullptr;
    MemberRank rank = Member;
    int bounty = 0;
};

// Not in the order of their names: a board ranks them by score, and their names fall as they may.
constexpr FarCommander FarCommanders[] = {
    {"Astra Voss", 23'400, "Ashen Reach", Owner, 900},
    {"Xiomara", 19'850, "Cinder Pact", Owner},
    {"Renzo", 14'800, "Gilded Helix", HighOfficer},
    {"Brannoch", 16'800, "Ashen Reach", Officer, 400},
    {"Seraphine", 17'600, "Hollow Crown", HighOfficer},
    {"Lucan", 15'120, "Salt Tide", Owner},
    {"Saoirse", 13'900, "Gilded Helix", Owner, 250},
    {"Odalys", 12'400, "Cinder Pact"},
    {"Dax Merrow", 12'900, "Hollow Crown", Owner},
    {"Pavati", 11'480, "Ashen Reach"},
    {"Marek Stroud", 10'900, "Vesper Wing", Officer},
    {"Elsbeth", 10'350, "Cinder Pact", Officer},
    {"Gideon Hale", 9850, "Jade Orbit", Owner, 300},
    {"Yorick", 9400, "Vesper Wing", Owner},
    {"Hesper", 8910, "Salt Tide"},
    {"Mireille", 8120, "Mire Runners", Owner, 150},
    {"Amadou", 7990, "Frostline", Owner},
    {"Tamsin", 7610},
    {"Ulric", 7050, "Ember Syndicate", Owner, 200},
    {"Kalinda", 6720, "Gilded Helix"},
    {"Orrin", 6310, "Ashen Reach"},
    {"Genevieve", 6050, "Frostline", Officer},
    {"Cielo", 5980, "Jade Orbit", Officer},
    {"Wystan", 5730, "Hollow Crown", Member, 125},
    {"Fenella", 5560, "Cinder Pact"},
    {"Nox", 5320, nullptr, Member, 600},
    {"Quenby", 5090, "Vesper Wing"},
    {"Ilka", 4720, "Salt Tide"},
    {"Zephyr", 4150, "Mire Runners"},
    {"Delphine", 3620, "Gilded Helix", Officer},
    {"Tobin Ash", 3340, "Ember Syndicate", Officer},
    {"Rook", 3090, nullptr, Member, 175},
    {"Wilhelmina", 2890, "Mire Runners"},
    {"Bettany", 2570, "Frostline"},
    {"Emrys", 2110, "Ember Syndicate"},
    {"Vesna", 1840, "Hollow Crown"},
    {"Farrow", 1460, "Jade Orbit"},
    {"Maelis", 1190, "Vesper Wing"},
    {"Sorrel", 930, "Frostline"},
    {"Idris Kane", 780},
    {"Talia Brook", 640, "Ember Syndicate"},
    {"Oona", 590, "Mire Runners"},
    {"Perrin", 540},
    {"Caspian Roe", 510, "Cinder Pact"},
    {"Liesel", 420},
    {"Hamish Dunne", 310, "Salt Tide"},
};

/// Founded some while after its founder's station first stood.
DateTime FoundedAt(World& world, const FarCorporation& far) {
    const auto founder = std::ranges::find_if(FarCommanders, [&](const FarCommander& commander) {
        return commander.corporation && commander.corporation == std::string_view(far.name) && commander.rank == Owner;
    });
    if (founder == std::end(FarCommanders)) {
        throw std::logic_error(std::string(far.name) + " has no founder");
    }
    const DateTime station = world.FindAccount(founder->name)->station.dateAdded;
    return MomentBetween(station.AddDays(1), station.AddDays((DateTime::UtcNow() - station).TotalDays() * 0.3),
                         far.name);
}

void AddFarCorporation(World& world, const FarCorporation& far, int serial) {
    Corporation& corporation = world.corporations.emplace_back(Corporation{
        ._id = far.name,
        .dateAdded = FoundedAt(world, far),
        .design =
            {
                .primaryColor = far.primaryColor,
                .secondaryColor = far.secondaryColor,
                .primaryDesign = {.id = (7 + 3 * serial) % 26, .s = 0.6f},
                .secondaryDesign = {.id = (11 + 5 * serial) % 26, .color = far.secondaryColor, .a = 0.6f, .s = 1.1f},
                .containerDesign = {.id = (serial + 1) % 4, .color = far.primaryColor, .s = 0.8f},
            },
        .description = far.description,
        .message = "Fleets form up at the home outpost before every raid.",
    });
    // In regions that the demo does not hold, so they count on the boards and in the profile but show on no map. Each
    // was taken in its own stretch of the time since the founding.
    const DateTime founded = corporation.dateAdded.AddDays(1);
    const double stretch = (HoursAgo(24) - founded).TotalDays() / std::max(far.sectors, 1);
    for (int sector = 0; sector < far.sectors; ++sector) {
        const std::string id = Format("{0}-outpost{1}", serial, sector);
        corporation.buildings.push_back({
            ._id = id,
            .dateAdded = MomentBetween(founded.AddDays(stretch * sector), founded.AddDays(stretch * (sector + 1)), id),
            .type = BuildingType::Outpost,
            .regionId = Format("r_far{0}", serial),
            .position = {-200.0F + 150 * sector, 60.0F * sector},
            .name = Format("{0} {1}", far.name, sector + 1),
            .level = 1 + sector % 2,
            .corporationId = far.name,
        });
    }
}

/// A record that fits the score: the more a commander has fought and mined, the higher they stand. A daily reward is
/// collected at most once in each of their days.
Stats FarStats(const FarCommander& far, int days, Random& random) {
    const int score = far.score;
    const bool inCorporation = far.corporation != nullptr;
    const auto scaled = [&](double perPoint) {
        return static_cast<std::int64_t>(score * perPoint * random.Range(0.6F, 1.4F));
    };
    const std::int64_t battles = scaled(0.08) + 3;
    const std::int64_t won = battles * random.Range(55, 86) / 100;
    const std::int64_t bounties = scaled(0.005);
    const std::int64_t oreMined = scaled(280);
    return {{
        {Stats::TotalBattles, battles},
        {Stats::BattlesWon, won},
        {Stats::BattlesLost, battles - won},
        {Stats::HighestBattleScore, scaled(0.22) + 40},
        {Stats::BountysComplete, bounties},
        {Stats::BountysFailed, bounties / 6},
        {Stats::TotalBountyCollected, bounties * random.Range(60, 140)},
        // What stands on their fleet now is a part of all that was ever placed on it.
        {Stats::TotalBountyRecived, far.bounty + scaled(0.01) * 25},
        {Stats::TotalBountyPlaced, scaled(0.004) * 50},
        {Stats::TotalOre, oreMined * 2 + scaled(150)},
        {Stats::TotalOreMined, oreMined},
        {Stats::TotalPyriteMined, oreMined * 3 / 10},
        {Stats::TotalHelium3Mined, oreMined / 12},
        {Stats::TotalOxilliumMined, oreMined / 40},
        {Stats::ShipsScrapped, scaled(0.002)},
        {Stats::DailyMissionsCollectedDailyDrops, std::min<std::int64_t>(scaled(0.02) + 5, days)},
        {Stats::DailyMissionsCollectedDailyGoals, std::min<std::int64_t>(scaled(0.013) + 2, days)},
        {Stats::DailyMissionsCollectedMajorRewards, scaled(0.0017)},
        {Stats::ItemsCollectedCommon, scaled(0.09)},
        {Stats::ItemsCollectedGood, scaled(0.03)},
        {Stats::ItemsCollectedExcellent, scaled(0.01)},
        {Stats::ItemsCollectedMasterpiece, scaled(0.002)},
        {Stats::ItemsCollectedLegendary, scaled(0.0004)},
        {Stats::HangerMaxStrength, scaled(0.0036) + 7},
        {Stats::CorpDonatedOre, inCorporation ? oreMined / random.Range(5, 12) : 0},
        {Stats::CorpDonatedPyrite, inCorporation ? oreMined / random.Range(20, 40) : 0},
    }};
}

} // namespace

void AddFarSectors(World& world) {
    // Their own, so that the residents and the regions draw what they always drew.
    Random random(23);
    for (const FarCommander& far : FarCommanders) {
        Account& account = world.farCommanders.emplace_back();
        Station& station = account.station;
        station._id = account.status._id = account.mailboxes._id = far.name;
        station.score = far.score;
        station.fleetBounty = far.bounty;
        // Within the world's past, the strongest earliest, like the residents.
        const double share = std::min(far.score / 25'000.0, 1.0);
        station.dateAdded = DaysAgo(World::FullPast * (0.12 + 0.83 * share) * random.Range(0.85F, 1.0F), far.name);
        station.stats = FarStats(far, static_cast<int>((DateTime::UtcNow() - station.dateAdded).TotalDays()), random);
        const bool online = random.Chance(0.2F);
        account.timeline.Draw(far.name, station.dateAdded, DateTime::UtcNow(), online ? 0 : random.Range(0.5F, 120.0F));
        FollowTimeline(account, DateTime::UtcNow());
    }
    for (int serial = 0; serial < std::ssize(FarCorporations); ++serial) {
        AddFarCorporation(world, FarCorporations[serial], serial);
    }
    for (const FarCommander& far : FarCommanders) {
        if (!far.corporation) {
            continue;
        }
        Account& account = *world.FindAccount(far.name);
        Corporation& corporation = *world.FindCorporation(far.corporation);
        // A founder joined as the corporation was founded, the others at a time of their own after that.
        const DateTime earliest = std::max(account.station.dateAdded, corporation.dateAdded);
        const double laterDays = far.rank == Owner ? 0 : (DateTime::UtcNow() - earliest).TotalDays();
        world.Enrol(account, corporation, far.rank, earliest.AddDays(laterDays * random.Range(0.05F, 0.7F)));
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
