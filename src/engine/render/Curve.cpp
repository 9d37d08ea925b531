/*
 * Evaluates a function through sorted keys, either in straight lines or as a cubic whose slopes
 * SlopeAt derives from the neighbouring keys.
 */
#include "engine/render/Curve.h"

#include <algorithm>

namespace Com::Brenmoor {

Curve::Curve(std::initializer_list<Key> keys) : keys(keys) {
    // Evaluate's binary search needs this order. Keys of equal time keep the order given.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return {Key{0, value}};
}

Curve Curve::Smooth(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve.smooth = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The first key strictly later than the time, so the span below is never zero; among keys of
    // equal time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    if (!smooth) {
        return from.value + rise * t;
    }
    const auto index = static_cast<std::size_t>(next - keys.begin());
    // Between end keys (0, 0) and (2, 10) both slopes are 0, so time 0.5 gives 1.5625, where a
    // straight line gives 2.5.
    const float bend = (1 - t) * SlopeAt(index - 1) - t * SlopeAt(index);
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

// Slopes of 1 and 3 on either side give 1.5; a peak, a valley or a level side gives 0.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == keys.size()) {
        return 0;
    }
    const auto slope = [](const Key& from, const Key& to) {
        return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0F;
    };
    const float before = slope(keys[index - 1], keys[index]);
    const float after = slope(keys[index], keys[index + 1]);
    // The harmonic mean is at most twice the gentler slope, which is what rules out overshooting.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace Com::Brenmoor
