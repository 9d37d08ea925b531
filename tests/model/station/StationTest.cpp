/*
 * Checks what a station answers from its parts: bonuses, fleets, skills, research, production
 * alerts, and what messages and payloads do to it. Most tests start from a sample station, change
 * some of its public parts and ask again, since the answers follow the parts as they stand. Time
 * comes from a manual source, so jobs end when a test moves it. Fleets are views that share the
 * station's ships, which is why a change through one shows in the other.
 */
#include "model/station/Station.h"

#include "model/station/SetInventoryPayload.h"
#include "model/station/UpdateShipRepairPayload.h"
#include "support/model/SampleStationTest.h"

namespace Com::Brenmoor::Talvane {

class StationTest : public SampleStationTest {
protected:
    // A job that began an hour ago. A negative number of seconds gives one that has ended and
    // still waits to be collected.
    Production EndingIn(double seconds) const {
        return {time.UtcNow().AddHours(-1), time.UtcNow().AddSeconds(seconds)};
    }
};

TEST_F(StationTest, ReadsItsParts) {
    EXPECT_EQ(station._id, "Ann");
    EXPECT_EQ(station.League(), LeagueClass::Silver);
    EXPECT_EQ(station.fleetBounty, 25);
    EXPECT_EQ(station.stats.GetStat(Stats::TotalOre), 5'000'000'000);
    EXPECT_EQ(station.achievements.GetLevel("victor"), 0);
    EXPECT_EQ(station.achievements.GetLevel("flack"), -1);
    EXPECT_EQ(station.subsystems.at(0).Id, SubsystemId::Corvette_ECM_Excellent);
    EXPECT_EQ(station.missions.Definition()->Name(), "{T:Mission_3Name}");
    EXPECT_EQ(station.GetDroneInfo(QueueType::DroneMedium).value().CurrentLevel(), 2);
    EXPECT_FALSE(station.GetDroneInfo(QueueType::Crafting));
}

TEST_F(StationTest, EveryKeyIsRequiredAndOnlyTheCorporationMayBeNull) {
    const MessageDictionary whole = SampleStationMessage();
    for (const MessagePair& broken : whole) {
        MessageDictionary message;
        for (const auto& [key, value] : whole) {
            if (key != broken.key) {
                message.Add(key, value);
            }
        }
        // Checked while the key is absent, as the next check adds it back as null.
        EXPECT_THROW(Station::Read(message), MessageError) << broken.key;
        if (broken.key != "o") {
            EXPECT_THROW(Station::Read(message.Add(broken.key, nullptr)), MessageError) << broken.key;
        }
    }
}

TEST_F(StationTest, AnApplicantIsNotYetAMember) {
    EXPECT_FALSE(station.CorporationID() || station.CorporationIDAccepted() || station.IsCorporationAccepted());

    station = Station::Read(SampleStationMessage().Set("o", MessageDictionary{{"i", "Acme"}, {"r", 0}, {"d", 1}}));
    EXPECT_EQ(station.CorporationID(), "Acme");
    EXPECT_FALSE(station.CorporationIDAccepted());

    station.corporation->rank = MemberRank::Member;
    EXPECT_EQ(station.CorporationIDAccepted(), "Acme");
}

TEST_F(StationTest, BonusesComeFromTheCurrentLevelOfEachModule) {
    EXPECT_EQ(station.FleetCap(), 2);
    EXPECT_EQ(station.ShipHangerSize(), 4 + 2);
    EXPECT_EQ(station.SubsystemStorageSize(), 10 + 5);
    // A speed bonus divides the time, so 3600 at one and a half times the speed is 2400. Repair
    // time is halved in the same way, but the repair items stay at the ship's own 110 ore.
    EXPECT_EQ(station.GetShipBuildSpeed(3600), 2400);
    EXPECT_EQ(station.GetResearchSpeed(3600), 3600);
    EXPECT_EQ(station.GetFleetRepairCost(0).time, 112 / 2);
    EXPECT_EQ(station.GetFleetRepairCost(0).items, Inventory("ore", 110));

    // A tenth off 33 seconds is 30 when divided out, and 29.99999 by the reciprocal.
    codex->moduleDefinitions.At("ShipYard")->levels.at(0).bonuses = {
        {{StationBonus::ShipBuildSpeed, 10}, {StationBonus::ShipRepairSpeed, 10}}};
    // 15 percent of a quarter of 900 seconds is 33.75, which the tenth brings down to 30 whole
    // seconds.
    station.GetShip(7)->repair = 15;
    EXPECT_EQ(station.GetShipBuildSpeed(33), 30);
    EXPECT_EQ(station.GetFleetRepairCost(0).time, 30);

    // Levels outside the module's list add nothing, whereas asking with just a DroneBay fitted
    // throws.
    for (const int unknownLevel : {1, -1}) {
        station.modules = {{ModuleType::ShipYard, unknownLevel}};
        EXPECT_EQ(station.GetBonus(StationBonus::FleetCap), 0);
    }
    station.modules = {{ModuleType::DroneBay, 0}};
    EXPECT_THROW(station.FleetCap(), std::exception);
}

TEST_F(StationTest, FleetsGatherTheShipsThatNameThem) {
    const auto fleet = station.GetFleet(0);
    EXPECT_EQ(fleet->ships, (std::vector{station.GetShip(7), station.GetShip(8)}));
    EXPECT_EQ(fleet->info->formation.at(2), Vector2(2, 3));
    EXPECT_EQ(fleet->RatingLevel(), 7);
    EXPECT_EQ(station.AllFleets().size(), 2);
    EXPECT_EQ(station.fleetBay.HangerUsedSpace(), 1);

    // The views share the ships, and a ship of a fleet that is not there is in neither a fleet nor the hangar.
    fleet->ships.at(1)->fleet = 2;
    EXPECT_EQ(station.GetFleet(0)->ships, std::vector{station.GetShip(7)});
    EXPECT_TRUE(station.GetFleet(1)->IsEmpty());
    EXPECT_EQ(station.fleetBay.HangerUsedSpace(), 1);
    station.fleetBay.fleets.at(1) = nullptr;
    EXPECT_FALSE(station.GetFleet(1));

    // A fleet that is not there counts as busy and unable to fly, and its repair cost throws
    // rather than being zero.
    for (const int missing : {-1, 2}) {
        EXPECT_FALSE(station.GetFleet(missing));
        EXPECT_TRUE(station.IsFleetBusy(missing));
        EXPECT_FALSE(station.CanFleetFly(missing));
        EXPECT_THROW(station.GetFleetRepairCost(missing), std::exception);
    }
}

TEST(StationFleet, DamageIsTheAverageRoundedUp) {
    const struct {
        std::vector<int> repairs;
        int damage;
        bool flightReady;
    } cases[] = {
        {{}, 0, false},           {{30}, 30, true},        {{27, 27, 27}, 27, true},
        {{30, 0, 100}, 44, true}, {{100, 0, 0}, 34, true}, {{100, 100, 100}, 100, false},
    };
    // 130 over 3 ships is 43.3 and becomes 44, while three times 27 must stay at 27 exactly. A
    // fleet may fly as long as one ship is below 100, so an empty fleet and one of wrecks may not.
    for (const auto& [repairs, damage, flightReady] : cases) {
        StationFleet fleet;
        for (const int repair : repairs) {
            fleet.ships.push_back(MakeShared<Ship>(Ship{.repair = repair}));
        }
        EXPECT_EQ(fleet.Damage(), damage);
        EXPECT_EQ(fleet.IsDamaged(), damage != 0);
        EXPECT_EQ(fleet.IsFlightReady(), flightReady) << damage;
    }
    EXPECT_EQ(StationFleet{}.RatingLevel(), 1);
}

TEST_F(StationTest, AnUncollectedJobKeepsAFleetAtHome) {
    // Ship 9 is not in fleet 0 and the other job concerns fleet 1, so neither holds fleet 0 back.
    station.production.ship = {EndingIn(60), 9};
    station.production.fleet = {EndingIn(60), 1};
    EXPECT_TRUE(station.CanFleetFly(0));

    station.production.ship = {EndingIn(-60), 8};
    EXPECT_FALSE(station.CanFleetFly(0));

    // Cleared so that the finished fleet job alone decides the last check.
    station.production.ship.reset();
    station.production.fleet = {EndingIn(-60), 0};
    EXPECT_FALSE(station.CanFleetFly(0));
}

// Ten levels at 40 and two at 20 make 440, and 440 ten-thousandths give the multiplier 1.044.
TEST_F(StationTest, SkillsGrowAtHalfTheRateFromLevelTen) {
    // The message lists all-damage twice, and the later level, 12, holds.
    EXPECT_EQ(station.skills.GetValue(SkillType::AllDamage), 440);
    EXPECT_FLOAT_EQ(station.skills.GetMulti(SkillType::AllDamage), 1.044f);
    EXPECT_EQ(station.skills.GetValue(SkillType::Shield, 1), 300);
    EXPECT_EQ(station.skills.GetValue(SkillType::AllRange, -1), 0);

    // One fleet is at level 9, which earns a point.
    EXPECT_EQ(station.SkillPoints(), 11);
    // More points are spent than earned, and the difference is reported as -3 instead of being
    // held at 0.
    EXPECT_EQ(station.AvailableSkillPoints(), 11 - 14);
}

TEST_F(StationTest, OnlyTheNextResearchLevelCanBeBought) {
    const auto flak = CodexDefinition::GetResearchDefinition(ResearchDefinition::Flack);
    EXPECT_FALSE(station.CanUnlock(*flak, 0));
    EXPECT_TRUE(station.CanUnlock(*flak, 1));

    // The sample holds exactly the price, so one unit less of either item is enough to refuse.
    for (const char* item : {"ore", "rflack"}) {
        Station poorer = station;
        poorer.inventory.Inc(item, -1);
        EXPECT_FALSE(poorer.CanUnlock(*flak, 1)) << item;
    }
    // Each asks for the level right after the one reached, 2 and -1, but being next is not enough.
    for (const int reached : {1, -2}) {
        station.research["flack"] = reached;
        EXPECT_FALSE(station.CanUnlock(*flak, reached + 1));
    }
}

TEST_F(StationTest, RequirementsNeedBothTheirParts) {
    // An absent or null part asks for nothing. A required level of 0 still needs the module or
    // research to be there.
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {R"({"m": {"_id": 1, "l": 1}, "r": {"_id": "flack", "l": 0}})", true},
        {R"({"m": {"_id": 1, "l": 2}, "r": {"_id": "flack", "l": 0}})", false},
        {R"({"m": {"_id": 1, "l": 1}, "r": {"_id": "flack", "l": 1}})", false},
        {R"({"m": {"_id": 3, "l": 0}})", false},
        {R"({"m": null, "r": {"_id": "gauss", "l": 0}})", false},
    };
    for (const auto& [json, met] : cases) {
        EXPECT_EQ(station.HasUnlocked(Requirements::Read(MessageDictionary::FromJson(json).value())), met) << json;
    }
}

TEST_F(StationTest, ModulesAlertOnceFinishingIsFreeButDronesOnlyWhenBack) {
    station.production.ship = {EndingIn(60), 9};
    station.production.upgrade = {EndingIn(60), ModuleType::ControlCenter};
    station.production.droneM = {EndingIn(60), DroneMissionType::Resources};
    station.production.fleet = {EndingIn(0), 0};
    const auto alerts = [&] {
        auto modules = EnumValues<ModuleType>();
        std::erase_if(modules, [&](ModuleType module) { return !station.HasAlert(module); });
        return modules;
    };
    using enum ModuleType;
    // The ship and upgrade jobs have 60 seconds left, which is not yet free, and the finished
    // fleet job raises no alert.
    EXPECT_TRUE(alerts().empty());

    // At 59 seconds finishing is free, which counts for the modules but not for the drones.
    // Passing false below leaves that free finish out.
    time.AdvanceSeconds(1);
    EXPECT_EQ(alerts(), (std::vector{ControlCenter, ShipYard}));
    EXPECT_FALSE(station.IsProductionCollectable(QueueType::BuildShip, false));

    time.AdvanceSeconds(59);
    EXPECT_EQ(alerts(), (std::vector{ControlCenter, ShipYard, ModuleType::DroneBay}));
}

TEST_F(StationTest, PayloadsSetWhatTheyListAndNothingElse) {
    const auto fleet = station.GetFleet(0);
    // 404 names no ship and is passed over. Ship 7 stays at 50 and ship 8 goes to 100, so the
    // average is 75, seen through the fleet fetched before.
    station.Apply(UpdateShipRepairPayload{{{404, 1}, {8, 100}}});
    EXPECT_EQ(fleet->Damage(), 75);

    // Amounts are set, not added, and an item set to 0 keeps its entry.
    station.Apply(SetInventoryPayload{Inventory{{"ore", 0}, {"chips", 4}}});
    EXPECT_EQ(station.inventory, (Inventory{{"ore", 0}, {"rflack", 3}, {"credits", 0}, {"chips", 4}}));
}

} // namespace Com::Brenmoor::Talvane
