#pragma once

#include "ui/items/SubsystemDisplay.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane::Windows {

/// Shows the subsystem that the player has just received, with the bonuses it has rolled.
class SubsystemRewardPopup final : public Window {
public:
    Ref<SubsystemDisplay> icon;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> typeText;
    Ref<BaseTextDisplay> qualityText;
    Ref<BaseTextDisplay> categoryText;
    /// One for each slot.
    std::vector<Ref<BaseTextDisplay>> bonusText;

    void Set(const Subsystem& subsystem);
};

} // namespace Com::Brenmoor::Talvane::Windows
