#pragma once

#include "views/station/StationModuleVisual.h"

namespace Com::Brenmoor::Talvane {

/// The place of one module in the home view. It shows the stage that the module's level has earned, lets it float, and
/// opens the module's window on a tap of the `InputElement` beside it or of the label.
class StationModuleSprite final : public GameEventBehaviour {
public:
    /// How far, in world units, a module rises and sinks as it floats.
    static constexpr float FloatHeight = 0.02F;

    ModuleType stationModule = ModuleType::ControlCenter;
    Ref<SceneObject> cameraTracked;
    Ref<SceneObject> container;
    Ref<StationModuleVisual> current;

    /// Keeps the present visual if it is the right one, or if there is no template for the right one.
    void Reload(int level);
    void Clear();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnStationUpdated() override;

private:
    void Input_OnClick();
};

} // namespace Com::Brenmoor::Talvane
