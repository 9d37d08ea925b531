#pragma once

#include "net/messaging/RequestError.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class UsernameDisplay;

/// A blocked player, with a button that unblocks them after asking.
class BannedUserListItem : public Component {
public:
    Ref<InputElement> removeButton;
    /// Also holds the player's id.
    Ref<UsernameDisplay> username;

protected:
    void OnEnable() override;

private:
    void RemoveButton_OnClick();
    void OnConfirmUnblock();
    /// The answer is not awaited: the list follows the settings, which the client changes at once and puts back on
    /// a refusal.
    static void OnBlockResponse(const std::string& playerId, bool isBlocked, const OptionalError& error);
};

/// The players this device hides, as the settings hold them. It follows every change of that list, so a refused
/// unblock brings its row back.
class BannedUserList : public TemplateList<BannedUserListItem> {
public:
    void Reload();

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
