/*
 * Loads the area layouts of all regions from one JSON asset and finds them by region id. The first
 * call to Get or RegionIds parses the whole file into a static list that does not change
 * afterwards, so references into it stay valid.
 */
#include "world/regions/RegionAreaMap.h"

#include "platform/Assets.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace Com::Brenmoor::Talvane {

namespace {

using Json = nlohmann::ordered_json;

struct Layout {
    std::string regionId;
    RegionAreaMap map;
};

AreaDefinition ReadArea(const Json& json) {
    std::vector<Vector2> outline;
    for (const auto& [x, y] : json.at("outline").get<std::vector<std::array<float, 2>>>()) {
        outline.emplace_back(x, y);
    }
    std::vector<AreaDefinition::Triangle> triangles;
    for (const auto& [a, b, c] : json.at("triangles").get<std::vector<std::array<std::size_t, 3>>>()) {
        // The data holds indexes into the outline, which therefore has to be filled first. An
        // index past its end throws.
        triangles.emplace_back(outline.at(a), outline.at(b), outline.at(c));
    }
    AreaDefinition area(std::move(triangles), ParseEnum<SectorType>(json.at("type").get<std::string>()).value());
    area.Name = json.at("name").get<std::string>();
    // Comes last, since the triangles copy their corners from the outline.
    area.Outline = std::move(outline);
    return area;
}

std::vector<Layout> LoadLayouts() {
    const Json regions = Json::parse(Assets::Read("regions/areas.json"));
    std::vector<Layout> layouts;
    // The ordered JSON type keeps the file's order, which RegionIds passes on.
    for (const auto& [regionId, areas] : regions.items()) {
        Layout& layout = layouts.emplace_back(Layout{.regionId = regionId});
        std::ranges::transform(areas, std::back_inserter(layout.map.areas), ReadArea);
    }
    return layouts;
}

const std::vector<Layout>& Layouts() {
    // Threads that arrive during the first load wait for it. If it throws, the next call tries
    // again.
    static const std::vector<Layout> layouts = LoadLayouts();
    return layouts;
}

} // namespace

const RegionAreaMap& RegionAreaMap::Get(std::string_view regionId) {
    static const RegionAreaMap openSpace;
    const auto layout = std::ranges::find(Layouts(), regionId, &Layout::regionId);
    return layout != Layouts().end() ? layout->map : openSpace;
}

std::vector<std::string> RegionAreaMap::RegionIds() {
    std::vector<std::string> ids;
    std::ranges::transform(Layouts(), std::back_inserter(ids), &Layout::regionId);
    return ids;
}

const AreaDefinition* RegionAreaMap::GetArea(Vector2 position) const {
    // Where areas overlap, the first one in the file wins.
    const auto area = std::ranges::find_if(areas, [&](const AreaDefinition& each) { return each.IsInside(position); });
    return area != areas.end() ? &*area : nullptr;
}

} // namespace Com::Brenmoor::Talvane
