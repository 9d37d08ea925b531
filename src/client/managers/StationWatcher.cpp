/*
 * Checks the production queues on every update and plays a voice line for those with something to
 * collect. OnCreate fills a table of watchers, and OnUpdate goes through it.
 */
#include "client/managers/StationWatcher.h"

#include "client/managers/PlayerStatusManager.h"
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

// Dereferences the station unchecked, so it may run only after OnUpdate has passed its readiness
// test.
bool IsFinished(QueueType queue) {
    return StationManager::station->IsProductionCollectable(queue, false);
}

} // namespace

void StationWatcher::OnCreate() {
    using enum QueueType;
    constexpr TimeSpan interval = TimeSpan::FromSeconds(20);
    // The three drone queues share one entry, so drones that finish together are announced once.
    watchers = {
        {{DroneSmall, DroneMedium, DroneLarge}, TimeSpan::FromSeconds(60), SoundManager::PlayVoice_DronesReadyToReturn},
        {{Fleet}, interval, SoundManager::PlayVoice_CompleteShipRepair},
        {{QueueType::Research}, interval, SoundManager::PlayVoice_CompleteResearch},
        {{BuildShip}, interval, SoundManager::PlayVoice_CompleteShipConstruction},
        {{UpgradeModule}, interval, SoundManager::PlayVoice_CompleteModuleUpgrade},
    };
}

void StationWatcher::OnUpdate() {
    if (!StationManager::IsReadyForGameView() || PlayerStatusManager::HasFleetInBattle()) {
        return;
    }
    const DateTime now = DateTime::UtcNow();
    for (Watcher& watcher : watchers) {
        // The time is moved on only by an announcement. A job left uncollected is therefore
        // repeated after each full interval, while a fresh one may be announced at once.
        if (now - watcher.lastTime >= watcher.minDuration && std::ranges::any_of(watcher.queues, IsFinished)) {
            watcher.lastTime = now;
            watcher.announce();
        }
    }
}

} // namespace Com::Brenmoor::Talvane
