/*
 * Keeps one conversation open beside the list of mailboxes and follows the mail manager's reloads.
 * Taps, reloads and the default view all pass through LoadMailbox, which stores the sender and
 * looks up the mailbox id that belongs to it. The sender is the lasting key, since the id may be
 * absent or appear later. Deleting needs the id, while sending needs only the sender.
 */
#include "windows/social/mail/PlayerMailView.h"

#include "client/ClientManager.h"
#include "client/managers/MailManager.h"
#include "model/UsernameUtils.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailboxList.h"

namespace Com::Brenmoor::Talvane::Windows::Mail {

void PlayerMailView::OnEnable() {
    WhileEnabled(MailManager::OnMailboxReload, &PlayerMailView::MailManager_OnMailboxReload);
    WhileEnabled(mailboxList->OnClickItem, &PlayerMailView::MailboxList_OnClickItem);
    WhileEnabled(deleteButton->OnClick, [this](auto&, auto&) { DeleteButton_OnClick(); });
    WhileEnabled(sendButton->OnClick, [this](auto&, auto&) { SendButton_OnClick(); });
    // Shows mail that was loaded before the subscription, as no event will announce it again.
    MailManager_OnMailboxReload();
}

void PlayerMailView::LoadMailbox(const std::string& senderId) {
    const bool canAnswer = !UsernameUtils::IsSystemName(senderId);
    chatContainer->SetActive(canAnswer);
    deleteContainer->SetActive(canAnswer);
    viewingSenderId = senderId;
    // Looked up on every load, so a conversation begun without a mailbox picks up its id at the
    // first reload that has one.
    viewingMailboxId = MailManager::SenderToID(senderId);
    if (viewingMailboxId) {
        conversationMailList->LoadMailbox(*viewingMailboxId);
    } else {
        conversationMailList->SetNewMail();
    }
    ReloadMailboxStates();
}

void PlayerMailView::ReloadMailboxStates() {
    mailboxList->ReHighlight(viewingSenderId);
}

void PlayerMailView::DeleteButton_OnClick() {
    if (!viewingMailboxId) {
        return;
    }
    GenericPopup::OpenGenericConfirm("{T:Mail_DeleteConfirm}", IfEnabled(this, [this] {
                                         // The id is tested again because a reload may have
                                         // emptied it while the question was open.
                                         if (viewingMailboxId) {
                                             MailManager::DeleteMailbox(*viewingMailboxId);
                                         }
                                         ViewDefault();
                                     }));
}

void PlayerMailView::SendButton_OnClick() {
    if (viewingSenderId.empty() || !textInput->Validate()) {
        return;
    }
    // The text must be read before the reset below clears the field.
    ClientManager::SendMail(viewingSenderId, textInput->GetText(),
                            IfEnabled(this, &PlayerMailView::OnMailSendResponse));
    textInput->Reset();
}

void PlayerMailView::OnMailSendResponse(const ErrorText& error) {
    if (error && !error->empty()) {
        GenericPopup::OpenGenericError(*error);
    }
}

void PlayerMailView::MailManager_OnMailboxReload() {
    if (!MailManager::mailCollection) {
        return;
    }
    mailboxList->Load(*MailManager::mailCollection);
    // No sender is set until a conversation is first opened, and until then a reload fills only
    // the list.
    if (!viewingSenderId.empty()) {
        LoadMailbox(viewingSenderId);
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
