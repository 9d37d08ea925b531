#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Fits the box collider of its object, which it adds if there is none, around what the object shows.
class BoxCollider2DFitter : public Component {
public:
    /// Extra room on the left, on the right, below and above, in world units.
    float offsetMinX = 0;
    float offsetMaxX = 0;
    float offsetMinY = 0;
    float offsetMaxY = 0;
    bool includeChildren = true;
    /// Fits every frame; otherwise only when Align is called.
    bool updateAtRuntime = false;

    /// The size of the content at the last fit, in world units.
    float Width() const { return contentSize.x; }
    float Height() const { return contentSize.y; }

    void Align();
    void Adjust(Vector2 size, Vector2 offset);

protected:
    void OnStart() override { SetEnabled(updateAtRuntime); }
    void OnLateUpdate() override { Align(); }

private:
    Vector2 contentSize{0};
};

} // namespace Com::Brenmoor::Talvane
