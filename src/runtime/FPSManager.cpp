/*
 * Averages the frame rate into a static value and keeps the engine's texture limit in step with
 * the chosen quality and the performance mode. OnUpdate gathers per-frame rates into samples, and
 * each finished sample moves the rolling average. Quality choices and mode changes both take the
 * engine's limit from PerformanceTextureLimit, and a low-memory signal can switch the mode on.
 */
#include "runtime/FPSManager.h"

#include "base/Format.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "platform/Preferences.h"
#include "runtime/MemoryManager.h"
#include "runtime/StrippingLogger.h"

#include <cmath>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr std::string_view TargetFpsKey = "FPSManager_TargetFps";
/// The first sample is this much longer, so that the slow frames of start-up do not dominate it.
constexpr float WarmUpSeconds = 10;

const StrippingLogger log = StrippingLogger::Create<FPSManager>();

} // namespace

int FPSManager::TargetFps() {
    return Preferences::GetInt(TargetFpsKey, LowFps);
}

void FPSManager::SetTargetFPS(int target) {
    Time::SetTargetFrameRate(target);
    Preferences::SetInt(TargetFpsKey, target);
}

int FPSManager::TextureLimit() {
    return Graphics::TextureMipLimit();
}

// The level is not stored in currentTextureLimit, so the next quality choice or mode change
// replaces it.
void FPSManager::SetQuality(int level) {
    if (TextureLimit() != level) {
        Graphics::SetTextureMipLimit(level);
    }
}

void FPSManager::SetPerformanceMode(bool enabled) {
    if (performanceMode == enabled) {
        return;
    }
    // Logged before the switch, so TextureLimit shows the old limit and LimitFor(enabled) the
    // coming one.
    log.InfoAlways(Format("SetPerformanceMode:{0} Fps:{1:F1} TextureLimit:{2} Next:{3}", enabled, currentAvarageFps,
                          TextureLimit(), LimitFor(enabled)));
    LogLimits();

    performanceMode = enabled;
    Graphics::SetTextureMipLimit(PerformanceTextureLimit());
    MemoryManager::ForceSystemGC();
    MemoryManager::UnloadUnusedAssets(false);
}

void FPSManager::OnCreate() {
    timeLeft = updateInterval + WarmUpSeconds;
    Application::OnLowMemory.Add(this, &FPSManager::OnLowMemory);
    LogLimits();
}

void FPSManager::OnUpdate() {
    const float frameSeconds = Time::UnscaledDelta();
    // A frame of no length has no rate. Its sample would make the average infinite, and NaN for good once it left the
    // window, since the average keeps a running sum.
    if (!(frameSeconds > 0)) {
        return;
    }
    // At scale 1 a frame of 0.05 s gives 20; at half speed it gives 10.
    const float rate = Time::Scale() / frameSeconds;
    if (!std::isfinite(rate)) {
        return;
    }
    timeLeft -= frameSeconds;
    rateSum += rate;
    ++frames;

    if (timeLeft <= 0) {
        // A mean of rates, not frames over time: at scale 1, frames of 0.1 s and 0.4 s give (10 +
        // 2.5) / 2 = 6.25, where 2 / 0.5 would give 4. The count is at least 1 here.
        avarageFps.Add(rateSum / static_cast<float>(frames));
        currentAvarageFps = static_cast<float>(avarageFps.Average());
        rateSum = 0;
        frames = 0;
        timeLeft = updateInterval;
    }
}

void FPSManager::ChooseTextureLimit(int limit) {
    currentTextureLimit = limit;
    // Low quality with performance mode on gives 3 + 1 = 4.
    SetQuality(PerformanceTextureLimit());
}

void FPSManager::LogLimits() {
    log.InfoAlways(Format("TextureLimit:{0} PerformanceMode:{1} CurrentTextureLimit:{2} PerformanceTextureLimit:{3}",
                          TextureLimit(), performanceMode, currentTextureLimit, PerformanceTextureLimit()));
}

void FPSManager::OnLowMemory() {
    log.Warn("OnLowMemory");
    // The mode starts on, so this acts only after something has turned it off.
    if (!performanceMode) {
        log.Warn("OnLowMemory - Activated Performance Mode");
        SetPerformanceMode(true);
    }
}

} // namespace Com::Brenmoor::Talvane
