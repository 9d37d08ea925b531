#pragma once

#include "model/ships/Subsystem.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class SubsystemDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

/// A stored subsystem: what it is and its bonuses. The player's own may be scrapped, or merged with another.
class SubsystemInfoPopup : public Window {
public:
    Ref<SubsystemDisplay> icon;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> qualityText;
    Ref<BaseTextDisplay> typeText;
    Ref<BaseTextDisplay> categoryText;
    Ref<BaseTextDisplay> bonusText;
    Ref<SceneObject> scrapContainer;
    Ref<GenericButton> scrapButton;
    Ref<GenericButton> mergeButton;

    void Set(const Subsystem& shown, bool interactive);

protected:
    void OnEnable() override;

private:
    void ScrapButton_OnClick();
    void MergeButton_OnClick();

    Subsystem subsystem;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
