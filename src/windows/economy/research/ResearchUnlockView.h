#pragma once

#include "base/Shared.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class InventoryList;
struct ResearchDefinition;
struct ResearchItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Researchs {

/// What the next level of a research line costs and how long it takes, and the button that starts it. It closes
/// itself once what it shows is no longer the line's next step.
class ResearchUnlockView : public GameEventWindow {
public:
    Ref<BaseTextDisplay> researchNameText;
    Ref<BaseTextDisplay> researchDescriptionText;
    Ref<BaseTextDisplay> levelText;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> durationText;
    Ref<InventoryList> costList;
    Ref<GenericButton> researchButton;

    /// `itemDefinition` is one of the line's levels.
    void Set(Shared<ResearchDefinition> line, const ResearchItemDefinition& itemDefinition);
    void Refresh();

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Refresh(); }

private:
    void ResearchButton_OnClick();

    Shared<ResearchDefinition> definition;
    /// The index of the level in the line's list; -1 while there is none.
    int levelIndex = -1;
};

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
