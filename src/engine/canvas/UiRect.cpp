/*
 * Derives the position and size of a rectangle from its anchors, pivot and size delta, and carries
 * changes down to its children. Setters change these inputs and call Resolve, which moves the
 * object, works out the size, requests layout and visits the child rectangles. Resized rectangles
 * gather in one shared list, and AnnounceResizes raises their events afterwards, so whoever starts
 * a change that may resize has to call it at the end.
 */
#include "engine/canvas/UiRect.h"

#include "engine/physics/Intersections.h"

#include <utility>

namespace Com::Brenmoor {
namespace {

/// Rectangles whose size has changed. They are told afterwards, so that no handler runs in the middle of a layout.
std::vector<Ref<UiRect>> resizedRects;

} // namespace

std::array<Vector3, 4> UiRect::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const auto corner = [this](float x, float y) { return Object().LocalToWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)};
}

bool UiRect::ContainsWorldPoint(const Vector3& point) const {
    // The cast drops z, so a point in front of the area or behind it counts as inside too.
    return LocalRect().Contains(Vector2(Object().WorldToLocal(point)));
}

std::optional<Vector3> UiRect::PointSeenBy(const Ray& ray) const {
    const auto distance = IntersectPlane(ray, Object().Forward(), Object().Position());
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void UiRect::SetSize(Axis axis, float length) {
    // The fixed length is what Measure reports from now on; Resize applies it at once.
    SetFixedLength(axis, length);
    Resize(axis, length);
    AnnounceResizes();
}

void UiRect::SetSize(Vector2 value) {
    SetFixedLength(Axis::Horizontal, value.x);
    SetFixedLength(Axis::Vertical, value.y);
    sizeDelta = value - AnchorSpan();
    Resolve(AnchoredPosition());
    AnnounceResizes();
}

void UiRect::ReleaseSize(Axis axis) {
    SetFixedLength(axis, std::nullopt);
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve(AnchoredPosition());
    AnnounceResizes();
}

void UiRect::SetPivot(Vector2 value) {
    const bool moved = std::exchange(pivot, value) != value;
    // The size stays the same here, so Resolve has to be told of the move. Otherwise it would
    // return before visiting the children, whose anchors count from this area's corner.
    Resolve(AnchoredPosition(), moved);
    AnnounceResizes();
}

Vector2 UiRect::AnchoredPosition() const {
    const Vector2 position(Object().LocalPosition());
    // A position other than placedAt means that the object was moved directly. With an anchor
    // point of 100 and an anchored position of 20, placedAt is 120; an object found at 150 has an
    // anchored position of 50.
    return position == placedAt ? anchoredPosition : position - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vector2 value) {
    Resolve(value);
}

void UiRect::SetSizeDelta(Axis axis, float value) {
    // Goes through SetSize, so the length becomes a fixed one: a span of 200 and a delta of -20
    // fix it at 180.
    SetSize(axis, Along(AnchorSpan(), axis) + value);
}

Vector2 UiRect::OffsetMin() const {
    return AnchoredPosition() - sizeDelta * pivot;
}

Vector2 UiRect::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    Resolve(min + sizeDelta * pivot);
    AnnounceResizes();
}

void UiRect::Stretch(const Insets& margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // The upper offsets count towards the right and the top, hence the minus signs. Margins of 10
    // in a parent 300 wide give a size delta of -20 and a width of 280.
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void UiRect::AnchorAt(Vector2 point, Vector2 offset) {
    anchorMin = point;
    anchorMax = point;
    // Equal anchors have no span between them, so this delta keeps the present size.
    sizeDelta = size;
    Resolve(offset, std::exchange(pivot, point) != point);
    AnnounceResizes();
}

void UiRect::OnAttached() {
    JoinParent();
    for (UiRect* child : ChildRects()) {
        child->JoinParent();
    }
    AnnounceResizes();
}

void UiRect::OnDetached() {
    if (IsPlacedByGroup()) {
        parent->InvalidateLayout();
    }
    for (UiRect* child : ChildRects()) {
        child->JoinParent();
    }
    AnnounceResizes();
}

void UiRect::OnParentChanged() {
    JoinParent();
    AnnounceResizes();
}

void UiRect::CopyPlacement(const SceneObject& original) {
    const Ref<UiRect> source = original.Get<UiRect>();
    if (!source) {
        return;
    }
    anchorMin = source->anchorMin;
    anchorMax = source->anchorMax;
    sizeDelta = source->sizeDelta;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        SetFixedLength(axis, source->StateOf(axis).fixedLength);
    }
    Resolve(source->AnchoredPosition(), std::exchange(pivot, source->pivot) != source->pivot);
    AnnounceResizes();
}

void UiRect::AnnounceResizes() {
    for (const Ref<UiRect>& rect : std::exchange(resizedRects, {})) {
        // A rectangle may be listed several times, once for each change; the flag makes the later
        // entries do nothing.
        if (rect && std::exchange(rect->resized, false)) {
            rect->OnSizeChanged();
        }
    }
}

std::vector<UiRect*> UiRect::ChildRects() const {
    std::vector<UiRect*> rects;
    for (const auto& child : Object().Children()) {
        if (const Ref<UiRect> rect = child->Get<UiRect>()) {
            rects.push_back(rect.Get());
        }
    }
    return rects;
}

void UiRect::JoinParent() {
    const SceneObject* parentObject = Object().Parent();
    const Ref<UiRect> newParent = parentObject != nullptr ? parentObject->Get<UiRect>() : Ref<UiRect>();
    if (newParent == parent) {
        return;
    }
    parent = newParent;
    // An object that was put somewhere by its position stays there; any other keeps its anchored position.
    anchorPoint = FindAnchorPoint();
    Resolve(AnchoredPosition());
    InvalidateLayout();
}

Vector2 UiRect::AnchorSpan() const {
    return parent ? parent->size * (anchorMax - anchorMin) : Vector2(0);
}

Vector2 UiRect::FindAnchorPoint() const {
    return parent ? parent->LocalRect().min + parent->size * anchorMin + AnchorSpan() * pivot : Vector2(0);
}

void UiRect::Resolve(Vector2 position, bool pivotMoved) {
    anchoredPosition = position;
    anchorPoint = FindAnchorPoint();
    placedAt = anchorPoint + position;
    if (const Vector3 local = Object().LocalPosition(); Vector2(local) != placedAt) {
        Object().SetLocalPosition({placedAt, local.z});
    }

    const Vector2 oldSize = std::exchange(size, glm::max(AnchorSpan() + sizeDelta, Vector2(0)));
    if (size == oldSize && !pivotMoved) {
        return;
    }
    resized = true;
    resizedRects.emplace_back(this);
    // A height can depend on the width, as with wrapped text, so a new width also discards the
    // vertical measure. A new height leaves the horizontal one alone.
    if (content != nullptr && size.x != oldSize.x) {
        RequestArranging(Axis::Horizontal);
        InvalidateMeasure(Axis::Vertical);
    }
    if (content != nullptr && size.y != oldSize.y) {
        RequestArranging(Axis::Vertical);
    }
    for (UiRect* child : ChildRects()) {
        // The child's anchorPoint is still the old one at this moment, so a child that was moved
        // directly has its position read against the anchors that it was moved under.
        child->Resolve(child->AnchoredPosition());
    }
}

void UiRect::Resize(Axis axis, float length) {
    Along(sizeDelta, axis) = length - Along(AnchorSpan(), axis);
    Resolve(AnchoredPosition());
}

} // namespace Com::Brenmoor
