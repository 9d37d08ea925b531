#pragma once

#include <cstddef>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Where an entity is, and its heading in degrees.
struct BattlePose {
    float x = 0.0F;
    float y = 0.0F;
    float rotation = 0.0F;

    bool operator==(const BattlePose&) const = default;
};

/// The poses that the stream has given for one entity, and the motion between them.
///
/// Samples keep their order of arrival, which need not be the order of their times: a lookup starts from the newest
/// sample that is not in the future. It takes logarithmic time, so a long replay plays as fast as a short one.
class PoseTrack {
public:
    void Append(BattlePose pose, float time);

    /// Holds the first pose before the samples and the last one after them. An empty track rests at the origin.
    BattlePose At(float time) const;

private:
    struct Sample {
        BattlePose pose;
        float time;
    };

    struct Key {
        float time;
        std::size_t sample;
    };

    static BattlePose Interpolate(const Sample& previous, const Sample& next, float time);

    std::vector<Sample> samples;
    /// The samples that a lookup can start from, by rising time. A newer sample that is not later hides an older one.
    std::vector<Key> keys;
};

} // namespace Com::Brenmoor::Talvane
