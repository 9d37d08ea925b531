/*
 * Opens the busiest region of the sandbox world, leaves it for an hour of clock time and opens it
 * again, expecting most commanders in other places. Where to start comes from the sandbox's own
 * accounts and entities. Two snapshots of drawn positions, keyed by owner, are then compared with
 * each other, and the second also with the region itself.
 */
#include "sandbox/region/Commanders.h"
#include "support/journeys/RegionJourney.h"
#include "views/station/HomeStationView.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

class RegionMovesOn : public RegionJourney {
protected:
    /// The open region with the most residents out in it, and where the first of them is.
    std::pair<std::string, Vector2> Busiest() {
        // Counts accounts per region: three accounts in one sector give its id the value 3, and an
        // account without a status adds nothing.
        std::map<std::string, int> out;
        for (const Sandbox::Account& commander : sandbox.world.accounts) {
            if (const RegionFleetStatus* where = Sandbox::WhereIs(sandbox.world, commander.Id())) {
                ++out[where->sectorId];
            }
        }
        // At least one account must be out in a region, as the result is dereferenced at once. On
        // a tie the smallest id wins, because the map is ordered and max_element keeps the first
        // maximum.
        const std::string regionId =
            std::ranges::max_element(out, {}, [](const auto& entry) { return entry.second; })->first;
        for (const auto& [id, entity] : sandbox.regions.Get(regionId).Entities()) {
            // Fleets whose owner is not an account of the world are passed over.
            if (entity.FleetComponent && sandbox.world.FindAccount(entity.CoreComponent.owner.value_or(""))) {
                // The offset puts the player about 14 units from the fleet (the root of 144 + 64),
                // not on top of it.
                return {regionId, entity.Position() + Vector2(12, 8)};
            }
        }
        return {regionId, Vector2(0)};
    }

    /// Where the client shows each commander's fleet but Ann's, by name.
    std::map<std::string, Vector2> Commanders() {
        std::map<std::string, Vector2> shown;
        for (const auto& [id, visual] : view->EntityVisuals()) {
            const RegionEntity* entity = region->Find(id);
            const std::string owner = entity ? entity->CoreComponent.owner.value_or("") : "";
            // The ids come from the client's visuals, so the region's own entity is tested for
            // null before it is read.
            if (visual && entity && entity->FleetComponent && owner != ann->Id() && sandbox.world.FindAccount(owner)) {
                shown[owner] = Vector2(visual->Object().Position());
            }
        }
        return shown;
    }
};

TEST_F(RegionMovesOn, ARegionEnteredAgainAnHourLaterShowsItsCommandersMovedOn) {
    const auto [regionId, near] = Busiest();
    StartInRegion(regionId, near);
    player.Wait(2);
    const std::map<std::string, Vector2> first = Commanders();
    ASSERT_GE(first.size(), 3);

    player.Tap("Station");
    player.WaitFor<HomeStationView>();
    clock.Advance(TimeSpan::FromHours(1));
    player.Wait(2);
    player.Tap("Fleet");
    player.WaitFor<RegionView>();
    player.Wait(2);

    const std::map<std::string, Vector2> second = Commanders();
    int moved = 0;
    for (const auto& [owner, was] : first) {
        const auto now = second.find(owner);
        // A commander missing from the second snapshot counts as moved, like one drawn more than 5
        // units from the earlier place.
        moved += now == second.end() || glm::distance(now->second, was) > 5 ? 1 : 0;
    }
    // More than half must have moved: 2 of 3, 3 of 4, 3 of 5.
    EXPECT_GE(moved, std::ssize(first) / 2 + 1);
    // The client shows each of them where the region has them now.
    for (const auto& [owner, shown] : second) {
        const RegionEntity& fleet = *region->FindByOwner(owner);
        EXPECT_LT(glm::distance(shown, region->PositionOf(fleet.Id())), 2) << owner;
    }
    player.Wait(6);
    player.Screenshot("region-moved-on");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Regions
