#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "model/regions/RegionOverview.h"

namespace Com::Brenmoor::Talvane {
class Picture;
}

namespace Com::Brenmoor::Talvane::Maps {

/// A building, a gate or a sun on a region's map.
class RegionMapIcon final : public Component {
public:
    Event<RegionMapIcon&> OnClick;

    /// The id of its item in the region's overview.
    int ItemId = 0;

    // All optional.
    Ref<Picture> topColor;
    Ref<Picture> bottomColor;
    Ref<SceneObject> attackAlertContainer;
    Ref<SceneObject> shieldAlertContainer;

    void SetAlertStatus(RegionOverviewItem::AlertState state) const;
    void SetColors(const Color& primary, const Color& secondary) const;

private:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane::Maps
