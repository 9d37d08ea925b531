#pragma once

#include "base/DateTime.h"
#include "client/ErrorText.h"
#include "client/GameEventBehaviour.h"
#include "model/Inventory.h"
#include "model/codex/LeagueClass.h"
#include "model/station/DailyMissions.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class ItemDisplay;
class Picture;
class ProgressBarUI;
class TimestampText;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Missions {

/// Shows the daily drop, the daily goal and the major reward, and keeps the server's daily state fresh while it is
/// shown. Until the first refresh has been answered it shows a loader instead.
class DailyMissionsView final : public GameEventBehaviour {
public:
    Ref<SceneObject> container;
    Ref<SceneObject> loader;
    Ref<SceneObject> shareContainer;
    Ref<ItemDisplay> shareReward;

    /// Asks the server for the daily missions when those held are stale.
    static void RefreshIfRequired();
    static void Refresh();
    static bool IsLoaded() { return isLoaded; }
    /// Lets go of what was loaded: the run that follows in the same process asks again after its own login.
    static void Forget();

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
    void SecondTick() override;

private:
    // Shared by every instance, for the life of the run.
    static inline DateTime lastReload = DateTime::MinValue();
    static inline bool isLoaded = false;
    static inline bool isLoading = false;
};

/// What the day's goal asks of the league; nothing for a goal that the codex does not know.
int GoalRequirement(const DailyMissions& daily, LeagueClass league);
/// Empty for a goal that the codex does not know.
std::optional<InventoryItem> GoalReward(const DailyMissions& daily, LeagueClass league);

/// The local midnight that ends the day, as a UTC time.
DateTime NextLocalMidnight();

/// Shows the rewards of a collect request, or the server's refusal, unless the view has gone meanwhile.
void ShowCollected(const ErrorText& error, const std::optional<Inventory>& rewards);

/// The task of the day, which the player's league sizes and rewards.
class DailyMissionView final : public GameEventBehaviour {
public:
    Ref<ItemDisplay> missionReward;
    Ref<BaseTextDisplay> missionProgress;
    Ref<BaseTextDisplay> missionTimer;
    Ref<BaseTextDisplay> missionDescription;
    Ref<BaseTextDisplay> missionSubTitle;
    Ref<BaseTextDisplay> leagueName;
    Ref<ProgressBarUI> missionProgressBar;
    Ref<GenericButton> collectButton;
    Ref<Picture> leagueIcon;
    Ref<SceneObject> collectContainer;
    Ref<SceneObject> progressContainer;
    Ref<SceneObject> waitingContainer;

protected:
    void OnEnable() override;
    void OnStationUpdated() override { SecondTick(); }
    void SecondTick() override;
};

/// The free reward of the day.
class DailyRewardView final : public GameEventBehaviour {
public:
    Ref<ItemDisplay> dropReward;
    Ref<GenericButton> collectButton;
    Ref<TimestampText> dropTimer;
    Ref<SceneObject> collectContainer;
    Ref<SceneObject> pendingContainer;

protected:
    void OnEnable() override;
    void OnStationUpdated() override { SecondTick(); }
    void SecondTick() override;
};

/// The reward for completing a number of daily goals.
class DailyMajorRewardView final : public GameEventBehaviour {
public:
    Ref<ItemDisplay> majorReward;
    Ref<BaseTextDisplay> majorProgress;
    Ref<ProgressBarUI> majorProgressBar;
    Ref<GenericButton> collectButton;
    Ref<SceneObject> pendingContainer;
    Ref<SceneObject> collectContainer;

protected:
    void OnEnable() override;
    void OnStationUpdated() override { SecondTick(); }
    void SecondTick() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Missions
