#pragma once

#include <cstdint>

namespace Com::Brenmoor {

/// Frame time, in seconds. Game time follows the time scale; unscaled and real time do not.
class Time {
public:
    static constexpr float MaxScale = 5;
    /// After a stall the game resumes with one step of this length, rather than leaping ahead.
    static constexpr float LongestStep = 1.0f / 3;

    /// The game time that passed between the previous frame and this one.
    static float Delta() { return delta; }
    static float UnscaledDelta() { return unscaledDelta; }

    /// The game time at the start of this frame.
    static double GameTime() { return gameTime; }
    /// The real time at the start of this frame.
    static double UnscaledTime() { return unscaledTime; }
    /// The real time since the engine started, read from the clock now.
    static double RealTime();

    /// Compares two times, forgiving the rounding of single-precision durations so that a wait is not a frame late.
    static bool HasReached(double now, double deadline) { return now + 1e-6 >= deadline; }

    static std::int64_t FrameCount() { return frameCount; }

    static float Scale() { return scale; }
    /// Takes effect with the next frame. Clamped to 0..MaxScale.
    static void SetScale(float value);

    static int TargetFrameRate() { return targetFrameRate; }
    /// Zero or less selects the default.
    static void SetTargetFrameRate(int framesPerSecond);

    /// For the frame loop: sets everything back to the first moment of a run.
    static void Restart();
    static void BeginFrame();

private:
    static constexpr int DefaultFrameRate = 60;

    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline double gameTime = 0;
    static inline double unscaledTime = 0;
    static inline std::int64_t frameCount = 0;
    static inline float scale = 1;
    static inline int targetFrameRate = DefaultFrameRate;
};

} // namespace Com::Brenmoor
