/*
 * Checks the game's codex: reading it from a message, looking up definitions by id and computing
 * prices, levels and rewards from them. The fixture supplies a sample codex that the static
 * functions reach through Codex::instance, so a change made through the codex pointer shows in
 * their results. Lookups fail in two ways, with an empty result or with an exception, and the
 * tests record which one a caller has to expect. Several ids end in a letter for the quality, on
 * which the variant and crafting tests rely.
 */
#include "model/codex/CodexDefinition.h"

#include "model/Exp.h"
#include "model/codex/ItemIds.h"
#include "support/model/SampleStationTest.h"

namespace Com::Brenmoor::Talvane {

using Codex = CodexDefinition;
using CodexTest = SampleStationTest;

TEST_F(CodexTest, OptionalSettingsHaveDefaults) {
    EXPECT_EQ(Codex::GAME_ENGINE_PROTOCOL_VERSION(), 2);
    EXPECT_FALSE(Codex::PvPSubsystemToggleActive());
    EXPECT_EQ(codex->maxStoredSubsystems, 10);
    EXPECT_EQ(codex->corpMessageTimeSecs, 10800);
    EXPECT_TRUE(codex->useNewReasearchCounts);
    EXPECT_TRUE(codex->Battle_CallForAidDefault);
    EXPECT_EQ(codex->corpChipCost, 0);
    // One definition without bonuses stands in when none are given, so a lookup for level 30 still
    // finds something.
    ASSERT_EQ(codex->fleetLevelDefinitions.size(), 1);
    EXPECT_TRUE(codex->GetFleetLevelBonuses(30)->bonuses.empty());
}

TEST_F(CodexTest, RecipesComeUnderTheSingularKey) {
    // The message is rebuilt with a single key renamed and the rest unchanged, so the error can
    // only come from that name.
    MessageDictionary message;
    for (const auto& [key, value] : SampleCodexMessage()) {
        message.Add(key == "craftingDefinition" ? "craftingDefinitions" : key, value);
    }
    EXPECT_THROW(Codex::Read(message), MessageError);
}

TEST_F(CodexTest, ABrokenCodexLeavesTheOldOneInUse) {
    // These cover nulls, an empty item list, an incomplete definition, quality 0 given twice and a
    // bonus list whose last effect has no amount. A setting with a default, such as
    // corpMessageTimeSecs, may still not be null.
    const MessagePair faults[] = {
        {"fbt", nullptr},
        {"corpMessageTimeSecs", nullptr},
        {"items", MessageList{}},
        {"riggingDefinitions", MessageList{MessageDictionary{{"i", "half a rigging"}}}},
        {"craftingQualitySettings", MessageList{0, MessageList{1, 1}, 0, MessageList{2, 2}}},
        {"fleetLevelDefinitions", MessageList{MessageDictionary{{"b", MessageList{3, 15, 8}}}}},
    };
    for (const auto& [key, value] : faults) {
        // The flag is set to false as a marker. Had the faulty codex come into use, the check on
        // the old value of true would fail.
        const auto message = SampleCodexMessage().Set("r_baow", false).Set(key, value);
        // Read throws before the assignment takes place, so instance keeps pointing to the old
        // codex.
        EXPECT_THROW(Codex::instance = MakeShared<Codex>(Codex::Read(message)), std::exception) << key;
        EXPECT_TRUE(Codex::Region_BuildingAttackOnlyWar()) << key;
    }
}

TEST_F(CodexTest, ReadsHullsAndHardpoints) {
    const auto hull = Codex::GetShipDefinition(ShipHull::Predator_2);
    EXPECT_EQ(hull, Codex::GetShipDefinition("predator2"));
    EXPECT_EQ(hull->weaponPositions, (std::vector<Vector2>{{1, 2}, {-1, 2}}));
    EXPECT_EQ(hull->shape.type, PhysicsShapeDef::Type::Rect);
    EXPECT_EQ(hull->shape.b, 2.5f);
    // Upgrades are found by the hull they start from, not by the one they lead to.
    EXPECT_EQ(Codex::GetShipUpgradeDefintionFromHull("predator")->newHull, "predator2");
    EXPECT_EQ(Codex::GetHullRepairCost("predator2").value().time, 640) << "falls back to the id without digits";
    // Neither this id nor its form without digits has a price, which gives an empty result and not
    // an exception.
    EXPECT_FALSE(Codex::GetHullRepairCost("wyrm2"));

    const auto weapon = Codex::GetHardpointDefinition("flackm2c");
    EXPECT_FALSE(weapon->autoAttack);
    EXPECT_EQ(weapon->activeAttack.value().damage, 35);
}

TEST_F(CodexTest, OnlyWarshipsShowTheirMark) {
    // This is a copy, so the change of hull below does not reach the definition in the codex.
    ShipDefinition hull = *Codex::GetShipDefinition("predator2");
    EXPECT_EQ(hull.FullNameColored(), "<color=#FFFFFF>Predator {T:ShipMark|mk:2}</color>");

    // Only the hull changes, yet the mark disappears and the colour differs. Both follow from the
    // hull, while the name is a field of its own.
    hull.hull = ShipHull::Valliant_1;
    EXPECT_EQ(hull.FullNameColored(), "<color=#AA1111>Predator</color>");
    EXPECT_EQ((ShipDefinition{.category = ShipCategory::Fighter, .name = "Wasp"}.FullName()), "Wasp");
}

TEST_F(CodexTest, MissingEntriesAreEmptyOrErrors) {
    // A hull given as an enum value may be absent and yields an empty result, whereas an unknown
    // text id throws. Callers must check the first and catch the second.
    EXPECT_FALSE(Codex::GetShipDefinition(ShipHull::Wyrm_1));
    EXPECT_FALSE(Codex::GetAchievementDefinition("Victor"));
    EXPECT_THROW(Codex::GetShipDefinition("wyrm"), std::out_of_range);
    try {
        Codex::GetItemDefinition("moon");
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No item found for _id:moon");
    }

    // This has to come last, since the lookups above need the instance. Without one, a lookup
    // throws.
    Codex::instance = nullptr;
    EXPECT_THROW(Codex::GetRigging("rigcarc"), std::exception);
}

TEST_F(CodexTest, AnItemsViewsGoByItsType) {
    // Adds one letter for each view the item offers, so a view too many fails the comparison just
    // like a missing one. For gaussm1c the result is empty.
    const auto views = [](const char* id) {
        const auto item = Codex::GetItemDefinition(id);
        return std::string(item->IsHardpoint() ? "H" : "") + (item->IsConsumable() ? "X" : "") +
               (item->IsFleetSlot() ? "F" : "") + (item->IsRigging() ? "R" : "") + (item->IsCell() ? "C" : "") +
               (item->BuildingModule() ? "B" : "");
    };
    const std::pair<const char*, const char*> cases[] = {{"flackm2c", "H"},  {"gaussm1c", ""}, {"ctechc", "X"},
                                                         {"fsexpaddc", "F"}, {"rigcarc", "R"}, {"celcarc", "C"},
                                                         {"bm_armc", "B"}};
    for (const auto& [id, expected] : cases) {
        EXPECT_EQ(views(id), expected) << id;
    }
}

TEST_F(CodexTest, QualitiesOfAnItemShareAllButTheLastLetter) {
    // The last letter carries the quality, so c turns into r for Excellent. CommonID drops that
    // letter, and BaseID drops the mark "m2" as well.
    const auto excellent = Codex::GetQualityVarient("flackm2c", ItemQuality::Excellent);
    EXPECT_EQ(excellent->_id, "flackm2r");
    EXPECT_EQ(excellent->CommonID(), "flackm2");
    EXPECT_EQ(excellent->BaseID(), "flack");
    EXPECT_EQ(ItemDefinition{._id = "subpc"}.CommonID(), "subp");
    // An empty id has no letter to drop, and "ab" below is too short for BaseID. Both throw and
    // return no partial id.
    EXPECT_THROW(ItemDefinition{}.CommonID(), std::out_of_range);
    EXPECT_EQ(ItemIds::Compose(ItemIds::FlackCommonID, 2, ItemQuality::Excellent), "flackm2r");
    // The item exists, but not in this quality, so the result is empty.
    EXPECT_FALSE(Codex::GetQualityVarient("gaussm1c", ItemQuality::Excellent));
    EXPECT_THROW(ItemDefinition{._id = "ab"}.BaseID(), std::out_of_range);
}

TEST_F(CodexTest, CraftingTakesPartsOfTheQualityBeingMade) {
    const auto weapon = Codex::GetCraftingDefinition("flackm2c");
    // The cost depends on the quality being made as well as on the recipe. The expected rigging
    // part ends in r, the same letter as the Excellent weapon flackm2r.
    const Cost cost = Codex::GetCraftingCost(*weapon, ItemQuality::Excellent);
    EXPECT_EQ(cost.time, 300);
    EXPECT_EQ(cost.items, (Inventory{{"ore", 50}, {"uwcr", 1}}));
    EXPECT_EQ(Codex::GetCraftingCost(*Codex::GetCraftingDefinition("rigcarc"), ItemQuality::Excellent).items,
              (Inventory{{"ore", 5}, {"riggpr", 4}}));

    // These two recipes have the same cost and differ only in their id, which decides the kind of
    // item. The rigging pays five times its ore and no parts, while the cell is refused.
    const CraftingDefinition rigging{._id = "rigcarc", .cost = {.time = 1, .items = {{"ore", 1}}}};
    EXPECT_EQ(Codex::GetCraftingCost(rigging, ItemQuality::Excellent).items, Inventory("ore", 5)) << "no parts";
    const CraftingDefinition cell{._id = "celcarc", .cost = rigging.cost};
    EXPECT_THROW(Codex::GetCraftingCost(cell, ItemQuality::Excellent), std::exception) << "no cell parts at all";

    EXPECT_THROW(Codex::GetCraftingCost(*weapon, ItemQuality::Good), std::exception) << "no such core";
    EXPECT_THROW(Codex::GetCraftingCost(*weapon, ItemQuality::Exotic), std::exception) << "no multipliers";
}

TEST_F(CodexTest, SpeedingUpIsRoundedDownToWholeCredits) {
    const auto price = [](QueueType queue, double seconds) {
        return Codex::GetSpeedCost(queue, TimeSpan::FromSeconds(seconds));
    };
    // The results fit about 60 seconds per credit for research and half of that for fleets: 120.5
    // seconds give 2.008 and 4.017, cut to 2 and 4. A negative time costs nothing.
    EXPECT_EQ(price(QueueType::Research, 59), 0);
    EXPECT_EQ(price(QueueType::Research, 120.5), 2);
    EXPECT_EQ(price(QueueType::Fleet, 120.5), 4);
    EXPECT_EQ(price(QueueType::Research, -600), 0);

    // A rate of zero would otherwise mean a division by zero, and the price is expected to be 0.
    codex->speedSecondsPerCredit = 0;
    EXPECT_EQ(price(QueueType::Research, 600), 0);
}

TEST_F(CodexTest, FleetLevelsFollowTheCurveAndThenEvenSteps) {
    // The three values are the level, the experience at which it begins and the experience at
    // which the next one begins.
    EXPECT_EQ(Codex::FleetProgress(1000), (FleetLevelProgress{1, 800, 3430}));

    // The threshold of level 49, 800 * 49^2.1. Beyond it the curve ends and further steps are
    // 100,000 experience apart.
    constexpr int lastCurveLevelExp = 2834666;
    EXPECT_EQ(Codex::FleetProgress(lastCurveLevelExp),
              (FleetLevelProgress{49, lastCurveLevelExp, lastCurveLevelExp + 100'000}));
    // The first skill point comes with level 9 and the fifth with level 49, which fits (level + 1)
    // / 10 without the remainder.
    EXPECT_EQ(Codex::ActualFleetSkillPoints(Exp::FleetLevelToExp(9) - 1), 0);
    EXPECT_EQ(Codex::ActualFleetSkillPoints(Exp::FleetLevelToExp(9)), 1);
    EXPECT_EQ(Codex::ActualFleetSkillPoints(lastCurveLevelExp - 1), 4);
    EXPECT_EQ(Codex::ActualFleetSkillPoints(lastCurveLevelExp), 5);
    // 325,000 extra experience makes three whole steps, so 5 + 3 = 8 points, and the remaining
    // 25,000 are a quarter of the next step.
    EXPECT_EQ(Codex::ActualFleetSkillPoints(lastCurveLevelExp + 325'000), 8);
    EXPECT_EQ(Codex::ActualFleetLevelProgress(lastCurveLevelExp + 325'000), 0.25f);

    // With no extra experience allowed, the level stays at 49 and its progress counts as complete.
    codex->MaxFleetOverExp = 0;
    EXPECT_EQ(Codex::ActualFleetLevel(lastCurveLevelExp + 325'000), 49);
    EXPECT_EQ(Codex::ActualFleetLevelProgress(lastCurveLevelExp + 325'000), 1);
}

TEST_F(CodexTest, LeaguesBeginAtTheirBracket) {
    using enum LeagueClass;
    const LeagueDefinition leagues = Codex::GetLeagueDefinition();
    // A bracket includes its lowest score. Scores below the first one, negative ones included,
    // belong to no league.
    for (const auto& [score, league] :
         {std::pair{-5, None}, {99, None}, {100, Bronze}, {9999, Platinum}, {10000, Diamond}}) {
        EXPECT_EQ(leagues.GetLeague(score), league) << score;
    }
    // A league ends one point before the next begins. The highest has no successor, so its maximum
    // is the largest int.
    EXPECT_EQ(leagues.MaxScore(Bronze), 499);
    EXPECT_EQ(leagues.MaxScore(Diamond), 2'147'483'647);
    // Without brackets a score still gets the answer None, but asking for the minimum of a league
    // throws.
    EXPECT_EQ(LeagueDefinition{}.GetLeague(100), None);
    EXPECT_THROW(LeagueDefinition{}.MinScore(Bronze), std::out_of_range);
}

TEST_F(CodexTest, DailyRewardsGoByLeagueAndCycleByDay) {
    const auto goal = Codex::GetDailyGoalDefinition(1);
    EXPECT_EQ(goal->GetReward(LeagueClass::Silver), (InventoryItem{"ore", 900}));
    EXPECT_EQ(goal->GetRequirement(LeagueClass::Silver), 20);
    EXPECT_THROW(goal->GetReward(LeagueClass::Gold), std::out_of_range);

    // The drops fit a list of three that repeats in both directions: day 7 leaves 1, -1 is the
    // last entry and -3 the first. The smallest int is included because its negation would
    // overflow.
    for (const auto& [day, drop] : {std::pair{7, InventoryItem{"pyrite", 2}},
                                    {-1, {"chips", 3}},
                                    {-3, {"ore", 1}},
                                    {std::numeric_limits<int>::min(), {"pyrite", 2}}}) {
        EXPECT_EQ(Codex::GetDailyDrop(LeagueClass::Bronze, day), drop) << day;
    }
    EXPECT_THROW(Codex::GetDailyDrop(LeagueClass::Gold, 7), std::out_of_range) << "no list";
    EXPECT_THROW(Codex::GetDailyDrop(LeagueClass::Silver, 7), std::out_of_range) << "an empty list";
}

TEST_F(CodexTest, ACratesPossibleRewardsLeaveOutTheCertainOnes) {
    const auto crate = Codex::GetConsumableDefinition("ctechc");
    // Ore and pyrite are certain, so they appear in the first inventory and must be absent from
    // the second.
    EXPECT_EQ(crate->WillContain(), (Inventory{{"ore", 1}, {"pyrite", 1}}));
    EXPECT_EQ(crate->MayContain(), Inventory("chips", 1));
}

TEST_F(CodexTest, ABuildingsUpgradesEndWithItsLevels) {
    const auto outpost = codex->buildings->GetBuilding(BuildingType::Outpost);
    EXPECT_FALSE(outpost->IsAuxBuilding());
    EXPECT_TRUE(BuildingDefinition{.type = static_cast<BuildingType>(8)}.IsAuxBuilding());
    // The argument is the level to upgrade from. This building has a single upgrade, so level 1
    // gives an empty result, while a negative level is an error.
    EXPECT_EQ(outpost->UpgradeCostForLevel(0).value().time, 77);
    EXPECT_FALSE(outpost->UpgradeCostForLevel(1));
    EXPECT_THROW(outpost->UpgradeCostForLevel(-1), std::out_of_range);
}

TEST_F(CodexTest, MergingTakesPartsOfTheTargetsQuality) {
    const SubsystemCodex& prices = *codex->subsystemCodex;
    // The quality selects the part that is charged, subpu for Good and subpl for Unique. It is not
    // enough on its own, since the Titan subsystem is also Good but has no price and throws.
    EXPECT_EQ(prices.GetMergeCosts({SubsystemId::Destroyer_Stealth_Good}), Inventory("subpu", 12));
    EXPECT_EQ(prices.GetMergeCosts({SubsystemId::Destroyer_Utility_Vamp_Unique}), Inventory("subpl", 40));
    EXPECT_THROW(prices.GetMergeCosts({SubsystemId::Titan_Ageis_Good}), std::out_of_range);
}

} // namespace Com::Brenmoor::Talvane
