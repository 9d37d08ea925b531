/*
 * Plays stations, regions and battles of the sandbox through client links and checks what they
 * leave in accounts, timelines, mail and replays. Orders go out through Try, which waits for the
 * answer; Attack and Observe build on it, and Pass lets game time go by. A fight exists twice, as
 * the Skirmish that is fought and as a battle shown in the region, and the two have to agree.
 * Where a test needs a certain outcome it forces it with Defeat and then gives the result time to
 * reach the world.
 */
#include "base/Ranges.h"
#include "battle/stream/ReplayFile.h"
#include "model/codex/ItemIds.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/region/Commanders.h"
#include "sandbox/region/DemoRegions.h"
#include "sandbox/web/WebContent.h"
#include "support/sandbox/SandboxTest.h"
#include "world/battle/TickActions.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// Ann's first fleet is alone in a region, and she is signed in to the station and to the region.
class RegionServiceTest : public SandboxTest {
protected:
    RegionServiceTest() {
        // The members below are initialised before this body runs, so Ann's fleet is already in
        // the region and has to be spared by name.
        sandbox.regions.ClearAllBut("r_delta", "Ann");
        SignIn("Ann", stationLink, regionLink);
    }

    void SignIn(const std::string& name, GameClient& station, GameClient& inRegion) {
        station.Connect(GameServer::Host, sandbox.station.Port());
        inRegion.Connect(GameServer::Host, sandbox.region.Port());
        Settle();
        const std::string session = sandbox.accounts.OpenSession(name);
        // The station comes first: its answer brings the token that the region asks for in the
        // next request.
        Try(station, Opcode::Auth, {{"session_id", session}});
        Try(inRegion, Opcode::Auth, {{"session_id", session}, {"authToken", station.AuthToken()}});
    }

    OptionalError Try(GameClient& link, AnyOpcode opCode, MessageDictionary message) {
        // Starts as a time-out, so a request that is never answered counts as failed. Success is
        // the empty optional. The callback writes to this local, so the answer has to arrive while
        // Settle runs.
        OptionalError outcome = RequestError::RequestTimeout;
        link.Send(opCode.number, std::move(message),
                  [&](std::uint8_t, const MessageDictionary&, const OptionalError& error) { outcome = error; });
        Settle();
        return outcome;
    }

    int AddRaider(const char* faction) { return region.Add(ComputerFleet(faction, ShipHull::Corsair_1, 14, {10, 0})); }

    Skirmish& Attack(int targetId) {
        EXPECT_EQ(Try(regionLink, RegionOpcode::StartBattle, {{"t", targetId}}), std::nullopt);
        // Ann's own status names the battle. The reference belongs to the sandbox, so a test that
        // needs the id after the battle has gone copies it beforehand.
        return *sandbox.battles.Find(ann.status.battleFleetStatus.value().battleId);
    }

    // Time goes by in steps of half a second, so that regions and battles work through what falls
    // due on the way instead of making one jump.
    void Pass(double seconds) { Advance(seconds, 0.5); }

    /// Ann watches the battle on the battle server, as her client does once she is in it.
    GameClient& Observe(const std::string& battleId) {
        // A link of its own with a fresh session, next to those of station and region. It uses the
        // station's token, so Ann must have signed in there before.
        GameClient& battleLink = SceneObject::Create("Battle").Add<GameClient>();
        battleLink.Connect(GameServer::Host, sandbox.battle.Port());
        Settle();
        Try(battleLink, Opcode::Auth,
            {{"session_id", sandbox.accounts.OpenSession("Ann")}, {"authToken", stationLink.AuthToken()}});
        Try(battleLink, Opcode::ObserveBattle, {{"battleID", battleId}});
        return battleLink;
    }

    // The order of these members matters: Ann must exist before her fleet is launched, and the
    // constructor needs both links.
    Account& ann = sandbox.accounts.Register("Ann");
    LiveRegion& region = sandbox.regions.Launch(ann, 0, "r_delta", Vector2(0));
    GameClient& stationLink = SceneObject::Create("Station").Add<GameClient>();
    GameClient& regionLink = SceneObject::Create("Region").Add<GameClient>();
};

TEST_F(RegionServiceTest, TheTutorialRegionsRaidersAreNoStrongerThanANewCommandersFleet) {
    const auto strengths = [this](const char* regionId) {
        std::vector<int> raiders;
        for (const auto& [id, entity] : sandbox.regions.Get(regionId).Entities()) {
            // Fleets of computer factions have owners that begin with an underscore. An entity
            // without an owner gives an empty string and is passed over.
            const std::string owner = entity.CoreComponent.owner.value_or("");
            if (owner.starts_with('_') && entity.FleetComponent && entity.BattleComponent) {
                raiders.push_back(entity.BattleComponent->strength);
            }
        }
        return raiders;
    };
    const Account& newcomer = sandbox.world.CreateAccount("Newcomer", AccountKind::NewPlayer);
    const World::CodexInUse lent(sandbox.world);
    const int fleet = newcomer.station.GetFleet(0)->RatingLevel();

    const std::vector<int> tutorial = strengths(RegionOverview::TutorialID);
    EXPECT_GE(tutorial.size(), 4);
    EXPECT_LE(std::ranges::max(tutorial), fleet);
    // The list above holds raiders with fleets; this loop looks at the rest too, so that no
    // building or other target is stronger than the newcomer.
    for (const auto& [id, entity] : sandbox.regions.Get(RegionOverview::TutorialID).Entities()) {
        EXPECT_FALSE(entity.BattleComponent && entity.BattleComponent->strength > fleet)
            << EnumName(entity.VisualType()) << " of " << entity.CoreComponent.owner.value_or("nobody");
    }
    // The counter-check: if strengths were low in all regions, the comparison for the tutorial
    // would prove nothing.
    EXPECT_GT(std::ranges::max(strengths(RegionOverview::BronzeID)), fleet)
        << "elsewhere they are a match for veterans";
}

/// The world as it starts, with nobody signed in.
class RegionCommandersTest : public SandboxTest {};

