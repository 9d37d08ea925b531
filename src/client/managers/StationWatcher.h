#pragma once

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/scene/Component.h"
#include "model/station/QueueType.h"
#include "runtime/sound/VoiceLines.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

/// Announces finished jobs by voice, and goes on reminding the player until they are collected. It keeps quiet during a
/// battle.
class StationWatcher final : public Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Watcher {
        std::vector<QueueType> queues;
        TimeSpan minDuration;
        VoiceLine announce;
        DateTime lastTime = DateTime::UtcNow();
    };

    std::vector<Watcher> watchers;
};

} // namespace Com::Brenmoor::Talvane
