/*
 * Lists the blocked players and lets each be unblocked after a confirmation. The list is rebuilt
 * from UserSettingsManager when it is enabled and whenever the settings change, so a row does not
 * remove itself.
 */
#include "windows/social/users/BannedUserList.h"

#include "client/ClientManager.h"
#include "client/managers/UserSettingsManager.h"
#include "model/UsernameUtils.h"
#include "ui/input/InputElement.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane {

void BannedUserListItem::OnEnable() {
    WhileEnabled(removeButton->OnClick, [this](auto&, auto&) { RemoveButton_OnClick(); });
}

void BannedUserListItem::RemoveButton_OnClick() {
    // The confirmation is tied to the row through IfEnabled, because OnConfirmUnblock reads the id
    // from the row's own name display.
    GenericPopup::OpenGenericConfirm(
        Translation::TranslateString("{T:Settings_Unblock}", "name", UsernameUtils::Pretty(username->UserId())),
        IfEnabled(this, &BannedUserListItem::OnConfirmUnblock));
}

void BannedUserListItem::OnConfirmUnblock() {
    // False asks for the block to be lifted; the same call with true sets one.
    ClientManager::BlockPlayer(username->UserId(), false, &BannedUserListItem::OnBlockResponse);
}

void BannedUserListItem::OnBlockResponse(const std::string&, bool, const OptionalError&) {}

void BannedUserList::OnEnable() {
    TemplateList::OnEnable();
    WhileEnabled(UserSettingsManager::OnSettingsUpdated, &BannedUserList::Reload);
    Reload();
}

void BannedUserList::Reload() {
    Clear(false);
    for (const std::string& id : UserSettingsManager::BlockedUsers()) {
        const Ref<BannedUserListItem> row = Create();
        row->username->Set(id);
        Add(row);
    }
    // The number of rows may have changed, so the parents are told to align their content again.
    Object().SendUpwards(BehaviourExtensions::AlignContentMessage);
}

} // namespace Com::Brenmoor::Talvane