TEST_F(RegionCommandersTest, ACommanderMetInSpaceIsThereAloneWithTheFleetOfTheirDuelsAndTheBountyOfTheirStation) {
    const World::CodexInUse lent(sandbox.world);
    // Reduces ships to hull and strength, the two things compared here, so that lists from the
    // region and from the station can be set side by side.
    const auto shipsOf = [](const std::vector<ShipLiteInfo>& ships) {
        std::vector<std::pair<ShipHull, int>> shown;
        for (const ShipLiteInfo& ship : ships) {
            shown.emplace_back(ship.hull, ship.strength);
        }
        return shown;
    };
    std::map<std::string, int> met;
    for (const RegionOverview& overview : sandbox.world.regions) {
        for (const auto& [id, entity] : sandbox.regions.Get(overview._id).Entities()) {
            const Account* pilot = sandbox.world.FindAccount(entity.CoreComponent.owner.value_or(""));
            // Raiders, rocks and buildings have no account behind them, and a commander may own
            // things that are not fleets. What is left are fleets of commanders.
            if (!pilot || !entity.FleetComponent) {
                continue;
            }
            ++met[pilot->Id()];
            EXPECT_EQ(WhereIs(sandbox.world, pilot->Id())->sectorId, overview._id) << pilot->Id();
            // A fleet without a bounty shows no such component at all, which counts as an amount
            // of 0.
            EXPECT_EQ(entity.BountyComponent.value_or(RegionBountyComponent{}).amount, pilot->station.fleetBounty)
                << pilot->Id();
            const Shared<StationFleet> duelFleet = pilot->station.GetFleet(0);
            std::vector<ShipLiteInfo> ships;
            for (const Shared<Ship>& ship : duelFleet->ships) {
                ships.push_back({ship->Hull(), ship->RatingLevel()});
            }
            EXPECT_EQ(shipsOf(entity.FleetComponent->ships), shipsOf(ships)) << pilot->Id() << " in " << overview._id;
            EXPECT_EQ(entity.BattleComponent.value().strength, duelFleet->RatingLevel()) << pilot->Id();
        }
    }
    // These three checks have to stay ahead of the loop below, whose index operator adds an entry
    // of 0 for each commander who was not met.
    EXPECT_GE(met.size(), 5);
    EXPECT_TRUE(met.contains("Mako")) << "he carries a bounty";
    EXPECT_FALSE(met.contains("Sable-7")) << "away for weeks, and docked";
    // Each commander is in one place: the one region that their record names, or at home.
    for (const Account& commander : sandbox.world.accounts) {
        const bool isOut = WhereIs(sandbox.world, commander.Id()) != nullptr;
        EXPECT_EQ(met[commander.Id()], isOut ? 1 : 0) << commander.Id();
    }
}

TEST_F(RegionServiceTest, ABeatenRaiderLeavesAWreckWhoseSalvagePaysAndEnds) {
    const int raider = AddRaider("_Red Sun");
    Attack(raider).Defeat(BattleSide::Defender);
    Pass(1);
    EXPECT_FALSE(region.Find(raider));

    // Counted after the battle, so that the gain found below comes from the salvage and not from
    // the victory.
    const int chips = ann.station.inventory.CountOf(ItemIds::Chips);
    // The wreck is a new entity with an id of its own; the raider's id no longer finds anything.
    const int wreck = region.Nearest(RegionVisualType::Debris_Ship_2).Id();
    EXPECT_EQ(Try(regionLink, RegionOpcode::Salvage, {{"t", wreck}}), std::nullopt);
    EXPECT_EQ(ann.status.regionFleetStatus.value().action, FleetAction::Salvaging);
    // Long enough to empty the wreck. It then vanishes, and the fleet goes back from salvaging to
    // moving without a further order.
    Pass(30);
    EXPECT_FALSE(region.Find(wreck));
    EXPECT_GT(ann.station.inventory.CountOf(ItemIds::Chips), chips);
    EXPECT_EQ(ann.status.regionFleetStatus.value().action, FleetAction::Moving);
}

