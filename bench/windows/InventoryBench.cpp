/*
 * Times frames of the inventory window while it scrolls over a hold with hundreds of different
 * stacks. The stacks need item definitions of their own, so the sandbox's codex message is
 * extended and read again before the player starts. The window is then opened by tapping, and each
 * timed frame moves its container a step further.
 */
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "net/messaging/MessageDictionary.h"
#include "support/journeys/BenchedJourney.h"
#include "ui/input/ScrollingArea.h"
#include "windows/economy/inventory/InventoryGeneralView.h"
#include "windows/economy/inventory/InventoryWindow.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane {
namespace {

/// Gives the player that many different stacks: the codex's resources, and copies of them under new ids.
void FillHold(Sandbox::World& world, Sandbox::Account& player, int stacks) {
    MessageDictionary items = world.codexMessage.Required<MessageDictionary>("items");
    std::vector<MessageDictionary> originals;
    for (const auto& [id, item] : items) {
        const auto type = item.As<MessageDictionary>().Required<ItemType>("tp");
        // Only these two types serve as originals. The codex needs at least one such item, since
        // the loop below takes a remainder by their number.
        if (type == ItemType::Crafting || type == ItemType::Currency) {
            originals.push_back(item.As<MessageDictionary>());
        }
    }
    player.station.inventory = {};
    for (int stack = 0; stack < stacks; ++stack) {
        const std::string id = "benchstack" + std::to_string(stack);
        // Goes round the originals: with 60 of them, stack 130 is based on number 10, gets the id
        // benchstack130 and an amount of 131.
        MessageDictionary copy = originals.at(stack % originals.size());
        copy.Set("_id", id);
        items.Set(id, copy);
        player.station.inventory.Inc(id, 1 + stack);
    }
    // The message and the codex read from it are replaced together, so that both know the new ids.
    world.codexMessage.Set("items", items);
    world.codex = MakeShared<CodexDefinition>(CodexDefinition::Read(world.codexMessage));
}

/// The inventory open on a hold of many stacks, scrolled a little further in every frame.
void FrameInventory(benchmark::State& state) {
    BenchedJourney journey;
    Sandbox::Account& player = journey.Remember();
    // Must come before StartAtHome, so that the player starts with the full hold and the extended
    // codex.
    FillHold(journey.sandbox.world, player, static_cast<int>(state.range(0)));
    journey.StartAtHome();
    journey.player.Tap("Inventory");
    const Ref<Windows::Items::InventoryWindow> window = journey.player.WaitFor<Windows::Items::InventoryWindow>();
    journey.player.Wait(1);
    // Drawn once although the loop only runs frames, so that the work of a first picture is done
    // before timing.
    journey.DrawFrame();
    state.counters["tiles"] = static_cast<double>(window->generalView->Cells().size());

    constexpr int FramesFromTopToBottom = 600;
    int frame = 0;
    for (auto _ : state) {
        // A full sweep takes 600 frames: pass 599 asks for 599 of 600, and pass 600 starts over at
        // 0.
        window->container->ScrollToPositionMulti(0, Ratio(++frame % FramesFromTopToBottom, FramesFromTopToBottom),
                                                 false);
        journey.RunFrame();
    }
}

BENCHMARK(FrameInventory)->Name("Frame/Inventory")->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Com::Brenmoor::Talvane
