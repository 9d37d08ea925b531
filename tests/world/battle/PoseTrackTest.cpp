/*
 * Each case appends samples to a fresh track and checks the pose At gives for one time. The pose
 * starts from the last appended sample whose time has been reached and moves towards the sample
 * appended after it, so append order matters and times may run backwards.
 */
#include "world/battle/PoseTrack.h"

#include <gtest/gtest.h>
#include <limits>

namespace Com::Brenmoor::Talvane {

namespace {

TEST(PoseTrack, StartsFromTheNewestSampleThatIsNotInTheFuture) {
    struct Sample {
        float time;
        float x;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Between two samples the pose at 2.5 is (2.5 - 2) / (4 - 2), a quarter, of the way from 20 to
    // 60, so 30. A hidden sample is still the goal until its successor is reached: at 2 the pose
    // is 2 / 8 of the way to 80.
    const struct {
        const char* name;
        std::vector<Sample> samples;
        float time;
        float x;
    } cases[] = {
        {"before the samples", {{1, 10}, {2, 20}}, 0.5, 10},
        {"between two", {{1, 10}, {2, 20}, {4, 60}}, 2.5, 30},
        {"after the samples", {{1, 10}, {2, 20}}, 2.5, 20},
        {"a step too short to show", {{1, 10}, {1.004F, 20}}, 1.002F, 10},
        {"two at one time", {{1, 10}, {1, 20}, {2, 30}}, 1, 20},
        {"approaching two at one time", {{0, 0}, {1, 10}, {1, 20}}, 0.5, 5},
        {"joined late, before the first movement", {{250, 10}, {30, 20}}, 20, 10},
        {"joined late, after it", {{250, 10}, {30, 20}}, 31, 20},
        {"joined late, when the clock reaches the tick", {{250, 10}, {30, 20}, {40, 30}}, 251, 30},
        {"towards a sample that a newer one hides", {{0, 0}, {8, 80}, {4, 5}}, 2, 20},
        {"past a time that is no number", {{1, 10}, {nan, 99}, {2, 20}, {3, 30}}, 2.5, 25},
    };
    for (const auto& [name, samples, time, x] : cases) {
        PoseTrack track;
        for (const Sample& sample : samples) {
            track.Append({.x = sample.x}, sample.time);
        }
        EXPECT_FLOAT_EQ(track.At(time).x, x) << name;
    }
}

TEST(PoseTrack, TurnsTheShortWayRound) {
    PoseTrack track;
    track.Append({.rotation = 350}, 0);
    track.Append({.rotation = 10}, 1);
    track.Append({.rotation = 350}, 2);

    // The angle is not wrapped into one turn: 350 to 10 adds 20 degrees and passes 360.
    EXPECT_FLOAT_EQ(track.At(0.5).rotation, 360);
    EXPECT_FLOAT_EQ(track.At(1.5).rotation, 0);
}

} // namespace

} // namespace Com::Brenmoor::Talvane
