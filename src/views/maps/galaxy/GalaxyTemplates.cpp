#include "views/maps/galaxy/GalaxyTemplates.h"

#include "base/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "model/regions/RegionOverview.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/first/GalaxyTutorials.h"
#include "tutorials/first/HomeTutorials.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "tutorials/region/RegionTutorials.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Kit.h"
#include "ui/render/Rotate.h"
#include "views/WorldController.h"
#include "views/maps/MapArt.h"
#include "views/maps/MapScene.h"
#include "views/maps/galaxy/InstantBattleIcon.h"
#include "views/maps/galaxy/MapItemPips.h"
#include "views/maps/galaxy/MapRegionIcon.h"
#include "views/maps/galaxy/MapView.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

using namespace Kit;

constexpr Viewpoint Nearest{.height = 21, .tilt = 42};
constexpr Viewpoint Farthest{.height = 46, .tilt = 20};

constexpr Color Sunlight = Color::FromRgb(0xFFB45A);
constexpr Color OrbitColor = Color::FromRgb(0x4C86C0, 0.3F);
constexpr float BeltRadius = 13.4F;
constexpr float RegionPixels = 112;
/// Below and to the left of the tutorial region, in the open space there: clear of the region, its name and the lane
/// down to its neighbour, on a narrow screen and in a longer language too.
constexpr Vector3 TutorialRegionMessageOffset{-3.6F, -2.2F, 0};

/// Where a region lies around the sun, and how it looks.
struct RegionPlace {
    const char* id;
    float orbit;
    /// Counterclockwise from the x axis.
    float degrees;
    Color hue;
    float pixels;

    Vector2 Position() const {
        return Vector2(std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)) * orbit;
    }
};

/// The names at the top keep clear of the news ticker's two lines over the middle of the screen and, on a narrow
/// screen, of the banners down its left side; every planet keeps clear of the fleet's card in the top right corner.
constexpr RegionPlace Regions[] = {
    {RegionOverview::DeltaID, 10.2F, 2, Color::FromRgb(0x3FA9F5), 104},
    {RegionOverview::TinyID, 13.4F, 118, Color::FromRgb(0x4FD8C0), 64},
    {RegionOverview::TutorialID, 10.2F, 166, Color::FromRgb(0x7FD86A), 76},
    {RegionOverview::WarID, 10.2F, 207, Color::FromRgb(0xF0604A), 92},
    {RegionOverview::XenoID, 10.2F, 40, Color::FromRgb(0xB060F0), 88},
    {RegionOverview::PvPAll, 10.2F, 93, Color::FromRgb(0xF05C9C), 80},
    {RegionOverview::BronzeID, 10.2F, 168, Color::FromRgb(0xE0A060), 88},
    {RegionOverview::BeltId, BeltRadius, 64, Color::FromRgb(0xC8BC9C), 72},
};

constexpr float Orbits[] = {5.6F, 10.2F, 13.4F, 16.6F, 21, 27};

constexpr std::pair<const char*, const char*> Lanes[] = {
    {RegionOverview::TutorialID, RegionOverview::TinyID}, {RegionOverview::BronzeID, RegionOverview::TinyID},
    {RegionOverview::TutorialID, RegionOverview::WarID},  {RegionOverview::TinyID, RegionOverview::PvPAll},
    {RegionOverview::PvPAll, RegionOverview::BeltId},     {RegionOverview::BeltId, RegionOverview::DeltaID},
    {RegionOverview::BeltId, RegionOverview::XenoID},     {RegionOverview::DeltaID, RegionOverview::XenoID},
    {RegionOverview::BronzeID, RegionOverview::WarID},
};

/// The line between the gates of two regions, drawn only while both are on the map.
class GateLane final : public Component {
public:
    GateLane(const MapRegionIcon& from, const MapRegionIcon& to) : from(from.Object()), to(to.Object()) {}

private:
    void OnLateUpdate() override { Get<LineRenderer>()->SetEnabled(from->IsActiveSelf() && to->IsActiveSelf()); }

