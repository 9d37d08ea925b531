#pragma once

#include "views/models/EntityPainter.h"

#include <vector>

namespace Com::Brenmoor::Talvane::Battles {

/// The size and the paintwork of a battle entity's model. It sits beside the `EntityVisual` and the hull's collider.
class EntityVisualAsset : public Component {
public:
    float SelectionRadius() const { return boundingRadius; }

    void Paint(Color primary, Color secondary);
    void PaintBlue() { Paint(Models::EntityPainter::Blue); }
    void PaintGreen() { Paint(Models::EntityPainter::Green); }
    void PaintRed() { Paint(Models::EntityPainter::Red); }
    void PaintGray() { Paint(Color::FromRgb(0xCCCCCC), Color::FromRgb(0xAAAAAA)); }
    void PaintDamage(float amount);

    /// The object's own position if it has no hull, or the line misses it.
    Vector3 GetRaycastPointOnHull(Vector3 fromPosition, Vector2 offset) const;

    float boundingRadius = 10;
    /// The size of the model's box.
    Vector3 bounds{1};
    /// What a camera follows, if not the object itself.
    Ref<SceneObject> trackTransform;
    std::vector<Ref<Models::EntityPainter>> entityPainters;
    /// Without it the model keeps its own colours, but still shows damage.
    bool useColorPaint = true;

private:
    void Paint(const Models::EntityPainter::Livery& livery) { Paint(livery.primary, livery.secondary); }
};

} // namespace Com::Brenmoor::Talvane::Battles
