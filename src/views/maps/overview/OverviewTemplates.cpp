/*
 * Builds the region map's scene: the camera, the templates that RegionMapWorld copies for items,
 * areas, warp points and allies, the panels on the screen, and the stops of the tour. The builders
 * create the visuals and bind their parts to the fields of RegionMapWorld, RegionMapIcon,
 * RegionMapArea and the unlock view, which fill and switch them at run time. CreateRegionMap is
 * the entry: it registers the chart designs first, then attaches the finished scene to the world's
 * views.
 */
#include "views/maps/overview/OverviewTemplates.h"

#include "engine/render/Glow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/region/RegionMapTutorial.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "views/WorldController.h"
#include "views/maps/MapArt.h"
#include "views/maps/MapScene.h"
#include "views/maps/overview/MapDesigns.h"
#include "views/maps/overview/RegionKeyUnlockView.h"
#include "views/maps/overview/RegionMapArea.h"
#include "views/maps/overview/RegionMapIcon.h"
#include "views/maps/overview/RegionMapWorld.h"
#include "world/regions/RegionAreaMap.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

using namespace Kit;

constexpr Viewpoint Nearest{.height = 11, .tilt = 24};
constexpr Viewpoint Farthest{.height = 38, .tilt = 8};

/// Behind the home screen's own controls.
constexpr float PanelDepth = Depth::Hud + 3;
constexpr float SunPixels = 72;
/// Fleets are drawn over every other marker.
constexpr std::int16_t FleetOrder = 1;

struct ItemLook {
    RegionVisualType type;
    const char* icon;
    float pixels;
    /// Until an area's colours replace it.
    Tone tone;
};

// One template is made per row. An item whose type has neither a row here nor the sun's template
// is left off the map by RegionMapWorld::AddItem.
constexpr ItemLook ItemLooks[] = {
    {RegionVisualType::Outpost_1, "building", 60, Tone::Text},
    {RegionVisualType::CoreOutpost_1, "station", 68, Tone::Text},
    {RegionVisualType::PrimaryOutpost_1, "crown", 68, Tone::Text},
    {RegionVisualType::AsteroidMine_1, "mine", 44, Tone::Muted},
    {RegionVisualType::ShieldGenerator_1, "shields", 44, Tone::Muted},
    {RegionVisualType::DefenseHanger_1, "defend", 44, Tone::Muted},
    {RegionVisualType::SecurityWarpGate, "warp", 64, Tone::Accent},
    {RegionVisualType::UnstableWarpGate, "warp", 64, Tone::Warning},
    {RegionVisualType::XenoWarpGate, "galaxy", 64, Tone::Danger},
    {RegionVisualType::NightRavenBase, "skull", 64, Tone::Danger},
    {RegionVisualType::RavenRailgun, "bombard", 52, Tone::Danger},
};

/// The rings that spread from a place which fleets can warp to.
class WarpRipple final : public Component {
public:
    /// `phase` is the share of a cycle by which it runs ahead.
    explicit WarpRipple(float phase) : phase(phase) {}

private:
    static constexpr double CycleSeconds = 2.4;

    void OnUpdate() override {
        // The age within the cycle, from 0 up to 1. At 3 seconds with a phase of 0.5 it is the
        // remainder of 1.25 + 0.5, so 0.75: the ring has grown to 1.95 and faded to an opacity of
        // 0.25.
        const auto age = static_cast<float>(std::fmod(Time::UnscaledTime() / CycleSeconds + phase, 1));
        Object().SetLocalScale(Vector3(Lerp(0.9F, 2.3F, age)));
        Get<Renderer>()->Overrides().SetColor("_Color", Theme::Accent.WithAlpha(1 - age));
    }

    float phase;
};

// Starts hidden; RegionMapIcon::SetAlertStatus shows the one that fits the item's state.
Node AlertBadge(const char* icon, Tone tone) {
    return MapBadge(Icon(icon).Tint(tone), 36, Swatch(Skin::Ring).Tint(tone)).At(Anchor::TopRight, 16, 16).Hidden();
}

