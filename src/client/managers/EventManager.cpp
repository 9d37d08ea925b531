/*
 * Loads the goal events at login, keeps them sorted by start, and answers questions about the
 * current one from that list. The player's score is cached separately: ReloadSelfScore fetches it,
 * a successful claim edits it in place, and ClearCache drops it together with its time limit. The
 * list and score callbacks store their result before raising the matching event, so listeners read
 * the new state.
 */
#include "client/managers/EventManager.h"

#include "base/Ranges.h"
#include "base/TimeSpan.h"
#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "model/Clock.h"
#include "model/Inventory.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventEntry.h"
#include "runtime/StrippingLogger.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

[[maybe_unused]] const StrippingLogger log = StrippingLogger::Create<EventManager>();

constexpr TimeSpan SelfScoreInterval = TimeSpan::FromSeconds(30);

} // namespace

Shared<GoalEvent> EventManager::FirstEvent() {
    return IsLoaded() ? eventList.front() : nullptr;
}

Shared<GoalEvent> EventManager::CurrentEvent() {
    const auto* current =
        FindIf(eventList, [](const auto& event) { return event->IsRunning() || event->IsStoreOpen(); });
    return current ? *current : nullptr;
}

bool EventManager::IsEventActive() {
    return static_cast<bool>(CurrentEvent());
}

bool EventManager::IsEventActiveAndRunning() {
    const Shared<GoalEvent> event = CurrentEvent();
    return event && event->IsRunning();
}

bool EventManager::IsEventActiveAndStoreOpen() {
    const Shared<GoalEvent> event = CurrentEvent();
    return event && event->IsStoreOpen();
}

void EventManager::ReloadDetails() {
    isLoading = true;
    ClientManager::GetEventList([](const std::vector<Shared<GoalEvent>>& events) {
        isLoading = false;
        eventList = events;
        // FirstEvent and CurrentEvent find the earliest event by position, so the order has to be
        // set before listeners hear of the list.
        std::ranges::stable_sort(eventList, {}, &GoalEvent::startAt);
        OnEventListUpdated();
    });
}

void EventManager::ReloadIfNeeded() {
    if (!IsEventActive()) {
        ClearCache();
    }
    // IsLoaded guards the dereference, since FirstEvent is null for an empty list. Such a list is
    // not requested again here.
    if (!isLoading && IsLoaded() && FirstEvent()->closeAt < Clock::UtcNow()) {
        ReloadDetails();
    }
}

void EventManager::ReloadSelfScore() {
    // A request at 12:00:00 blocks a call at 12:00:29 and lets one at 12:00:30 through. The time
    // is noted before the reply, so a failed request counts too.
    if (DateTime::UtcNow() - selfScoreLastLoad < SelfScoreInterval) {
        return;
    }
    selfScoreLastLoad = DateTime::UtcNow();
    ClientManager::GetEventScore([](const Shared<GoalEventEntry>& score) {
        LOG_INFO(log, "Loaded Self Score: " + (score ? score->ToString() : ""));
        selfScoreCached = score;
        OnScoreUpdated();
    });
}

void EventManager::ClaimRewards(std::function<void(const std::optional<Inventory>&)> onResponse) {
    ClientManager::ClaimEventRewards([onResponse](const std::optional<Inventory>& rewards) {
        // The cached score may have been cleared while the claim was under way.
        if (rewards && selfScoreCached) {
            selfScoreCached->canRedeem = false;
        }
        onResponse(rewards);
    });
}

void EventManager::ClearCache() {
    selfScoreCached = nullptr;
    selfScoreLastLoad = DateTime::MinValue();
}

void EventManager::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(ClientManager::HandleLogin, [] {
        ClearCache();
        ReloadDetails();
    });
}

void EventManager::SecondTick() {
    // Repeating this each second does not relight a seen badge, because the count stays 1. Once
    // the event stops running, the count of 0 resets the badge, so the next event lights it again.
    NotificationFlags::EventActiveFlag.SetActive(IsEventActiveAndRunning());
}

} // namespace Com::Brenmoor::Talvane