TEST_F(RegionServiceTest, AnOrderGivenBeforeTheWatchedRegionGoesOnComesAfterTheRoundOfWorkThatFellDueFirst) {
    const int rock =
        region.Add(ResourceField(RegionEntityResourceComponent::RegionEntityResourceType::Ore, 10'000, {4, 0}));
    const int ore = ann.station.inventory.CountOf(ItemIds::Ore);
    ASSERT_EQ(Try(regionLink, RegionOpcode::Mine, {{"t", rock}}), std::nullopt);

    // A round falls due two seconds on, and Ann flies off before the region has gone on past it.
    clock.Advance(TimeSpan::FromSeconds(2.5));
    ASSERT_EQ(Try(regionLink, RegionOpcode::Move, {{"x", 30.0F}, {"y", 0.0F}}), std::nullopt);
    // The clock was moved without running a frame, so the region is 2.5 seconds behind when the
    // order arrives. It has to catch up first: the round due at 2 seconds takes 120 ore from the
    // rock and pays it to Ann, and then she flies off.
    EXPECT_EQ(region.Find(rock)->ResourceComponent->amount, 10'000 - 120);
    EXPECT_EQ(ann.station.inventory.CountOf(ItemIds::Ore), ore + 120);
    // The mining animation has to end with the work, or her fleet would go on showing it in
    // flight.
    EXPECT_FALSE(region.Find(region.FindByOwner("Ann")->Id())->AnimationComponent);
}

TEST_F(RegionServiceTest, WhatAWinInSpacePaysGrowsWithWhatWasBeaten) {
    // Measures one victory as the difference in ore before and after. Faction, strength number and
    // place stay the same, so the hull alone makes the difference between the two calls.
    const auto oreFrom = [&](ShipHull hull) {
        const int ore = ann.station.inventory.CountOf(ItemIds::Ore);
        Attack(region.Add(ComputerFleet("_Red Sun", hull, 14, {10, 0}))).Defeat(BattleSide::Defender);
        Pass(1);
        return ann.station.inventory.CountOf(ItemIds::Ore) - ore;
    };
    const int scout = oreFrom(ShipHull::Corsair_1);
    const int battleship = oreFrom(ShipHull::Kingsword_2);
    EXPECT_GT(scout, 0);
    EXPECT_GT(battleship, 2 * scout);
}

TEST_F(RegionServiceTest, ABeatenPlayerGoesHome) {
    const int raider = AddRaider("_Red Sun");
    Attack(raider).Defeat(BattleSide::Attacker);
    // One second for the result to arrive, then the time of the warp home. The raider has won and
    // stays where it was.
    Pass(1 + RegionService::WarpSeconds);
    EXPECT_TRUE(ann.status.IsFleetAvailable());
    EXPECT_TRUE(region.Find(raider));
}

TEST_F(RegionServiceTest, ABuildingIsBombardedAndThenFought) {
    const int base = region.Add(ShieldedBuilding(RegionVisualType::NightRavenBase, "_Night Raven", {10, 0}));
    // The shield has to be shot down before the building can be attacked. After 45 seconds the
    // bombardment has ended by itself, and the fleet is free for the next order.
    EXPECT_EQ(Try(regionLink, RegionOpcode::BombardTarget, {{"t", base}}), std::nullopt);
    Pass(45);
    EXPECT_EQ(ann.status.regionFleetStatus.value().action, FleetAction::Moving);

    Attack(base).Defeat(BattleSide::Defender);
    Pass(1);
    EXPECT_FALSE(ann.status.battleFleetStatus);
    // Unlike a beaten raider, the building remains in the region, so it has to be released from
    // the battle or it could not be fought again.
    EXPECT_FALSE(region.Find(base)->BattleComponent->IsInBattle());
}

TEST_F(RegionServiceTest, AnOutpostFoughtInSpaceShowsItsLevelAsItsRowsDoAndFliesUnderItsCorporation) {
    RegionEntity outpost = ShieldedBuilding(RegionVisualType::Outpost_1, World::EnemyCorporation, {10, 0});
    outpost.BuildingComponent->level = 4;
    Skirmish& battle = Attack(region.Add(std::move(outpost)));
    const auto station = std::ranges::find_if(battle.Ships(), [](const Combatant& ship) {
        // The outpost brings other ships as well, so its station is found by its kind and not by
        // its place in the list.
        return ship.Core().Asset == BattleEntityVisualAssetType::OutpostStation;
    });
    ASSERT_NE(station, battle.Ships().end());
    // Levels are stored from zero and shown from one: the 4 set above appears as 5.
    EXPECT_EQ(station->Core().Level, 5);
    EXPECT_EQ(station->entity->Owner(), World::EnemyCorporation);
    EXPECT_EQ(station->Core().Side, BattleSide::Defender);

    // Copied while the battle certainly exists, since the reference may not outlast the thirty
    // seconds below.
    const std::string battleId = battle.Id();
    battle.Defeat(BattleSide::Defender);
    Pass(30);
    const RememberedBattle* kept = FindBy(sandbox.world.battles, &RememberedBattle::Id, battleId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->kind, "outpost");
    const BattleReplayInfo* replay = &kept->replay;
    EXPECT_EQ(replay->defenders, std::vector<std::string>{}) << "the corporation is no player of the rows";

    // A region's outpost stands at the level that its corporation holds it at.
    RegionBuilding& slagworks =
        *FindBy(sandbox.world.FindCorporation(World::EnemyCorporation)->buildings, &RegionBuilding::name, "Slagworks");
    slagworks.level = 5;
    const RegionEntity& standing = sandbox.regions.Get(slagworks.regionId).Nearest(RegionVisualType::Outpost_1);
    // Makes sure that the nearest outpost is the one whose level was changed; otherwise the next
    // check could compare two different buildings.
    ASSERT_EQ(standing.Position(), slagworks.position);
    EXPECT_EQ(standing.BuildingComponent.value().level, 5);
}

TEST_F(RegionServiceTest, ABattleOfOthersCanBeJoinedAndDecided) {
    // The first id attacks and the second defends, so the Red Sun is the side that Ann joins and
    // the Night Raven the one beaten.
    const std::string id = region.StartBattle(AddRaider("_Red Sun"), AddRaider("_Night Raven"));
    ASSERT_EQ(Try(regionLink, RegionOpcode::JoinBattle, {{"i", id}, {"s", BattleSide::Attacker}}), std::nullopt);

    sandbox.battles.Find(id)->Defeat(BattleSide::Defender);
    Pass(1);
    EXPECT_FALSE(region.FindBattle(id));
    // The raider she helped keeps its place, the beaten one is gone, and the region no longer
    // lists the battle.
    EXPECT_TRUE(region.FindByOwner("_Red Sun"));
    EXPECT_FALSE(region.FindByOwner("_Night Raven"));
}

TEST_F(RegionServiceTest, AFleetInSpaceKeepsItsShips) {
    const int ship = ann.station.GetFleet(0)->ships.at(0)->_id;
    // An optional with a value means refusal here. Neither scrapping nor moving a ship out of the
    // fleet is allowed while the fleet is in space, and the count below shows that nothing was
    // changed halfway.
    EXPECT_TRUE(Try(stationLink, Opcode::ScrapShip, {{"ship_id", ship}}));
    EXPECT_TRUE(Try(stationLink, Opcode::ChangeShipFleet, {{"ship_id", ship}, {"fleet_id", Ship::NoFleetIndex}}));
    EXPECT_EQ(ann.station.GetFleet(0)->ships.size(), 3);
}

TEST_F(RegionServiceTest, ANewCommanderBeatsEveryFleetOfTheTutorialRegion) {
    LiveRegion& tutorial = sandbox.regions.Get(RegionOverview::TutorialID);
    // The ids are collected first because the fights below launch fleets into the same region.
    // That would change the container during the loop and add the newcomers themselves as targets.
    std::vector<int> targets;
    for (const auto& [id, entity] : tutorial.Entities()) {
        if (entity.BattleComponent && entity.BattleComponent->CanBeAttacked()) {
            targets.push_back(id);
        }
    }
    ASSERT_GE(targets.size(), 4);
    for (const int target : targets) {
        const std::string owner = tutorial.Find(target)->CoreComponent.owner.value_or("");
        SCOPED_TRACE(owner + " " + std::to_string(target));
        // A fresh commander for each target, so that no damage or reward from one fight carries
        // over to the next. The target's id keeps the names apart.
        Account& newcomer = sandbox.world.CreateAccount("Newcomer" + std::to_string(target), AccountKind::NewPlayer);
        sandbox.regions.Launch(newcomer, 0, RegionOverview::TutorialID, tutorial.PositionOf(target));
        const std::string battleId = tutorial.StartBattle(tutorial.FindByOwner(newcomer.Id())->Id(), target);
        // The battle was started in the region directly, without a client's request, so the step
        // that sets up the Skirmish for the newcomer has to be called here. The Find below relies
        // on it.
        sandbox.regions.OnBattleJoined(newcomer, tutorial.FindBattle(battleId)->BattleComponent->overview,
                                       BattleSide::Attacker, std::nullopt);
        Skirmish& battle = *sandbox.battles.Find(battleId);
        const World::CodexInUse lent(sandbox.world);
        // Ticks the battle by hand and without orders, so a win cannot depend on how well somebody
        // plays. No limit is set; the loop relies on the battle coming to a result.
        while (!battle.Result()) {
            battle.Tick();
        }
        EXPECT_EQ(battle.Result()->state, BattleState::AttackerWin);
    }
}

/// The hulls that each owner brought into a recorded battle, from the start and from those who warped in later.
std::map<std::string, std::multiset<std::string>> HullsIn(const Bytes& replayFile) {
    const Shared<BattleReplayData> replay = Battles::ReplayFile::Read(replayFile);
    std::map<std::string, std::multiset<std::string>> hulls;
    // Used for both sources, the fleets present at the start and those created later, so that they
    // are counted alike. Entities that are not ships are left out, and a missing owner is filed
    // under the empty name.
    const auto add = [&](const BattleEntityData& entity) {
        if (entity.ShipComponent) {
            hulls[entity.Owner().value_or("")].insert(entity.ShipComponent->Hull);
        }
    };
    for (const Shared<BattleEntityData>& entity : replay->initData.entities) {
        add(*entity);
    }
    for (const TickActionData& action : replay->actionQueue) {
        // The other actions of the queue bring no new entity, so they are skipped.
        if (const auto* warp = action.As<TickCreateEntityData>()) {
            add(*warp->Entity);
        }
    }
    return hulls;
}

// The counterpart of HullsIn for a fleet at its station. A multiset ignores the order of the ships
// but still counts two of the same hull as two.
std::multiset<std::string> HullsOf(const Account& commander) {
    std::multiset<std::string> hulls;
    const Shared<StationFleet> fleet = commander.station.GetFleet(FleetPlan::OwnFleet);
    for (const Shared<Ship>& ship : fleet->ships) {
        hulls.insert(ship->hull);
    }
    return hulls;
}

TEST_F(RegionServiceTest, AResidentAndTheAidThatACallBringsFlyTheirOwnFleetsInTheBattleAndItsReplay) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    Account& kestrel = *sandbox.world.FindAccount("Kestrel");
    Account& varga = *sandbox.world.FindAccount("Varga");
    // Kestrel is of Ann's corporation and nearer than Nim, her ally; Varga is at war with her.
    for (const auto& [commander, position] :
         {std::pair(&mako, Vector2(12, 0)), {&kestrel, Vector2(0, 30)}, {&varga, Vector2(6, -6)}}) {
        sandbox.regions.Launch(*commander, FleetPlan::OwnFleet, "r_delta", position);
    }
    sandbox.regions.Launch(*sandbox.world.FindAccount("Nim"), FleetPlan::OwnFleet, "r_delta", Vector2(0, 60));
    Pass(1);

    Skirmish& battle = Attack(region.FindByOwner("Mako")->Id());
    const std::string battleId = battle.Id();
    GameClient& battleLink = Observe(battleId);
    Try(battleLink, Opcode::CallForAid, {});
    Pass(4);

    // Looks the fleet up again at each call, because the plan gains fleets while the battle runs.
    // An empty pointer means that the owner is not in the battle.
    const auto fleetOf = [&](const char* owner) { return FindBy(battle.Plan().fleets, &FleetPlan::owner, owner); };
    ASSERT_TRUE(fleetOf("Kestrel")) << "the nearest of her corporation answers";
    EXPECT_FALSE(fleetOf("Nim"));
    EXPECT_EQ(fleetOf("Kestrel")->side, BattleSide::Attacker);
    const auto shipIds = [](const std::vector<Ship>& ships) {
        std::vector<int> ids;
        std::ranges::transform(ships, std::back_inserter(ids), &Ship::_id);
        return ids;
    };
    // Compares ship ids and not just hulls: the battle must use the very ships of the station, in
    // their order, and not a fleet made up for the occasion.
    for (const Account* commander : {&mako, &kestrel}) {
        std::vector<int> own;
        const Shared<StationFleet> fleet = commander->station.GetFleet(FleetPlan::OwnFleet);
        for (const Shared<Ship>& ship : fleet->ships) {
            own.push_back(ship->_id);
        }
        EXPECT_EQ(shipIds(FindBy(battle.Plan().fleets, &FleetPlan::owner, commander->Id())->ships), own)
            << commander->Id();
    }
    const BattleOverview& shown = region.FindBattle(battleId)->BattleComponent->overview;
    EXPECT_TRUE(shown.attackerCalledForAid);
    EXPECT_FALSE(shown.defenderCalledForAid);
    EXPECT_TRUE(FindBy(shown.fleets, &BattleFleetInfo::owner, "Kestrel")) << "her fleet in space joins too";

    // Kestrel is in the battle already. A second call must neither bring her again nor add another
    // fleet under her name.
    Try(battleLink, Opcode::CallForAid, {});
    Pass(1);
    EXPECT_EQ(std::ranges::count(battle.Plan().fleets, "Kestrel", &FleetPlan::owner), 1) << "one call a battle";

    battle.Defeat(BattleSide::Defender);
    Pass(30);
    const World::CodexInUse lent(sandbox.world);
    // Throws if no replay was stored under this id, which fails the test here and not at a later
    // comparison.
    const std::map<std::string, std::multiset<std::string>> replayed = HullsIn(sandbox.content.replays.at(battleId));
    EXPECT_EQ(replayed.at("Mako"), HullsOf(mako));
    EXPECT_EQ(replayed.at("Kestrel"), HullsOf(kestrel));
    EXPECT_FALSE(WhereIs(sandbox.world, "Mako")) << "beaten, he has gone home";
    EXPECT_EQ(WhereIs(sandbox.world, "Kestrel")->sectorId, "r_delta");
    EXPECT_EQ(WhereIs(sandbox.world, "Kestrel")->action, FleetAction::Moving) << "she flies on";
}

TEST_F(RegionServiceTest, AidComesOnlyFromAResidentWhoPlaysAndHasNothingElseOnHandUntilTheBattleMayEnd) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    Account& tobiah = *sandbox.world.FindAccount("Tobiah");
    Account& marisol = *sandbox.world.FindAccount("Marisol");
    Account& okonkwo = *sandbox.world.FindAccount("Okonkwo");
    Account& kestrel = *sandbox.world.FindAccount("Kestrel");
    const DateTime now = DateTime::UtcNow();
    // These checks state what the scene depends on. If the demo world changed, they would fail
    // here, and not as a puzzling result of the call for aid.
    ASSERT_FALSE(tobiah.timeline.IsPresent(now)) << "he stopped playing hours ago";
    ASSERT_EQ(kestrel.timeline.At(now), Whereabouts::InRegion);
    // The booking began a minute ago and lasts for half an hour, so he is playing but busy for the
    // whole test.
    marisol.timeline.Book(now.AddMinutes(-1), now.AddMinutes(30), Whereabouts::Mining);
    // He plays now, but stops in a few seconds, long before the battle may end.
    StopsPlayingIn(okonkwo, 6);
    ASSERT_EQ(okonkwo.timeline.At(now), Whereabouts::InRegion);
    // Those of her corporation who cannot come are nearer than the one who can; their fleets still show in space.
    for (const auto& [commander, position] : {std::pair(&mako, Vector2(12, 0)),
                                              {&tobiah, Vector2(0, 10)},
                                              {&marisol, Vector2(0, 15)},
                                              {&okonkwo, Vector2(0, 20)},
                                              {&kestrel, Vector2(0, 40)}}) {
        sandbox.regions.Launch(*commander, FleetPlan::OwnFleet, "r_delta", position);
    }
    Pass(1);

    Skirmish& battle = Attack(region.FindByOwner("Mako")->Id());
    // From Ann's place at the origin the three who cannot come are 10, 15 and 20 away and Kestrel
    // 40. A choice by distance alone would take Tobiah.
    Try(Observe(battle.Id()), Opcode::CallForAid, {});
    Pass(4);
    EXPECT_FALSE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Tobiah")) << "away";
    EXPECT_FALSE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Marisol")) << "out mining";
    EXPECT_FALSE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Okonkwo")) << "about to stop playing";
    ASSERT_TRUE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Kestrel"));
    // Joining has to change her timeline from being in the region to being in battle; otherwise
    // the world could give her something else to do meanwhile.
    EXPECT_EQ(kestrel.timeline.At(DateTime::UtcNow()), Whereabouts::InBattle) << "answering holds her";
}

TEST_F(RegionServiceTest, AResidentFightingABattleOfTheWorldsElsewhereCannotBeAttackedInSpace) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    sandbox.regions.Launch(mako, FleetPlan::OwnFleet, "r_delta", Vector2(12, 0));
    Pass(1);
    const DateTime now = DateTime::UtcNow();
    ASSERT_EQ(mako.timeline.At(now), Whereabouts::InRegion);
    // A battle of the world's own holds him, as the present's events book their commanders.
    mako.timeline.Book(now.AddMinutes(-1), now.AddMinutes(10), Whereabouts::InBattle, "elsewhere");
    // The fleet is still visible in the region, so the refusal has to come from his timeline and
    // not from a missing target.
    const RegionEntity* fleet = region.FindByOwner("Mako");
    ASSERT_TRUE(fleet);

    const OptionalError refusal = Try(regionLink, RegionOpcode::StartBattle, {{"t", fleet->Id()}});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->description, "{T:Error_FleetInBattle}");
    // A refused attack must leave no trace on either side: Ann is in no battle, and the fleet in
    // the region is not marked as fighting.
    EXPECT_FALSE(ann.status.battleFleetStatus);
    EXPECT_FALSE(region.FindByOwner("Mako")->BattleComponent->IsInBattle()) << "held by one battle only";

    // Once that battle is over he can be fought again.
    Pass(11 * 60);
    // The booking ends ten minutes after it was made, and eleven have passed. The same request now
    // goes through.
    ASSERT_TRUE(mako.timeline.IsAvailable(DateTime::UtcNow()));
    EXPECT_EQ(Try(regionLink, RegionOpcode::StartBattle, {{"t", region.FindByOwner("Mako")->Id()}}), std::nullopt);
}

