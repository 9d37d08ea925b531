#include "battle/GameWorld.h"
#include "battle/screen/GameWindow.h"
#include "support/journeys/BenchedJourney.h"
#include "ui/windows/GameWindowController.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane::Battles {
namespace {

/// By then the fleets have met, and the camera has framed them.
constexpr float WarmUpSeconds = 20;
constexpr int Frames = 250;

/// A replay, so that the server's share is not measured.
void InBattle(benchmark::State& state, int ships, void (BenchedJourney::*frame)()) {
    BenchedJourney journey;
    journey.StartAtHome();
    const BattleReplayInfo replay = [&] {
        const Sandbox::World::CodexInUse lent(journey.sandbox.world);
        const auto seconds = static_cast<float>(WarmUpSeconds + Frames * BenchedJourney::FrameSeconds + 5);
        return journey.sandbox.battles.Record(Sandbox::BattlePlan::Melee(ships), seconds);
    }();
    GameWindowController::LoadBatleReplay(replay);
    const Ref<GameWorld> world = journey.player.WaitFor<GameWindow>()->world;
    journey.player.Wait(WarmUpSeconds);

    // The first picture compiles shaders and uploads textures.
    (journey.*frame)();
    for (auto _ : state) {
        (journey.*frame)();
    }
    state.counters["effects"] = static_cast<double>(world->effectContainer->Children().size());
}

// A fixed number of frames, since a replay that has reached its end stands still.
BENCHMARK_CAPTURE(InBattle, Few, 20, &BenchedJourney::RunFrame)
    ->Name("Frame/Battle/20")
    ->Iterations(Frames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InBattle, Many, 200, &BenchedJourney::RunFrame)
    ->Name("Frame/Battle/200")
    ->Iterations(Frames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InBattle, Draw, 20, &BenchedJourney::DrawFrame)
    ->Name("Draw/Battle")
    ->Iterations(Frames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
