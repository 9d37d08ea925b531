#pragma once

#include "base/Shared.h"
#include "ui/items/UITemplateListInventory.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
struct InstantBattleDefinition;
struct InstantHuntDefinition;
struct InstantMissionDefinition;
struct ShipLiteInfo;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One ship of an opponent, as it is known before the battle.
class InstantBattleShipDisplay final : public Component {
public:
    Ref<Picture> shipIcon;
    Ref<BaseTextDisplay> shipType;
    Ref<BaseTextDisplay> shipStrength;

    void Set(const ShipLiteInfo& shipLiteInfo);
};

/// Presents a mission or a hunt with its enemies and rewards, and leads to the choice of a fleet for it.
class InstantBattleWindow final : public Window {
public:
    Ref<GenericButton> dispatchButton;
    Ref<BaseTextDisplay> descriptionText;
    Ref<InstantBattleShipDisplay> shipItemTemplate;
    UITemplateListInventory RewardItems;
    UITemplateList<InstantBattleShipDisplay> ShipItems;

    void Set(const Shared<InstantMissionDefinition>& mission);
    void Set(const Shared<InstantHuntDefinition>& bounty);

    void DispatchButton_OnClick();

private:
    void OnEnable() override;

    void Show(const InstantBattleDefinition& battle, const std::string& name, const std::string& description);

    // At most one of the two is set.
    Shared<InstantMissionDefinition> missionDefinition;
    Shared<InstantHuntDefinition> bountyDefinition;
};

} // namespace Com::Brenmoor::Talvane::Windows