TEST_F(RegionServiceTest, AResidentAttackedAsTheirPlayEndsStaysToFightItOut) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    StopsPlayingIn(mako, 6);
    sandbox.regions.Launch(mako, FleetPlan::OwnFleet, "r_delta", Vector2(12, 0));
    Pass(1);

    Skirmish& battle = Attack(region.FindByOwner("Mako")->Id());
    const std::string battleId = battle.Id();
    // He was to stop six seconds after the start, and 21 have passed by now. That he is still
    // present is due to the battle.
    Pass(20);
    ASSERT_TRUE(sandbox.battles.Find(battleId));
    EXPECT_TRUE(mako.timeline.IsPresent(DateTime::UtcNow()));
    EXPECT_EQ(mako.timeline.At(DateTime::UtcNow()), Whereabouts::InBattle);
    EXPECT_TRUE(region.FindBattle(battleId)) << "the region's battle ended while the battle server fights it";
    EXPECT_TRUE(region.FindByOwner("Mako")) << "his fleet left the battle that still holds it";

    battle.Defeat(BattleSide::Defender);
    Pass(30);
    ASSERT_TRUE(FindBy(sandbox.world.battles, &RememberedBattle::Id, battleId));
    const Timeline::Booking* booked = FindBy(mako.timeline.Bookings(), &Timeline::Booking::ref, battleId);
    ASSERT_TRUE(booked);
    // The booking for the battle must lie wholly within one visit. If the visit had kept its old
    // end, the record would show him fighting while he was away.
    EXPECT_TRUE(std::ranges::any_of(
        mako.timeline.Visits(),
        [&](const Timeline::Visit& visit) { return visit.from <= booked->from && booked->until <= visit.until; }))
        << "fought from " << booked->from.ToString() << " to " << booked->until.ToString() << " while away";
    // Once it is over he stops, not when it might have ended at the latest.
    EXPECT_FALSE(mako.timeline.IsPresent(DateTime::UtcNow())) << "kept on after the battle ended";
    ASSERT_TRUE(mako.status.onlineStatus);
    // What other players see has to follow the timeline: he is shown as offline once the battle
    // has let him go.
    EXPECT_FALSE(mako.status.onlineStatus->online);
}

