/*
 * Turns a visual type or a sector id into a template's name and makes an instance of that template
 * under the given parent.
 */
#include "views/region/RegionResourceLoader.h"

#include "base/Format.h"
#include "engine/scene/Resources.h"
#include "runtime/StrippingLogger.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/totems/RegionTotemVisual.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

const StrippingLogger log = StrippingLogger::Create<RegionResourceLoader>();

} // namespace

std::string RegionResourceLoader::VisualName(RegionVisualType type) {
    // `CreateRegionView` registers the entity templates through this method too, so a change of
    // the pattern reaches both sides.
    return Format("Region/{0}", type);
}

std::string RegionResourceLoader::DesignName(std::string_view sectorId) {
    return Format("AreaMeshes_{0}", sectorId);
}

Ref<RegionEntityVisual> RegionResourceLoader::LoadVisual(RegionVisualType type, SceneObject& parent) {
    const std::string name = VisualName(type);
    // Looking first turns a missing template into a log entry and an empty Ref, which
    // `CreateEntity` answers by skipping the entity.
    if (!Resources::Contains(name)) {
        log.Error(Format("No RegionVisual found type:\"{0}\"", type));
        return {};
    }
    return Resources::Instantiate<RegionEntityVisual>(name, &parent);
}

Ref<SceneObject> RegionResourceLoader::LoadDesign(std::string_view sectorId, SceneObject& parent) {
    const std::string name = DesignName(sectorId);
    if (!Resources::Contains(name)) {
        log.Error("No AreaMesh: " + name);
        return {};
    }
    return Resources::Instantiate(name, &parent);
}

Ref<RegionTotemVisual> RegionResourceLoader::LoadTotem(SceneObject& parent) {
    // Not looked up first: the template has to be registered before the first totem arrives, as
    // `CreateTotem` uses the result untested.
    return Resources::Instantiate<RegionTotemVisual>(RegionTotemVisual::ResourceName, &parent);
}

} // namespace Com::Brenmoor::Talvane::Regions
