/*
 * Registers a template for each visual type and assembles the region's view from its camera,
 * background, containers, overlays and status screen. `RegionResourceLoader` finds the entity
 * templates by the names they are registered under here. An entity's pick, shield and highlight
 * sizes all derive from its model's radius. The view's root is inactive while it is put together,
 * so that its references are set before `RegionView::OnEnable` uses them.
 */
#include "battle/effects/BattleEffects.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "ui/input/InputCamera.h"
#include "ui/kit/Kit.h"
#include "ui/layout/ScreenCover.h"
#include "views/CameraStack.h"
#include "views/WorldController.h"
#include "views/entities/TargetLine.h"
#include "views/models/ModelLibrary.h"
#include "views/models/ModelObjects.h"
#include "views/region/RegionCamera.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionResourceLoader.h"
#include "views/region/RegionView.h"
#include "views/region/effects/ActivityEffect.h"
#include "views/region/overlays/RegionOverlays.h"
#include "views/region/scenery/AreaMeshes.h"
#include "views/region/scenery/RegionBackground.h"
#include "views/region/scenery/SceneryOrder.h"
#include "views/region/totems/TotemTemplates.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

using namespace Kit;

/// Even the smallest ship has to be easy to hit with a finger.
constexpr float LeastPickRadius = 3.2F;
constexpr float ShieldClearance = 1.2F;
constexpr int RingTexels = 256;

/// An additive circle with a faint glow inside. `dashes` cuts its line into that many pieces.
SpritePtr RingSprite(float opacity, int dashes) {
    const auto paint = [opacity, dashes] {
        // The margin of 0.05 lets the line fade out before the sprite's edge, where only e^-10 of
        // it is left.
        constexpr float Radius = 0.95F;
        Bitmap bitmap(RingTexels, RingTexels);
        for (int y = 0; y < RingTexels; ++y) {
            for (int x = 0; x < RingTexels; ++x) {
                // Maps the texel's centre to the range from -1 to 1: texel 0 lands at -0.996 and
                // texel 255 at 0.996.
                const Vector2 at = (Vector2(x, y) + 0.5F) * (2.0F / RingTexels) - 1.0F;
                const float inset = Radius - glm::length(at);
                // With no dashes the cosine is 1 everywhere, 3 + 6 is clamped to 1 and the line
                // stays whole. With 8 it swings eight times round the circle, and the line
                // vanishes where it is below -0.5, a third of each swing.
                const float dash = Clamp01(3 + 6 * std::cos(static_cast<float>(dashes) * std::atan2(at.y, at.x)));
                // Inside the circle the glow starts at 0.3 and fades inwards, to about 0.15 at an
                // inset of 0.1.
                const float glow = inset > 0 ? 0.3F * std::exp(-7 * inset) : 0;
                // The line is a narrow bell that falls to half at an inset of 0.013, under two
                // texels. Taking the larger of line and glow keeps them from adding up.
                bitmap.At(x, y) =
                    Color32::From({1, 1, 1, opacity * dash * std::max(std::exp(-4000 * inset * inset), glow)});
            }
        }
        return bitmap;
    };
    return Sprite::Create(Texture::Create(RingTexels, RingTexels, paint, {.mipLevels = 4}));
}

SpriteRenderer& AddRing(SceneObject& parent, const char* name, const SpritePtr& sprite, float radius) {
    SceneObject& object = SceneObject::Create(name, &parent);
    object.SetLocalPosition({0, 0, 0.6F});
    SpriteRenderer& ring = object.Add<SpriteRenderer>(sprite);
    // The size is the sprite's full width, so the painted line lies at 95% of `radius`.
    ring.SetSize(Vector2(2 * radius));
    ring.SetMaterial(Material::DefaultAdditive());
    ring.SetSortingOrder(SceneryOrder::Highlight);
    return ring;
}

void AddHighlights(RegionEntityVisual& visual, float radius) {
    // Static, so that each sprite is made once and shared by all the entities with highlights.
    static const SpritePtr whole = RingSprite(0.6F, 0);
    static const SpritePtr dashed = RingSprite(0.9F, 8);
    // For a model of radius 4 the rings get 5.1 and 5.8, so the dashed one encloses the whole one.
    // The fixed parts keep small models clear of their rings.
    visual.highlight = AddRing(visual.Object(), "Highlight", whole, radius * 1.15F + 0.5F);
    visual.warHighlight = AddRing(visual.Object(), "WarHighlight", dashed, radius * 1.15F + 1.2F);
    visual.warHighlight->SetTint(Theme::Danger);
}

