#pragma once

#include "ui/lists/UITemplateList.h"
#include "ui/render/Picture.h"
#include "views/region/overlays/SelectionDisplays.h"

namespace Com::Brenmoor::Talvane::Regions {

/// The display of a selected fleet. It offers an attack only while the fleet is unprotected and, if it is a player's,
/// near enough in strength for the region's rules.
class FleetInfoOverlay final : public SelectionDisplay {
public:
    void Set(RegionEntityVisual& visual) override;

    Ref<InputElement> usernameButton;
    Ref<Picture> shipIconTemplate;
    Ref<SceneObject> bountyContainer;
    Ref<BaseTextDisplay> bountyAmount;
    Ref<SceneObject> namedContainer;
    Ref<BaseTextDisplay> namedText;
    Ref<SceneObject> tooStrongMessage;
    Ref<SceneObject> tooWeakMessage;

protected:
    void OnEnable() override;

private:
    void UsernameButton_OnClick();
    void ShowShips();
    void UpdateState();

    Ref<RegionEntityVisual> entityVisual;
    UITemplateList<Picture> iconList;
};

} // namespace Com::Brenmoor::Talvane::Regions
