#pragma once

#include "base/Event.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <string>

namespace Com::Brenmoor::Talvane {

struct Station;

/// How far a player is from the next level of an achievement.
struct AchievementStanding {
    int percent = 0;
    /// The id of the item that the level gives.
    std::string reward;
};

/// Holds the player's station. It takes a new one from any message that carries one, even a failed reply, applies the
/// server's partial updates, and lets go of it when the connection is lost or the manager goes with the scene.
class StationManager final : public Component {
public:
    static inline Shared<Station> station;
    /// The station was replaced or changed. Not raised when it is dropped.
    static inline Event<> OnStationUpdate;

    /// Logged in, and the station has arrived.
    static bool IsReadyForGameView();
    /// For those who change the station ahead of the server's answer.
    static void DispatchUpdate() { OnStationUpdate(); }

    static int UnopenedCrates();
    /// The achievements whose next level has been reached but not collected.
    static int CompletedAchievements();
    /// No progress for an achievement that the codex lacks.
    static AchievementStanding AchievementProgress(const Station& station, const std::string& achievementId);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Com::Brenmoor::Talvane
