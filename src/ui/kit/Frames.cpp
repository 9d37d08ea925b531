/*
 * Builds window frames and whole-screen roots out of nodes, and keeps their sizes right while they
 * are shown. `BareFrame` records a build step that creates a `UIContainer`, fills it through
 * `AddHeader` and `AddBody`, and adds a `FrameFitter`, which goes on resizing the container. The
 * first fit comes last, because it measures the content that `AddBody` binds. `CanvasHost` links
 * the two surfaces, converting between world units and canvas pixels in both directions. Lower z
 * lies nearer the viewer throughout.
 */
#include "ui/kit/Frames.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiRect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteMask.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Labels.h"
#include "ui/kit/NodeData.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/UIContainer.h"
#include "ui/windows/UIContainerHexes.h"
#include "ui/windows/UISubmenu.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

constexpr float CameraDistance = 50;
constexpr float TallestFrame = 9.3F;
constexpr float WidestFrame = 17;
constexpr float ScreenMargin = 0.5F;
constexpr float HeaderPixels = 82;
constexpr float MenuPixels = 80;
constexpr float HexagonPixels = 150;

// Depths inside a frame. The content lies between 0 and the blockers, and the header in front of them.
constexpr float ShadeZ = 0.9F;
constexpr float BackgroundZ = 0.6F;
constexpr float RippleZ = 0.5F;
constexpr float BlockerZ = -3;
constexpr float HeaderZ = -3.5F;

Vector2 ScreenUnits() {
    return Vector2(Ratio(Display::Width(), Display::Height()), 1) * (Theme::ScreenHeight / Theme::PixelsPerUnit);
}

// Indexed by the order of `FrameSize`. A new size needs its entry at the same place, or `at`
// throws for a value past the end.
float LeastWidthOf(FrameSize size) {
    constexpr std::array Widths{7.6F, 9.8F, 12.0F, 12.0F, 12.0F};
    return Widths.at(ToUnderlying(size));
}

/// Keeps a frame as high as its content, or as wide as a screen that is being resized.
class FrameFitter final : public Component {
public:
    explicit FrameFitter(FrameSize size) : size(size) {}

    Ref<UIContainer> frame;
    FrameSize size;

    // The width goes first, since the height measured afterwards can depend on it, as with text
    // that wraps.
    void Fit() {
        // For `Full`, a screen 20 units wide gives min(19.5, 17) = 17, and one of 12 gives 11.5,
        // which is then raised to the least width of 12.
        const float screenWidth = std::min(ScreenUnits().x - ScreenMargin, WidestFrame);
        Apply(frame->width, size == FrameSize::Full ? std::max(LeastWidthOf(size), screenWidth) : LeastWidthOf(size));
        // Relies on `Large` and `Full` being the last sizes. For the others a wanted height of 5
        // stays 5, and 11 is cut to 9.3.
        Apply(frame->height, size >= FrameSize::Large ? TallestFrame : std::min(WantedHeight(), TallestFrame));
    }

private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    // Measures the padded stack that `AddBody` puts inside `frame.content`, so that stack must
    // stay its first child. The header is no part of it and is added on top.
    float WantedHeight() const {
        frame->content->Rebuild();
        const UiRect& padded = *frame->content->Object().Children().front()->Get<UiRect>();
        return padded.Measure(Axis::Vertical).preferred + frame->HeaderHeightOffset();
    }

    // `length` is the frame's own width or height. As `Fit` runs every frame, the tolerance keeps
    // rounding noise from causing a `Resize` each time.
    void Apply(float& length, float wanted) {
        if (std::abs(length - wanted) > 1e-3F) {
            length = wanted;
            frame->Resize();
        }
    }
};

/// Holds a canvas in a world-space rectangle. It keeps the canvas's content over that rectangle, and asks the layout
/// around it for the height which that content wants.
class CanvasHost final : public Component {
public:
    // The extra stack becomes `content`, with the node's rectangle as its first child, which
    // `Follow` measures. `Follow` is hooked up after that, as it reads `content` unchecked.
    void Build(const Node& node) {
        // Without a rectangle between them, the canvas takes no part in the layout of its host.
        SceneObject& canvas = SceneObject::Create("Canvas", &SceneObject::Create("Plane", &Object()));
        canvas.Add<Canvas>();
        SceneObject& root = SceneObject::Create("Content", &canvas);
        Stack({node}).Bind(content).BuildOn(root, Surface::Canvas);
        Object().GetOrAdd<UiRect>().OnSizeChanged.Add(this, &CanvasHost::Follow);
    }

private:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

