#pragma once

#include "model/regions/RegionOverview.h"
#include "views/maps/MapCircle.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
}

namespace Com::Brenmoor::Talvane::Maps {

/// An area of a region's map, in the colours of the corporation that holds it. It may be set to another area at any
/// time.
class RegionMapArea final : public MapCircle {
public:
    /// The colours may come long after `Set`, since they are asked of the server.
    Event<> OnColorsChanged;

    Ref<BaseTextDisplay> nameText;

    const RegionOverviewArea& OverviewArea() const { return area; }
    void Set(RegionOverviewArea value);
    void UpdateCorp();
    void SetCorpColors(const Color& primary, const Color& secondary);

private:
    void OnEnable() override;

    RegionOverviewArea area;
};

} // namespace Com::Brenmoor::Talvane::Maps
