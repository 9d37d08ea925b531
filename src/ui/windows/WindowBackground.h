#pragma once

#include "engine/physics/Collider2D.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {

/// A window's frame of a fixed size, drawn by the picture on its object, with blockers that catch the pointer all
/// around its inner area. Lengths are in world units.
class WindowBackground final : public Component {
public:
    /// The inner area.
    Ref<Picture> mask;
    Ref<BoxCollider2D> leftBlocker;
    Ref<BoxCollider2D> rightBlocker;
    Ref<BoxCollider2D> topBlocker;
    Ref<BoxCollider2D> bottomBlocker;
    // Placed on three corners of the inner area.
    Ref<SceneObject> anchorTL;
    Ref<SceneObject> anchorTR;
    Ref<SceneObject> anchorBR;

    float width = 0;
    float height = 0;
    // The widths of the border.
    float left = 0.62F;
    float right = 0.62F;
    float top = 1.75F;
    float bottom = 1.75F;

    Ref<Picture> Background() const { return Get<Picture>(); }

    void Resize();
};

} // namespace Com::Brenmoor::Talvane
