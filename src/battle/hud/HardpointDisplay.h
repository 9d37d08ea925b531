#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ItemDisplay;
class Picture;
struct ShipAbilityData;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

/// The button of one ability: its icon, the seconds until it has recharged, and the energy that it takes.
class HardpointDisplay final : public Component {
public:
    /// The flag tells a double tap.
    Event<HardpointDisplay&, bool> OnSelect;

    int hardpointIndex = 0;
    Ref<BaseTextDisplay> label;
    Ref<ItemDisplay> icon;
    Ref<SceneObject> highlight;
    Ref<Picture> firing;
    Ref<BaseTextDisplay> energyCost;

    void Set(const ShipAbilityData& ability, float battleTime, bool canFire);
    /// The ability is being aimed.
    void HighLight(bool show);
    /// The ability is ordered, and the server has not confirmed it yet.
    void Fire(bool show);

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane::Battles