    Ref<SceneObject> from;
    Ref<SceneObject> to;
};

Node Plate(std::vector<Node> lines) {
    return Column(std::move(lines)).Gap(0).Align(Place::Center).Padding(2, 0.75F).On(Skin::Panel);
}

Node OwnershipTemplate(MapRegionOwnership& tab) {
    const auto share = [&tab](Tone tone) { return Bar(tone).Height(8).Bind(tab.progress); };
    return Column({
                      Divider(),
                      Caption().Wrapped().Bind(tab.label),
                      share(Tone::Warning),
                      share(Tone::Accent),
                      share(Tone::Muted),
                  })
        .Gap(0.5F)
        .Padding(0, 0.5F)
        .Width(200);
}

Node PipsTemplate(MapItemPips& pips) {
    return Node("Pips").Then([&pips](const Site& site) {
        const auto build = [](SceneObject& pip) {
            pip.Add<SpriteRenderer>(SpriteOf(Skin::Disc)).SetSize(Vector2(0.14F));
        };
        pips.allyPip = AddMapTemplate(site.object, "Pip", build).Get<SpriteRenderer>();
    });
}

Node RegionTemplate(MapRegionIcon& icon, const RegionPlace& place, int seed) {
    const Node alert = Swatch(Skin::Disc)
                           .Size(44)
                           .Bind(icon.alertSprite)
                           .Bind(icon.alertIcon)
                           .Over(Icon("warning").Size(28).At(Anchor::Center).Configure<Picture>([](Picture& sign) {
                               sign.SetColor(Theme::Space);
                           }));
    const Node plate = Plate({
        Value().Bind(icon.nameLabel),
        Caption().Bind(icon.subLabel),
        View(icon.controlTab, OwnershipTemplate).Hidden(),
    });
    return Node("Region")
        .Size(place.pixels)
        .Over(Shine(place.hue.WithAlpha(0.55F), place.pixels * 3))
        .Over(Art(PaintPlanet(place.hue, -place.Position(), seed)))
        .Over(Below(plate.Over(View(icon.onlinePips, PipsTemplate).At(Anchor::Bottom, 0, -14)), place.pixels + 8))
        .Over(alert.Hidden().At(Anchor::TopRight, 16, 12));
}

/// The tutorials of the map, which point at a hunt's or the mission's icon.
struct Tours {
    Ref<GalaxyMapTutorial> map;
    Ref<GalaxyMissionTutorial> mission;

    bool PointAt(const InstantBattleIcon& icon) const {
        return (map && map->PointsAt(icon)) || (mission && mission->PointsAt(icon));
    }
};

void BuildInstantBattleIcon(SceneObject& object, const Tours& tours) {
    InstantBattleIcon& icon = object.Add<InstantBattleIcon>();
    const Node caption = Column({
        Caption().Tint(Tone::Text).Bind(icon.nameLabel),
        Caption().Bind(icon.typeLabel),
    });
    BuildMarker(object,
                MapBadge(Icon("target").Bind(icon.icon), 60).Over(Below(caption.Gap(0).Align(Place::Center), 64)), 88);
    // The caption gives way to the panels of the screen, unless a tutorial's prompt is about this very icon.
    ClearOfCovers& clear = object.Add<ClearOfCovers>();
    clear.label = icon.nameLabel->Object().Parent()->Get<UiRect>();
    clear.keepsShown = [tours, self = Ref<InstantBattleIcon>(icon)] { return self && tours.PointAt(*self); };
}

/// A ring wide enough for any icon, with the fleet's sign on its shoulder.
Node FleetMarkerTemplate() {
    return Swatch(Skin::Ring)
        .Tint(Tone::Good)
        .Size(RegionPixels + 12)
        .Over(MapBadge(Icon("fleet").Tint(Tone::Good), 48).At(Anchor::TopLeft, -8, 8));
}

