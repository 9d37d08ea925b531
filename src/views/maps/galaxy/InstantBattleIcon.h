#pragma once

#include "base/Color.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/InstantMissionDefinition.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Maps {

/// A hunt or a mission on the galaxy map.
class InstantBattleIcon final : public Component {
public:
    Event<InstantBattleIcon&> HandleSelect;

    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> typeLabel;
    Ref<Picture> icon;

    // One of the two is set.
    Shared<InstantHuntDefinition> BountyDefinition;
    Shared<InstantMissionDefinition> MissionDefinition;
    InstantBattleDefinition BattleDefinition;

    void Set(const std::string& title, const std::string& type, Color color, InstantBattleDefinition definition);
    /// Acts as a tap.
    void Select() { HandleSelect(*this); }

private:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane::Maps
