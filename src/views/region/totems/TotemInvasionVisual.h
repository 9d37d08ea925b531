#pragma once

#include "views/region/totems/InvasionTotemOverlay.h"
#include "views/region/totems/RegionTotemVisual.h"

namespace Com::Brenmoor::Talvane::Regions::Totems {

/// Marks the totem of an invasion. It lends its label to the overlay canvas, where the overlay manager places it with
/// the other plates, and takes it along when it goes.
class TotemInvasionVisual final : public Component {
public:
    static constexpr char ResourceName[] = "Region/TotemInvasionVisual";

    static bool IsRequired(const RegionTotemVisual& visual) { return visual.Totem->HasInvasionComponent(); }
    static Ref<TotemInvasionVisual> Create(SceneObject& parent);

    void Set(RegionView& view, RegionTotemVisual& visual);

    Ref<InvasionTotemOverlay> overlay;

protected:
    void OnDestroy() override;

private:
    /// The region whose overlay manager places the label.
    Ref<RegionView> world;
};

} // namespace Com::Brenmoor::Talvane::Regions::Totems
