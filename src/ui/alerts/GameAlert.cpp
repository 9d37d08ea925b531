/*
 * Handles the tap on a toast and fills in its icon and text. A tap sets life to 0 and runs the
 * stored action at most once.
 */
#include "ui/alerts/GameAlert.h"

#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

Ref<InputElement> GameAlert::input() const {
    return Get<InputElement>();
}

void GameAlert::OnEnable() {
    WhileEnabled(input()->OnClick, &GameAlert::Input_OnClick);
}

void GameAlert::Input_OnClick() {
    life = 0;
    // It can be tapped again while it shrinks away.
    if (const std::function<void()> action = std::exchange(onClick, {})) {
        action();
    }
}

void BasicGameAlert::Set(std::string_view text, const std::optional<std::string>& iconName) {
    if (iconName) {
        SpriteExtensions::SetIconFindAny(icon, *iconName);
    }
    message->SetText(text);
}

} // namespace Com::Brenmoor::Talvane
