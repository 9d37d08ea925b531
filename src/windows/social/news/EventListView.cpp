/*
 * Shows the current goal event, the upcoming ones and the player's standing, all read from
 * EventManager. OnEnable subscribes to its updates, fills the view from what is already held and
 * then asks for newer data, so a reply redraws through the same methods. The once-a-second tick
 * only refreshes the button.
 */
#include "windows/social/news/EventListView.h"

#include "base/Culture.h"
#include "client/managers/EventManager.h"
#include "client/managers/NotificationFlags.h"
#include "model/events/GoalEventEntry.h"
#include "ui/controls/GenericButton.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/news/EventItem.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::News {

void EventListView::Load() {
    if (EventManager::eventList.empty()) {
        loading->SetActive(true);
        content->SetActive(false);
    } else {
        currentItem->Set(EventManager::eventList.front());
        // The first event is the current one and the rest become rows. With a single event the
        // range is empty, so the content still shows, just without upcoming rows.
        Load({EventManager::eventList.begin() + 1, EventManager::eventList.end()});
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void EventListView::Load(const std::vector<Shared<GoalEvent>>& events) {
    // Old rows go first, since this runs again on every list update and would otherwise add
    // duplicates.
    futureEventList->Clear(false);
    for (const Shared<GoalEvent>& event : events) {
        const Ref<EventItem> row = futureEventList->Create();
        row->Set(event);
        futureEventList->Add(row);
    }
    loading->SetActive(false);
    content->SetActive(true);
    UpdateState();
}

void EventListView::UpdateState() {
    // Also run by SecondTick, so the button follows an event that starts or ends while the view is
    // open.
    viewButton->SetEnabled(EventManager::IsEventActive());
}

void EventListView::OnSelfScoreUpdated() {
    const Shared<GoalEventEntry> standing = EventManager::CurrentScore();
    // An entry without a row has not scored yet, and stands nowhere.
    const std::optional<LeaderboardItem> score = standing ? standing->score : std::nullopt;
    if (score) {
        // Ranks count from zero, so a stored rank of 0 is shown as 1.
        rankText->SetText(DisplayFormat("{{T:Event_YourRank}} {0:N0} {1}", score->rank + 1,
                                        LeaderboardItemDisplay::ToMovementLabel(score->Movement())));
        scoreText->SetText(DisplayFormat("{{T:Event_YourScore}} {0:N0}", score->score));
    } else {
        rankText->SetText("{T:Event_YourRank} --");
        scoreText->SetText("{T:Event_YourScore} --");
    }
}

void EventListView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(viewButton->OnClick, [] { GameWindowController::OpenEventWindow(); });
    WhileEnabled(EventManager::OnEventListUpdated, [this] { Load(); });
    WhileEnabled(EventManager::OnScoreUpdated, &EventListView::OnSelfScoreUpdated);
    Load();
    EventManager::ReloadIfNeeded();
    if (EventManager::IsEventActive()) {
        EventManager::ReloadSelfScore();
    }
    NotificationFlags::EventActiveFlag.SetSeen();
    // Writes the standing already held, or the dashes, without waiting for OnScoreUpdated.
    OnSelfScoreUpdated();
}

void EventListView::OnDisable() {
    futureEventList->Clear(false);
}

} // namespace Com::Brenmoor::Talvane::Windows::News
