/*
 * Times whole engine frames while a long list of items scrolls, without starting the rest of the
 * game. A sandbox world supplies the codex, the interface is built by hand, and an inventory fills
 * the rows before the timed loop moves the scrolling area.
 */
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "model/codex/CodexDefinition.h"
#include "sandbox/world/World.h"
#include "ui/input/ScrollingArea.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/windows/InterfaceRoot.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

/// A window with a list of item rows that scrolls in every frame: updated, sorted and batched, but not rasterised.
void FrameList(benchmark::State& state) {
    // The order matters: locals are destroyed in reverse, so the engine goes first, while the
    // world and its codex still exist.
    const Sandbox::World world;
    const Sandbox::World::CodexInUse codex(world);
    Engine engine;
    Display::SetSize(1280, 720);
    CreateInterfaceRoot();

    UITemplateListInventory rows;
    Ref<ScrollingArea> area;
    Instantiate(BareFrame({}, FrameSize::Large, "", {}, Scroll(Column({InventoryTemplate(rows, ItemRow)})).Bind(area)));
    Inventory stock;
    for (const auto& [id, item] : world.codex->items) {
        // Takes the first items of the codex up to the benchmark's argument, 200 here. A smaller
        // codex gives a shorter list.
        if (std::ssize(stock) < state.range(0)) {
            stock.Inc(id, 1250);
        }
    }
    rows.Set(stock);
    engine.RunFrame(Rasterise::No);

    constexpr int FramesFromTopToBottom = 1000;
    int frame = 0;
    for (auto _ : state) {
        // Pass 1 asks for 1 of 1000 and pass 999 for 999 of 1000; pass 1000 wraps to 0, and the
        // list jumps back to where it began.
        area->ScrollToPositionMulti(0, Ratio(++frame % FramesFromTopToBottom, FramesFromTopToBottom), false);
        engine.RunFrame(Rasterise::No);
    }
}

BENCHMARK(FrameList)->Name("Frame/List")->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Com::Brenmoor::Talvane