TEST_F(RegionServiceTest, APlayerWhoJoinsABattleUnderWayIsInItFromTheirArrival) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    sandbox.regions.Launch(mako, FleetPlan::OwnFleet, "r_delta", Vector2(12, 0));
    Account& bea = sandbox.accounts.Register("Bea");
    sandbox.regions.Launch(bea, 0, "r_delta", Vector2(0, -10));
    GameClient& beaStation = SceneObject::Create("Bea's station").Add<GameClient>();
    GameClient& beaRegion = SceneObject::Create("Bea's region").Add<GameClient>();
    SignIn("Bea", beaStation, beaRegion);
    Pass(1);

    Skirmish& battle = Attack(region.FindByOwner("Mako")->Id());
    const std::string battleId = battle.Id();
    Pass(6);
    // Battle time in seconds since the battle began, the same scale as arrivesAt. Read just before
    // the request, so the arrival may differ by up to a second.
    const float joinedAt = battle.Now();
    ASSERT_EQ(Try(beaRegion, RegionOpcode::JoinBattle, {{"i", battleId}, {"s", BattleSide::Attacker}}), std::nullopt);
    Pass(2);
    const FleetPlan* joined = FindBy(battle.Plan().fleets, &FleetPlan::owner, "Bea");
    ASSERT_TRUE(joined);
    EXPECT_NEAR(joined->arrivesAt, joinedAt, 1);

    battle.Defeat(BattleSide::Defender);
    Pass(30);
    // The record is checked as well as the live plan, since what is kept after the battle must not
    // move her arrival back to the start.
    const RememberedBattle* kept = FindBy(sandbox.world.battles, &RememberedBattle::Id, battleId);
    ASSERT_TRUE(kept);
    const FleetPlan* recorded = FindBy(kept->plan.fleets, &FleetPlan::owner, "Bea");
    ASSERT_TRUE(recorded);
    EXPECT_NEAR(recorded->arrivesAt, joinedAt, 1);
    const Timeline::Booking* booked = FindBy(bea.timeline.Bookings(), &Timeline::Booking::ref, battleId);
    ASSERT_TRUE(booked);
    // The start of the battle plus her arrival, with a second of tolerance. If she joined at 6
    // seconds, a booking from 5 seconds on would pass and one from the very start would not.
    EXPECT_GE(booked->from, kept->replay.startAt.AddSeconds(joinedAt - 1))
        << "held from " << booked->from.ToString() << ", the battle began at " << kept->replay.startAt.ToString();
}

