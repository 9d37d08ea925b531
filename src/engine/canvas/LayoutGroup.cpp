#include "engine/canvas/LayoutGroup.h"

#include <algorithm>

namespace Com::Brenmoor {

void LayoutGroup::SetPadding(const Insets& value) {
    Change(padding, value);
}

void LayoutGroup::SetAlignment(Alignment newHorizontal, Alignment newVertical) {
    Change(horizontal, newHorizontal);
    Change(vertical, newVertical);
}

void LayoutGroup::OnAttached() {
    area = &Object().GetOrAdd<UiRect>();
    area->SetContent(this);
}

void LayoutGroup::OnDetached() {
    if (area) {
        area->SetContent(nullptr);
    }
}

SizeRange LayoutGroup::Largest(std::span<UiRect* const> items, Axis axis) {
    SizeRange largest;
    for (const UiRect* item : items) {
        const SizeRange range = item->Measure(axis);
        largest.min = std::max(largest.min, range.min);
        largest.preferred = std::max(largest.preferred, range.preferred);
        largest.flexible = std::max(largest.flexible, range.flexible);
    }
    return largest;
}

void LayoutGroup::PlaceWithin(UiRect& item, Axis axis, float start, float room, Alignment alignment) {
    alignment = item.Hints(axis).alignment.value_or(alignment);
    const SizeRange range = item.Measure(axis);
    const bool stretches = alignment == Alignment::Stretch;
    const float wanted = stretches || range.flexible > 0 ? room : std::min(range.preferred, room);
    const float length = std::clamp(wanted, range.min, range.max);
    // What cannot be stretched that far is centred.
    Place(item, axis, start + (room - length) * LeadingShare(stretches ? Alignment::Center : alignment), length);
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items = area->ChildRects();
    std::erase_if(items, [](const UiRect* item) { return !item->TakesPartInLayout(); });
    return items;
}

float LayoutGroup::InnerLength(Axis axis) const {
    return std::max(Along(area->Size(), axis) - padding.Total(axis), 0.0f);
}

SizeRange LayoutGroup::Measure(Axis axis) const {
    SizeRange range = MeasureItems(CollectItems(), axis);
    range.min += padding.Total(axis);
    range.preferred += padding.Total(axis);
    return range;
}

void LayoutGroup::Arrange(Axis axis) {
    if (const Items items = CollectItems(); !items.empty()) {
        ArrangeItems(items, axis, padding.Leading(axis), InnerLength(axis));
    }
}

} // namespace Com::Brenmoor
