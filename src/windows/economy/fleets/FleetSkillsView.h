#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

class FleetSkillsItem;

/// The skills on which the points that the fleets have earned are spent, and the button that buys them back.
class FleetSkillsView : public GameEventBehaviour {
public:
    Ref<FleetSkillsItem> rowTemplate;
    Ref<BaseTextDisplay> skillPointsCount;
    Ref<BaseTextDisplay> resetCost;
    Ref<GenericButton> resetButton;

    const std::vector<Ref<FleetSkillsItem>>& Rows() const { return current; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnStationUpdated() override;

private:
    void ResetButton_OnClick();
    void Reset();

    std::vector<Ref<FleetSkillsItem>> current;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
