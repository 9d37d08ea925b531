/*
 * Turns a tree of descriptions into scene objects, depth first. A widget is expanded on its object
 * until a plain node remains; that node is sized, dressed, given a layout group and filled with
 * children and overlays, and then its steps run. The context passed down tells a node whether its
 * parent's group will place it or it must place itself. Depth is settled on the way back up,
 * because what lies in front must clear the finished thickness of what is behind.
 */
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/OverlayLayout.h"
#include "engine/canvas/SequenceLayout.h"
#include "engine/canvas/UiRect.h"
#include "ui/kit/NodeData.h"
#include "ui/kit/TouchArea.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

/// How far in front of its parent a child lies, in pixels. Depth orders both the drawing of sprites and the taps.
constexpr float DepthStep = 1;

/// What a node needs to know of its parent.
struct Context {
    Surface surface;
    // The parent's arrangement, not the node's own; overlays and roots get `None`.
    Arrangement arrangement = Arrangement::None;
    enum class Role { Root, Child, Overlay } role = Role::Root;
};

void Build(const Node& node, SceneObject& object, Context context);

Alignment AlignmentAlong(Anchor anchor, Axis axis) {
    const int cell = ToUnderlying(anchor);
    // Relies on the anchors being listed row by row in threes, and on `Place` starting with start,
    // centre, end. `Right` is 5: column 5 % 3 = 2 is the end, row 5 / 3 = 1 is the centre.
    return AlignmentOf(static_cast<Place>(axis == Axis::Horizontal ? cell % 3 : cell / 3));
}

template <class T>
void Override(std::optional<T>& inner, const std::optional<T>& outer) {
    if (outer) {
        inner = outer;
    }
}

void Override(NodeLength& inner, const NodeLength& outer) {
    // A length is replaced as a whole. If the inner node has an exact width of 40 and the widget
    // asks for a minimum of 60, the 40 must go, or it would win over the minimum in SetHints.
    if (outer.exact || outer.min || outer.max || outer.roomy) {
        inner = outer;
    }
}

void Override(NodeStyle& inner, const NodeStyle& outer) {
    Override(inner.width, outer.width);
    Override(inner.height, outer.height);
    Override(inner.grow, outer.grow);
    Override(inner.padding, outer.padding);
    Override(inner.gap, outer.gap);
    Override(inner.justify, outer.justify);
    Override(inner.align, outer.align);
    Override(inner.anchor, outer.anchor);
    Override(inner.offset, outer.offset);
    Override(inner.origin, outer.origin);
    Override(inner.skin, outer.skin);
    Override(inner.tint, outer.tint);
    // The larger enumerator wins from here on, whichever side it is on: a right-aligned inner text
    // stays so under a centred widget. Flags add up, so a widget cannot switch one off.
    inner.emphasis = std::max(inner.emphasis, outer.emphasis);
    inner.textPlace = std::max(inner.textPlace, outer.textPlace);
    inner.wraps |= outer.wraps;
    inner.hasLinks |= outer.hasLinks;
    inner.isTappable |= outer.isTappable;
    inner.isHidden |= outer.isHidden;
}

/// The node that a widget stands for, with everything that was said about the widget.
Node Expand(const Node::Data& widget, const Site& site) {
    // The merge writes into the returned node, so `expand` must describe a new one each time; a
    // reused one would gather overlays and steps with every build.
    const Node expanded = widget.expand(site);
    Node::Data& inner = expanded.Described();
    Override(inner.style, widget.style);
    inner.overlays.insert(inner.overlays.end(), widget.overlays.begin(), widget.overlays.end());
    // The widget's steps come last, so they can bind to components that the inner steps added.
    inner.steps.insert(inner.steps.end(), widget.steps.begin(), widget.steps.end());
    return expanded;
}

LayoutGroup& AddSequence(const Site& site, Axis direction) {
    const NodeStyle& style = site.style;
    const bool isRow = direction == Axis::Horizontal;
    // The cast gives both branches a common type, which two sibling classes do not have by
    // themselves.
    SequenceLayout& sequence =
        isRow ? static_cast<SequenceLayout&>(site.object.Add<RowLayout>()) : site.object.Add<ColumnLayout>();
    const Alignment along = AlignmentOf(style.justify.value_or(Place::Start));
    const Alignment across = AlignmentOf(style.align.value_or(isRow ? Place::Center : Place::Stretch));
    // The horizontal alignment goes first, which is the main direction for a row but the cross
    // direction for a column.
    sequence.SetAlignment(isRow ? along : across, isRow ? across : along);
    sequence.SetSpacing(site.Units(style.gap.value_or(1) * Theme::Step));
    return sequence;
}

