/*
 * Times the region view with many moving fleets in it. The region is launched and filled in the
 * sandbox before the player starts, then the fleet screen is opened as a player would open it, and
 * the chosen kind of frame is repeated.
 */
#include "sandbox/region/DemoRegions.h"
#include "support/journeys/BenchedJourney.h"
#include "views/region/RegionView.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane::Regions {
namespace {

/// Fleets circle the player's, all of them in sight and so with their labels.
void AmongFleets(benchmark::State& state, void (BenchedJourney::*frame)(), int fleets) {
    constexpr std::array Hulls{ShipHull::Corsair_1, ShipHull::Predator_1, ShipHull::Arbiter_1, ShipHull::Goliath_1};
    BenchedJourney journey;
    Sandbox::Account& ann = journey.Remember();
    Sandbox::LiveRegion& region = journey.sandbox.regions.Launch(ann, 0, RegionOverview::DeltaID, Vector2(0));
    // Comes before the loop below, so that it cannot remove the fleets added there.
    journey.sandbox.regions.ClearAllBut(RegionOverview::DeltaID, ann.Id());
    // A fixed seed gives the same fleets in the same places on every run, which keeps results
    // comparable.
    Random random(1);
    for (int count = 0; count < fleets; ++count) {
        // Scaling the unit circle by each axis gives an ellipse 160 wide and 90 high: the point
        // (0.5, 0.5) becomes (40, 22.5). Each fleet starts 6 units from its own centre and circles
        // that, not the middle of the region.
        const Vector2 centre = random.InsideUnitCircle() * Vector2(80, 45);
        const Vector2 start = centre + random.OnUnitCircle() * 6.0F;
        region.Orbit(region.Add(Sandbox::ComputerFleet("_Red Sun", random.Pick(Hulls), 20, start)), centre);
    }

    journey.StartAtHome();
    journey.player.Tap("Fleet");
    journey.player.WaitFor<RegionView>();
    // Turned before the wait, so that the view has two seconds to settle after it.
    journey.player.TurnWheel({640, 360}, -34);
    journey.player.Wait(2);
    // The first picture compiles shaders and uploads textures.
    (journey.*frame)();
    for (auto _ : state) {
        (journey.*frame)();
    }
}

void FrameRegion(benchmark::State& state) {
    AmongFleets(state, &BenchedJourney::RunFrame, static_cast<int>(state.range(0)));
}

void DrawRegion(benchmark::State& state) {
    // As many fleets as in the smaller of the two FrameRegion runs, so the two can be set side by
    // side.
    AmongFleets(state, &BenchedJourney::DrawFrame, 50);
}

BENCHMARK(FrameRegion)->Name("Frame/Region")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawRegion)->Name("Draw/Region")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Com::Brenmoor::Talvane::Regions
