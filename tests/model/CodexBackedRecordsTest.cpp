/*
 * Checks records that hold little more than ids, levels and times and look up the rest in the
 * codex. The fixture supplies a sample station, a codex that a test may change, and a clock that
 * moves only when told to. Most tests set a record just before and just after a limit to pin down
 * on which side the limit itself falls.
 */
#include "base/Shared.h"
#include "model/Cost.h"
#include "model/Inventory.h"
#include "model/codex/LeagueClass.h"
#include "model/codex/ShipCategory.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/MemberRank.h"
#include "model/regions/BuildingType.h"
#include "model/regions/FleetDispatchRestrictions.h"
#include "model/regions/RegionBuilding.h"
#include "model/social/PlayerProfile.h"
#include "model/station/CorpMembership.h"
#include "model/station/DailyMissions.h"
#include "model/station/FleetSlot.h"
#include "model/station/StationFleet.h"
#include "support/model/SampleRecords.h"
#include "support/model/SampleStationTest.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

using CodexBackedRecords = SampleStationTest;

// Days are counted from the Unix epoch, the same count that the missions store, so Day(100, 23.9)
// still belongs to day 100 and Day(101) does not.
DateTime Day(int day, double hours = 0) {
    return DateTime::UnixEpoch().AddDays(day).AddHours(hours);
}

TEST_F(CodexBackedRecords, ADailyGoalIsCollectedOnlyOnItsOwnDay) {
    auto missions = DailyMissions::Read({100, 100, true, 1, 10, 5, MessageList{"ctechc", 1}});
    EXPECT_TRUE(missions.CanCollectGoal(Day(100, 23.9), LeagueClass::Bronze));
    EXPECT_FALSE(missions.CanCollectGoal(Day(101), LeagueClass::Bronze));
    // The same progress is enough for Bronze but not for Silver, so the league decides as well as
    // the day.
    EXPECT_FALSE(missions.CanCollectGoal(Day(100), LeagueClass::Silver));
    EXPECT_EQ(missions.GetGoalReward(LeagueClass::Silver), (InventoryItem{"ore", 900}));
    EXPECT_TRUE(missions.CanCollectMajor());

    // The drop has to wait for its day to begin, and it is open from the first moment of day 100.
    EXPECT_FALSE(missions.CanCollectDrop(Day(99, 23.9)));
    EXPECT_TRUE(missions.CanCollectDrop(Day(100)));
    EXPECT_EQ(missions.GetDropReward(LeagueClass::Bronze), (InventoryItem{"pyrite", 2}));

    missions.goalActive = false;
    EXPECT_FALSE(missions.CanCollectGoal(Day(100), LeagueClass::Bronze));
    // An id the codex has no goal for throws when it is looked up. Which exception that is stays
    // open here.
    missions.goalId = 99;
    EXPECT_ANY_THROW(missions.GetGoalRequirement(LeagueClass::Bronze));

    // The message is read by position and the last entry is not optional: without the major
    // mission's list nothing is read at all.
    EXPECT_THROW(DailyMissions::Read({100, 100, true, 1, 10, 5}), MessageError);
}

TEST_F(CodexBackedRecords, DailyMissionsGoStaleAtLocalMidnight) {
    const DailyMissions missions{.goalDay = 100};
    time.SetLocalOffset(TimeSpan::FromHours(2));
    // With an offset of two hours, 21.9 in UTC is 23.9 on the local clock and still day 100, while
    // 22 is local midnight and begins day 101.
    time.SetUtcNow(Day(100, 21.9));
    EXPECT_FALSE(missions.RequiresReload());
    time.SetUtcNow(Day(100, 22));
    EXPECT_TRUE(missions.RequiresReload());
}

TEST_F(CodexBackedRecords, AFleetSlotRunsOutAfterItsDuration) {
    const FleetSlot slot{"fsexpaddc", time.UtcNow()};
    time.AdvanceSeconds(3599);
    // The slot lasts 3600 seconds, so after 3599 a single second remains.
    EXPECT_EQ(slot.RemainingTime(), TimeSpan::FromSeconds(1));
    time.AdvanceSeconds(1);
    EXPECT_FALSE(slot.IsActive());
    time.AdvanceSeconds(1);
    // One second past the end the remaining time is zero and not minus one.
    EXPECT_EQ(slot.RemainingTime(), TimeSpan::Zero());
}