LayoutGroup& AddGrid(const Site& site, const Node::Data& node) {
    GridLayout& grid = site.object.Add<GridLayout>();
    // The count must not be negative, as the cast would make it enormous.
    grid.SetColumns(static_cast<std::size_t>(node.columns));
    grid.SetCellSize({site.Units(node.cellWidth), 0});
    grid.SetSpacing(Vector2(site.Units(site.style.gap.value_or(1) * Theme::Step)));
    grid.SetAlignment(AlignmentOf(site.style.justify.value_or(Place::Stretch)),
                      AlignmentOf(site.style.align.value_or(Place::Start)));
    return grid;
}

LayoutGroup& AddGroup(const Site& site, const Node::Data& node) {
    switch (node.arrangement) {
    case Arrangement::Row:
        return AddSequence(site, Axis::Horizontal);
    case Arrangement::Column:
        return AddSequence(site, Axis::Vertical);
    case Arrangement::Grid:
        return AddGrid(site, node);
    default:
        // `Arrange` has already turned away `None` and `Own`; a stack ends up here.
        return site.object.Add<OverlayLayout>();
    }
}

void Arrange(const Site& site, const Node::Data& node) {
    if (node.arrangement == Arrangement::None || node.arrangement == Arrangement::Own) {
        return;
    }
    const Insets steps = site.style.padding.value_or(Insets());
    const float step = site.Units(Theme::Step);
    AddGroup(site, node).SetPadding({steps.left * step, steps.top * step, steps.right * step, steps.bottom * step});
}

void SetHints(const Site& site, UiRect& rect, Axis axis, Arrangement parent) {
    const NodeStyle& style = site.style;
    const NodeLength& length = axis == Axis::Horizontal ? style.width : style.height;
    const auto inUnits = [&](std::optional<float> pixels) {
        return pixels ? std::optional(site.Units(*pixels)) : pixels;
    };

    // Starts from the hints already on the rectangle, so what a component set there survives
    // unless the style speaks of it.
    SizeHints hints = rect.Hints(axis);
    Override(hints.min, inUnits(length.min));
    Override(hints.max, inUnits(length.max));
    Override(hints.roomy, inUnits(length.roomy));
    if (length.exact) {
        hints.min = hints.preferred = hints.max = inUnits(length.exact);
        hints.flexible = 0;
    }
    const bool isAlongRow = parent == Arrangement::Row && axis == Axis::Horizontal;
    const bool isAlongColumn = parent == Arrangement::Column && axis == Axis::Vertical;
    // Undoes part of an exact length. In a row, `Width(80).Grow(2)` ends with minimum and
    // preferred width 0, no maximum and a share of 2. In a column, `Height(80).Grow()` keeps 80 as
    // minimum and preferred height but may exceed it.
    if (style.grow && (isAlongRow || isAlongColumn)) {
        hints.flexible = style.grow;
        hints.max = inUnits(length.max);
        if (isAlongRow && *style.grow > 0) { // With no share, it keeps the width of its content.
            hints.min = hints.preferred = inUnits(length.min).value_or(0);
        }
    }
    if (style.anchor) {
        hints.alignment = AlignmentAlong(*style.anchor, axis);
    }
    rect.SetHints(axis, hints);
}

/// Places a node that no group places.
void PlaceFreely(const Site& site, UiRect& rect, Context::Role role) {
    const NodeStyle& style = site.style;
    rect.SetIgnoresLayout(role == Context::Role::Overlay);
    // Returns before the fitting below, which would size the overlay by its content instead of by
    // what it covers.
    if (role == Context::Role::Overlay && !style.anchor) {
        rect.Stretch();
        return;
    }
    // A child hangs from the top of its parent and is as wide as that, as the rows of a list are.
    const bool spansParent = role == Context::Role::Child && !style.anchor && !style.width.exact;
    if (spansParent) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0, 1});
    } else if (role != Context::Role::Root) {
        // A root skips this and stays where its owner put it.
        const Vector2 offset = style.offset.value_or(Vector2(0));
        rect.AnchorAt(PointOf(style.anchor.value_or(Anchor::TopLeft)), offset * site.Units(1));
    }
    // A spanning child gets its width from the parent, so its content must not set it as well.
    rect.SetFitsContent(Axis::Horizontal, !spansParent);
    rect.SetFitsContent(Axis::Vertical, true);
}

void Size(const Site& site, Context context) {
    UiRect& rect = site.object.GetOrAdd<UiRect>();
    SetHints(site, rect, Axis::Horizontal, context.arrangement);
    SetHints(site, rect, Axis::Vertical, context.arrangement);
    if (context.role != Context::Role::Child || context.arrangement == Arrangement::None) {
        PlaceFreely(site, rect, context.role);
    }
    // Comes after the placing, which sets a pivot of its own and would overwrite this one.
    if (site.style.origin) {
        rect.SetPivot(PointOf(*site.style.origin));
    }
}

