/*
 * Times whole engine frames while a leaderboard scrolls, using made-up players and no server. The
 * row template has to be instantiated first, because the list that produces the rows is built from
 * it. One frame runs before timing starts, so that the work caused by the new rows is not counted.
 */
#include "base/Format.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "sandbox/world/World.h"
#include "ui/input/ScrollingArea.h"
#include "ui/kit/Kit.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/InterfaceRoot.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"
#include "windows/social/scores/ScoresTemplates.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using Windows::LeaderboardItemDisplay;

/// A board of player rows that scrolls in every frame: updated, sorted and batched, but not rasterised.
void FrameLeaderboard(benchmark::State& state) {
    // World and codex are declared before the engine so that they outlive it and everything in its
    // scene.
    const Sandbox::World world;
    const Sandbox::World::CodexInUse codex(world);
    Engine engine;
    Display::SetSize(1280, 720);
    CreateInterfaceRoot();

    Ref<LeaderboardItemDisplay> rowTemplate;
    Ref<ScrollingArea> area;
    Instantiate(
        BareFrame({}, FrameSize::Full, "", {},
                  Scroll(Column({Template(rowTemplate, Windows::PlayerScoreRowTemplate)}).Gap(0.5F)).Bind(area)));
    UITemplateList<LeaderboardItemDisplay> rows(rowTemplate);
    for (int rank = 0; rank < state.range(0); ++rank) {
        const Ref<LeaderboardItemDisplay> row = rows.Add();
        // The values follow from the rank alone, so every run shows the same board. Scores fall by
        // 37 a row, from 90000 at rank 0 to 86337 at rank 99, and the movement cycles from -3 to
        // 3, so rows with negative, zero and positive movement all appear.
        row->Set(
            {._id = Format("Commander {0}", rank), .rank = rank, .score = 90'000 - 37 * rank, .movement = rank % 7 - 3},
            false);
        row->Object().SetActive(true);
    }
    engine.RunFrame(Rasterise::No);

    constexpr int FramesFromTopToBottom = 1000;
    int frame = 0;
    for (auto _ : state) {
        // The remainder brings the position back to 0 on every thousandth pass, so the loop can
        // run for any number of passes.
        area->ScrollToPositionMulti(0, Ratio(++frame % FramesFromTopToBottom, FramesFromTopToBottom), false);
        engine.RunFrame(Rasterise::No);
    }
}

BENCHMARK(FrameLeaderboard)->Name("Frame/Leaderboard")->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Com::Brenmoor::Talvane
