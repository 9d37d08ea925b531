/*
 * Greets the player with the first event and the daily drop, at most once per focus session as far
 * as CanView decides. Opening the window records the session, and refreshing it closes it again if
 * the drop can't be collected. Collecting asks the server, then closes the window and shows what
 * was received.
 */
#include "windows/social/missions/LoginNoticeWindow.h"

#include "client/ClientManager.h"
#include "client/managers/EventManager.h"
#include "client/managers/StationManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/events/GoalEvent.h"
#include "model/station/Station.h"
#include "runtime/FocusManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/news/EventItem.h"

namespace Com::Brenmoor::Talvane::Windows::Missions {

// The order matters: the station is dereferenced only after the readiness test has passed.
bool LoginNoticeWindow::IsRewardReady() {
    return StationManager::IsReadyForGameView() &&
           StationManager::station->dailyMissions.CanCollectDrop(DateTime::Now()) && EventManager::IsLoaded();
}

bool LoginNoticeWindow::CanView() {
    return LastViewedSession != FocusManager::SessionCount() && IsRewardReady();
}

void LoginNoticeWindow::OnEnable() {
    GameEventWindow::OnEnable();
    // Recorded before Refresh, so a window that closes itself at once still counts as viewed in
    // this session.
    LastViewedSession = FocusManager::SessionCount();
    WhileEnabled(collectButton->OnClick, &LoginNoticeWindow::CollectButton_OnClick);
    Refresh();
}

void LoginNoticeWindow::Refresh() {
    // The drop may have been collected or the data may have gone since CanView was asked.
    // Returning here also keeps the code below from reading the station in that case.
    if (!IsRewardReady()) {
        Close();
        return;
    }
    // Without an event the three texts keep what they held.
    if (const Shared<GoalEvent> event = EventManager::FirstEvent()) {
        eventTitleText->SetText(event->Title());
        eventDescriptionText->SetText(event->Brief());
        eventTimeText->SetText(News::EventItem::GetEventTimeText(*event));
    }
    const InventoryItem drop = station->dailyMissions.GetDropReward(station->League());
    if (CodexDefinition::GetItemDefinition(drop._id)) {
        dailyDrop->Set(drop);
    } else {
        dailyDrop->SetNone();
    }
}

void LoginNoticeWindow::CollectButton_OnClick() {
    // The Ref lets the reply arrive after the window has gone, and the rewards are then still
    // shown. On an error the window stays open, so the player can try again.
    ClientManager::CollectDailyMissionsDrop(
        [window = Ref(this)](const ErrorText& error, const ClientManager::Rewards& rewards) {
            if (error) {
                GenericPopup::OpenGenericError(*error);
                return;
            }
            // In this order, since closing would take the rewards above it along.
            if (window && window->IsActiveAndEnabled()) {
                window->Close();
            }
            GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
        });
}

} // namespace Com::Brenmoor::Talvane::Windows::Missions
