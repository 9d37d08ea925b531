#pragma once

#include "engine/render/Camera.h"
#include "views/entities/EntityVisualAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

/// An attachment that the overlay camera draws, and that keeps itself over its entity's box on the screen.
class OverlayCameraMatcher : public EntityVisualAttachment {
public:
    enum class Position { Top, Bottom, Center };

    Position position = Position::Top;
    /// The overlay camera; the main camera unless one is set.
    Ref<Camera> mainCamera;

protected:
    void OnLateUpdate() override { Place(); }
    /// The entity's box in the overlay camera's space. Without one, the attachment stays where it was.
    std::optional<Rect> Place();

private:
    Rect ViewportBox(const Camera& worldCamera) const;
};

} // namespace Com::Brenmoor::Talvane::Battles
