#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

/// Explains the battle screen in the player's first battle.
class BattleTutorial final : public TutorialBehaviour {
public:
    std::string_view ID() const override { return "BattleTutorial01"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
