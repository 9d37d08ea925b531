/*
 * Tracks which layouts are out of date and redoes only those. A change discards cached measures up
 * through the enclosing groups, and MarkPending flags the way to the outermost rectangle, which is
 * queued once. RebuildPending settles what is queued, while Rebuild settles one rectangle and its
 * ancestors at once; LayOut then follows the flags down. Widths come before heights, since a
 * height is measured for the present width.
 */
#include "engine/canvas/UiRect.h"

#include <algorithm>
#include <utility>

namespace Com::Brenmoor {
namespace {

/// Handlers of size changes may change sizes again. What is still unsettled after this waits for the next frame.
constexpr int MaxRounds = 8;

/// The outermost rectangles of the layouts that have changed.
std::vector<Ref<UiRect>> pendingRoots;
std::size_t arrangeCount = 0;

// The result keeps min <= preferred <= max, which std::clamp needs in the layouts. A hinted
// preferred length pulls the content's minimum down, while a hinted minimum pushes the other two
// up. Content with minimum 80 and preferred 200 comes to 50 and 50 under a preferred hint of 50; a
// roomy hint of 300 then raises only the preferred length, if the maximum allows it.
SizeRange WithHints(SizeRange range, const SizeHints& hints) {
    range.flexible = hints.flexible.value_or(range.flexible);
    range.max = hints.max.value_or(range.max);
    range.preferred = std::min(hints.preferred.value_or(range.preferred), range.max);
    range.min = hints.min.value_or(std::min(range.min, range.preferred));
    if (hints.roomy) {
        range.preferred = std::max(range.preferred, std::min(*hints.roomy, range.max));
    }
    range.preferred = std::max(range.preferred, range.min);
    range.max = std::max(range.max, range.min);
    return range;
}

constexpr SizeRange Exactly(float length) {
    return {.min = length, .preferred = length, .max = length};
}

} // namespace

void UiRect::RebuildPending() {
    for (int round = 0; round < MaxRounds && !pendingRoots.empty(); ++round) {
        // The list is swapped out first, so that layouts and size handlers can queue rectangles
        // for the next round while this one runs.
        for (const Ref<UiRect>& root : std::exchange(pendingRoots, {})) {
            if (root) {
                root->queued = false;
                root->Settle();
            }
        }
        AnnounceResizes();
    }
}

std::size_t UiRect::ArrangeCount() {
    return arrangeCount;
}

void UiRect::SetHints(Axis axis, const SizeHints& hints) {
    if (std::exchange(StateOf(axis).hints, hints) != hints) {
        InvalidateMeasure(axis);
    }
}

void UiRect::SetFitsContent(Axis axis, bool fits) {
    if (fits) {
        // Measure puts a fixed length before the content, so it has to go for fitting to work.
        ReleaseSize(axis);
    }
    if (std::exchange(StateOf(axis).fitsContent, fits) != fits) {
        InvalidateMeasure(axis);
    }
}

void UiRect::SetFixedLength(Axis axis, std::optional<float> length) {
    if (std::exchange(StateOf(axis).fixedLength, length) != length) {
        InvalidateMeasure(axis);
    }
}

void UiRect::SetIgnoresLayout(bool ignores) {
    if (std::exchange(ignoresLayout, ignores) != ignores && parent) {
        // The parent is told directly, because a rectangle that ignores layout no longer passes
        // its own changes up to the group.
        parent->InvalidateLayout();
        InvalidateLayout();
    }
}

SizeRange UiRect::Measure(Axis axis) const {
    const AxisState& state = StateOf(axis);
    if (state.fixedLength) {
        return Exactly(*state.fixedLength);
    }
    if (!state.measured) {
        state.measured = WithHints(content != nullptr ? content->Measure(axis) : SizeRange(), state.hints);
    }
    return *state.measured;
}

void UiRect::Rebuild() {
    Settle();
    AnnounceResizes();
}

void UiRect::SetContent(LayoutContent* value) {
    content = value;
    InvalidateLayout();
}

void UiRect::InvalidateLayout() {
    InvalidateMeasure(Axis::Horizontal);
    InvalidateMeasure(Axis::Vertical);
}

void UiRect::OnEnable() {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // MarkPending stopped here while the object was inactive, so the rectangles above may know
        // nothing of the change yet.
        if (StateOf(axis).pending) {
            MarkPending(axis);
        }
    }
}

void UiRect::OnChildrenChanged() {
    if (content != nullptr && content->ArrangesChildren()) {
        InvalidateLayout();
    }
}

bool UiRect::TakesPartInLayout() const {
    return !ignoresLayout && Object().IsActiveSelf();
}

bool UiRect::IsPlacedByGroup() const {
    return parent && parent->content != nullptr && parent->content->ArrangesChildren() && TakesPartInLayout();
}

void UiRect::Place(Axis axis, float start, float length) {
    const bool horizontal = axis == Axis::Horizontal;
    Vector2 position = AnchoredPosition();
    // The start counts from the left or the top, and y points up. Start 10, length 40 and a pivot
    // in the middle give x = 30 from the left edge, or y = -30 from the top one.
    Along(position, axis) = horizontal ? start + length * pivot.x : -start - length * (1 - pivot.y);
    Along(anchorMin, axis) = horizontal ? 0.0f : 1.0f;
    Along(anchorMax, axis) = Along(anchorMin, axis);
    Along(sizeDelta, axis) = length;
    Resolve(position);
}

void UiRect::InvalidateMeasure(Axis axis) {
    // Climbs only while a group places the rectangle, since such a group builds its own measure
    // from its items.
    for (UiRect* rect = this; rect != nullptr; rect = rect->IsPlacedByGroup() ? rect->parent.Get() : nullptr) {
        rect->StateOf(axis).measured.reset();
        rect->StateOf(axis).needsArranging = true;
    }
    MarkPending(axis);
}

void UiRect::RequestArranging(Axis axis) {
    StateOf(axis).needsArranging = true;
    MarkPending(axis);
}

/// Leaves a trail down from the outermost rectangle. One that is inactive takes the trail up when it is enabled.
void UiRect::MarkPending(Axis axis) {
    StateOf(axis).pending = true;
    if (parent && Object().IsActiveSelf()) {
        parent->MarkPending(axis);
    } else if (Object().IsActiveInHierarchy() && !std::exchange(queued, true)) {
        pendingRoots.emplace_back(this);
    }
}

void UiRect::Settle() {
    if (parent) {
        parent->Settle();
    }
    LayOut(Axis::Horizontal);
    LayOut(Axis::Vertical);
}

void UiRect::LayOut(Axis axis) {
    AxisState& state = StateOf(axis);
    if (!state.pending) {
        return;
    }
    if (state.fitsContent && !IsPlacedByGroup()) {
        Resize(axis, Measure(axis).preferred);
    }
    // Comes after the fitting, because a changed size may itself request arranging, which is then
    // done in this same pass.
    if (std::exchange(state.needsArranging, false) && content != nullptr && content->ArrangesChildren()) {
        ++arrangeCount;
        content->Arrange(axis);
    }
    for (UiRect* child : ChildRects()) {
        // An inactive child keeps its flags, and OnEnable picks them up.
        if (child->Object().IsActiveSelf()) {
            child->LayOut(axis);
        }
    }
    // Cleared last, because placing the children can mark this rectangle pending again through
    // MarkPending.
    state.pending = false;
}

} // namespace Com::Brenmoor