    // Size and place travel from the host to the canvas, then the wanted height travels back as a
    // hint. The width must be set and the layout rebuilt before measuring, since the height can
    // depend on it.
    void Follow() {
        UiRect& area = *Get<UiRect>();
        content->SetWidth(area.Width() * Theme::PixelsPerUnit);
        content->SetHeight(area.Height() * Theme::PixelsPerUnit);
        content->SetAnchoredPosition(Vector2(Object().Position()) * Theme::PixelsPerUnit);
        // A host at z -3 gets a plane distance of 47, so the canvas keeps its depth among the
        // things of the world.
        content->GetInParents<Canvas>()->SetPlaneDistance(CameraDistance + Object().Position().z);
        content->Rebuild();

        const SizeRange wanted = content->Object().Children().front()->Get<UiRect>()->Measure(Axis::Vertical);
        area.SetHints(Axis::Vertical,
                      {.preferred = wanted.preferred / Theme::PixelsPerUnit, .flexible = wanted.flexible});
    }

    Ref<UiRect> content;
};

class ScreenFollower final : public Component {
    void OnAttached() override { OnUpdate(); }
    void OnUpdate() override { Object().GetOrAdd<UiRect>().SetSize(ScreenUnits()); }
};

/// The frame places its own parts, by their centres or by their top edges.
SceneObject& AddPart(SceneObject& parent, const Node& node, Vector3 position) {
    SceneObject& part = SceneObject::Create(node.Described().name, &parent);
    node.BuildOn(part, Surface::World);
    part.SetLocalPosition(position);
    return part;
}

// Sits in front of the content and behind the header, so that the header's buttons stay in reach.
// The collider gets no size here; `AddBody` hands it to the `UIContainer`.
BoxCollider2D& AddBlocker(SceneObject& frame) {
    SceneObject& blocker = SceneObject::Create("Blocker", &frame);
    blocker.SetLocalPosition({0, 0, BlockerZ});
    blocker.Add<InputElement>();
    return blocker.Add<BoxCollider2D>();
}

void AddHeader(UIContainer& frame, FrameFields fields, const std::string& title, std::vector<Node> tabs) {
    SceneObject& header = SceneObject::Create("Header", &frame.Object());
    header.SetLocalPosition({0, 0, HeaderZ});
    frame.headerContainer = header;
    const float headerHeight = HeaderPixels / Theme::PixelsPerUnit;

    const Node heading = Title(title).Centred();
    if (fields.titleText) {
        heading.Bind(*fields.titleText);
    }
    AddPart(header,
            Stack({heading})
                .Padding(11, 0)
                .Height(HeaderPixels)
                .On(Skin::Header)
                .Origin(Anchor::Top)
                .Bind(frame.headerBackground),
            {});

    const Node close = IconButton("close").Named("Close").Size(54).Bind(frame.closeButton);
    // The button is built either way, so `frame.closeButton` is bound even for a view that wants
    // none. Its centre lies 41 pixels down, halfway through the header's 82.
    AddPart(header, fields.closeButton ? close.Bind(*fields.closeButton) : close.Hidden(),
            {0, -headerHeight / 2, -0.1F});

    UISubmenu& submenu = frame.Add<UISubmenu>();
    // `Bind` writes to the description that copies of a node share, hence the unused result. It
    // has to come before `tabs` is moved from.
    for (const Node& tab : tabs) {
        tab.Bind(submenu.buttons);
    }
    const Node bar = TabBar(std::move(tabs)).Height(MenuPixels).Origin(Anchor::Top);
    AddPart(header, bar.Bind(frame.menuBackground).Bind(submenu.container), {0, -headerHeight, 0});
}