TEST_F(RegionServiceTest, APlayerWhoJoinsAResidentsStandFightsItOnAsItStandsAndItCountsFromItsStart) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    sandbox.regions.Launch(mako, FleetPlan::OwnFleet, "r_delta", Vector2(12, 0));
    Pass(1);
    // A raider attacks him and he stands, as the region has its residents do.
    const int raiderId = region.Add(ComputerFleet("_Night Raven", ShipHull::Arbiter_1, 31, Vector2(4, -6)));
    const std::string battleId = "stand-of-mako";
    const DateTime from = DateTime::UtcNow();
    // Fights the stand through to its end in advance, just to learn how long it takes. The region
    // needs that length for the end time it is given below.
    const float lasted = FightStand(sandbox.world, *region.Find(raiderId), mako, battleId, from)->Result()->timeStamp;
    ASSERT_GT(lasted, 20);
    region.StartStand(raiderId, region.FindByOwner("Mako")->Id(), battleId, from, from.AddSeconds(lasted),
                      std::nullopt);
    // Half of the stand has gone by, so there is damage to carry over when Ann joins and still a
    // fight left for her.
    Pass(lasted / 2);

    ASSERT_EQ(Try(regionLink, RegionOpcode::JoinBattle, {{"i", battleId}, {"s", BattleSide::Defender}}), std::nullopt);
    Skirmish* battle = sandbox.battles.Find(battleId);
    ASSERT_TRUE(battle);
    // The battle that she enters is created at this moment but has to keep the start of the stand,
    // or its times would all begin anew.
    EXPECT_EQ(battle->StartAt(), from);
    {
        // Each ship of theirs has taken what it had taken in the region's battle by then.
        const World::CodexInUse lent(sandbox.world);
        // Fights the same plan from the same start once more, up to the same battle time. This
        // relies on the simulation giving the same course each time, and it shows what the state
        // would be without Ann.
        Skirmish asFought(StandPlan(sandbox.world, *region.Find(raiderId), mako, battleId, from), from);
        while (asFought.Now() < battle->Now()) {
            asFought.Tick();
        }
        // Greater is allowed because her ships may have been added. Those of the stand have to
        // keep their ids, as the loop finds them by id.
        ASSERT_GE(battle->Ships().size(), asFought.Ships().size());
        int taken = 0;
        for (const Combatant& ship : asFought.Ships()) {
            const Combatant& joined = *battle->Find(ship.Id());
            const std::string owner = ship.entity->Owner().value_or("");
            EXPECT_EQ(joined.entity->Owner().value_or(""), owner);
            EXPECT_EQ(joined.damageTaken, ship.damageTaken) << owner << " " << ship.Id();
            EXPECT_EQ(joined.IsAlive(), ship.IsAlive()) << owner << " " << ship.Id();
            taken += ship.damageTaken;
        }
        // If nobody had been hit by then, equal damage would mean zero on both sides and prove
        // nothing.
        EXPECT_GT(taken, 0);
        EXPECT_NEAR(FindBy(battle->Plan().fleets, &FleetPlan::owner, "Ann")->arrivesAt, lasted / 2, 2);
    }
    const Timeline::Booking* booked = FindBy(mako.timeline.Bookings(), &Timeline::Booking::ref, battleId);
    ASSERT_TRUE(booked);
    EXPECT_EQ(booked->from, from) << "held only from when the player joined";

    battle->Defeat(BattleSide::Attacker);
    Pass(30);
    const RememberedBattle* kept = FindBy(sandbox.world.battles, &RememberedBattle::Id, battleId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->replay.startAt, from);
    // Looked up again after the battle, as the booking may have been replaced or moved in the
    // meantime. Its start must still be that of the stand.
    booked = FindBy(mako.timeline.Bookings(), &Timeline::Booking::ref, battleId);
    ASSERT_TRUE(booked);
    EXPECT_EQ(booked->from, from);
}

TEST_F(RegionServiceTest, ALiveBattleLeavesEveryCommanderInItTheRecordsOfOneInTheWorldsPast) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    Account& kestrel = *sandbox.world.FindAccount("Kestrel");
    // The veteran's own past may have collected the bounty on him already.
    if (mako.station.fleetBounty == 0) {
        sandbox.world.PlaceBounty(kestrel, mako, 500, DateTime::UtcNow());
    }
    sandbox.regions.Launch(mako, FleetPlan::OwnFleet, "r_delta", Vector2(12, 0));
    sandbox.regions.Launch(kestrel, FleetPlan::OwnFleet, "r_delta", Vector2(0, 30));
    Pass(1);
    // Read after the fleets were launched and a bounty was made sure of, so that it is the exact
    // sum that the winner should get.
    const int bounty = mako.station.fleetBounty;
    ASSERT_GT(bounty, 0);
    const int chips = ann.station.inventory.CountOf(ItemIds::Chips);
    // Copies and not references, so they keep the values from before the battle. Index 0 is Ann, 1
    // Mako and 2 Kestrel.
    Stats before[] = {ann.station.stats, mako.station.stats, kestrel.station.stats};
    const int kestrelScore = kestrel.station.score;
    // The length of the list now is the index of the first gain added later. The search below
    // starts there and so cannot find an older entry of Kestrel's.
    const std::size_t gains = sandbox.world.scoreGains.size();

    Skirmish& battle = Attack(region.FindByOwner("Mako")->Id());
    const std::string battleId = battle.Id();
    Try(Observe(battleId), Opcode::CallForAid, {});
    Pass(4);
    ASSERT_TRUE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Kestrel"));
    battle.Defeat(BattleSide::Defender);
    Pass(30);

    // The winner who attacked collects the bounty on the beaten fleet, as in the world's past.
    EXPECT_EQ(mako.station.fleetBounty, 0);
    // An exact sum: the bounty is paid once and in full, and the victory adds no other chips.
    EXPECT_EQ(ann.station.inventory.CountOf(ItemIds::Chips), chips + bounty);
    EXPECT_EQ(ann.station.stats[Stats::BountysComplete], before[0][Stats::BountysComplete] + 1);
    EXPECT_EQ(ann.station.stats[Stats::TotalBountyCollected], before[0][Stats::TotalBountyCollected] + bounty);
    // Kestrel fought on the winning side too, but the bounty goes to the one who attacked, so her
    // count stays as it was.
    EXPECT_EQ(kestrel.station.stats[Stats::BountysComplete], before[2][Stats::BountysComplete]);
    EXPECT_TRUE(std::ranges::any_of(sandbox.world.feed, [&](const FeedItem& item) {
        return item.message == "{T:Feed_BountyCollected|a:Ann|b:" + std::to_string(bounty) + "}";
    }));

    // Each station counts the battle, won or lost.
    const std::tuple<Account*, Stats*, const char*> counted[] = {{&ann, &before[0], Stats::BattlesWon},
                                                                 {&mako, &before[1], Stats::BattlesLost},
                                                                 {&kestrel, &before[2], Stats::BattlesWon}};
    // The same two checks for winners and loser: the total rises by one, and so does the counter
    // named in the table. A battle counted twice would show as 2.
    for (const auto& [commander, was, outcome] : counted) {
        EXPECT_EQ(commander->station.stats[Stats::TotalBattles], (*was)[Stats::TotalBattles] + 1) << commander->Id();
        EXPECT_EQ(commander->station.stats[outcome], (*was)[outcome] + 1) << commander->Id();
        const std::vector<MailBoxItem>& battleMail =
            commander->mail.At(commander->mailboxes.GetMailboxIdBySender("_battle").value());
        const auto report = std::ranges::find_if(battleMail, [&](const MailBoxItem& item) {
            return item.battleReport && item.battleReport->_id == battleId;
        });
        ASSERT_NE(report, battleMail.end()) << commander->Id() << " has the report";
        // Not mailed before the battle it reports has ended.
        EXPECT_GE(report->dateAdded, report->battleReport->endAt) << commander->Id();
    }
    // The aid's victory raises her score, noted as a gain for the boards.
    EXPECT_GT(kestrel.station.score, kestrelScore);
    const auto kestrelGain = std::ranges::find(sandbox.world.scoreGains.begin() + static_cast<std::ptrdiff_t>(gains),
                                               sandbox.world.scoreGains.end(), "Kestrel", &ScoreGain::commander);
    ASSERT_NE(kestrelGain, sandbox.world.scoreGains.end());
    // The noted gain has to equal the change in her score, or boards built from gains would drift
    // away from the scores shown.
    EXPECT_EQ(kestrelGain->points, kestrel.station.score - kestrelScore);

    // The replay is one of the world's battles, once, so that the top battles and the profiles list it.
    const RememberedBattle* kept = FindBy(sandbox.world.battles, &RememberedBattle::Id, battleId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->replay.attackers, (std::vector<std::string>{"Ann", "Kestrel"}));
    EXPECT_EQ(kept->replay.defenders, std::vector<std::string>{"Mako"});
    EXPECT_GT(kept->replay.score, 0);
    // The battle has been handed over to the world's list, and keeping it in this one too would
    // show it twice. The recording itself is stored separately under the same id.
    EXPECT_FALSE(FindBy(sandbox.battles.replays, &BattleReplayInfo::_id, battleId));
    EXPECT_TRUE(sandbox.content.replays.contains(battleId));
}

