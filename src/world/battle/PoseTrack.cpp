/*
 * Records an entity's poses in order of arrival and tells where it is at a given time. Append also
 * keeps keys, sorted by time, that point into the samples; At searches the keys and blends the
 * sample it finds with the one that arrived next.
 */
#include "world/battle/PoseTrack.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor::Talvane {

namespace {

/// Samples that lie this close together, in seconds, are a jump.
constexpr float ShortestStep = 0.005F;

} // namespace

void PoseTrack::Append(BattlePose pose, float time) {
    samples.push_back({pose, time});
    if (std::isnan(time)) {
        // It is never reached, and it would break the order of the keys.
        return;
    }
    // Keeps the times strictly rising, as the binary search needs: keys 1, 2, 3 and a new 2 leave
    // 1, 2.
    while (!keys.empty() && keys.back().time >= time) {
        keys.pop_back();
    }
    keys.push_back({time, samples.size() - 1});
}

BattlePose PoseTrack::At(float time) const {
    const auto future = std::ranges::partition_point(keys, [time](const Key& key) { return key.time <= time; });
    if (future == keys.begin()) {
        return samples.empty() ? BattlePose{} : samples.front().pose;
    }
    const std::size_t index = std::prev(future)->sample;
    return index + 1 < samples.size() ? Interpolate(samples[index], samples[index + 1], time) : samples[index].pose;
}

BattlePose PoseTrack::Interpolate(const Sample& previous, const Sample& next, float time) {
    const float step = next.time - previous.time;
    // A NaN step fails the comparison too, so the pose holds. From 2.0 to 2.5, time 2.125 gives
    // 0.25.
    const float fraction = step > ShortestStep ? (time - previous.time) / step : 0.0F;
    const BattlePose& from = previous.pose;
    const BattlePose& to = next.pose;
    return {
        .x = Lerp(from.x, to.x, fraction),
        .y = Lerp(from.y, to.y, fraction),
        .rotation = LerpAngle(from.rotation, to.rotation, fraction),
    };
}

} // namespace Com::Brenmoor::Talvane
