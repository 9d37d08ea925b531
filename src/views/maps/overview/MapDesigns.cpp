/*
 * Draws the flat chart behind a region's map from that region's layout: a grid of rings and
 * spokes, a tinted ground with a glowing rim for each area, and specks scattered over the areas'
 * triangles. RegisterMapDesigns only stores one builder per region id; the layout is fetched and
 * drawn when a builder runs. RegionMapWorld::LoadDesign asks for a design by the same "MapDesign_"
 * prefix, so the two must change together.
 */
#include "views/maps/overview/MapDesigns.h"

#include "base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "ui/render/shapes/ClockwisePoint.h"
#include "views/maps/MapArt.h"
#include "views/maps/overview/RegionMapWorld.h"
#include "world/regions/RegionAreaMap.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

constexpr float Scale = RegionMapWorld::DisplayScale;

constexpr Color GridColor = Color::FromRgb(0x4C86C0, 0.2F);
constexpr float RingSpacing = 4;
constexpr float LeastChartRadius = 8;
constexpr int Spokes = 12;

/// How a kind of area is charted.
struct Terrain {
    Color color;
    // Per square unit of the map, not of the layout, since Scatter applies the scale to the area
    // twice.
    float specksPerUnit;
    float leastSpeck;
    float greatestSpeck;
    float speckOpacity;
};

Terrain TerrainOf(SectorType type) {
    switch (type) {
    case SectorType::AsteroidField:
        return {Color::FromRgb(0xE8A850), 14, 0.1F, 0.34F, 0.8F};
    case SectorType::DebrisField:
        return {Color::FromRgb(0x68B4E8), 20, 0.08F, 0.2F, 0.8F};
    // Other kinds get few specks, but wide and faint ones that blend into a haze.
    default:
        return {Color::FromRgb(0xD860B8), 5, 1.2F, 3, 0.13F};
    }
}

void AddGrid(SceneObject& design, const RegionAreaMap& map) {
    float reach = LeastChartRadius;
    for (const AreaDefinition& area : map.areas) {
        for (const Vector2& corner : area.Outline) {
            reach = std::max(reach, glm::length(corner) * Scale);
        }
    }
    // Rounded up so that the last ring encloses the farthest corner: a reach of 13 gives 4 rings,
    // out to 16. A region without areas still gets 2 from the least radius.
    const int rings = CeilToInt(reach / RingSpacing);
    for (int ring = 1; ring <= rings; ++ring) {
        AddOrbit(design, static_cast<float>(ring) * RingSpacing, GridColor, ring == rings ? 0.4F : 0.12F);
    }
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        const Vector2 step = ClockwisePoint(spoke, 1.0F / Spokes, RingSpacing);
        const Vector2 ends[] = {step, step * static_cast<float>(rings)};
        AddGlowLine(design, ends, GridColor, 0.12F);
    }
}

void AddGround(SceneObject& design, const AreaDefinition& area, Color color) {
    std::vector<Vector3> corners;
    std::vector<std::uint32_t> indices;
    for (const AreaDefinition::Triangle& triangle : area.Triangles) {
        for (const Vector2& corner : {triangle.a, triangle.b, triangle.c}) {
            // Taken before the corner is added, so it is that corner's own place in the list.
            // Triangles share no corners.
            indices.push_back(static_cast<std::uint32_t>(corners.size()));
            corners.emplace_back(corner * Scale, 0);
        }
    }
    const auto mesh = std::make_shared<Mesh>();
    // Needs the number of corners, so it must come before they are moved into the mesh.
    mesh->SetColors(std::vector(corners.size(), color.WithAlpha(0.13F)));
    mesh->SetPositions(std::move(corners));
    mesh->SetIndices(std::move(indices));
    SceneObject::Create(area.Name, &design).Add<MeshRenderer>(mesh).SetSortingOrder(GroundOrder);

    std::vector<Vector2> rim;
    for (const Vector2& corner : area.Outline) {
        rim.push_back(corner * Scale);
    }
    AddGlowLoop(design, rim, color.WithAlpha(0.6F), 0.16F);
}

void Scatter(Specks& specks, const AreaDefinition::Triangle& triangle, const Terrain& terrain, Random& random) {
    // The random share rounds up as often as the remainder asks: 2.3 specks become 3 about three
    // times in ten. Plain flooring would leave small triangles bare.
    const int count = FloorToInt(triangle.Area * Scale * Scale * terrain.specksPerUnit + random.Value());
    for (int speck = 0; speck < count; ++speck) {
        // The root keeps the specks from crowding in the first corner.
        const Vector2 onFarSide = glm::mix(triangle.b, triangle.c, random.Value());
        const Vector2 position = glm::mix(triangle.a, onFarSide, std::sqrt(random.Value()));
        const float size = random.Range(terrain.leastSpeck, terrain.greatestSpeck);
        specks.Add(position * Scale, size, terrain.color.WithAlpha(terrain.speckOpacity * random.Range(0.3F, 1.0F)));
    }
}

void BuildDesign(SceneObject& design, const RegionAreaMap& map) {
    design.SetLayer(Layer::World);
    AddGrid(design, map);

    // The fixed seed gives a layout the same specks whenever it is built. One generator serves the
    // areas in turn, so an extra draw anywhere shifts the specks that follow.
    Random random(11);
    Specks specks;
    for (const AreaDefinition& area : map.areas) {
        const Terrain terrain = TerrainOf(area.Type);
        AddGround(design, area, terrain.color);
        for (const AreaDefinition::Triangle& triangle : area.Triangles) {
            Scatter(specks, triangle, terrain, random);
        }
    }
    specks.AddTo(design);
}

} // namespace

void RegisterMapDesigns() {
    for (const std::string& id : RegionAreaMap::RegionIds()) {
        Resources::Register("MapDesign_" + id,
                            [id](SceneObject& design) { BuildDesign(design, RegionAreaMap::Get(id)); });
    }
}

} // namespace Com::Brenmoor::Talvane::Maps
