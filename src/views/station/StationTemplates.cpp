#include "views/station/StationTemplates.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "runtime/StaticCameras.h"
#include "tutorials/TutorialPlacement.h"
#include "ui/kit/Kit.h"
#include "ui/kit/TouchArea.h"
#include "views/station/StationModels.h"
#include "views/station/StationModuleSprite.h"
#include "views/station/StationModuleVisual.h"
#include "views/station/StationScenery.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

/// Behind the home screen's panels.
constexpr float LabelDepth = 10;
/// What the banners and the fleet's card take of the upper corners, which labels keep out of.
constexpr float SidePanelWidth = 352 / Theme::PixelsPerUnit;

/// Keeps its object, a piece of the interface, level and over the place where a point of its parent is seen. The
/// parent floats with its module, and a tap counts where the finger lifts, so the label's touch area reaches over the
/// whole of that float. On a narrow screen, or with long names, the labels at the back are pushed towards the middle
/// until they would meet: a label that would touch one placed before it goes down beneath that one.
class LabelAnchor final : public Component {
public:
    explicit LabelAnchor(const Vector3& point) : point(point) {}

    void OnEnable() override { shown.push_back(this); }
    void OnDisable() override { std::erase(shown, this); }

    void OnRender() override {
        if (std::exchange(laidOutFrame, Time::FrameCount()) == Time::FrameCount()) {
            return;
        }
        const Ref<Camera> world = StaticCameras::World_Camera();
        if (!world) {
            return;
        }
        std::vector<Rect> taken;
        for (LabelAnchor* anchor : shown) {
            taken.push_back(anchor->Place(*world, taken));
        }
    }

private:
    /// One step of the spacing between two labels.
    static constexpr float Gap = 8 / Theme::PixelsPerUnit;

    /// Places the label clear of those already placed, and gives back where it is.
    Rect Place(const Camera& world, const std::vector<Rect>& taken) {
        const SceneObject& visual = *Object().Parent();
        const Vector3 at = visual.LocalToWorld(point);
        const Vector2 seen = SeenAt(world, at);
        const UiRect& rect = *Get<UiRect>();
        const Vector2 scale = Vector2(Object().WorldScale());
        const Vector2 size = rect.Size() * scale;
        Vector2 place = seen;
        if (place.y > 0) {
            const Camera& screen = *StaticCameras::UI_Camera();
            const float room = screen.OrthographicSize() * screen.Aspect() - SidePanelWidth - rect.Width() / 2;
            place.x = std::min(std::max(place.x, -room), room);
        }
        const Vector2 below = rect.Pivot() * size;
        // Each move goes down, below a label it would touch, so it settles within one pass a label.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : taken) {
                const Rect area = Rect::FromCorner(place - below, size);
                const float beneath = other.min.y - Gap - (size.y - below.y);
                if (beneath < place.y && Rect{area.min - Gap, area.max + Gap}.Overlaps(other)) {
                    place.y = beneath;
                    moved = true;
                }
            }
        }
        Object().SetPosition({place, LabelDepth});
        Object().SetEulerAngles({0, 0, 0});

        const SceneObject& floating = *visual.Parent();
        const SceneObject& deck = *floating.Parent();
        const Vector3 rise = deck.LocalToWorld({0, 1, 0}) - deck.LocalToWorld({0, 0, 0});
        const float height = floating.LocalPosition().y;
        Get<TouchArea>()->Sweep(
            (SeenAt(world, at + rise * (-StationModuleSprite::FloatHeight - height)) - seen) / scale,
            (SeenAt(world, at + rise * (StationModuleSprite::FloatHeight - height)) - seen) / scale);
        return Rect::FromCorner(place - below, size);
    }

    static Vector2 SeenAt(const Camera& world, const Vector3& point) {
        return StaticCameras::UI_Camera()->ViewportToWorld(world.WorldToViewport(point));
    }

    /// The labels in the order they came, which is the order they are placed in.
    static inline std::vector<LabelAnchor*> shown;
    static inline std::int64_t laidOutFrame = -1;

    Vector3 point;
};

struct ModuleLook {
    ModuleType module;
    const char* icon;
    /// From the middle of the deck: below the modules in front, and above those at the back.
    Vector3 labelPlace;
    /// How far a label above its module rises with each stage.
    float labelRise = 0;
};

