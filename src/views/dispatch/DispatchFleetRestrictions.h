#pragma once

#include "engine/scene/Component.h"
#include "model/codex/LeagueClass.h"
#include "model/codex/ShipCategory.h"

#include <map>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class Picture;
struct FleetDispatchRestrictions;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// Shows which classes of ship, which strengths and which leagues a target admits.
class DispatchFleetRestrictions final : public Component {
public:
    std::map<ShipCategory, Ref<Picture>> categoryIcons;
    Ref<BaseTextDisplay> fleetStrength;
    /// May be empty.
    std::map<LeagueClass, Ref<SceneObject>> leagueIcons;
    /// Optional.
    Ref<BaseTextDisplay> subsystemText;

    void Set(const FleetDispatchRestrictions& restriction);
};

} // namespace Com::Brenmoor::Talvane::Windows
