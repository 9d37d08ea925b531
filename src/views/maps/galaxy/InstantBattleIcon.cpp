/*
 * Fills in the icon of a hunt or mission and passes taps on. Set stores the battle and writes the
 * labels, and once enabled a click raises HandleSelect with the icon itself.
 */
#include "views/maps/galaxy/InstantBattleIcon.h"

#include "ui/input/InputElement.h"
#include "ui/render/Icons.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Maps {

void InstantBattleIcon::Set(const std::string& title, const std::string& type, Color color,
                            InstantBattleDefinition definition) {
    // Stored before the sprite is chosen, because the choice reads the type from the member; the
    // parameter has been moved from by then.
    BattleDefinition = std::move(definition);
    nameLabel->SetText(title);
    typeLabel->SetText(type);
    icon->SetSprite(Icons::Get(BattleDefinition.type == InstantBattleType::Hunt ? "skull" : "target"));
    icon->SetColor(color);
}

void InstantBattleIcon::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, &InstantBattleIcon::Select);
}

} // namespace Com::Brenmoor::Talvane::Maps
