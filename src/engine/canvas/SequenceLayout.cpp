#include "engine/canvas/SequenceLayout.h"

#include <algorithm>
#include <numeric>

namespace Com::Brenmoor {
namespace {

SizeRange Sum(const std::vector<SizeRange>& ranges) {
    SizeRange sum;
    for (const SizeRange& range : ranges) {
        sum.min += range.min;
        sum.preferred += range.preferred;
        sum.flexible += range.flexible;
    }
    return sum;
}

std::vector<SizeRange> MeasureEach(const std::vector<UiRect*>& items, Axis axis) {
    std::vector<SizeRange> ranges(items.size());
    std::ranges::transform(items, ranges.begin(), [axis](const UiRect* item) { return item->Measure(axis); });
    return ranges;
}

/// Stops the flexible items that would outgrow their maximum at that length. Returns whether there were any.
bool CapGrowth(std::vector<SizeRange>& ranges, float growthPerWeight) {
    bool capped = false;
    for (SizeRange& range : ranges) {
        if (range.flexible > 0 && range.preferred + range.flexible * growthPerWeight > range.max) {
            range.preferred = range.max;
            range.flexible = 0;
            capped = true;
        }
    }
    return capped;
}

std::vector<float> ShareOut(std::vector<SizeRange> ranges, float room) {
    std::vector<float> lengths(ranges.size());
    if (const SizeRange sum = Sum(ranges); room < sum.preferred) {
        const float kept = room > sum.min ? (room - sum.min) / (sum.preferred - sum.min) : 0;
        std::ranges::transform(ranges, lengths.begin(), [kept](const SizeRange& range) {
            return range.min + (range.preferred - range.min) * kept;
        });
        return lengths;
    }
    float growth = 0;
    do {
        const SizeRange sum = Sum(ranges);
        growth = sum.flexible > 0 ? (room - sum.preferred) / sum.flexible : 0;
    } while (CapGrowth(ranges, growth));
    std::ranges::transform(ranges, lengths.begin(),
                           [growth](const SizeRange& range) { return range.preferred + range.flexible * growth; });
    return lengths;
}

} // namespace

SizeRange SequenceLayout::MeasureItems(const Items& items, Axis axis) const {
    if (axis != direction) {
        return Largest(items, axis);
    }
    SizeRange range =
        Sum(SharesEqually() ? std::vector<SizeRange>(items.size(), Largest(items, axis)) : MeasureEach(items, axis));
    range.min += Gaps(items);
    range.preferred += Gaps(items);
    // The group weighs no more than a single flexible item, however many it holds.
    range.flexible = Largest(items, axis).flexible;
    return range;
}

void SequenceLayout::ArrangeItems(const Items& items, Axis axis, float start, float room) {
    if (axis != direction) {
        for (UiRect* item : items) {
            PlaceWithin(*item, axis, start, room, AlignmentAlong(axis));
        }
        return;
    }
    room = std::max(room - Gaps(items), 0.0f);
    const std::vector<float> lengths = SharesEqually()
                                           ? std::vector<float>(items.size(), room / static_cast<float>(items.size()))
                                           : ShareOut(MeasureEach(items, axis), room);
    start += (room - std::accumulate(lengths.begin(), lengths.end(), 0.0f)) * LeadingShare(AlignmentAlong(axis));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SharesEqually()) {
            PlaceWithin(*items[i], axis, start, lengths[i], Alignment::Stretch);
        } else {
            Place(*items[i], axis, start, lengths[i]);
        }
        start += lengths[i] + spacing;
    }
}

float SequenceLayout::Gaps(const Items& items) const {
    return items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
}

} // namespace Com::Brenmoor
