#pragma once

#include "model/regions/RegionVisualType.h"
#include "views/models/Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane::Models {

/// The models that the tables of `assets/models` describe. Each is built when it is first asked for, and then shared.
class ModelLibrary {
public:
    /// Every region and battle visual type is the name of a model. Throws for a name that no table has.
    static ModelPtr Get(std::string_view name);
    static ModelPtr Get(RegionVisualType type) { return Get(EnumName(type)); }

    /// The first name of each model, in the order of the tables.
    static std::vector<std::string> Names();
};

} // namespace Com::Brenmoor::Talvane::Models