void AddRipple(SceneObject& body, InputElement& background) {
    SceneObject& ripple = SceneObject::Create("Ripple", &body);
    ripple.SetLocalPosition({0, 0, RippleZ});
    UIContainerHexes& hexes = ripple.Add<UIContainerHexes>();
    hexes.positioner = background;

    // Makes a fresh node for each hexagon. Bindings gather in a shared description, so one node
    // used throughout would carry those of `center` and `edges` together.
    const auto hexagon = [] { return Swatch(Skin::Hexagon).Tint(Tone::Plain, 0).Size(HexagonPixels); };
    AddPart(ripple, hexagon().Bind(hexes.center), {});
    for (int side = 0; side < 6; ++side) {
        const float angle = static_cast<float>(side) * Pi / 3;
        const Vector3 direction(std::cos(angle), std::sin(angle), 0);
        // The edges lie 60 degrees apart and 0.92 * 150 = 138 pixels from the centre: side 0 at
        // (138, 0), side 1 at about (69, 120).
        AddPart(ripple, hexagon().Bind(hexes.edges), direction * (0.92F * HexagonPixels / Theme::PixelsPerUnit));
    }
}

void AddBody(UIContainer& frame, const Node& content) {
    SceneObject& root = frame.Object();
    AddPart(root, Swatch(Skin::Shade).Named("Blackout").Size(8000, 2000), {0, 0, ShadeZ});
    const Node background = Swatch(Skin::Window).Named("Background").Tappable().Bind(frame.containerBackground);
    // `Tappable` is what gives the background the `InputElement` dereferenced here.
    InputElement& backgroundInput = *AddPart(root, background, {0, 0, BackgroundZ}).Get<InputElement>();

    // A mask clips everything beside it, and the header must stay whole.
    SceneObject& body = SceneObject::Create("Body", &root);
    frame.contentMask = SceneObject::Create("Mask", &body).Add<SpriteMask>();
    AddRipple(body, backgroundInput);
    AddPart(body, Stack({Stack({content}).Padding(2, 2, 2, 1.5F)}).Named("Content").Bind(frame.content), {});

    for (Ref<BoxCollider2D>* blocker :
         {&frame.leftBlocker, &frame.rightBlocker, &frame.topBlocker, &frame.bottomBlocker}) {
        *blocker = AddBlocker(root);
    }
}

Node CanvasRoot(std::vector<Node> children) {
    const Node root = Stack(std::move(children)).Named("Canvas");
    root.Described().childSurface = Surface::Canvas;
    return root;
}

} // namespace

// Nothing is built until the node is. The step copies its arguments, but `fields` holds pointers
// into the view, which must still be alive then.
Node BareFrame(FrameFields fields, FrameSize size, std::string title, std::vector<Node> tabs, Node content) {
    return Node("Frame").Then([=](const Site& site) {
        UIContainer& frame = SceneObject::Create("Container", &site.object).Add<UIContainer>();
        AddHeader(frame, fields, title, tabs);
        AddBody(frame, content);

        FrameFitter& fitter = frame.Add<FrameFitter>(size);
        fitter.frame = frame;
        fitter.Fit();
    });
}

// Looks through inactive objects too, so it works on a window that is hidden. Without a fitter, or
// with the size unchanged, it does nothing.
void SetFrameSize(const SceneObject& window, FrameSize size) {
    const Ref<FrameFitter> fitter = window.GetInChildren<FrameFitter>(Inactive::Include);
    if (fitter && fitter->size != size) {
        fitter->size = size;
        fitter->Fit();
    }
}

Node Frame(Window& window, WindowLayer layer, FrameSize size, std::string title, Node content) {
    return Frame(window, layer, size, std::move(title), {}, content);
}

Node Frame(Window& window, WindowLayer layer, FrameSize size, std::string title, std::vector<Node> tabs, Node content) {
    window.layer = layer;
    return BareFrame({&window.titleText, &window.closeButton}, size, std::move(title), std::move(tabs), content)
        .Hidden();
}

Node OnCanvas(Node content) {
    return Widget("CanvasArea", [content](const Site& site) {
        site.object.Add<CanvasHost>().Build(content);
        return Node("CanvasArea");
    });
}

Node CanvasScreen(float depth, std::vector<Node> children) {
    return CanvasRoot(std::move(children)).Then([depth](const Site& site) {
        site.object.Get<UiRect>()->SetIgnoresLayout(true);
        // Depth 6 gives a distance of 56 and depth -44 one of 6, so lower depths come nearer the
        // camera.
        site.object.Add<Canvas>().SetPlaneDistance(CameraDistance + depth);
    });
}

Node WorldScreen(float depth, std::vector<Node> children) {
    return Stack(std::move(children)).Named("Screen").With<ScreenFollower>().Then([depth](const Site& site) {
        site.object.SetPosition({0, 0, depth});
    });
}

} // namespace Com::Brenmoor::Talvane::Kit
