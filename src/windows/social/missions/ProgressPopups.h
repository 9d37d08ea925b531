#pragma once

#include "client/managers/NotificationFlags.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ItemDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Missions {

/// Counts the player's progress in something up from the old percentage to the new one over a second. Once it has
/// reached 100 the reward slides in, and closing the popup, however that happens, collects it.
class ProgressPopup : public GameEventWindow {
public:
    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> percentLabel;
    Ref<SceneObject> rewardContainer;
    Ref<ItemDisplay> rewardDisplay;
    /// Closes the popup, and so collects once it is unlocked.
    Ref<GenericButton> actionButton;
    Ref<BaseTextDisplay> buttonLabel;

    /// Updates the labels from how far the count has come.
    void Refresh();
    bool IsUnlocked() const { return unlocked; }
    /// The percentage shown.
    int Shown() const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Restart();
    virtual int From() const = 0;
    virtual int To() const = 0;
    virtual void RefreshCount(int /*shown*/) {}
    virtual void OnUnlocked();
    virtual void Collect() = 0;

    /// Only when the screen is free are the rewards and the window they belong to shown.
    static bool IsScreenFree();

private:
    /// The animation's share of its second, from 0 to 1.
    float progress = 0;
    bool unlocked = false;
};

/// The progress of one achievement.
class AchievementProgressPopup final : public ProgressPopup {
public:
    void Set(const AchievementProgressUpNotification& notification);

protected:
    int From() const override { return achievementProgress.oldProgress; }
    int To() const override { return achievementProgress.newProgress; }
    void OnUnlocked() override;
    void Collect() override;

private:
    AchievementProgressUpNotification achievementProgress;
};

/// The progress of the day's goal.
class DailyGoalProgressPopup final : public ProgressPopup {
public:
    Ref<BaseTextDisplay> countLabel;

    void Set(const DailyGoalProgressNotification& notification);

protected:
    int From() const override { return dailyGoalProgress.oldProgress; }
    int To() const override { return dailyGoalProgress.newProgress; }
    void RefreshCount(int shown) override;
    void Collect() override;

private:
    DailyGoalProgressNotification dailyGoalProgress;
};

} // namespace Com::Brenmoor::Talvane::Windows::Missions
