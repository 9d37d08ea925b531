#pragma once

// The scenery of the maps: globes, and the lines and specks that lie in a map's plane under its markers.

#include "base/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <span>

namespace Com::Brenmoor {
class LineRenderer;
}

namespace Com::Brenmoor::Talvane::Maps {

// Sorting orders in the plane, from the bottom. Markers have 0.
inline constexpr std::int16_t GroundOrder = -4;
inline constexpr std::int16_t LineOrder = -3;
inline constexpr std::int16_t AreaOrder = -2;

/// A clouded globe in one hue, lit from that side. Each seed gives another surface.
SpritePtr PaintPlanet(Color hue, Vector2 towardsSun, int seed);
const SpritePtr& SunSprite();

/// A glowing line through points of the parent's plane.
LineRenderer& AddGlowLine(SceneObject& parent, std::span<const Vector2> points, Color color, float width);
/// The same, closed.
void AddGlowLoop(SceneObject& parent, std::span<const Vector2> points, Color color, float width);
void AddOrbit(SceneObject& parent, float radius, Color color, float width);

/// Many soft points of light that are drawn as one: dust, rocks, gas.
class Specks {
public:
    void Add(Vector2 position, float size, Color color);
    SceneObject& AddTo(SceneObject& parent) const;

private:
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
};

} // namespace Com::Brenmoor::Talvane::Maps
