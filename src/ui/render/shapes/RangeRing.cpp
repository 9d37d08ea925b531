/*
 * Builds a ring and a disc as children of its object and gives them their size and colour.
 * OnCreate makes the two meshes and Resize hands them the present fields, so a later change of the
 * radius or the colour needs another Resize.
 */
#include "ui/render/shapes/RangeRing.h"

#include "engine/scene/Resources.h"
#include "ui/render/shapes/CircleMesh.h"
#include "ui/render/shapes/RingMesh.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr float OutlineWidth = 0.25F;
constexpr float OutlineOpacity = 1.75F;
/// The fill lies this far behind the outline.
constexpr float FillDepth = 0.05F;

} // namespace

Ref<RangeRing> RangeRing::Create(Color color, float radius) {
    const Ref<RangeRing> range = Resources::Instantiate<RangeRing>(ResourceName);
    range->color = color;
    range->radius = radius;
    return range;
}

void RangeRing::Resize() {
    // An inactive ring has no meshes yet, and resizes itself when it is enabled.
    if (!ring) {
        return;
    }
    ring->color = RingColor();
    // RingMesh::Create leaves the edge at 1, so the outline gets its thin width here.
    ring->edge = OutlineWidth;
    ring->radius = radius;
    ring->Resize();

    circle->centerColor = Color::Clear();
    circle->edgeColor = color;
    circle->radius = radius;
    circle->Resize();
}

void RangeRing::SetLayer(Layer layer) {
    Object().SetLayerWithChildren(layer);
}

Color RangeRing::RingColor() const {
    // An opacity of 0.2 becomes 0.35; from about 0.57 up the outline is fully opaque.
    return color.WithAlpha(Clamp01(color.a * OutlineOpacity));
}

void RangeRing::OnCreate() {
    ring = RingMesh::Create(radius, ringMaterial, RingColor());
    circle = CircleMesh::Create(radius, circleMaterial, Color::Clear(), color);
    ring->Object().SetParent(&Object());
    circle->Object().SetParent(&Object());
    circle->Object().SetLocalPosition({0, 0, FillDepth});
    // Has to follow SetParent, since only then are the new meshes children that take the layer.
    SetLayer(Object().Layer());
}

void RangeRing::OnLateUpdate() {
    // Done on each late update, to undo a turn taken since the last one.
    Object().SetEulerAngles({0, 0, 0});
}

} // namespace Com::Brenmoor::Talvane
