#pragma once

// What a node records. Only the kit's own widgets need to look inside.

#include "base/EnumNames.h"
#include "engine/canvas/Alignment.h"
#include "engine/canvas/LayoutContent.h"
#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Kit {

/// With `Own` a widget has brought a layout group of its own.
enum class Arrangement { None, Row, Column, Stack, Grid, Own };
enum class Emphasis { Normal, Primary, Danger };

struct NodeLength {
    std::optional<float> exact;
    std::optional<float> min;
    std::optional<float> max;
    std::optional<float> roomy;
};

/// What the modifiers have set. A widget's own choices give way to those made on it from outside.
struct NodeStyle {
    NodeLength width;
    NodeLength height;
    std::optional<float> grow;
    std::optional<Insets> padding;
    std::optional<float> gap;
    std::optional<Place> justify;
    std::optional<Place> align;
    std::optional<Anchor> anchor;
    std::optional<Vector2> offset;
    std::optional<Anchor> origin;
    std::optional<Skin> skin;
    std::optional<Color> tint;
    Emphasis emphasis = Emphasis::Normal;
    Place textPlace = Place::Start;
    bool wraps = false;
    bool hasLinks = false;
    bool isTappable = false;
    bool isHidden = false;
};

struct Node::Data {
    const char* name = "";
    Arrangement arrangement = Arrangement::None;
    /// For a grid.
    int columns = 0;
    float cellWidth = 0;

    NodeStyle style;
    std::vector<Node> children;
    std::vector<Node> overlays;
    std::vector<Step> steps;

    /// A widget adds its components to the object, and gives the node that is then built on that same object.
    std::function<Node(const Site&)> expand;
    /// The object remembers how it was built, so that it can be copied.
    bool isCopyable = false;
    /// Where everything below this node is drawn, if that changes here.
    std::optional<Surface> childSurface;
};

Alignment AlignmentOf(Place place);

/// The anchor as fractions from the bottom left corner.
Vector2 PointOf(Anchor anchor);

/// How far in front of its own position anything below an object lies, in the object's units.
float ThicknessOf(const SceneObject& object);

} // namespace Com::Brenmoor::Talvane::Kit
