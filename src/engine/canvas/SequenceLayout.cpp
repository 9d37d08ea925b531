/*
 * Measures a line of items and divides its length among them. MeasureItems adds the gaps to what
 * the items ask; ArrangeItems takes the gaps off the room, finds a length for each item and places
 * them one by one. Unless the shares are equal, ShareOut finds the lengths: it grows flexible
 * items up to their maximum, or leaves it to Squeeze when the preferred lengths do not fit.
 */
#include "engine/canvas/SequenceLayout.h"

#include <algorithm>
#include <numeric>

namespace Com::Brenmoor {
namespace {

float Total(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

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

/// Cuts the longest items down to a common limit, so that a short caption does not suffer for a long text beside it.
std::vector<float> Squeeze(const std::vector<SizeRange>& ranges, float room) {
    const auto lengthsUpTo = [&ranges](float limit) {
        std::vector<float> lengths(ranges.size());
        std::ranges::transform(ranges, lengths.begin(), [limit](const SizeRange& range) {
            return std::clamp(limit, range.min, range.preferred);
        });
        return lengths;
    };
    // Bisects for the limit, and this end moves only to limits whose total is within the room.
    // Items that prefer 50 and 300, with no minimum, get a limit of 150 in a room of 200, so 50
    // and 150. If the minimums alone exceed the room, it stays 0 and each item gets its minimum.
    float fitting = 0;
    float tooLong = room;
    for (int step = 0; step < std::numeric_limits<float>::digits; ++step) {
        const float middle = (fitting + tooLong) / 2;
        (Total(lengthsUpTo(middle)) <= room ? fitting : tooLong) = middle;
    }
    return lengthsUpTo(fitting);
}

std::vector<float> ShareOut(std::vector<SizeRange> ranges, float room) {
    if (room < Sum(ranges).preferred) {
        return Squeeze(ranges, room);
    }
    std::vector<float> lengths(ranges.size());
    float growth = 0;
    // Each repeat has made at least one flexible item fixed, so the loop ends. Take a room of 400
    // and two items of 100 with weight 1, the first limited to 150: a growth of 100 caps the first
    // at 150, then a growth of 150 brings the second to 250.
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
    // Equal shares must each fit the largest child: 40 and 80 with a gap of 10 ask for 170 instead
    // of 130.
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
    start += (room - Total(lengths)) * LeadingShare(AlignmentAlong(axis));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SharesEqually()) {
            PlaceWithin(*items[i], axis, start, lengths[i], Alignment::Stretch);
        } else {
            Place(*items[i], axis, start, lengths[i]);
        }
        // Moves on by the share, not by the item's size, so an item that its own alignment makes
        // smaller does not shift the next one.
        start += lengths[i] + spacing;
    }
}

float SequenceLayout::Gaps(const Items& items) const {
    // The size is unsigned, so for an empty list size() - 1 would wrap to a huge number.
    return items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
}

} // namespace Com::Brenmoor
