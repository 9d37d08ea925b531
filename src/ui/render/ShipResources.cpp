/*
 * Derives a template path from a hull's name and instantiates it.
 */
#include "ui/render/ShipResources.h"

namespace Com::Brenmoor::Talvane {

std::string ShipResources::GetHull(std::string_view hull) {
    std::string family(hull);
    // Digits go wherever they stand, so "Hull12" and "Hull3" both lead to
    // "Ship/Scaled/Hull_scaled".
    std::erase_if(family, [](char letter) { return letter >= '0' && letter <= '9'; });
    return family;
}

std::string ShipResources::FullQualityScaledPath(std::string_view hull) {
    return "Ship/Scaled/" + GetHull(hull) + "_scaled";
}

Ref<SceneObject> ShipResources::LoadFullQualityScaled(std::string_view hull, SceneObject* parent) {
    return Resources::Instantiate(FullQualityScaledPath(hull), parent);
}

} // namespace Com::Brenmoor::Talvane