TEST_F(RegionServiceTest, TheReplayOfALiveBattleIsTheOneFoughtFromItsResultOnWithTheAidWhenItCame) {
    sandbox.regions.Launch(*sandbox.world.FindAccount("Mako"), FleetPlan::OwnFleet, "r_delta", Vector2(12, 0));
    sandbox.regions.Launch(*sandbox.world.FindAccount("Kestrel"), FleetPlan::OwnFleet, "r_delta", Vector2(0, 30));
    Pass(1);
    Skirmish& battle = Attack(region.FindByOwner("Mako")->Id());
    const std::string battleId = battle.Id();
    GameClient& battleLink = Observe(battleId);
    // Ann holds her flagship back, which a replay played without her orders would not show.
    Try(battleLink, Opcode::Move, {{"ship_id", 1}, {"target", Vector2(-60, 0)}});
    Pass(3);
    // The call is heard before the next tick, and the aid warps in two seconds of battle time later.
    const float calledAt = battle.Now();
    Try(battleLink, Opcode::CallForAid, {});
    Pass(4);
    ASSERT_TRUE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Kestrel"));
    battle.Defeat(BattleSide::Defender);
    // Much shorter than the thirty seconds used elsewhere, because the battle has to be there
    // still: the loop below asks it who owns the ships in the replay.
    Pass(3);
    ASSERT_TRUE(sandbox.battles.Find(battleId)) << "the battle lingers after its result";

    const World::CodexInUse lent(sandbox.world);
    // Checked before the battle is cleared away: a player may open the report at once, and its
    // replay must not have to wait for the battle to go.
    ASSERT_TRUE(sandbox.content.replays.contains(battleId)) << "its report is in the mail, so its replay must be there";
    const Shared<BattleReplayData> replay = Battles::ReplayFile::Read(sandbox.content.replays.at(battleId));
    std::optional<float> aidCame;
    std::optional<float> makoLost;
    bool isHeldBack = false;
    for (const TickActionData& action : replay->actionQueue) {
        if (const auto* warp = action.As<TickCreateEntityData>(); warp && warp->Entity->Owner() == "Kestrel") {
            // Keeps the first time and ignores later ones, since a fleet warps in with several
            // ships and each has an action of its own.
            aidCame = aidCame.value_or(action.TimeStamp);
        }
        // The first hit that leaves one of Mako's ships without health. The action carries just
        // the entity's id, so the owner is looked up in the battle that is still lingering.
        if (const auto* damage = action.As<TickDamageData>();
            damage && damage->Health <= 0 && !makoLost && battle.Find(damage->EntityId)->entity->Owner() == "Mako") {
            makoLost = action.TimeStamp;
        }
        // One update with a movement target is enough to show that Ann's order is in the replay.
        // The other updates of ship 1 need not have one.
        if (const auto* orders = action.As<TickActionUpdateData>(); orders && orders->EntityId == 1) {
            isHeldBack |= orders->ActionComponent && orders->ActionComponent->MovementTargetSet;
        }
    }
    ASSERT_TRUE(aidCame);
    EXPECT_NEAR(*aidCame, calledAt + 2, 0.01F);
    ASSERT_TRUE(makoLost);
    // A replay that ran the fight to its end first and added the aid afterwards would fail here.
    EXPECT_LT(*aidCame, *makoLost) << "the aid fought the enemy that the report credits it with";
    EXPECT_TRUE(isHeldBack);
}

TEST_F(RegionServiceTest, ALiveBattleLeavesTheFleetWithTheDamageItTookInSpaceOrAtHome) {
    // Ann's first ship is left with 40 % of its health, her second is destroyed, and the raider cannot fire back.
    const struct {
        const char* story;
        std::optional<BattleSide> beaten;
        bool isAllLost;
        bool staysOut;
    } cases[] = {
        {"she wins and flies on", BattleSide::Defender, false, true},
        {"she is beaten and goes home", BattleSide::Attacker, true, false},
        {"every ship lost though her aid wins: home", BattleSide::Defender, true, false},
    };
    Account& kestrel = *sandbox.world.FindAccount("Kestrel");
    for (const auto& [story, beaten, isAllLost, staysOut] : cases) {
        SCOPED_TRACE(story);
        // The case before may have sent her home. In that event she has no status in space and is
        // launched again; otherwise her fleet is still out from the last round.
        if (!ann.status.regionFleetStatus) {
            sandbox.regions.Launch(ann, 0, "r_delta", Vector2(0));
        }
        const std::vector<Shared<Ship>> ships = ann.station.GetFleet(0)->ships;
        ASSERT_EQ(ships.size(), 3);
        for (const Shared<Ship>& ship : ships) {
            // Removes the damage of the case before, so that the percentages below come from this
            // battle alone.
            ship->repair = 0;
        }
        const int raider = AddRaider("_Red Sun");
        // Just the third case needs help: if all of her own ships are lost, her side can win only
        // through somebody else's.
        if (isAllLost && beaten == BattleSide::Defender) {
            sandbox.regions.Launch(kestrel, FleetPlan::OwnFleet, "r_delta", Vector2(0, 20));
            Pass(1);
        }
        Skirmish& battle = Attack(raider);
        if (isAllLost && beaten == BattleSide::Defender) {
            Try(Observe(battle.Id()), Opcode::CallForAid, {});
            Pass(3);
            ASSERT_TRUE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Kestrel"));
        }
        for (Combatant& ship : battle.Ships()) {
            if (ship.Core().Side == BattleSide::Defender) {
                // Without weapons and abilities the raider cannot add damage, so the values set by
                // hand below are exactly what the battle leaves.
                ship.weapons.clear();
                ship.abilities.clear();
            }
        }
        // Rounds up to the next whole number, so that at least 40 per cent are left: a maximum of
        // 1001 gives (4004 + 9) / 10 = 401.
        battle.Find(1)->Core().Health = (battle.Find(1)->Core().MaxHealth * 4 + 9) / 10;
        // Starts with ship 1 when the whole fleet is to be lost and with ship 2 when the first
        // should survive with the health just set.
        for (int id = isAllLost ? 1 : 2; id <= 3; ++id) {
            // Far more than a ship can bear, yet half of the largest number, which leaves room for
            // adding to it without an overflow.
            battle.Find(id)->Take(std::numeric_limits<int>::max() / 2);
        }
        battle.Defeat(*beaten);
        // The result needs a moment to arrive, and a beaten fleet then needs the time of the warp.
        // Where she stays out the extra seconds do no harm.
        Pass(2 + RegionService::WarpSeconds);

        // What the battle left of each ship: 60 % lost, or destroyed.
        EXPECT_EQ(ships[0]->repair, isAllLost ? StationFleet::DestroyedDamage : 60);
        EXPECT_EQ(ships[1]->repair, StationFleet::DestroyedDamage);
        EXPECT_EQ(ships[2]->repair, StationFleet::DestroyedDamage);
        ASSERT_EQ(ann.status.regionFleetStatus.has_value(), staysOut);
        EXPECT_FALSE(ann.status.battleFleetStatus);
        if (staysOut) {
            // Out in space the fleet shows what is left of it, and fights with that.
            const World::CodexInUse lent(sandbox.world);
            const RegionEntity& shown = *region.FindByOwner("Ann");
            // The two destroyed ships are no longer shown, although they still belong to her fleet
            // at the station, where their damage is recorded.
            ASSERT_EQ(shown.FleetComponent->ships.size(), 1);
            EXPECT_EQ(shown.FleetComponent->ships[0].hull, ships[0]->Hull());
            EXPECT_EQ(shown.BattleComponent->strength, ships[0]->RatingLevel());
            EXPECT_EQ(ann.status.regionFleetStatus->action, FleetAction::Moving);
            // Builds the plan of a next battle from the account. The destroyed ships must be
            // missing from it, and the survivor has to bring its damage along.
            const FleetPlan next = FleetPlan::OfPlayer(ann, 0);
            ASSERT_EQ(next.ships.size(), 1);
            // The damage is kept as a percentage, so the health worked out from it may differ a
            // little from that in the battle.
            EXPECT_NEAR(Combatant(1, next.ships[0], next).Core().Health, battle.Find(1)->Core().Health, 1);
        } else {
            EXPECT_FALSE(region.FindByOwner("Ann"));
        }
    }
}

