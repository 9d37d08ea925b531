#pragma once

#include "model/battles/BattleOverview.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/lists/UITemplateList.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"

namespace Com::Brenmoor::Talvane::Regions {

class BattleJoinFleetItem final : public Component {
public:
    void Set(const BattleFleetInfo& fleet) const;

    Ref<UsernameDisplay> usernameLabel;
    Ref<AllianceNameDisplay> corporationLabel;
    Ref<BaseTextDisplay> strengthLabel;
};

/// Lists who fights in a running battle, and lets the player join a side that would have them. It follows the battle's
/// totem while it is open.
class BattleJoinPanel final : public Component {
public:
    /// The column of one side.
    struct SideView {
        Ref<AllianceNameDisplay> corp;
        Ref<CorporationFactionIcon> corpIcon;
        Ref<BattleJoinFleetItem> fleetItemTemplate;
        UITemplateList<BattleJoinFleetItem> fleets;
        Ref<SceneObject> alliesOnly;
        Ref<GenericButton> joinButton;
    };

    /// With the battle's id.
    Event<const std::string&, BattleSide> OnJoinSide;

    const BattleOverview& Overview() const { return overview; }
    void Show(BattleOverview battle);
    void Close() { Object().SetActive(false); }

    Ref<InputElement> closeButton;
    SideView attackers;
    SideView defenders;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Join(BattleSide side);
    void RegionWorld_OnUpdateTotem(int id);

    BattleOverview overview;
};

} // namespace Com::Brenmoor::Talvane::Regions
