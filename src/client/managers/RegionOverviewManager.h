#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "model/regions/RegionOverview.h"
#include "model/regions/WarpAccess.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Keeps the galaxy-wide picture that the station server pushes: every region's overview, and the player's passes
/// through warp gates. It asks who controls the regions every few minutes, and warns while one of the corporation's
/// outposts is under attack. A new connection empties it without an event.
class RegionOverviewManager final : public Component {
public:
    /// An overview has arrived.
    static inline Event<> OnUpdate;
    /// An overview has arrived, or an item has changed.
    static inline Event<> OnItemsUpdated;
    static inline Event<> OnAccessUpdated;

    // Each begins with the region's id.
    static inline Event<const std::string&, const RegionOverviewItem&> OnItemAdd;
    static inline Event<const std::string&, int> OnItemRemove;
    static inline Event<const std::string&, const RegionOverviewArea&> OnAreaAdd;
    static inline Event<const std::string&, int> OnAreaRemove;

    static inline OrderedMap<std::string, Shared<RegionOverview>> overviews;
    static inline std::vector<WarpAccess> warpAccess;

    static Shared<RegionOverview> Get(const std::optional<std::string>& regionId);
    /// The first pass for that region that has not run out.
    static std::optional<WarpAccess> GetAccess(const std::string& regionId);
    static bool HasAnyBuildingAttackAlert();

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    DateTime lastControlLoad = DateTime::UtcNow();
};

} // namespace Com::Brenmoor::Talvane
