#pragma once

#include "ui/windows/GameEventWindow.h"
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {
class UISubmenuButton;
}

namespace Com::Brenmoor::Talvane::Windows::Mail {

class PlayerMailView;

/// A page that waits for the list of mailboxes: its loader until then, its content after.
class MailSubView : public Component {
public:
    Ref<SceneObject> loader;
    Ref<SceneObject> container;

protected:
    void OnEnable() override;
    virtual void MailManager_OnMailboxReload();
};

/// The player's conversations and system messages, the rewards waiting to be redeemed and the personal news feed, one
/// page at a time. It opens on the battle reports.
class MailWindow : public GameEventWindow {
public:
    Ref<UISubmenuButton> playerMailButton;
    Ref<UISubmenuButton> rewardMailButton;
    Ref<UISubmenuButton> feedButton;
    Ref<PlayerMailView> playerMailView;
    Ref<SceneObject> rewardMailView;
    Ref<SceneObject> feedView;
    /// Frames the reward and feed pages.
    Ref<SceneObject> otherContainer;

    void ViewPlayerMail();
    void ViewRewardMail();
    void ViewFeed();
    void ViewBattleReports() { LoadMailbox("_battle"); }
    void LoadMailbox(const std::string& senderId);

protected:
    void OnEnable() override;
    void SecondTick() override;

private:
    void ShowPage(const SceneObject& page, UISubmenuButton& button, const char* subtitle);

    std::optional<SingleViewController> _views;
};

} // namespace Com::Brenmoor::Talvane::Windows::Mail
