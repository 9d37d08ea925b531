#pragma once

#include "model/station/ModuleType.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class UISubmenuButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

class StationModuleInfoPopup;

/// The base of the windows of the station's modules: a title with the module's level, and a tab for upgrading it.
class ModuleWindow : public GameEventWindow {
public:
    ModuleType moduleType{};
    Ref<UISubmenuButton> upgradeButton;
    Ref<StationModuleInfoPopup> infoView;

    std::string GetWindowTitle() const;
    /// Turns to the page that holds `infoView`.
    virtual void ViewUpgrade() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStationUpdated() override { SetInfo(); }
    /// An upgrade finishes, or becomes free to finish, with no word from the server.
    void SecondTick() override { SetInfo(); }

private:
    void SetInfo();
};

} // namespace Com::Brenmoor::Talvane::Windows
