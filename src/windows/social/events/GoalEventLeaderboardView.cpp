/*
 * Fills two lists for the current goal event: its leaders, and what the members of the station's
 * corporation have contributed. Both views reload when enabled: they show a loader, request the
 * data with a callback, and rebuild their rows once the answer comes. A rebuild clears the old
 * rows and then asks the parents to align again, as the height may have changed.
 */
#include "windows/social/events/GoalEventLeaderboardView.h"

#include "client/ClientManager.h"
#include "client/managers/EventManager.h"
#include "client/web/LeaderboardApiCached.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventContribution.h"
#include "model/station/Station.h"
#include "ui/input/ScrollingArea.h"
#include "ui/layout/BehaviourExtensions.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Events {
namespace {

// No current event counts as no corporation event, so callers need no null check of their own.
bool IsCorporationEvent(const Shared<GoalEvent>& event) {
    return event && event->participant == GoalEventParticipant::Corporation;
}

} // namespace

void GoalEventLeaderboardView::OnEnable() {
    GameEventBehaviour::OnEnable();
    Reload();
}

void GoalEventLeaderboardView::Reload() {
    loader->SetActive(true);
    content->SetActive(false);
    LeaderboardApiCached::GetEventLeaders(IfEnabled(this, &GoalEventLeaderboardView::Load));
}

void GoalEventLeaderboardView::Load(const std::vector<LeaderboardEntry>& entries) {
    if (!leaderList) {
        return;
    }
    // Looked up once and then kept. It may still be null, so the scrolling below is optional.
    if (!scrollingArea) {
        scrollingArea = GetInParents<ScrollingArea>();
    }
    loader->SetActive(false);
    content->SetActive(true);
    // Read before the rows are cleared, because a reload on a station update would otherwise lose
    // the player's place.
    const Vector2 scrolled = scrollingArea ? scrollingArea->ScrollPositionMulti() : Vector2(0);
    const bool isCorp = IsCorporationEvent(EventManager::CurrentEvent());
    leaderList->Clear(false);
    for (const LeaderboardEntry& entry : entries) {
        const Ref<LeaderboardItemDisplay> row = leaderList->Create();
        row->Set(entry, isCorp);
        leaderList->Add(row);
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
    if (scrollingArea) {
        // Aligned first, so that the old position is applied to the content with its new rows.
        scrollingArea->AlignContent();
        scrollingArea->ScrollToPositionMulti(scrolled.x, scrolled.y, false);
    }
}

void EventContributionsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    Reload();
}

void EventContributionsView::Reload() {
    // Exactly one of loader, invalidEvent, noContributions and the list is active after this
    // method, and again after OnContributions.
    noContributions->SetActive(false);
    leaderList->Object().SetActive(false);
    if (IsCorporationEvent(EventManager::CurrentEvent())) {
        loader->SetActive(true);
        invalidEvent->SetActive(false);
        ClientManager::GetEventContributions(
            station ? station->CorporationIDAccepted().value_or("") : "",
            IfEnabled(this, [this](const Shared<GoalEventContribution>& contributions, const OptionalError&) {
                OnContributions(contributions);
            }));
    } else {
        loader->SetActive(false);
        invalidEvent->SetActive(true);
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void EventContributionsView::OnContributions(const Shared<GoalEventContribution>& contributions) {
    if (!contributions) {
        return;
    }
    loader->SetActive(false);
    invalidEvent->SetActive(false);
    // The sort works on a copy, which leaves the shared contributions as they were.
    std::vector<std::pair<std::string, int>> shares(contributions->contributions.begin(),
                                                    contributions->contributions.end());
    // Largest amount first, and equal amounts keep the order they came in. Amounts 5, 9, 5 give
    // rows of 9, 5, 5 with ranks 0, 1, 2, so ties do not share a rank.
    std::ranges::stable_sort(shares, std::ranges::greater(), &std::pair<std::string, int>::second);
    noContributions->SetActive(shares.empty());
    leaderList->Object().SetActive(!shares.empty());
    leaderList->Clear(false);
    for (int rank = 0; rank < std::ssize(shares); ++rank) {
        const Ref<LeaderboardItemDisplay> row = leaderList->Create();
        row->Set(shares[rank].first, rank, shares[rank].second, 0, {}, false);
        leaderList->Add(row);
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

} // namespace Com::Brenmoor::Talvane::Windows::Events
