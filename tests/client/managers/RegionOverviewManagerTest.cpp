/*
 * Feeds region pushes to the client and checks what RegionOverviewManager keeps, announces and
 * asks the server for. SetUp signs in and pushes one region, r_far, which the first two tests then
 * change by item, by area or by a control answer. The region lives as long as the connection.
 */
#include "client/managers/RegionOverviewManager.h"
#include "base/TimeSpan.h"
#include "model/regions/RegionOverview.h"
#include "runtime/sound/SoundManager.h"
#include "support/model/SampleRecords.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

class RegionOverviews : public ManagerTest {
protected:
    void SetUp() override {
        SignIn();
        Push(Opcode::RegionOverviewPush, {{"rOverview", SampleMessage("RegionOverview", {{"i", "r_far"}})}});
    }

    // Dereferences the result of Get, so it may be used only while r_far is known; after a lost
    // connection call Get itself.
    const RegionOverview& Region() { return *RegionOverviewManager::Get("r_far"); }
};

TEST_F(RegionOverviews, ChangesApplyOnlyToRegionsThatHaveArrived) {
    EventCount itemsUpdated(RegionOverviewManager::OnItemsUpdated);
    EventCount itemsAdded(RegionOverviewManager::OnItemAdd);
    // Items are positional lists. The leading 20 is the id by which the item is removed again
    // below.
    const MessageList attacked{20, 1, 0, 0, Sandbox::World::HomeCorporation, 0, 3};
    Push(Opcode::RegionItemAddPush, {{"regionId", "r_unknown"}, {"item", attacked}});
    // For an unknown region the general update still fires once, but no item is added and no alert
    // is raised.
    EXPECT_EQ(std::pair(itemsUpdated.Take(), itemsAdded.Take()), std::pair(1, 0));
    EXPECT_FALSE(RegionOverviewManager::HasAnyBuildingAttackAlert());

    Push(Opcode::RegionItemAddPush, {{"regionId", "r_far"}, {"item", attacked}});
    EXPECT_EQ(itemsAdded.Take(), 1);
    EXPECT_TRUE(Heard(SoundManager::PlayVoice_OutpostUnderAttack));
    Push(Opcode::RegionItemRemovePush, {{"regionId", "r_far"}, {"item", 20}});
    EXPECT_FALSE(RegionOverviewManager::HasAnyBuildingAttackAlert());

    Push(Opcode::RegionAreaAddPush, {{"regionId", "r_far"}, {"area", MessageList{9, 0, 0, nullptr, 1, nullptr}}});
    EXPECT_EQ(Region().areas.size(), 2);
    Push(Opcode::RegionAreaRemovePush, {{"regionId", "r_far"}, {"area", 9}});
    // One removal by id empties a list of two, so it must not stop at the first match.
    EXPECT_TRUE(Region().areas.empty());
}

TEST_F(RegionOverviews, ControlIsAskedForEveryFiveMinutesAndAllGoesWithANewConnection) {
    sandbox.station.Answer(Opcode::MapControlDetails, {{"r_far", MessageDictionary{{"topCorps", MessageList()}}}});
    // 295 seconds stay below the five minutes, so the sample's single corporation is still there;
    // ten more make 305, and the empty answer replaces it.
    Skip(TimeSpan::FromSeconds(295));
    EXPECT_EQ(Region().regionControl->topCorps.size(), 1);
    Skip(TimeSpan::FromSeconds(10));
    EXPECT_TRUE(Region().regionControl->topCorps.empty());
    EXPECT_EQ(Requests(Opcode::MapControlDetails), 1);

    DropConnection();
    Connect();
    EXPECT_FALSE(RegionOverviewManager::Get("r_far"));
}

TEST_F(RegionOverviews, AnExpiredPassIsPassedOver) {
    const auto valid = SampleMessage("WarpAccess", {{"de", clock.UtcNow().AddHours(1)}, {"wk", "fresh"}});
    // The sample pass has expired and comes first in the list, so taking the first match without
    // looking at its date would give the wrong key.
    PushKeys({{"warpAccess", MessageList{SampleMessage("WarpAccess"), valid}}});
    EXPECT_EQ(RegionOverviewManager::GetAccess("r_xeno").value().warpKeyId, "fresh");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
