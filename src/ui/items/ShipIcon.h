#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

struct ShipDefinition;

/// Shows a hull in the picture on its object, or a black silhouette where there is no ship.
class ShipIcon : public Component {
public:
    void Set(const Shared<ShipDefinition>& definition);
};

} // namespace Com::Brenmoor::Talvane
