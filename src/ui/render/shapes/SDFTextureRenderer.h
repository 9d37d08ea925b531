#pragma once

#include "engine/render/Renderer.h"

namespace Com::Brenmoor::Talvane {

/// Gives the renderer on its object a distance-field texture, a tint and a glow of its own, so that many objects can
/// share one `Material::DistanceField`.
class SDFTextureRenderer final : public Component {
public:
    /// Applies the fields.
    void SetProps() const;

    TexturePtr texture;
    Color tint = Color::White();
    Vector2 uvTiling{1, 1};
    Vector2 uvOffset{0, 0};
    float glow = 0;

private:
    void OnCreate() override { SetProps(); }
};

} // namespace Com::Brenmoor::Talvane
