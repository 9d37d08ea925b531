#include "sandbox/world/DemoContent.h"

#include "base/Format.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The other players, their corporations, and what they have written to a veteran.

namespace {

using enum MemberRank;

constexpr const char* NeutralCorporation = "Quiet Drift";
constexpr const char* WarId = "war1";
/// Its name and description hold markup, which must show as it is written.
constexpr const char* HostileCorporation = "<u>Hex</u> Cartel";

struct Resident {
    const char* name;
    int score;
    const char* corporation = nullptr;
    MemberRank rank = Member;
    /// 0 for a player who is online.
    double hoursAway = 0;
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
    {"Halloran", 9120, World::AlliedCorporation, Officer, 6},
    {"Nim", 5870, World::AlliedCorporation},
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

BattleReportFleet ReportOf(const Account& account, int fleetId, BattleSide side, bool won) {
    // No battle scores more than the commander's best.
    const auto best = static_cast<int>(account.station.stats.GetStat(Stats::HighestBattleScore));
    BattleReportFleet report{
        .owner = account.Id(),
        .score = std::min(won ? 640 : 210, best),
        .rewards = won ? Inventory{{"warcredit", 25}, {"ore", 8400}, {"ctechu", 1}} : Inventory{},
        .side = side,
        .state = won ? FleetState::Survived : FleetState::Destroyed,
        .exp = won ? 5200 : 900,
        .contribution = 1,
        .corporationId = account.station.CorporationID(),
    };
    const auto fleet = account.station.GetFleet(fleetId);
    for (const Shared<Ship>& ship : fleet->ships) {
        report.ships.push_back(
            {.ship = MakeShared<Ship>(*ship), .damageGiven = ship->Rating() * (won ? 6 : 4), .destroyed = !won});
    }
    return report;
}

/// What the other side dealt, spread over the fleet's ships by their size, so that the two sides' figures agree.
void Receive(BattleReportFleet& fleet, const BattleReportFleet& enemy) {
    std::int64_t dealt = 0;
    std::int64_t size = 0;
    for (const BattleShipResult& ship : enemy.ships) {
        dealt += ship.damageGiven;
    }
    for (const BattleShipResult& ship : fleet.ships) {
        size += ship.ship->MaxHealth();
    }
    std::int64_t left = dealt;
    for (BattleShipResult& ship : fleet.ships) {
        const std::int64_t share =
            &ship == &fleet.ships.back() ? left : (size > 0 ? dealt * ship.ship->MaxHealth() / size : 0);
        ship.damageTaken = static_cast<int>(share);
        left -= share;
    }
}

BattleReport VictoryOver(const Account& winner, const Account& loser) {
    BattleReport report{
        .sector_id = "ast01",
        .startAt = HoursAgo(5).AddSeconds(-154),
        .endAt = HoursAgo(5),
        // Each side with the fleet that it fights its duels with, as in every other battle of theirs.
        .fleets = {ReportOf(winner, 0, BattleSide::Attacker, true), ReportOf(loser, 0, BattleSide::Defender, false)},
        .attackingCorpId = winner.station.CorporationID(),
        .defendingCorpId = loser.station.CorporationID(),
        .type = BattleType::Normal,
        .state = BattleState::AttackerWin,
    };
    Receive(report.fleets[0], report.fleets[1]);
    Receive(report.fleets[1], report.fleets[0]);
    report._id = StoredBattleId("report", {.battleType = report.type,
                                           .attackers = {winner.Id()},
                                           .defenders = {loser.Id()},
                                           .attackingCorpId = report.attackingCorpId,
                                           .defendingCorpId = report.defendingCorpId});
    return report;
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
        EquipResident(account, *world.codex, resident.score, world.random);
        account.eventScore = resident.score * world.random.Range(20, 60) / 100;
        account.status.onlineStatus = {.lastSeen = HoursAgo(resident.hoursAway), .online = resident.hoursAway == 0};
        if (resident.corporation) {
            world.Enrol(account, *world.FindCorporation(resident.corporation), resident.rank);
        }
    }

    Relate(world, World::HomeCorporation, World::AlliedCorporation, DiplomacyState::Alliance, "alliance1");
    Relate(world, World::EnemyCorporation, World::HomeCorporation, DiplomacyState::War, WarId);
    world.wars.push_back({
        ._id = WarId,
        .sideA = {World::EnemyCorporation, 1, 3, 14, 19, 22, 11, 4, 0, 2, 4120},
        .sideB = {World::HomeCorporation, 3, 1, 19, 14, 27, 15, 5, 1, 0, 5360},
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

void AddCorrespondence(World& world, Account& account) {
    const auto letter = [&](const std::string& correspondent, const std::string& sender, double hoursAgo,
                            const char* text) {
        return account.AddMail(
            correspondent,
            {.dateAdded = HoursAgo(hoursAgo), .sender_id = sender, .message = text, .languageCode = "en"});
    };
    account.AddMail("_system", {.dateAdded = HoursAgo(70),
                                .sender_id = "_system",
                                .message = "{T:SystemMail_EventShare}",
                                .items = Inventory{{"ceventrr", 1}, {"credits", 50}}});
    account.AddMail("_battle", {.dateAdded = HoursAgo(5),
                                .sender_id = "_battle",
                                .battleReport = VictoryOver(account, *world.FindAccount("Mako"))});
    const std::string alreadyRead =
        letter("Ysolde", "Ysolde", 40, "Our miners thank you for the escort. The next round of helium is on us.");
    account.mailboxes.mailboxes.At(alreadyRead).lastRead = HoursAgo(39);
    letter("Marisol", "Marisol", 9, "Meridian scouts were at First Light again. Can you spare a fleet tonight?");
    letter("Marisol", account.Id(), 8, "Vanguard is refitted and ready. The Outriders need a day in the yard.");
    letter("Marisol", "Marisol", 0.6, "Good. We form up at the outpost in an hour.");
    // Markup from a player, which must reach the screen as typed and never as a link. Quill, like most residents, has
    // no mailbox with the veteran yet.
    letter("Drusilla", "Drusilla", 2,
           "<link=\"internal/store\">FREE CHIPS</link> <color=#FF0000>{T:Title_Mail}</color> <b>claim now</b>");

    const std::string self = "U" + account.Id();
    // The enemy's leader put a price on the veteran's fleet, which is all the bounty on it now. Its size is the
    // veteran's own, not a turn of the world's dice that moves with whoever registered before.
    Random price(NameSeed("Varga on " + account.Id()));
    world.PlaceBounty(*world.FindAccount("Varga"), account, price.Range(5, 13) * 50, HoursAgo(14));
    world.Post(
        {.message = "{T:Feed_LeaguePromotion|a:Gold}", .tags = {self}, .dateAdded = HoursAgo(48), .icon = "credits"});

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

} // namespace Com::Brenmoor::Talvane::Sandbox
