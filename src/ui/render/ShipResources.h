#pragma once

#include "engine/scene/Resources.h"
#include "world/battle/BattleEntityVisualAssetType.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Where the templates of ship models and battle entities are. A missing one is logged and gives an empty Ref.
class ShipResources {
public:
    /// The hull's name without its digits: all marks of a family share a model.
    static std::string GetHull(std::string_view hull);
    static std::string FullQualityScaledPath(std::string_view hull);
    static Ref<SceneObject> LoadFullQualityScaled(std::string_view hull, SceneObject* parent);

    /// `Visual` is the component on the template's root, which belongs to a layer above this one.
    template <class Visual>
    static Ref<Visual> LoadEntityVisual(BattleEntityVisualAssetType hull, SceneObject* parent) {
        return Resources::Instantiate<Visual>("Entities/" + EnumName(hull), parent);
    }
};

} // namespace Com::Brenmoor::Talvane
