#pragma once

// What the templates of both maps are built from.

#include "engine/canvas/UiRect.h"
#include "ui/kit/Node.h"
#include "views/maps/MapCamera.h"

#include <functional>

namespace Com::Brenmoor::Talvane::Maps {

/// How a map is seen at one end of its zoom.
struct Viewpoint {
    /// The map units from the bottom of the screen to its top, at the point that the camera aims at.
    float height;
    /// Degrees away from looking straight down.
    float tilt;
};

/// Makes an object the hidden root of a map, with its camera and the plane that takes the taps on open space.
MapCamera& AddMapCamera(SceneObject& root, Viewpoint nearest, Viewpoint farthest);

/// Stands its object upright before the map's camera, at about the size that it would have in the interface, so that
/// labels stay readable. It gives way somewhat when the map is zoomed out.
class MapBillboard final : public Component {
    void OnRender() override;
};

/// Hides a label of a map while it would lie under a panel of the interface, as it does when the map is dragged beneath
/// the news ticker or the banners.
class ClearOfCovers final : public Component {
public:
    Ref<UiRect> label;
    /// Optional: while it holds, the label stays shown all the same, as when a tutorial points at it.
    std::function<bool()> keepsShown;

private:
    void OnRender() override;
};

/// Builds a node on an object of a map, as a billboard. With a `touchPixels` it takes taps within that diameter.
void BuildMarker(SceneObject& object, const Kit::Node& node, float touchPixels = 0);

/// Adds the hidden original of something that a map copies. `build` must not reach into the map.
SceneObject& AddMapTemplate(SceneObject& root, std::string name, std::function<void(SceneObject&)> build);
/// A new copy beside its original, at a point of the map and still hidden.
SceneObject& PlaceCopy(const SceneObject& original, Vector2 position);
/// Takes something off its map at once.
void Discard(SceneObject& object);

/// A light that fades to nothing at its edge, and only ever brightens what is behind it.
Kit::Node Shine(Color color, float pixels);
Kit::Node SunMarker(float pixels);
/// An icon on a dark disc with a thin rim.
Kit::Node MapBadge(const Kit::Node& icon, float pixels, const Kit::Node& rim);
Kit::Node MapBadge(const Kit::Node& icon, float pixels);
/// Hangs a node under the middle of the marker that it lies `Over`, that many pixels below the marker's top.
Kit::Node Below(const Kit::Node& node, float pixels);

} // namespace Com::Brenmoor::Talvane::Maps
