#pragma once

#include "base/RollingAvarage.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Measures the frame rate, sets its target, and chooses the texture quality. A texture limit is the number of the
/// largest mipmap levels that are skipped; performance mode skips one more.
class FPSManager : public Component {
public:
    static constexpr bool DefaultPerformanceMode = true;
    static constexpr int HighTextureLimit = 0;
    static constexpr int MediumTextureLimit = 1;
    static constexpr int LowTextureLimit = 3;
    static constexpr int HighFps = 30;
    static constexpr int LowFps = 30;

    /// The length of one sample, in seconds.
    float updateInterval = 0.5f;

    /// Over the last twenty samples, and scaled by the game's speed. 0 for the first ten seconds.
    static float CurrentAvarageFps() { return currentAvarageFps; }

    /// The last target that was set, in this run or an earlier one.
    static int TargetFps();
    static void SetTargetFPS(int target);
    static void SetHighFps() { SetTargetFPS(HighFps); }
    static void SetLowFps() { SetTargetFPS(LowFps); }

    /// The limit that the engine has.
    static int TextureLimit();
    /// The limit that the views chose.
    static int CurrentTextureLimit() { return currentTextureLimit; }
    static int PerformanceTextureLimit() { return LimitFor(performanceMode); }

    static void SetLowQualityTextures() { ChooseTextureLimit(LowTextureLimit); }
    static void SetMediumQualityTextures() { ChooseTextureLimit(MediumTextureLimit); }
    static void SetHighQualityTextures() { ChooseTextureLimit(HighTextureLimit); }
    /// Gives the engine this limit, whatever the mode.
    static void SetQuality(int level);

    static bool PerformanceMode() { return performanceMode; }
    static void SetPerformanceMode(bool enabled);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr int SampleCount = 20;

    static int LimitFor(bool inPerformanceMode) { return currentTextureLimit + (inPerformanceMode ? 1 : 0); }
    static void ChooseTextureLimit(int limit);
    static void LogLimits();
    static void OnLowMemory();

    static inline bool performanceMode = DefaultPerformanceMode;
    static inline int currentTextureLimit = HighTextureLimit;
    static inline float currentAvarageFps = 0;

    float timeLeft = 0;
    float rateSum = 0;
    int frames = 0;
    RollingAvarage avarageFps{SampleCount};
};

} // namespace Com::Brenmoor::Talvane
