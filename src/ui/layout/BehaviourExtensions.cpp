/*
 * Helpers for views that accept an empty Ref and then do nothing, plus shortcuts for scrolling.
 * TimerAction starts a routine on the target itself, which checks the target again after each
 * wait.
 */
#include "ui/layout/BehaviourExtensions.h"

#include "engine/canvas/ScrollView.h"
#include "engine/scene/Routine.h"

#include <ranges>

namespace Com::Brenmoor::Talvane::BehaviourExtensions {

namespace {

// Takes its arguments by value, because the coroutine goes on after the caller's references are
// gone.
Routine RepeatWhileEnabled(Ref<Component> target, std::function<void()> callback, float period) {
    while (true) {
        co_await Wait::RealSeconds(period);
        // Checked after the wait, since the target may have gone meanwhile; the first callback
        // comes one full period after the start.
        if (IsDeadOrDisabled(target)) {
            co_return;
        }
        callback();
    }
}

} // namespace

bool IsDeadOrDisabled(const Ref<Component>& target) {
    return !target || !target->IsActiveAndEnabled();
}

void TimerAction(const Ref<Component>& target, std::function<void()> callback, float durationSeconds) {
    // Calling an empty std::function would throw, so none is scheduled.
    if (callback && !IsDeadOrDisabled(target)) {
        target->StartRoutine(RepeatWhileEnabled(target, std::move(callback), durationSeconds));
    }
}

void SendAlignEventUpwards(const Ref<Component>& target) {
    if (target) {
        target->Object().SendUpwards(AlignContentMessage);
    }
}

void ForceLayoutRebuild(const Ref<Component>& target) {
    if (const Ref<UiRect> rect = target ? target->Get<UiRect>() : nullptr) {
        rect->Rebuild();
    }
}

void ForceChildContentSizeFitterUpdates(const Ref<Component>& target) {
    if (!target) {
        return;
    }
    const auto rects = target->GetAllInChildren<UiRect>(Inactive::Include);
    // Parents are laid out from their children's sizes, so the children have to be settled first.
    for (const Ref<UiRect>& rect : rects | std::views::reverse) {
        rect->Rebuild();
    }
}

void ScrollToMulti(ScrollView& view, float multi) {
    view.SetPosition(multi);
}

void ScrollToBottom(ScrollView& view) {
    ScrollToMulti(view, 0);
}

void ScrollToTop(ScrollView& view) {
    ScrollToMulti(view, 1);
}

} // namespace Com::Brenmoor::Talvane::BehaviourExtensions
