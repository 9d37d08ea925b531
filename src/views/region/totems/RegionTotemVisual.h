#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "world/regions/RegionTotem.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionView;

namespace Totems {
class TotemInvasionVisual;
}

/// Draws a totem as the range ring on its object, coloured by what the totem stands for.
class RegionTotemVisual final : public Component {
public:
    static constexpr char ResourceName[] = "Region/TotemVisual";

    void MoveImmediate() const;
    /// Brings the ring and the invasion marker in line with the totem.
    void Reload();

    Shared<RegionTotem> Totem;
    Ref<RegionView> World;
    Ref<Totems::TotemInvasionVisual> invasionVisual;
};

} // namespace Com::Brenmoor::Talvane::Regions
