/*
 * Opens the popup for the item that the neighbouring `ItemDisplay` holds at the moment of the tap,
 * because the id is read in the handler, not on enabling.
 */
#include "ui/items/ItemInfoButton.h"

#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

void ItemInfoButton::Open(const std::optional<std::string>& itemId) {
    // An empty tile has no id, and its tap stays silent.
    if (itemId) {
        SoundManager::ButtonClick(Object().Position());
        GameWindowController::OpenSpecificItemInfo(*itemId, showInteraction);
    }
}

void ItemInfoButton::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, [this] { Open(Get<ItemDisplay>()->Id()); });
}

} // namespace Com::Brenmoor::Talvane
