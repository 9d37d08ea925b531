/*
 * Keeps a store group's view button in step with whether the group is open, and opens the group's
 * window on a click.
 */
#include "windows/economy/store/StoreGroupPanel.h"

#include "client/managers/StoreManager.h"
#include "model/economy/StoreGroup.h"
#include "ui/controls/GenericButton.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane::Windows::Store {

bool StoreGroupPanel::IsAvailable() const {
    const Shared<StoreGroup> group = StoreManager::Get(GroupID);
    // A group that the store doesn't have counts as closed.
    return group && group->IsOpen();
}

void StoreGroupPanel::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(StoreManager::OnStoreUpdated, &StoreGroupPanel::OnStoreUpdated);
    WhileEnabled(viewButton->OnClick, &StoreGroupPanel::ViewButton_OnClick);
    // Sets the state at once, since the store may have changed while the panel was disabled.
    OnStoreUpdated();
}

void StoreGroupPanel::OnStoreUpdated() {
    const bool isAvailable = IsAvailable();
    viewButton->SetEnabled(isAvailable);
    // The container is optional; the button is updated either way.
    if (closedContainer) {
        closedContainer->SetActive(!isAvailable);
    }
}

void StoreGroupPanel::ViewButton_OnClick() {
    GameWindowController::OpenStoreGroupWindow(GroupID);
}

} // namespace Com::Brenmoor::Talvane::Windows::Store