void BuildItemIcon(SceneObject& object, const ItemLook& look) {
    RegionMapIcon& icon = object.Add<RegionMapIcon>();
    const Node rim = Swatch(Skin::Ring).Tint(look.tone).Bind(icon.bottomColor);
    // The last size never falls below the touch target, so a small badge does not make for a small
    // place to tap.
    BuildMarker(object,
                MapBadge(Icon(look.icon).Tint(look.tone).Bind(icon.topColor), look.pixels, rim)
                    .Over(AlertBadge("battle", Tone::Danger).Bind(icon.attackAlertContainer))
                    .Over(AlertBadge("shields", Tone::Warning).Bind(icon.shieldAlertContainer)),
                std::max(look.pixels, Theme::TouchTarget));
}

void BuildSunIcon(SceneObject& object) {
    // Needed even though nothing is bound to it: RegionMapWorld::AddItem takes this component from
    // the copy to set its id and click handler. The colours and alerts stay empty, which the icon
    // allows.
    object.Add<RegionMapIcon>();
    BuildMarker(object, SunMarker(SunPixels), SunPixels);
}

MeshRenderer& AddFlatMesh(SceneObject& parent, MeshPtr mesh, MaterialPtr material) {
    MeshRenderer& renderer =
        SceneObject::Create("Shape", &parent).Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.SetSortingOrder(AreaOrder);
    return renderer;
}

void BuildArea(SceneObject& object) {
    RegionMapArea& area = object.Add<RegionMapArea>();
    // The meshes start out empty because the shape depends on the area's range, which is known
    // only once RegionMapWorld::AddArea calls Create.
    area.edgeMesh = AddFlatMesh(object, nullptr, MapShapeMaterial());
    area.borderMesh = AddFlatMesh(object, nullptr, MapShapeMaterial());
    const Node name = Caption().Tint(Tone::Text).Wrapped().Centred().Width(280).Bind(area.nameText);
    BuildMarker(SceneObject::Create("Name", &object), Node("Name").Size(0).Over(Below(name, 38)));
}

void BuildWarpMarker(SceneObject& object) {
    // Half a cycle apart, so that a new ring sets out every 1.2 seconds while the other is
    // halfway.
    for (const float phase : {0.0F, 0.5F}) {
        AddFlatMesh(object, Mesh::Quad(), Glow::Ring()).Add<WarpRipple>(phase);
    }
}

void BuildFleetMarker(SceneObject& object, Color color, float size) {
    const auto addLayer = [&](Skin skin, Color tint, float side) {
        SpriteRenderer& sprite = SceneObject::Create("Layer", &object).Add<SpriteRenderer>(SpriteOf(skin));
        sprite.SetTint(tint);
        sprite.SetSize(Vector2(side));
        sprite.SetSortingOrder(FleetOrder);
    };
    addLayer(Skin::Halo, color.WithAlpha(0.6F), size * 3);
    addLayer(Skin::Disc, Theme::Space, size * 1.25F);
    addLayer(Skin::Disc, color, size);
}

Node KeyTemplate(RegionKeyUnlockItem& row) {
    return Row({ItemRow().Grow().Bind(row.item), TextButton("{T:Map_UseKey}").Width(144).Bind(row.button)}).Gap(2);
}

Node UnlockTemplate(RegionKeyUnlockView& view) {
    const Node heading = Row({Icon("lock").Tint(Tone::Warning), Heading("{T:Map_LockedTitle}")});
    // The three share one place, and RegionKeyUnlockView::SetWaiting chooses between them. The
    // fixed height below keeps the panel from changing size as they swap.
    const Node keys = Stack({
        Scroll(Column({Template(view.itemTemplate, KeyTemplate)})).Bind(view.keyContainer),
        Notice("block", "{T:Map_NoKeys}").Bind(view.noKeysContainer),
        Notice("hourglass", "{T:Map_Unlocking}").Bind(view.loaderContainer),
    });
    return Panel(Column({
                            heading.Justify(Place::Center),
                            Paragraph("{T:Map_LockedText}").Centred().Tint(Tone::Muted),
                            keys.Height(240),
                        })
                     .Gap(2))
        .Padding(3)
        .Width(720);
}

Node PanelsTemplate(RegionMapWorld& map) {
    const Node title =
        Panel(Column({Heading().Bind(map.nameLabel), Caption().Bind(map.descriptionLabel)}).Gap(0)).Padding(3, 1);
    const Node access = Panel(Row({Icon("unlock").Size(32).Tint(Tone::Good), Body().Bind(map.warpKeyTimer)}))
                            .Padding(3, 1)
                            .Bind(map.warpKeyNoticeContainer);
    return WorldScreen(PanelDepth,
                       {
                           Stack({title}).Padding(2).At(Anchor::TopLeft),
                           Stack({access}).Padding(0, 22).At(Anchor::Top),
                           View(map.warpLockedView, UnlockTemplate).At(Anchor::Center).Hidden(),
                       })
        .Over(MessageAt("tourMessage", Anchor::Center, 0, -200));
}

