#pragma once

#include "ui/windows/SingleViewController.h"
#include "windows/economy/modules/ModuleWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Workshop {

/// The workshop: crafting equipment from recipes, forging items into others, and the module's own upgrade.
class WorkshopWindow : public ModuleWindow {
public:
    Ref<UISubmenuButton> craftingButton;
    Ref<UISubmenuButton> forgingButton;
    Ref<SceneObject> craftingContainer;
    Ref<SceneObject> forgingContainer;

    void ViewCrafing() { ShowPage(*craftingContainer); }
    void ViewForging() { ShowPage(*forgingContainer); }
    void ViewUpgrade() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowPage(const SceneObject& page);

    SingleViewController views;
};

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
