#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace Com::Brenmoor {
class ScrollView;
}

/// Small services for views. Whether a view is dead at all is what its Ref says.
namespace Com::Brenmoor::Talvane::BehaviourExtensions {

/// Tells the lists, scroll areas and fitters above a view, through Component::OnMessage, that its size has changed.
inline constexpr std::string_view AlignContentMessage = "AlignContent";

bool IsDeadOrDisabled(const Ref<Component>& target);

/// Calls back after every period of real time, until the target is disabled, deactivated or destroyed.
void TimerAction(const Ref<Component>& target, std::function<void()> callback, float durationSeconds);

void SendAlignEventUpwards(const Ref<Component>& target);

/// Lays out the object's rectangle now, if it has one.
void ForceLayoutRebuild(const Ref<Component>& target);
/// The same for every rectangle at and below the target, hidden or not, innermost first.
void ForceChildContentSizeFitterUpdates(const Ref<Component>& target);

/// 0 is the bottom and 1 the top. Rows that were only just added count.
void ScrollToMulti(ScrollView& view, float multi);
void ScrollToBottom(ScrollView& view);
void ScrollToTop(ScrollView& view);

} // namespace Com::Brenmoor::Talvane::BehaviourExtensions
