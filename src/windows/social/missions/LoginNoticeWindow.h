#pragma once

#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ItemDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Missions {

/// Greets the player once a session, while the daily drop is waiting: the current event, and the drop to collect.
class LoginNoticeWindow final : public GameEventWindow {
public:
    Ref<BaseTextDisplay> eventTitleText;
    Ref<BaseTextDisplay> eventDescriptionText;
    Ref<BaseTextDisplay> eventTimeText;
    Ref<ItemDisplay> dailyDrop;
    Ref<GenericButton> collectButton;

    /// The app session in which the notice was last opened; -1 before the first.
    static inline int LastViewedSession = -1;
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { LastViewedSession = -1; }

    /// The station is there, its drop can be collected, and the events have loaded.
    static bool IsRewardReady();
    static bool CanView();

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Refresh(); }
    void SecondTick() override { Refresh(); }

private:
    void Refresh();
    void CollectButton_OnClick();
};

} // namespace Com::Brenmoor::Talvane::Windows::Missions
