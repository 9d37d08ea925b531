/*
 * Times one frame of the home screen, either run or drawn, as chosen by the member function that
 * each registration passes in.
 */
#include "support/journeys/BenchedJourney.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane {
namespace {

void AtHome(benchmark::State& state, void (BenchedJourney::*frame)()) {
    BenchedJourney journey;
    journey.StartAtHome();
    // Lets the screen settle first, so that what happens just after the start stays out of the
    // timed frames.
    journey.player.Wait(2);
    // The first picture compiles shaders and uploads textures.
    (journey.*frame)();
    for (auto _ : state) {
        (journey.*frame)();
    }
}

BENCHMARK_CAPTURE(AtHome, Frame, &BenchedJourney::RunFrame)->Name("Frame/Home")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AtHome, Draw, &BenchedJourney::DrawFrame)
    ->Name("Draw/Home")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

} // namespace Com::Brenmoor::Talvane