/// What nobody can own has no side to show.
bool IsNatural(RegionVisualType type) {
    // Goes by the enumerator's name, so renaming a type or adding one can change whether it gets
    // highlights.
    const std::string name = EnumName(type);
    return name.ends_with("Asteroid") || name.ends_with("Cloud") || name.ends_with("Sun") ||
           name.starts_with("Debris") || type == RegionVisualType::Blackhole;
}

void BuildEntity(RegionEntityVisual& visual, RegionVisualType type) {
    SceneObject& root = visual.Object();
    const Models::ModelPtr model = Models::ModelLibrary::Get(type);
    root.SetLayer(Layer::World);
    // A model without a painter leaves the list empty, and `UpdatePaint` then does nothing.
    if (const Ref<Models::EntityPainter> painter = Models::AddModel(root, model).painter) {
        visual.entityPainters = {painter};
    }
    Models::AddHullCollider(root, *model);
    Models::AddEngineTrail(root, *model);

    SceneObject& pick = SceneObject::Create("Pick", &root);
    pick.SetLayer(Layer::UI);
    // A model of radius 1 gets 3.2, one of radius 5 keeps 5. `RegionView::ShowWhereTapsGo`
    // reserves screen space by the same radius.
    visual.PickRadius = std::max(model->radius, LeastPickRadius);
    pick.Add<SphereCollider3D>(visual.PickRadius);

    visual.VisualRadius = model->radius;
    visual.ShieldRadius = model->radius * ShieldClearance;
    visual.destroyEffect = Battles::DeathEffect(model->radius);
    visual.warpInEffect = visual.warpOutEffect = Battles::WarpInEffect();
    if (!IsNatural(type)) {
        AddHighlights(visual, model->radius);
    }
}

Node StatusTemplate(RegionView& view) {
    const Node connecting = Panel(Heading("{T:AuthFlow_Loading}").Centred().MinWidth(280));
    const Node quality = Row({
        Caption("{T:Region_Textures}"),
        Chip("{T:Region_TexturesLow}").Bind(view.lowButton),
        Chip("{T:Region_TexturesMedium}").Bind(view.medButton),
        Chip("{T:Region_TexturesHigh}").Bind(view.highButton),
    });
    return WorldScreen(Depth::Hud + 1, {
                                           connecting.At(Anchor::Center).Bind(view.connectingContainer),
                                           quality.Padding(18, 0, 0, 3).With<ScreenCover>().At(Anchor::BottomLeft),
                                       });
}

void BuildView(SceneObject& root) {
    // Has to come before the view is added, because `OnEnable` uses the quality buttons, which are
    // bound only when the status template is instantiated at the end.
    root.SetActive(false);
    RegionView& view = root.Add<RegionView>();

    SceneObject& eye = SceneObject::Create("RegionCamera", &root);
    view.gameCamera = CameraStack::AddWorldCamera(eye);
    RegionCamera& camera = eye.Add<RegionCamera>();
    camera.worldInput = eye.Add<InputCamera>();
    camera.regionView = view;
    // A child of the root and not of the eye, so it does not inherit the camera's movement.
    camera.audioListener = SceneObject::Create("Listener", &root);
    camera.audioListener->Add<AudioListener>();
    view.regionCamera = camera;

    RegionBackground::Create(root, camera);
    view.totemContainer = SceneObject::Create("Totems", &root);
    view.entityContainer = SceneObject::Create("Entities", &root);
    view.movementLine = TargetLine::Create(&root, Theme::Accent);
    // Hidden until `UpdateCourseLine` finds a course to draw.
    view.movementLine->Object().SetActive(false);

    AddRegionOverlays(view);
    Instantiate(StatusTemplate(view), &root);
}

} // namespace

void CreateRegionView() {
    for (const RegionVisualType type : EnumValues<RegionVisualType>()) {
        Resources::Register<RegionEntityVisual>(RegionResourceLoader::VisualName(type),
                                                [type](RegionEntityVisual& visual) { BuildEntity(visual, type); });
    }
    RegisterAreaMeshes();
    RegisterTotems();
    Entities::RegisterActivityEffects();
    // Comes last, because the view looks its templates up by name as soon as it loads entities.
    WorldController::Attach(WorldView::Region, SceneObject::Build("RegionView", BuildView));
}

} // namespace Com::Brenmoor::Talvane::Regions