/// The middle of the region's first area of that kind, in region units.
Vector2 MiddleOfFirst(const RegionAreaMap& layout, SectorType type) {
    // Areas without any surface are passed over, which also keeps the division below from being by
    // zero.
    for (const AreaDefinition& area : layout.areas) {
        if (area.Type != type || area.TotalArea <= 0) {
            continue;
        }
        Vector2 sum(0);
        for (const AreaDefinition::Triangle& triangle : area.Triangles) {
            // Each triangle's middle counts by its area. Two triangles with middles at x = 0 and x
            // = 3 and areas of 1 and 2 give a sum of 6, and 6 / 3 puts the middle at x = 2.
            sum += (triangle.a + triangle.b + triangle.c) / 3.0F * triangle.Area;
        }
        return sum / area.TotalArea;
    }
    // Without such an area the stop falls on the region's centre.
    return Vector2(0);
}

SceneObject& TourStop(SceneObject& root, const char* name, Vector2 regionPosition) {
    SceneObject& stop = SceneObject::Create(name, &root);
    // The same scaling that RegionMapWorld uses for its icons, so that a stop lies exactly on the
    // feature it points at.
    stop.SetLocalPosition({regionPosition * RegionMapWorld::DisplayScale, 0});
    return stop;
}

/// The tour of "r_bronze", with its stops on that region's features.
void PlaceTour(SceneObject& root, RegionMapWorld& map) {
    // The stops are laid out for this region only, whichever one the map shows later;
    // RegionMapWorld::Set begins the tour just for this id.
    const RegionAreaMap& bronze = RegionAreaMap::Get(RegionOverview::BronzeID);
    RegionMapTutorial& tour = root.Add<RegionMapTutorial>();
    tour.regionMap = map;
    tour.asteroidPosition = TourStop(root, "AsteroidStop", MiddleOfFirst(bronze, SectorType::AsteroidField));
    tour.debrisPosition = TourStop(root, "DebrisStop", MiddleOfFirst(bronze, SectorType::DebrisField));
    tour.sunPosition = TourStop(root, "SunStop", RegionMapTutorial::BronzeSun);
    tour.warpPosition = TourStop(root, "WarpStop", RegionMapTutorial::BronzeGate);
    // Found by the name given in PanelsTemplate, so the panels must already have been
    // instantiated.
    tour.messagePosition = FindMarker(root, "tourMessage");
}

void BuildRegionMap(SceneObject& root) {
    MapCamera& camera = AddMapCamera(root, Nearest, Farthest);
    RegionMapWorld& map = root.Add<RegionMapWorld>();
    map.mapCamera = camera;

    for (const ItemLook& look : ItemLooks) {
        // The row is captured by value because the builder is handed on beyond this turn of the
        // loop.
        map.itemTemplates[look.type] =
            AddMapTemplate(root, "Item", [look](SceneObject& icon) { BuildItemIcon(icon, look); });
    }
    map.itemTemplates[RegionVisualType::YellowSun] = AddMapTemplate(root, "Sun", BuildSunIcon);
    map.areaTemplate = AddMapTemplate(root, "Area", BuildArea);
    map.warpTemplate = AddMapTemplate(root, "Warp", BuildWarpMarker);
    map.allyTemplate =
        AddMapTemplate(root, "Ally", [](SceneObject& ally) { BuildFleetMarker(ally, Theme::Accent, 0.14F); });
    // Unlike the other markers this one is shown itself and not copied, as there is a single fleet
    // of the player's to mark.
    map.selfIcon = AddMapTemplate(root, "Self", [](SceneObject& self) { BuildFleetMarker(self, Theme::Good, 0.2F); });
    Instantiate(PanelsTemplate(map), &root);
    PlaceTour(root, map);
}

} // namespace

void CreateRegionMap() {
    RegisterMapDesigns();
    WorldController::Attach(WorldView::RegionMap, SceneObject::Build("RegionMap", BuildRegionMap));
}

} // namespace Com::Brenmoor::Talvane::Maps
