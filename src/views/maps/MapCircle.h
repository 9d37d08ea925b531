#pragma once

#include "base/Color.h"
#include "engine/render/MeshRenderer.h"

#include <span>

namespace Com::Brenmoor::Talvane::Maps {

/// The material of the maps' own shapes. It shows "_Primary" where a vertex is opaque, shading into "_Secondary" as it
/// fades.
const MaterialPtr& MapShapeMaterial();
void SetMapColors(Renderer& target, const Color& primary, const Color& secondary);

/// A circle on a map, drawn as a wide ring and a narrow one that both fade inwards. Circles of the standard radius
/// share one pair of meshes.
class MapCircle : public Component {
public:
    static constexpr float StandardRange = 1.7F;

    Ref<MeshRenderer> edgeMesh;
    Ref<MeshRenderer> borderMesh;
    Color primaryColor = Color::White();
    Color secondaryColor = Color::Black();
    /// The width of the wide ring, as a share of the radius.
    float borderSize = 0.5F;
    /// The opacity of the wide ring at the outline.
    float edgeTintAmount = 0.35F;

    /// A ring that has the tint at the outline and nothing `size` of the way from there to the centre.
    static MeshPtr ToEdgeMesh(Vector2 center, std::span<const Vector2> outline, float size, const Color& tint);
    static std::vector<Vector2> Inset(std::span<const Vector2> target, Vector2 center, float size);

    float Range() const { return range; }
    /// The outline of that radius around this circle's place in the world.
    std::vector<Vector2> GetPoints(float radius) const;

    /// Fewer than three points leave the meshes as they were.
    void Create(std::vector<Vector2> outline, float radius);
    void RebuildMeshes();
    void UpdateColors() const;

private:
    Vector2 Center() const { return Vector2(Object().Position()); }

    float range = 2.6F;
    std::vector<Vector2> points;
    bool useCache = true;
};

} // namespace Com::Brenmoor::Talvane::Maps
