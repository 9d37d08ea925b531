/*
 * Switches the mail window between its pages and keeps a page's content back until the mailboxes
 * are loaded. Page changes go through ShowPage, which sets the tabs, the container, the view and
 * the title together. Enabling the window selects the battle reports, and the controller's openers
 * can then choose another mailbox or page.
 */
#include "windows/social/mail/MailWindow.h"

#include "client/managers/MailManager.h"
#include "client/managers/MailNotificationCache.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/RewardManager.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/mail/PlayerMailView.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Mail {

void MailSubView::OnEnable() {
    WhileEnabled(MailManager::OnMailboxReload, &MailSubView::MailManager_OnMailboxReload);
    // The mailboxes may have been loaded before this page was enabled, so the state is read once
    // without waiting for the event.
    MailManager_OnMailboxReload();
}

void MailSubView::MailManager_OnMailboxReload() {
    const bool isLoaded = static_cast<bool>(MailManager::mailCollection);
    container->SetActive(isLoaded);
    loader->SetActive(!isLoaded);
}

void MailWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(playerMailButton->OnClick, &MailWindow::ViewPlayerMail);
    WhileEnabled(rewardMailButton->OnClick, &MailWindow::ViewRewardMail);
    WhileEnabled(feedButton->OnClick, &MailWindow::ViewFeed);
    ViewBattleReports();
    // Fills the pip counts at once instead of waiting for the first tick.
    SecondTick();
}

void MailWindow::SecondTick() {
    GameEventWindow::SecondTick();
    if (MailManager::mailCollection) {
        playerMailButton->SetPipCount(MailNotificationCache::NewMailCount());
        rewardMailButton->SetPipCount(RewardManager::AvailableRewards());
        feedButton->SetPipCount(NotificationFlags::FeedPersonalFlag.Count());
    }
}

void MailWindow::ShowPage(const SceneObject& page, UISubmenuButton& button, const char* subtitle) {
    // Built on first use, since the pages are bound by the window's template and not yet known
    // when the window object is constructed.
    if (!_views) {
        _views = SingleViewController(playerMailView, rewardMailView, feedView);
    }
    for (UISubmenuButton* tab : {playerMailButton.Get(), rewardMailButton.Get(), feedButton.Get()}) {
        tab->SetHighlightOrEnabled(tab == &button);
    }
    // Compared by address: the container is on for the reward and feed pages alike.
    otherContainer->SetActive(&page != &playerMailView->Object());
    _views->Show(page);
    SetTitle("{T:Title_Mail}", subtitle);
}

void MailWindow::ViewPlayerMail() {
    ShowPage(playerMailView->Object(), *playerMailButton, "{T:Mail_Messages}");
}

void MailWindow::ViewRewardMail() {
    ShowPage(*rewardMailView, *rewardMailButton, "{T:Mail_Rewards}");
}

void MailWindow::ViewFeed() {
    ShowPage(*feedView, *feedButton, "{T:Mail_Feed}");
}

void MailWindow::LoadMailbox(const std::string& senderId) {
    ViewPlayerMail();
    playerMailView->LoadMailbox(senderId);
}

} // namespace Windows::Mail

void GameWindowController::OpenMail() {
    LoadAndOpenWindow<Windows::Mail::MailWindow>();
}

void GameWindowController::OpenMail(const std::string& senderId) {
    // The mailbox is loaded after opening, so that it replaces the battle reports selected by
    // OnEnable.
    LoadAndOpenWindow<Windows::Mail::MailWindow>()->LoadMailbox(senderId);
}

void GameWindowController::OpenRewards() {
    LoadAndOpenWindow<Windows::Mail::MailWindow>()->ViewRewardMail();
}

} // namespace Com::Brenmoor::Talvane
