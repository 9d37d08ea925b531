#pragma once

#include "ui/controls/GenericButton.h"

namespace Com::Brenmoor::Talvane::Startup {

/// The home screen's way into the game's windows. Each button counts what is waiting behind it.
class GameMenu final : public Component {
public:
    Ref<GenericButton> missionsButton;
    Ref<GenericButton> newsButton;
    Ref<GenericButton> mailboxButton;
    Ref<GenericButton> shopButton;
    Ref<GenericButton> inventoryButton;
    Ref<GenericButton> corporationButton;
    Ref<GenericButton> leaderboardButton;
    Ref<GenericButton> settingsButton;
    Ref<GenericButton> guideButton;

protected:
    void OnEnable() override;

private:
    void UpdatePips();
};

} // namespace Com::Brenmoor::Talvane::Startup
