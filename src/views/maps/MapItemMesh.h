#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class MeshRenderer;
}

namespace Com::Brenmoor::Talvane::Maps {

/// A filled polygon with rounded corners on a map. Its object gets a collider of the same outline.
class MapItemMesh final : public Component {
public:
    Ref<MeshRenderer> backgroundMesh;

    void Set(const std::vector<Vector2>& points);
    /// Both colours are muted, so that markers stand out from the shape.
    void Tint(const Color& primaryColor, const Color& secondaryColor) const;
};

} // namespace Com::Brenmoor::Talvane::Maps
