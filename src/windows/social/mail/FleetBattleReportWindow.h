#pragma once

#include "model/battles/BattleReport.h"
#include "ui/lists/TemplateList.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class CorporationFactionIcon;
class GenericButton;
class ScrollingArea;
class ShipIcon;
class SpriteProgressBar;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {
class ItemScrollArea;
}

namespace Com::Brenmoor::Talvane::Windows::Mail::FleetReports {

/// One ship's part in the battle.
class FleetReportShipStats : public Component {
public:
    Ref<BaseTextDisplay> hull;
    Ref<BaseTextDisplay> damageGiven;
    Ref<BaseTextDisplay> damageTaken;
    Ref<BaseTextDisplay> repair;
    Ref<ShipIcon> shipIcon;
    Ref<SceneObject> destroyedIcon;

    /// Only for a hull that the codex holds.
    void Set(const BattleShipResult& ship);
};

class FleetReportShipStatsList : public TemplateList<FleetReportShipStats> {};

/// One fleet: its owner, its share of the battle and its ships.
class FleetReportGroup : public Component {
public:
    Ref<UsernameDisplay> owner;
    Ref<FleetReportShipStatsList> shipList;
    Ref<SpriteProgressBar> contribution;

    /// Ships of hulls that the codex lacks are left out.
    void Set(const BattleReportFleet& fleet);
};

class FleetReportGroupList : public TemplateList<FleetReportGroup> {};

} // namespace Com::Brenmoor::Talvane::Windows::Mail::FleetReports

namespace Com::Brenmoor::Talvane::Windows {

/// The whole report of a battle: both sides with their corporations and outcomes, how long it lasted, every fleet with
/// its ships, and what the player earned. The battle's replay opens from here.
class FleetBattleReportWindow : public Window {
public:
    std::optional<BattleReport> report;

    Ref<ScrollingArea> scrollArea;
    Ref<Mail::FleetReports::FleetReportGroupList> attackerList;
    Ref<Mail::FleetReports::FleetReportGroupList> defenderList;
    Ref<Items::ItemScrollArea> rewards;
    Ref<BaseTextDisplay> expText;
    Ref<CorporationFactionIcon> attackerIcon;
    Ref<CorporationFactionIcon> defenderIcon;
    Ref<AllianceNameDisplay> attackerName;
    Ref<AllianceNameDisplay> defenderName;
    Ref<BaseTextDisplay> attackerState;
    Ref<BaseTextDisplay> defenderState;
    Ref<BaseTextDisplay> durationText;
    Ref<GenericButton> viewReplayButton;

    /// A report without the player's own fleet shows no rewards, experience or score.
    void Load(BattleReport battle);

protected:
    void OnEnable() override;

private:
    void ViewReplayButton_OnClick();
};

} // namespace Com::Brenmoor::Talvane::Windows
