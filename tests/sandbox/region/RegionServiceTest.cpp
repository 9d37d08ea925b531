#include "base/Ranges.h"
#include "model/codex/ItemIds.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/region/DemoRegions.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// Ann's first fleet is alone in a region, and she is signed in to the station and to the region.
class RegionServiceTest : public SandboxTest {
protected:
    RegionServiceTest() {
        region.ClearAllBut("Ann");
        stationLink.Connect(GameServer::Host, sandbox.station.Port());
        regionLink.Connect(GameServer::Host, sandbox.region.Port());
        Settle();
        const std::string session = sandbox.accounts.OpenSession("Ann");
        Try(stationLink, Opcode::Auth, {{"session_id", session}});
        Try(regionLink, Opcode::Auth, {{"session_id", session}, {"authToken", stationLink.AuthToken()}});
    }

    OptionalError Try(GameClient& link, AnyOpcode opCode, MessageDictionary message) {
        OptionalError outcome = RequestError::RequestTimeout;
        link.Send(opCode.number, std::move(message),
                  [&](std::uint8_t, const MessageDictionary&, const OptionalError& error) { outcome = error; });
        Settle();
        return outcome;
    }

    int AddRaider(const char* faction) { return region.Add(ComputerFleet(faction, ShipHull::Corsair_1, 14, {10, 0})); }

    Skirmish& Attack(int targetId) {
        EXPECT_EQ(Try(regionLink, RegionOpcode::StartBattle, {{"t", targetId}}), std::nullopt);
        return *sandbox.battles.Find(ann.status.battleFleetStatus.value().battleId);
    }

    void Pass(double seconds) { Advance(seconds, 0.5); }

    Account& ann = sandbox.accounts.Register("Ann");
    LiveRegion& region = sandbox.regions.Launch(ann, 0, "r_delta", Vector2(0));
    GameClient& stationLink = SceneObject::Create("Station").Add<GameClient>();
    GameClient& regionLink = SceneObject::Create("Region").Add<GameClient>();
};