TEST_F(RegionServiceTest, ResidentsInALiveBattleTakePartInNothingElseUntilItEnds) {
    Account& mako = *sandbox.world.FindAccount("Mako");
    Account& kestrel = *sandbox.world.FindAccount("Kestrel");
    sandbox.regions.Launch(mako, FleetPlan::OwnFleet, "r_delta", Vector2(12, 0));
    sandbox.regions.Launch(kestrel, FleetPlan::OwnFleet, "r_delta", Vector2(0, 30));
    Pass(1);
    Skirmish& battle = Attack(region.FindByOwner("Mako")->Id());
    const std::string battleId = battle.Id();
    Try(Observe(battleId), Opcode::CallForAid, {});
    Pass(4);
    ASSERT_TRUE(FindBy(battle.Plan().fleets, &FleetPlan::owner, "Kestrel"));

    // The world goes on around the battle, event after event.
    const std::size_t battles = sandbox.world.battles.size();
    // Sizes from before the events serve as starting points, so that the loops below look at new
    // entries and leave the past of both commanders aside.
    const std::size_t gains = sandbox.world.scoreGains.size();
    const std::size_t feed = sandbox.world.feed.size();
    for (int event = 0; event < 150; ++event) {
        sandbox.present.Happen(DateTime::UtcNow());
    }
    // Pointers into the world's lists, gathered after the last event, because a list that grows
    // may move its elements. They are not used again once time goes on.
    std::vector<const BattlePlan*> begun;
    for (std::size_t index = battles; index < sandbox.world.battles.size(); ++index) {
        begun.push_back(&sandbox.world.battles[index].plan);
    }
    // Fights that have begun but not ended are not yet among the world's battles, so they have to
    // be collected separately.
    for (const Present::Fighting& fighting : sandbox.present.Battles()) {
        begun.push_back(&fighting.plan);
    }
    for (const BattlePlan* plan : begun) {
        for (const char* held : {"Mako", "Kestrel"}) {
            EXPECT_FALSE(FindBy(plan->fleets, &FleetPlan::owner, held)) << held;
        }
    }
    for (std::size_t index = gains; index < sandbox.world.scoreGains.size(); ++index) {
        EXPECT_NE(sandbox.world.scoreGains[index].commander, "Mako");
        EXPECT_NE(sandbox.world.scoreGains[index].commander, "Kestrel");
    }
    for (std::size_t index = feed; index < sandbox.world.feed.size(); ++index) {
        if (const auto& placed = sandbox.world.feed[index].bountyPlaced) {
            EXPECT_NE(placed->placedBy, "Mako");
            EXPECT_NE(placed->placedBy, "Kestrel");
        }
    }
    // If the events had started no battle at all, the checks above would have passed without
    // looking at anything.
    EXPECT_FALSE(begun.empty()) << "the others fought on";

    // Once it is over they are booked for it as it was fought: from the warp-in until its end.
    battle.Defeat(BattleSide::Defender);
    Pass(30);
    // The report in Kestrel's mail gives the start and end of the battle as it was fought, and the
    // bookings are measured against these.
    const std::vector<MailBoxItem>& mail = kestrel.mail.At(kestrel.mailboxes.GetMailboxIdBySender("_battle").value());
    const auto letter = std::ranges::find_if(
        mail, [&](const MailBoxItem& item) { return item.battleReport && item.battleReport->_id == battleId; });
    ASSERT_NE(letter, mail.end());
    const BattleReport& report = *letter->battleReport;
    const auto booked = [&](const Account& commander) {
        return FindBy(commander.timeline.Bookings(), &Timeline::Booking::ref, battleId);
    };
    ASSERT_TRUE(booked(mako));
    ASSERT_TRUE(booked(kestrel));
    EXPECT_EQ(booked(mako)->from, report.startAt);
    EXPECT_GT(booked(kestrel)->from, report.startAt) << "the aid came later";
    EXPECT_EQ(booked(kestrel)->until, report.endAt);
    // The fleet of the beaten commander is under repair when the battle ends, so his release from
    // it does not make him free for the next fight.
    EXPECT_TRUE(mako.timeline.InYardUntil(report.endAt)) << "beaten, his fleet is in the yard";
}

TEST_F(RegionServiceTest, ACallThatNobodyCanAnswerStillShowsOnTheBattle) {
    const int raider = AddRaider("_Red Sun");
    Skirmish& battle = Attack(raider);
    GameClient& battleLink = Observe(battle.Id());
    Try(battleLink, Opcode::CallForAid, {});
    Pass(4);
    // Ann and the raider: nobody else has joined, because no other commander was launched into
    // this region.
    EXPECT_EQ(battle.Plan().fleets.size(), 2);
    EXPECT_TRUE(region.FindBattle(battle.Id())->BattleComponent->overview.attackerCalledForAid);
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Sandbox
