#pragma once

#include "base/Event.h"

#include <string_view>

namespace Com::Brenmoor {
class AudioListener;
class Camera;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {

/// The recording of battles as videos, which is switched off in this build: nothing is recorded, and
/// `ReadyForRecording` is never raised.
class VideoRecording {
public:
    static inline Event<bool> ReadyForRecording;

    static constexpr bool IsVideoSupported() { return false; }
    static constexpr bool IsRecording() { return false; }

    /// What `camera` sees and `listener` hears.
    static void StartRecording(const Camera& /*camera*/, const AudioListener& /*listener*/) {}
    static void StopRecording() {}
    static void ShareRecording() {}
    static void SetMetadata(std::string_view /*key*/, std::string_view /*value*/) {}
};

} // namespace Com::Brenmoor::Talvane
