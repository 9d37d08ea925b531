#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Com::Brenmoor::Talvane {

/// Takes pictures of the screen, for sharing, once a frame is complete. The scene needs one, on its last camera.
/// An area is in pixels from the bottom left; none means the whole screen. A picture that fails is logged, and is none.
class CameraScreenCapture : public Component {
public:
    using OnCapture = std::function<void(const std::optional<Bitmap>&)>;

    /// Calls back at the end of this frame.
    static void Capture(std::optional<Rect> area, OnCapture onCapture);

    /// The part of the area that lies on the screen, now.
    static std::optional<Bitmap> CaptureScreen(std::optional<Rect> area);

protected:
    void OnEndOfFrame() override;
};

} // namespace Com::Brenmoor::Talvane
