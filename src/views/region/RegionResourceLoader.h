#pragma once

#include "engine/scene/Component.h"
#include "model/regions/RegionVisualType.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionEntityVisual;
class RegionTotemVisual;

/// Names the region's templates, and makes instances of them.
class RegionResourceLoader {
public:
    static std::string VisualName(RegionVisualType type);
    static std::string DesignName(std::string_view sectorId);

    /// Each of these two logs an error and gives an empty Ref when there is no such template.
    static Ref<RegionEntityVisual> LoadVisual(RegionVisualType type, SceneObject& parent);
    static Ref<SceneObject> LoadDesign(std::string_view sectorId, SceneObject& parent);
    static Ref<RegionTotemVisual> LoadTotem(SceneObject& parent);
};

} // namespace Com::Brenmoor::Talvane::Regions