constexpr std::array Looks{
    ModuleLook{ModuleType::ControlCenter, "command", {0, -1.3F, -2.9F}},
    ModuleLook{ModuleType::ShipYard, "shipyard", {0, -0.9F, -2.9F}},
    ModuleLook{ModuleType::WorkShop, "workshop", {0, -0.9F, -2.9F}},
    // Low enough, even at the last stage, to leave room above for the two lines of the news ticker.
    ModuleLook{ModuleType::ResearchLab, "research", {0, 2.6F, 0}, 0.15F},
    ModuleLook{ModuleType::DroneBay, "drone", {0, 2.6F, 0}, 0.15F},
};

Node ModuleLabel(const char* icon) {
    return Widget("Label", [icon](const Site& site) {
        auto& label = site.object.Add<StationModuleNameAttachment>();
        const Node text = Column({Body().Bind(label.nameLabel), Caption().Bind(label.stateLabel)}).Gap(0);
        const Node alert = Stack({Icon("check").Tint(Tone::Plain).Size(22).At(Anchor::Center)})
                               .Size(34)
                               .On(Skin::Disc)
                               .Tint(Tone::Good);
        return Row({Icon(icon).Tint(Tone::Accent), text})
            .Gap(1.5F)
            .Padding(1.5F, 0.75F, 2.5F, 0.75F)
            .On(Skin::Panel)
            .Tappable()
            .Over(alert.At(Anchor::TopRight, 12, 12).Hidden().Bind(label.alertIcon));
    });
}

constexpr int CircleTexels = 256;

/// A thin line of light along the edge of the picture.
Bitmap PaintCircle() {
    constexpr float Middle = (CircleTexels - 1) / 2.0F;
    constexpr float Softness = 3;
    Bitmap bitmap(CircleTexels, CircleTexels);
    for (int y = 0; y < CircleTexels; ++y) {
        for (int x = 0; x < CircleTexels; ++x) {
            const float offLine = std::abs(glm::length(Vector2(x, y) - Middle) - (Middle - Softness));
            bitmap.At(x, y) = Color32::From({1, 1, 1, 1 - glm::smoothstep(0.0F, Softness, offLine)});
        }
    }
    return bitmap;
}

SpriteRenderer& AddCircle(SceneObject& container, float height) {
    static const SpritePtr ring =
        Sprite::Create(Texture::Create(CircleTexels, CircleTexels, PaintCircle, {.mipLevels = 2}));
    SceneObject& object = SceneObject::Create("Circle", &container);
    object.SetLocalPosition({0, height, 0});
    object.SetLocalEulerAngles({90, 0, 0});
    SpriteRenderer& circle = object.Add<SpriteRenderer>(ring);
    circle.SetMaterial(Material::DefaultAdditive());
    circle.SetSize(Vector2(2.25F * StationModels::DeckRadius));
    return circle;
}

StationModuleVisualAttachment& AddCircles(SceneObject& root) {
    SceneObject& container = SceneObject::Create("Circles", &root);
    auto& circles = container.Add<StationModuleVisualAttachment>();
    circles.circleContainer = container;
    circles.circleA = AddCircle(container, -0.1F);
    circles.circleB = AddCircle(container, 0.1F);
    return circles;
}

/// Builds one stage of a module. The model is made on first use, and kept for the player's next visit.
auto ModuleTemplate(const ModuleLook& look, int stage) {
    return [look, stage, model = std::make_shared<Models::ModelPtr>()](StationModuleVisual& visual) {
        if (!*model) {
            *model = std::make_shared<const Models::Model>(StationModels::Module(look.module, stage));
        }
        SceneObject& root = visual.Object();
        root.SetLayer(Layer::World);
        AddUprightModel(root, *model);
        visual.visualAttachment = AddCircles(root);

        Node labelNode = ModuleLabel(look.icon);
        if (look.module == ModuleType::ShipYard) {
            // Where the tutorials lead a new player to the fleet bay: high enough that a Spanish message of two lines
            // on a 5:4 screen passes above the Control Center's label.
            labelNode = WithMessageAnchor(Marked(labelNode, "fleetBayButtonLocation"), "fleetBayButtonMessage",
                                          Anchor::Top, 0, 180);
        }
        SceneObject& label = Instantiate(labelNode, &root);
        label.Add<LabelAnchor>(look.labelPlace + Vector3(0, look.labelRise * static_cast<float>(stage), 0));
        visual.nameAttachment = label.Get<StationModuleNameAttachment>();
    };
}

} // namespace

void RegisterStationModules() {
    for (const ModuleLook& look : Looks) {
        for (int stage = 1; stage <= StationModels::StageCount; ++stage) {
            Resources::Register<StationModuleVisual>(StationModuleVisual::ResourceName(look.module, stage),
                                                     ModuleTemplate(look, stage));
        }
    }
}

} // namespace Com::Brenmoor::Talvane