void Dress(const Site& site) {
    if (site.style.skin) {
        Picture& picture = site.object.Add<Picture>(site.surface);
        picture.SetSprite(SpriteOf(*site.style.skin));
        // White leaves the sprite's colours as they are.
        picture.SetColor(site.style.tint.value_or(Color::White()));
    }
    if (site.style.isTappable) {
        site.object.Add<TouchArea>(site.Units(Theme::TouchTarget));
    }
}

void RunSteps(const Node::Data& node, const Site& site) {
    for (const Node::Step& step : node.steps) {
        step(site);
    }
}

SceneObject& BuildChild(const Node& child, SceneObject& parent, Context context) {
    Node::Data& node = child.Described();
    if (!node.isCopyable) {
        SceneObject& object = SceneObject::Create(node.name, &parent);
        Build(child, object, context);
        return object;
    }
    // The steps reach into the owner's fields, so they are for the original only.
    const Node blueprint(node.name);
    blueprint.Described().style = node.style;
    blueprint.Described().expand = node.expand;
    // Each build expands the blueprint afresh and leaves it unchanged. The context is kept with
    // it, so copies are sized as children of the same kind of parent.
    SceneObject& object = SceneObject::Build(
        node.name, [blueprint, context](SceneObject& copy) { Build(blueprint, copy, context); }, &parent);
    RunSteps(node, {object, context.surface, node.style});
    return object;
}

void BuildChildren(const Site& site, const Node::Data& node) {
    const Surface surface = node.childSurface.value_or(site.surface);
    const float step = Site{site.object, surface, site.style}.Units(DepthStep);
    const auto add = [&](const Node& child, Context::Role role, bool coversSiblings) {
        // Stacked children and overlays must clear everything built so far. If the first lies at
        // -1 and is 2 thick, the parent measures 3 and the next goes to -4. Other children do not
        // cover each other and share one step.
        const float depth = step + (coversSiblings ? ThicknessOf(site.object) : 0);
        SceneObject& object = BuildChild(
            child, site.object, {surface, role == Context::Role::Child ? node.arrangement : Arrangement::None, role});
        // Subtracts from the present position, since a step may have moved the object already, as
        // the one for a scrolling window does.
        object.SetLocalPosition(object.LocalPosition() - Vector3(0, 0, depth));
    };
    for (const Node& child : node.children) {
        add(child, Context::Role::Child, node.arrangement == Arrangement::Stack);
    }
    // Overlays follow the children so that they lie in front; the thumb of a canvas scroll also
    // counts on being the last child.
    for (const Node& overlay : node.overlays) {
        add(overlay, Context::Role::Overlay, true);
    }
}

void Build(const Node& node, SceneObject& object, Context context) {
    const Node::Data& data = node.Described();
    const Site site{object, context.surface, data.style};
    // Comes back in with the same object and context, so a widget may expand to another widget,
    // and nothing below runs twice.
    if (data.expand) {
        Build(Expand(data, site), object, context);
        return;
    }
    Size(site, context);
    Dress(site);
    Arrange(site, data);
    BuildChildren(site, data);
    // Must follow the children, because binding searches the objects below this one.
    RunSteps(data, site);
    // Hiding comes last and so prevails over a step that activates the object.
    if (data.style.isHidden) {
        object.SetActive(false);
    }
}

} // namespace

void Node::BuildOn(SceneObject& object, Surface surface) const {
    Build(*this, object, {surface});
}

Alignment AlignmentOf(Place place) {
    constexpr std::array Alignments{Alignment::Start, Alignment::Center, Alignment::End, Alignment::Stretch};
    // The table follows the order of `Place`; a new enumerator without an entry makes `at` throw.
    return Alignments.at(ToUnderlying(place));
}

Vector2 PointOf(Anchor anchor) {
    // Anchors count rows from the top while y points up, hence the flip. With shares of 0 and 1
    // for start and end, `TopRight` becomes (1, 1).
    return {LeadingShare(AlignmentAlong(anchor, Axis::Horizontal)),
            1 - LeadingShare(AlignmentAlong(anchor, Axis::Vertical))};
}

float ThicknessOf(const SceneObject& object) {
    float thickness = 0;
    for (const auto& child : object.Children()) {
        // Nearer means a smaller z, so a child's own offset is subtracted: one at -1, 2 thick and
        // scaled by 0.5, reaches 2 × 0.5 + 1 = 2. Inactive children count too, which keeps room
        // for them when they are shown.
        thickness = std::max(thickness, ThicknessOf(*child) * child->LocalScale().z - child->LocalPosition().z);
    }
    return thickness;
}

} // namespace Com::Brenmoor::Talvane::Kit