TEST_F(RegionServiceTest, TheTutorialRegionsRaidersAreNoStrongerThanANewCommandersFleet) {
    const auto strengths = [this](const char* regionId) {
        std::vector<int> raiders;
        for (const auto& [id, entity] : sandbox.regions.Get(regionId).Entities()) {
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
    EXPECT_GT(std::ranges::max(strengths(RegionOverview::BronzeID)), fleet)
        << "elsewhere they are a match for veterans";
}

TEST_F(RegionServiceTest, ACommanderMetInSpaceFliesTheFleetOfTheirDuelsAndReplays) {
    const World::CodexInUse lent(sandbox.world);
    const auto shipsOf = [](const std::vector<ShipLiteInfo>& ships) {
        std::vector<std::pair<ShipHull, int>> shown;
        for (const ShipLiteInfo& ship : ships) {
            shown.emplace_back(ship.hull, ship.strength);
        }
        return shown;
    };
    int met = 0;
    for (const RegionOverview& overview : sandbox.world.regions) {
        for (const auto& [id, entity] : sandbox.regions.Get(overview._id).Entities()) {
            const Account* pilot = sandbox.world.FindAccount(entity.CoreComponent.owner.value_or(""));
            if (!pilot || !entity.FleetComponent || pilot == &ann) {
                continue;
            }
            ++met;
            const Shared<StationFleet> duelFleet = pilot->station.GetFleet(0);
            std::vector<ShipLiteInfo> ships;
            for (const Shared<Ship>& ship : duelFleet->ships) {
                ships.push_back({ship->Hull(), ship->RatingLevel()});
            }
            EXPECT_EQ(shipsOf(entity.FleetComponent->ships), shipsOf(ships)) << pilot->Id() << " in " << overview._id;
            EXPECT_EQ(entity.BattleComponent.value().strength, duelFleet->RatingLevel()) << pilot->Id();
        }
    }
    EXPECT_GE(met, 5);
}

TEST_F(RegionServiceTest, ABeatenRaiderLeavesAWreckWhoseSalvagePaysAndEnds) {
    const int raider = AddRaider("_Red Sun");
    Attack(raider).Defeat(BattleSide::Defender);
    Pass(1);
    EXPECT_FALSE(region.Find(raider));

    const int chips = ann.station.inventory.CountOf(ItemIds::Chips);
    const int wreck = region.Nearest(RegionVisualType::Debris_Ship_2).Id();
    EXPECT_EQ(Try(regionLink, RegionOpcode::Salvage, {{"t", wreck}}), std::nullopt);
    EXPECT_EQ(ann.status.regionFleetStatus.value().action, FleetAction::Salvaging);
    Pass(30);
    EXPECT_FALSE(region.Find(wreck));
    EXPECT_GT(ann.station.inventory.CountOf(ItemIds::Chips), chips);
    EXPECT_EQ(ann.status.regionFleetStatus.value().action, FleetAction::Moving);
}

TEST_F(RegionServiceTest, ABeatenPlayerGoesHome) {
    const int raider = AddRaider("_Red Sun");
    Attack(raider).Defeat(BattleSide::Attacker);
    Pass(1 + RegionService::WarpSeconds);
    EXPECT_TRUE(ann.status.IsFleetAvailable());
    EXPECT_TRUE(region.Find(raider));
}

TEST_F(RegionServiceTest, ABuildingIsBombardedAndThenFought) {
    const int base = region.Add(ShieldedBuilding(RegionVisualType::NightRavenBase, "_Night Raven", {10, 0}));
    EXPECT_EQ(Try(regionLink, RegionOpcode::BombardTarget, {{"t", base}}), std::nullopt);
    Pass(45);
    EXPECT_EQ(ann.status.regionFleetStatus.value().action, FleetAction::Moving);

    Attack(base).Defeat(BattleSide::Defender);
    Pass(1);
    EXPECT_FALSE(ann.status.battleFleetStatus);
    EXPECT_FALSE(region.Find(base)->BattleComponent->IsInBattle());
}

TEST_F(RegionServiceTest, AnOutpostFoughtInSpaceShowsItsLevelAsItsRowsDoAndFliesUnderItsCorporation) {
    RegionEntity outpost = ShieldedBuilding(RegionVisualType::Outpost_1, World::EnemyCorporation, {10, 0});
    outpost.BuildingComponent->level = 4;
    Skirmish& battle = Attack(region.Add(std::move(outpost)));
    const auto station = std::ranges::find_if(battle.Ships(), [](const Combatant& ship) {
        return ship.Core().Asset == BattleEntityVisualAssetType::OutpostStation;
    });
    ASSERT_NE(station, battle.Ships().end());
    EXPECT_EQ(station->Core().Level, 5);
    EXPECT_EQ(station->entity->Owner(), World::EnemyCorporation);
    EXPECT_EQ(station->Core().Side, BattleSide::Defender);

    const std::string battleId = battle.Id();
    battle.Defeat(BattleSide::Defender);
    Pass(30);
    const BattleReplayInfo* replay = FindBy(sandbox.battles.replays, &BattleReplayInfo::_id, battleId);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->defenders, std::vector<std::string>{}) << "the corporation is no player of the rows";

    // A region's outpost stands at the level that its corporation holds it at.
    RegionBuilding& slagworks =
        *FindBy(sandbox.world.FindCorporation(World::EnemyCorporation)->buildings, &RegionBuilding::name, "Slagworks");
    slagworks.level = 5;
    const RegionEntity& standing = sandbox.regions.Get(slagworks.regionId).Nearest(RegionVisualType::Outpost_1);
    ASSERT_EQ(standing.Position(), slagworks.position);
    EXPECT_EQ(standing.BuildingComponent.value().level, 5);
}

TEST_F(RegionServiceTest, ABattleOfOthersCanBeJoinedAndDecided) {
    const std::string id = region.StartBattle(AddRaider("_Red Sun"), AddRaider("_Night Raven"));
    ASSERT_EQ(Try(regionLink, RegionOpcode::JoinBattle, {{"i", id}, {"s", BattleSide::Attacker}}), std::nullopt);

    sandbox.battles.Find(id)->Defeat(BattleSide::Defender);
    Pass(1);
    EXPECT_FALSE(region.FindBattle(id));
    EXPECT_TRUE(region.FindByOwner("_Red Sun"));
    EXPECT_FALSE(region.FindByOwner("_Night Raven"));
}

TEST_F(RegionServiceTest, AFleetInSpaceKeepsItsShips) {
    const int ship = ann.station.GetFleet(0)->ships.at(0)->_id;
    EXPECT_TRUE(Try(stationLink, Opcode::ScrapShip, {{"ship_id", ship}}));
    EXPECT_TRUE(Try(stationLink, Opcode::ChangeShipFleet, {{"ship_id", ship}, {"fleet_id", Ship::NoFleetIndex}}));
    EXPECT_EQ(ann.station.GetFleet(0)->ships.size(), 3);
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Sandbox
