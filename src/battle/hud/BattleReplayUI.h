#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class InputElement;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

class BattleReplayController;

/// The controls of a replay: its speed, and whether the bars and lines are drawn over the ships.
class BattleReplayUI final : public Component {
public:
    static constexpr std::array SpeedIndex{0, 1, 2, 5};

    Ref<InputElement> slowerButton;
    Ref<InputElement> fasterButton;
    Ref<BaseTextDisplay> speedText;
    Ref<InputElement> toggleVisibleButton;
    Ref<Picture> toggleVisibleIcon;
    Ref<BattleReplayController> replayController;

    int Speed() const { return SpeedIndex.at(timeScale); }
    /// Steps through the speeds, and stops at either end.
    void IncTimeScale(int amount);

protected:
    void OnEnable() override;

private:
    static constexpr int NormalSpeed = 1;

    void ToggleVisibleButton_OnClick();
    void Refresh();

    /// An index into `SpeedIndex`.
    int timeScale = NormalSpeed;
};

} // namespace Com::Brenmoor::Talvane::Battles
