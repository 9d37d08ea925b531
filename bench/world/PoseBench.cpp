#include "world/battle/BattleReplayData.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane {

namespace {

/// The pose of an entity that has the given number of samples, at times spread over the whole battle.
void Pose(benchmark::State& state) {
    constexpr int EntityId = 1;
    constexpr float SampleSeconds = 0.1F;
    constexpr int LookupsPerBattle = 997;

    const auto sampleCount = static_cast<int>(state.range(0));
    BattleReplayData replay(BattleInitData{});
    for (int sample = 0; sample < sampleCount; ++sample) {
        const float time = static_cast<float>(sample) * SampleSeconds;
        replay.AppendPosition(EntityId, std::cos(time), std::sin(time), time, time);
    }

    const float step = static_cast<float>(sampleCount) * SampleSeconds / LookupsPerBattle;
    int lookup = 0;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(replay.GetEntityPosition(EntityId, static_cast<float>(lookup) * step));
        lookup = (lookup + 1) % LookupsPerBattle;
    }
}

BENCHMARK(Pose)->Name("Battle/Pose")->Arg(1'000)->Arg(100'000);

} // namespace

} // namespace Com::Brenmoor::Talvane