void AddStarSystem(SceneObject& root) {
    BuildMarker(SceneObject::Create("Sun", &root), SunMarker(124));
    for (const float radius : Orbits) {
        AddOrbit(root, radius, OrbitColor, 0.16F);
    }

    Random random(7);
    Specks dust;
    dust.Add({0, 0}, 44, Sunlight.WithAlpha(0.16F));
    for (int speck = 0; speck < 900; ++speck) {
        const float radius = BeltRadius + random.Range(-0.6F, 0.6F) + random.Range(-0.6F, 0.6F);
        const Vector2 position = random.OnUnitCircle() * radius;
        const float size = random.Range(0.1F, 0.34F);
        dust.Add(position, size, Color::FromRgb(0xD8C8A8, random.Range(0.15F, 0.7F)));
    }
    dust.AddTo(root).Add<Rotate>(Vector3(0, 0, 0.6F));
}

void AddRegions(MapView& map) {
    for (const RegionPlace& place : Regions) {
        SceneObject& object = SceneObject::Create(place.id, &map.Object());
        object.SetLocalPosition({place.Position(), 0});
        MapRegionIcon& icon = object.Add<MapRegionIcon>();
        BuildMarker(object, RegionTemplate(icon, place, static_cast<int>(map.regionIcons.size())), RegionPixels + 32);
        object.Add<ClearOfCovers>().label = icon.nameLabel->Object().Parent()->Get<UiRect>();
        map.regionIcons.Add(place.id, icon);
    }
    for (const auto& [fromId, toId] : Lanes) {
        const MapRegionIcon& from = *map.regionIcons.At(fromId);
        const MapRegionIcon& to = *map.regionIcons.At(toId);
        const Vector2 ends[] = {Vector2(from.Object().LocalPosition()), Vector2(to.Object().LocalPosition())};
        AddGlowLine(map.Object(), ends, Theme::Accent.WithAlpha(0.5F), 0.3F).Add<GateLane>(from, to);
    }
}

/// The tour of the map, then the way to the mission.
Tours AddTutorials(SceneObject& root, MapView& map) {
    GalaxyMapTutorial& tour = root.Add<GalaxyMapTutorial>();
    tour.galaxyView = map;
    RequireViewed<ViewGalaxyTutorial>(tour);
    GalaxyMissionTutorial& mission = root.Add<GalaxyMissionTutorial>();
    mission.galaxyView = map;
    mission.missionIconMessage = SceneObject::Create("MissionMessage", &root);
    mission.required.push_back(tour);
    return {tour, mission};
}

void BuildGalaxyMap(SceneObject& root) {
    MapCamera& camera = AddMapCamera(root, Nearest, Farthest);
    MapView& map = root.Add<MapView>();
    map.mapCamera = camera;
    AddStarSystem(root);
    AddRegions(map);
    const Tours tours = AddTutorials(root, map);
    const auto buildIcon = [tours](SceneObject& object) { BuildInstantBattleIcon(object, tours); };
    map.instantBattleTemplate = AddMapTemplate(root, "InstantBattle", buildIcon).Get<InstantBattleIcon>();
    map.fleetPositionIcon = SceneObject::Create("Fleet", &root);
    BuildMarker(*map.fleetPositionIcon, FleetMarkerTemplate());

    ViewTutorialRegionTutorial& tutorial = root.Add<ViewTutorialRegionTutorial>();
    tutorial.autoPlay = true;
    tutorial.galaxyView = map;
    tutorial.tutorialRegionIcon = map.regionIcons.At(RegionOverview::TutorialID)->Object();
    tutorial.tutorialRegionMessage = SceneObject::Create("TutorialRegionMessage", tutorial.tutorialRegionIcon.Get());
    tutorial.tutorialRegionMessage->SetLocalPosition(TutorialRegionMessageOffset);
    // The HUD over this map shows the gift destroyer first, while it waits in the hangar.
    RequireViewed<Welcome_DestroyerGiftTutorial>(tutorial);
}

} // namespace

void CreateGalaxyMap() {
    WorldController::Attach(WorldView::GalaxyMap, SceneObject::Build("GalaxyMap", BuildGalaxyMap));
}

} // namespace Com::Brenmoor::Talvane::Maps
