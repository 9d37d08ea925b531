#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Shared.h"
#include "client/GameEventBehaviour.h"

#include <functional>
#include <optional>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct GoalEvent;
struct GoalEventEntry;
class Inventory;

/// Keeps the list of goal events and the player's own standing in the current one, and lights the event badge.
class EventManager final : public GameEventBehaviour {
public:
    /// Earliest start first. A failed load leaves it empty.
    static inline std::vector<Shared<GoalEvent>> eventList;

    static inline Event<> OnEventListUpdated;
    static inline Event<> OnScoreUpdated;

    static bool IsLoaded() { return !eventList.empty(); }
    static Shared<GoalEvent> FirstEvent();
    /// The first event that is running or whose store is still open.
    static Shared<GoalEvent> CurrentEvent();
    static bool IsEventActive();
    static bool IsEventActiveAndRunning();
    static bool IsEventActiveAndStoreOpen();

    static void ReloadDetails();
    /// Loads the list again once its first event has closed.
    static void ReloadIfNeeded();

    static Shared<GoalEventEntry> CurrentScore() { return selfScoreCached; }
    /// Asks at most every 30 seconds.
    static void ReloadSelfScore();
    static void ClaimRewards(std::function<void(const std::optional<Inventory>& rewards)> onResponse);
    /// Forgets the player's standing.
    static void ClearCache();

protected:
    void OnEnable() override;
    void SecondTick() override;

private:
    static inline bool isLoading = false;
    static inline Shared<GoalEventEntry> selfScoreCached;
    static inline DateTime selfScoreLastLoad;
};

} // namespace Com::Brenmoor::Talvane
