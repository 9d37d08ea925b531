/*
 * Keeps the clock of the frame loop: BeginFrame measures from the last frame's start, and Restart
 * resets the origin and the totals together so that the first step is not skewed.
 */
#include "engine/scene/Time.h"

#include "base/TimeSource.h"

#include <algorithm>

namespace Com::Brenmoor {

namespace {

TimeSpan startedAt;

} // namespace

double Time::RealTime() {
    return (TimeSource::Current().Elapsed() - startedAt).TotalSeconds();
}

void Time::SetScale(float value) {
    // Negative values and NaN fail the comparison and become 0.
    scale = value > 0 ? std::min(value, MaxScale) : 0;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

void Time::Restart() {
    startedAt = TimeSource::Current().Elapsed();
    delta = 0;
    unscaledDelta = 0;
    gameTime = 0;
    unscaledTime = 0;
    frameCount = 0;
    scale = 1;
    targetFrameRate = DefaultFrameRate;
}

void Time::BeginFrame() {
    const double now = RealTime();
    const double passed = now - unscaledTime;
    // The cap comes before the scale: a two-second stall at scale 0.5 advances the game by 1/6
    // second.
    const double step = std::min<double>(passed, LongestStep) * scale;
    unscaledTime = now;
    unscaledDelta = static_cast<float>(passed);
    gameTime += step;
    delta = static_cast<float>(step);
    ++frameCount;
}

} // namespace Com::Brenmoor
