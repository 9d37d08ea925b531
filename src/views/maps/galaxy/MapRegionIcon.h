#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class Picture;
class SpriteProgressBar;
struct RegionControlInfo;
struct RegionOverview;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Maps {

class MapItemPips;

/// The tab of a region's icon that ranks the corporations by how much of the region they hold.
class MapRegionOwnership final : public Component {
public:
    Ref<BaseTextDisplay> label;
    /// For the first three.
    std::vector<Ref<SpriteProgressBar>> progress;

    void Set(const std::optional<RegionControlInfo>& regionControl);
};

/// A region on the galaxy map.
class MapRegionIcon final : public Component {
public:
    Event<MapRegionIcon&> HandleSelect;

    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> subLabel;
    /// Warns of trouble at one of the corporation's buildings there.
    Ref<SceneObject> alertIcon;
    Ref<Picture> alertSprite;
    Ref<MapItemPips> onlinePips;
    /// Optional.
    Ref<MapRegionOwnership> controlTab;

    /// Empty until it is set.
    const Shared<RegionOverview>& Overview() const { return overview; }
    void Set(Shared<RegionOverview> region);

private:
    void OnEnable() override;

    void Refresh();
    void RefreshPips();

    Shared<RegionOverview> overview;
};

} // namespace Com::Brenmoor::Talvane::Maps
