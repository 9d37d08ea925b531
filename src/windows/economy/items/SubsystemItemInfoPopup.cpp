/*
 * Shows a kit item and, on a click, asks the server to craft a subsystem from it. Set stores the
 * item whose _id the request carries. The button is off from click to reply, and the reply leads
 * to an error popup or, if it holds a subsystem, to the reward.
 */
#include "windows/economy/items/SubsystemItemInfoPopup.h"

#include "client/ClientManager.h"
#include "client/requests/StationRequests.h"
#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"
#include "ui/controls/GenericButton.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/items/ItemInfoArea.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {

void SubsystemItemInfoPopup::Set(const Shared<ItemDefinition>& shownItem) {
    item = shownItem;
    info->Set(item);
}

void SubsystemItemInfoPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_Item}");
    // Needed on each opening: a reply that comes after the popup was closed returns early and
    // leaves the button disabled.
    CraftButton->SetEnabled();
    WhileEnabled(CraftButton->OnClick, &SubsystemItemInfoPopup::CraftButton_OnClick);
}

void SubsystemItemInfoPopup::CraftButton_OnClick() {
    // Disabled before sending, so that a second click cannot craft again while the first is
    // pending.
    CraftButton->SetDisabled();
    ClientManager::Send(
        CraftSubsystemRequest{.itemSource = item->_id},
        [popup = Ref(this)](const CraftSubsystemRequest&, const MessageDictionary& reply, const OptionalError& error) {
            if (BehaviourExtensions::IsDeadOrDisabled(popup)) {
                return;
            }
            popup->CraftButton->SetEnabled();
            if (error) {
                GenericPopup::OpenGenericError(*ErrorTextOf(error));
            } else if (reply.ContainsKeyNotNull("subsystem")) {
                GameWindowController::OpenSubsystemReward(reply.Required<Subsystem>("subsystem"));
            }
        });
}

} // namespace Windows::Items

void GameWindowController::OpenSubsystemItemInfo(const std::string& itemId) {
    FillAndOpenWindow<Windows::Items::SubsystemItemInfoPopup>(
        [&](auto& popup) { popup.Set(CodexDefinition::GetItemDefinition(itemId)); });
}

} // namespace Com::Brenmoor::Talvane
