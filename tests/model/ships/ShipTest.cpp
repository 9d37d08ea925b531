/*
 * Checks the figures that a ship derives from its hull, its fittings and the codex: strengths,
 * ratings, the costs of refits and repairs, and its message form. Most tests work on one ship
 * taken from the sample station that the base fixture supplies. The expected numbers rest on that
 * sample and its codex, so a change to either moves them.
 */
#include "model/ships/Ship.h"

#include "support/model/SampleStationTest.h"

namespace Com::Brenmoor::Talvane {

class ShipTest : public SampleStationTest {
protected:
    // A copy, so a change to it does not reach the station's own ship 7.
    Ship ship = *station.GetShip(7);
};

TEST_F(ShipTest, WritesOnlyWhatIsFitted) {
    EXPECT_EQ(station.GetShip(9)->ToMessage().ToJson(), R"({"i":9,"r":0,"f":-1,"fi":-1,"h":"predator2","p":[]})");
    EXPECT_EQ(
        ship.ToMessage().ToJson(),
        SampleStationMessage().Item("fb").AsDictionary().Item("s").AsDictionary().Item("7").AsDictionary().ToJson());
}

// 1155 is (1000 + 50) times 1.10: the flat 50 goes in first and the percents are summed.
// Compounding 4, 1 and 5 percent would give 1158.
TEST_F(ShipTest, NumbersAddUpOverEverythingThatIsNotWornOut) {
    // 50 from the armour; 4% from the rigging, 1% from the good cell and 5% from the subsystem.
    EXPECT_EQ(ship.MaxHealth(), 1155);
    EXPECT_EQ(ship.MaxShield(), 400);
    EXPECT_EQ(ship.BattleMovementSpeed(), 6);
    EXPECT_EQ(ship.BattleRotationSpeed(), 90);
    EXPECT_EQ(ship.CurrentCpu(), 12 + 12 + 5);
    EXPECT_EQ(ship.Rating(), 100 + 20 + 20 + 10 + 7 + 3);
    EXPECT_EQ(ship.RatingLevel(), 5);
}

TEST_F(ShipTest, TypedMultipliersAddToTheBaseExceptForRepairs) {
    EXPECT_FLOAT_EQ(ship.RangeMulti(DamageType::Energy), 1.75f);
    EXPECT_FLOAT_EQ(ship.RangeMulti(DamageType::Impact), 1.5f);
    EXPECT_FLOAT_EQ(ship.RangeMulti(DamageType::Xeno), 1.5f);
    EXPECT_FLOAT_EQ(ship.RangeMulti(DamageType::Repair), 1.75f);
    EXPECT_FLOAT_EQ(ship.DamageMulti(DamageType::Energy), 1);
    EXPECT_FLOAT_EQ(ship.DamageResistence(DamageType::Explosive), 1.25f);
    EXPECT_FLOAT_EQ(ship.DamageResistence(DamageType::Repair), 1);
}

TEST_F(ShipTest, ARefitChargesOnlyForWhatIsNew) {
    Inventory consume;
    EXPECT_EQ(ship.GetCost(ship.hardpoints, ship.rigging, ship.cells, consume).time, 0);
    EXPECT_TRUE(consume.empty());

    // Three flackm2c are asked for and one is charged, and of two celcarc one is, so parts already
    // fitted are counted off by number. The call writes what it takes into consume, which the
    // first call left empty.
    const Cost cost = ship.GetCost({"flackm2c", "", "flackm2c", "flackm2c"}, ShipRigging{"rigcarc", 29},
                                   {{"celcarc", 10}, {"celcarc", 10}}, consume);
    EXPECT_EQ(cost.time, 100);
    EXPECT_EQ(cost.items, Inventory("ore", 40));
    EXPECT_EQ(consume, (Inventory{{"flackm2c", 1}, {"rigcarc", 1}, {"celcarc", 1}}));
}

TEST_F(ShipTest, ChangingTheSubsystemIsPricedByWhatGoesIn) {
    EXPECT_EQ(ship.GetChangeCost(ship.subsystem).time, 0);
    EXPECT_EQ(ship.GetChangeCost(std::nullopt).time, 200);

    const Cost cost = ship.GetChangeCost(Subsystem{SubsystemId::Titan_Ageis_Excellent});
    EXPECT_EQ(cost.time, 1200);
    EXPECT_EQ(cost.items, Inventory("credits", 20));
}

// 112.5 seconds come out as 112, and the 0.75 pyrite vanishes from the list, so both are rounded
// down.
TEST_F(ShipTest, RepairsCostAShareOfTheHullAndTheHardpoints) {
    // Half of a quarter of 900 seconds, and half of a half of 440 ore and 3 pyrite.
    EXPECT_EQ(ship.GetRepairCost().time, 112);
    EXPECT_EQ(ship.GetRepairCost().items, Inventory("ore", 110));

    // Without a purchase price for the hull the hardpoints still count: 80 of the 440 ore are
    // theirs, and a quarter of 80 is 20.
    codex->shipPurchaseDefinitions.clear();
    EXPECT_EQ(ship.GetRepairCost().items, Inventory("ore", 20));
}

TEST_F(ShipTest, IdsThatTheCodexLacksAreErrors) {
    EXPECT_THROW((Ship{.hull = "unknown"}.MaxCpu()), std::exception);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((Ship{.hull = "predator2", .hardpoints = {"unknown"}}.Rating()), std::exception);
    EXPECT_THROW((ShipRigging{"unknown", 1}.Rating()), std::exception);
}

} // namespace Com::Brenmoor::Talvane
