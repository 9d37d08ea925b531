/*
 * Describes scrolling windows for both surfaces, and sizes a list's rectangle to its items. The
 * choice of surface waits until the widget is expanded, because the site is not known before. In
 * the world, a step adds the area, the mask and the bar once the content exists as an object. On a
 * canvas the ScrollView goes on first, and a step then ties a thumb to it. Both steps find objects
 * by their place among the children, so the nesting of the nodes must not change without them.
 */
#include "ui/kit/Lists.h"

#include "engine/canvas/ScrollView.h"
#include "engine/canvas/UiRect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/input/ScrollingAreaBar.h"
#include "ui/kit/Labels.h"
#include "ui/kit/NodeData.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

constexpr float BarWidth = 6;
/// In steps: what the content leaves free for the bar.
constexpr float BarRoom = 1.5F;
/// In pixels of depth: room for rows that come from a pool, and so cannot be measured while the list is built.
constexpr float LeastDepth = 40;

void TakeSpareRoom(SceneObject& object) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        object.GetOrAdd<UiRect>().SetHints(axis, {.flexible = 1});
    }
}

SpriteRenderer& AddBarPiece(const Site& site, SceneObject& object, Color color) {
    SpriteRenderer& piece = object.Add<SpriteRenderer>(SpriteOf(Skin::Flat));
    piece.SetTint(color);
    // The height starts at zero; just the width is settled here.
    piece.SetSize({site.Units(BarWidth), 0});
    return piece;
}

void AddWorldBar(const Site& site, ScrollingArea& area) {
    SceneObject& track = SceneObject::Create("Bar", &site.object);
    SceneObject& thumb = SceneObject::Create("Thumb", &track);
    // One pixel nearer to the viewer than the track, so that the two do not share a depth.
    thumb.SetLocalPosition({0, 0, -site.Units(1)});

    ScrollingAreaBar& bar = track.Add<ScrollingAreaBar>();
    bar.scrollArea = area;
    bar.bar = AddBarPiece(site, track, Theme::Space);
    bar.handle = AddBarPiece(site, thumb, Theme::Line.Scaled(1.5F));
    bar.hidesWhenAllFits = true;
}

void AddScrollingArea(const Site& site, Direction direction) {
    const bool runsDown = direction == Direction::Down;
    // The sheet is the window's one child at this point, because the bar is added last.
    SceneObject& content = *site.object.Children().front();
    UiRect& contentRect = *content.Get<UiRect>();
    // The builder has hung the content from the top edge, as wide as the window and as tall as it
    // needs, which suits scrolling down. Scrolling across takes the reverse: the left edge, the
    // window's full height, and a width that follows the content.
    if (!runsDown) {
        contentRect.SetAnchors({0, 0}, {0, 1});
        contentRect.SetFitsContent(Axis::Vertical, false);
        contentRect.SetFitsContent(Axis::Horizontal, true);
        contentRect.SetSizeDelta(Axis::Vertical, 0);
    }

    ScrollingArea& area = site.object.Add<ScrollingArea>();
    area.target = content;
    area.allowVerticalScroll = runsDown;
    area.allowHorizonalScroll = !runsDown;
    contentRect.OnSizeChanged.Add(&area, &ScrollingArea::AlignSoon);

    // The area hears of a press before the rows do, so it moves to the front and leaves its content where it was.
    area.zOffset = ThicknessOf(content) + site.Units(LeastDepth);
    // With an offset of 50, a window at depth 0 goes to -50, and the content at 50 inside it ends
    // up at 0.
    site.object.SetLocalPosition(site.object.LocalPosition() - Vector3(0, 0, area.zOffset));
    content.SetLocalPosition({Vector2(content.LocalPosition()), area.zOffset});

    SpriteMask& mask = site.object.Add<SpriteMask>();
    UiRect& window = *site.object.Get<UiRect>();
    window.OnSizeChanged.Add(&mask, [&mask, &window] { mask.SetSize(window.Size()); });
    TakeSpareRoom(site.object);
    if (runsDown) {
        AddWorldBar(site, area);
    }
}

Node WorldScroll(Node content, Direction direction) {
    // The area measures what is drawn, and the unseen sheet makes that the content's whole rectangle.
    const Node sheet = Stack({content}).Named("Content").On(Skin::Flat).Tint(Tone::Plain, 0);
    // The returned handle can be dropped, since a modifier changes the description that copies of
    // a node share.
    if (direction == Direction::Down) {
        sheet.Padding(0, 0, BarRoom, 0);
    }
    // A mask also clips its object's siblings, hence the stack around it.
    return Stack({Node("Window", {sheet}).Then([direction](const Site& site) { AddScrollingArea(site, direction); })});
}

void FollowScrolling(Picture& thumb, const ScrollView& view) {
    const float share = view.VisibleShare();
    // A position of 1 puts the thumb at the top. With a quarter visible, it then spans 0.75 to 1
    // of the height; at position 0 it spans 0 to 0.25.
    const float bottom = view.Position() * (1 - share);
    thumb.SetVisible(share < 1);
    thumb.Area().SetAnchors({1, bottom}, {1, bottom + share});
    thumb.Area().SetOffsets({-BarWidth, 0}, {0, 0});
}

void AttachThumb(const Site& site) {
    ScrollView& view = *site.object.GetInChildren<ScrollView>();
    // Overlays are built after the children, so the last child is the swatch that was laid over
    // the window.
    Picture& thumb = *site.object.Children().back()->Get<Picture>();
    thumb.SetColor(Theme::Line.Scaled(1.5F));
    thumb.SetVisible(false);
    view.OnScrolled.Add(&thumb, [&thumb, &view] { FollowScrolling(thumb, view); });
}

Node CanvasScroll(Node content, Direction direction) {
    const bool runsDown = direction == Direction::Down;
    const Node window = Widget("Window", [content, runsDown](const Site& site) {
        site.object.Add<ScrollView>(runsDown ? Axis::Vertical : Axis::Horizontal);
        const Node node("Window", {Stack({content}).Named("Content").Padding(0, 0, runsDown ? BarRoom : 0, 0)});
        // Keeps the builder from adding a layout group or placing the content itself, beside the
        // ScrollView added above.
        node.Described().arrangement = Arrangement::Own;
        return node;
    });
    return runsDown ? Stack({window}).Over(Swatch(Skin::Flat)).Then(AttachThumb) : window;
}

} // namespace

Node Scroll(Node content, Direction direction) {
    return Widget("Scroll", [content, direction](const Site& site) {
        return site.surface == Surface::Canvas ? CanvasScroll(content, direction) : WorldScroll(content, direction);
    });
}

void FitAroundItems(SceneObject& items, Direction direction) {
    Vector2 extent(0);
    for (const auto& item : items.Children()) {
        if (const Ref<UiRect> rect = item->Get<UiRect>(); rect && item->IsActiveSelf()) {
            // Items run right and down from the origin, so y is negative and its size counts. An
            // item 30 high at y = -34 needs 34 + 30 = 64. Inactive items are skipped, and with
            // none left the extent is zero.
            extent = glm::max(extent, glm::abs(Vector2(item->LocalPosition())) + rect->Size());
        }
    }
    UiRect& area = *items.Get<UiRect>();
    area.SetHeight(extent.y);
    if (direction == Direction::Across) {
        area.SetWidth(extent.x);
    }
}

} // namespace Com::Brenmoor::Talvane::Kit