TEST_F(CodexBackedRecords, ABuildingsSlotsComeFromItsLevel) {
    // Adds a level above the one the sample building has. The building finds its definition in the
    // codex, so this has to be done on the shared codex and not on the building.
    codex->buildings->GetBuilding(BuildingType::Outpost)->levels.push_back({Cost{99}, 4, 5, 6});
    auto building = RegionBuilding::Read(SampleMessage("RegionBuilding"));
    // Max is what the present level allows, and Total is what the highest level would allow.
    EXPECT_EQ(std::tuple(building.MaxWeapons(), building.MaxFittings(), building.MaxTurrets()), std::tuple(1, 2, 3));
    EXPECT_EQ(std::tuple(building.TotalWeapons(), building.TotalFittings(), building.TotalTurrets()),
              std::tuple(4, 5, 6));
    // The upgrade is priced by the level that follows, here the one added above with its time of
    // 99.
    EXPECT_EQ(building.UpgradeCost().value().time, 99);
    EXPECT_FALSE(RegionBuilding::GetModuleDefinition(building.weapons.at(1)));

    building.level = 1;
    // At the highest level there is no next one, so there is no cost at all rather than a cost of
    // zero.
    EXPECT_FALSE(building.UpgradeCost());
    EXPECT_EQ(building.MaxWeapons(), building.TotalWeapons());
    building.level = -1;
    // A level outside the list is reported by an exception and is not clamped to the nearest one.
    EXPECT_THROW(building.MaxWeapons(), std::out_of_range);
}

TEST_F(CodexBackedRecords, AFleetIsDispatchedByItsShipsAndItsStrength) {
    // Two destroyers rated 260 together, which is strength 7.
    const Shared<StationFleet> fleet = station.GetFleet(0);
    // A bound of -1 is no bound, and the others are inclusive: strength 7 passes from 7 to 7, but
    // fails a minimum of 8 or a maximum of 6.
    for (const auto& [min, max, isValid] : {std::tuple{-1, -1, true}, {7, 7, true}, {8, -1, false}, {-1, 6, false}}) {
        EXPECT_EQ((FleetDispatchRestrictions{{ShipCategory::Destroyer}, min, max}.IsValid(*fleet)), isValid)
            << min << max;
    }
    const FleetDispatchRestrictions corvettesOnly{{ShipCategory::Corvette}};
    EXPECT_FALSE(corvettesOnly.IsValid(*fleet));
    // The second fleet shows that the category is what turned the first one away.
    EXPECT_TRUE(corvettesOnly.IsValid(*station.GetFleet(1)));
}

TEST_F(CodexBackedRecords, DiplomacyNeedsAgeAndMembers) {
    Corporation corporation{.dateAdded = time.UtcNow(), .members = {{"Ann"}, {"Bob"}}};
    time.AdvanceSeconds(60);
    // At exactly 60 seconds the corporation is still too young, and one second more is enough.
    EXPECT_FALSE(corporation.CanUseDiplomacy());
    time.AdvanceSeconds(1);
    EXPECT_TRUE(corporation.CanUseDiplomacy());
    corporation.members.pop_back();
    // Age alone does not do: with one member left the right is lost again.
    EXPECT_FALSE(corporation.CanUseDiplomacy());
}

TEST_F(CodexBackedRecords, AnApplicantsProfileNamesNoCorporation) {
    // A guest has applied but does not belong yet, so the id is known to the station and still
    // kept out of the profile.
    station.corporation = CorpMembership{.rank = MemberRank::Guest, ._id = "Acme"};
    const auto profile = PlayerProfile::From(station);
    EXPECT_EQ(profile.corporationId, std::nullopt);
    EXPECT_EQ(profile.League(), LeagueClass::Silver);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
