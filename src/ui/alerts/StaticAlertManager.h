#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;

/// A banner of the home screen. It takes its taps from the input element on its object.
class StaticGameAlert : public Component {
public:
    Ref<BaseTextDisplay> label;
};

/// Keeps the home screen's banners up to date, and opens the progress popups that have waited for a quiet second.
class StaticAlertManager : public Component {
public:
    Ref<StaticGameAlert> newsAlert;
    Ref<StaticGameAlert> gameEventAlert;
    Ref<StaticGameAlert> saleAlert;
    Ref<SceneObject> secureAlert;

    static bool CanShowGenericPopup();

protected:
    void OnEnable() override;

private:
    void OnTap(SceneObject& banner, void (*open)());
    void UpdateMenus();
    void UpdateBanners();
};

} // namespace Com::Brenmoor::Talvane
