#pragma once

#include "base/Event.h"
#include "base/Vectors.h"
#include "engine/canvas/Alignment.h"
#include "engine/canvas/LayoutContent.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace Com::Brenmoor {

struct Ray;

/// What a rectangle asks of the layout along one axis, over what its content asks.
struct SizeHints {
    std::optional<float> min;
    std::optional<float> preferred;
    std::optional<float> max;
    std::optional<float> flexible;
    /// Its own alignment in the room that its group gives it.
    std::optional<Alignment> alignment;
    /// A length that it takes while its group has the room, though the group may squeeze it below that, down to its
    /// minimum.
    std::optional<float> roomy;

    bool operator==(const SizeHints&) const = default;
};

/// Gives an object an area, and keeps the object's position tied to its parent's area. It needs no canvas: lengths
/// are in the object's own units, be they canvas pixels or world units, and all of it works on inactive objects.
///
/// The anchors are two points of the parent's area, as fractions from its bottom left corner. The size is the
/// distance between them plus the size delta. The pivot is the point of the area that lies at the object's origin.
/// Moving the object moves the rectangle, and the other way round.
///
/// Anchoring takes effect at once. Layout (groups, and fitting to content) takes effect before the frame is drawn or
/// on Rebuild, and only where something has changed. Labels, images and groups add the rectangle they need, so ask
/// for one with GetOrAdd.
class UiRect final : public Component {
public:
    /// Raised after the size or the pivot has changed, once everything around has settled.
    Event<> OnSizeChanged;

    /// Brings every changed layout up to date. The frame loop does so before drawing.
    static void RebuildPending();
    /// How often a group has arranged its children, for diagnostics.
    static std::size_t ArrangeCount();

    // Area

    Vector2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// In the object's own space.
    Rect LocalRect() const { return Rect::FromCorner(-pivot * size, size); }
    /// Counterclockwise from the bottom left.
    std::array<Vector3, 4> WorldCorners() const;
    bool ContainsWorldPoint(const Vector3& point) const;
    /// Where a ray meets the plane of the rectangle, inside its edges or not.
    std::optional<Vector3> PointSeenBy(const Ray& ray) const;

    /// A length that is set by hand is the one that a group gives it, whatever the hints, until it is released.
    void SetSize(Axis axis, float length);
    void SetSize(Vector2 value);
    void SetWidth(float width) { SetSize(Axis::Horizontal, width); }
    void SetHeight(float height) { SetSize(Axis::Vertical, height); }
    void ReleaseSize(Axis axis);

    // Anchoring. At first both anchors and the pivot are in the middle, and the size is zero.

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    /// Keeps the anchored position and the size delta, as does SetPivot.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Axis axis, float value);

    /// From the lower anchor to the bottom left corner, and from the upper one to the top right corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    /// Fills the parent.
    void Stretch(const Insets& margins = {});
    /// Lays a point of this rectangle on the same point of the parent: {1, 1} puts it in the top right corner.
    void AnchorAt(Vector2 point, Vector2 offset = {0, 0});

    // Layout

    const SizeHints& Hints(Axis axis) const { return StateOf(axis).hints; }
    void SetHints(Axis axis, const SizeHints& hints);
    /// Makes the rectangle take its preferred length wherever no group places it, until a length is set by hand.
    void SetFitsContent(Axis axis, bool fits);
    /// Leaves the rectangle to its anchors although its parent is a group: a background, a badge.
    void SetIgnoresLayout(bool ignores);

    /// The length set by hand, or else what content and hints come to. The height is that for the present width.
    SizeRange Measure(Axis axis) const;
    /// Lays out this rectangle, what it lies in and what lies in it, now. Costs next to nothing when all is in place.
    void Rebuild();

    /// For content: announces itself, or with null its removal. A rectangle has one content at most.
    void SetContent(LayoutContent* value);
    /// For content: says that it would now measure or arrange differently.
    void InvalidateLayout();

protected:
    void OnAttached() override;
    void OnDetached() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void CopyPlacement(const SceneObject& original) override;

private:
    friend class LayoutGroup;

    struct AxisState {
        SizeHints hints;
        std::optional<float> fixedLength;
        bool fitsContent = false;
        mutable std::optional<SizeRange> measured;
        bool needsArranging = false;
        /// This rectangle or one below it needs arranging.
        bool pending = false;
    };

    static void AnnounceResizes();

    AxisState& StateOf(Axis axis) { return axes[static_cast<std::size_t>(axis)]; }
    const AxisState& StateOf(Axis axis) const { return axes[static_cast<std::size_t>(axis)]; }
    std::vector<UiRect*> ChildRects() const;

    void JoinParent();
    Vector2 AnchorSpan() const;
    Vector2 FindAnchorPoint() const;
    void Resolve(Vector2 position, bool pivotMoved = false);
    void Resize(Axis axis, float length);
    void SetFixedLength(Axis axis, std::optional<float> length);

    bool TakesPartInLayout() const;
    bool IsPlacedByGroup() const;
    void Place(Axis axis, float start, float length);
    void InvalidateMeasure(Axis axis);
    void RequestArranging(Axis axis);
    void MarkPending(Axis axis);
    void Settle();
    void LayOut(Axis axis);

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{0};
    Vector2 anchoredPosition{0};

    Ref<UiRect> parent;
    Vector2 size{0};
    /// In the parent's space: where the anchored position counts from, and where the object was last put.
    Vector2 anchorPoint{0};
    Vector2 placedAt{0};

    LayoutContent* content = nullptr;
    std::array<AxisState, 2> axes;
    bool ignoresLayout = false;
    bool queued = false;
    bool resized = false;
};

} // namespace Com::Brenmoor
