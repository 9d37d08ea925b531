/*
 * Fills the rows of a conversation and keeps them current. ScrollingMailList asks for a mailbox,
 * drops answers for one that is no longer selected and passes the mails to MailList::Load, which
 * clears, adds, sorts and scrolls. New mail arrives through the manager's event and uses the same
 * Add. Both classes keep a mailboxId: the outer one names what was asked for, the inner one what
 * was last loaded.
 */
#include "windows/social/mail/MailList.h"

#include "base/Culture.h"
#include "base/Format.h"
#include "client/ClientManager.h"
#include "client/managers/MailManager.h"
#include "engine/text/TextRenderer.h"
#include "model/UsernameUtils.h"
#include "ui/input/ScrollingArea.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TimestampText.h"
#include "ui/text/UsernameDisplay.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane::Windows::Mail {

namespace {

/// The layout of a refilled list takes this many frames to settle.
constexpr int FramesToSettle = 2;

bool OlderFirst(const BaseMailItem& left, const BaseMailItem& right) {
    return left.Item()->dateAdded < right.Item()->dateAdded;
}

} // namespace

// Holds and OlderFirst read the stored mail through Item(), so an override has to call this before
// its row is searched or sorted.
void BaseMailItem::Set(const Shared<MailBoxItem>& mail, bool) {
    item = mail;
}

void ShowMailText(BaseTextDisplay& label, const MailBoxItem& mail) {
    label.SetLiteral(!UsernameUtils::IsSystemName(mail.sender_id));
    label.UpdateText(mail.message, mail.languageCode);
}

void AlignText(BaseTextDisplay& label, bool alignRight) {
    label.TextMesh().SetAlignment(alignRight ? Alignment::End : Alignment::Start, Alignment::Center);
}

/// The player's own mail mirrors its header, so the name sits on the same side as the text.
void MirrorHeader(SceneObject& sender, SceneObject& date, bool alignRight) {
    // With the three children sender, spacer and date, last is 2. Aligned right, the sender goes
    // to 2 and the date to 0, which gives date, spacer, sender. Both indexes are set in either
    // case, so a row that was mirrored before is put back in order.
    const int last = static_cast<int>(sender.Parent()->Children().size()) - 1;
    sender.SetSiblingIndex(alignRight ? last : 0);
    date.SetSiblingIndex(alignRight ? 0 : last);
}

void MailListItem::Set(const Shared<MailBoxItem>& mail, bool alignRight) {
    BaseMailItem::Set(mail, alignRight);
    senderText->Set(mail->sender_id);
    dateText->Set(mail->dateAdded);
    ShowMailText(*messageText, *mail);
    MirrorHeader(senderText->Object(), dateText->Object(), alignRight);
    AlignText(*messageText, alignRight);
}

void InventoryMailItem::Set(const Shared<MailBoxItem>& mail, bool alignRight) {
    BaseMailItem::Set(mail, alignRight);
    senderText->Set(mail->sender_id);
    dateText->SetText(DisplayValue(mail->dateAdded.ToLocalTime(), "G"));
    ShowMailText(*messageText, *mail);
    MirrorHeader(senderText->Object(), dateText->Object(), alignRight);
    AlignText(*messageText, alignRight);
    rewardList.Clear();
    rewardList.Set(mail->items.value_or(Inventory()));
}

void MailList::OnCreate() {
    _mailList = UITemplateList(mailItemTemplate);
    _battleList = UITemplateList(battleReportTemplate);
    inventoryTemplate->Object().SetActive(false);
}

void MailList::OnEnable() {
    WhileEnabled(MailManager::OnNewMail, &MailList::MailManager_OnNewMail);
}

void MailList::OnDisable() {
    Clear(0);
}

void MailList::OnLateUpdate() {
    // The counter runs 2, 1, 0, so two late updates realign and scroll, and after that the
    // player's own scrolling is left alone.
    if (scrollFrames > 0) {
        --scrollFrames;
        scrollView->AlignContent();
        scrollView->ScrollToPositionMulti(0, 1, false);
    }
}

void MailList::ScrollToBottom() {
    scrollFrames = FramesToSettle;
}

void MailList::Load(const std::string& id, const std::vector<Shared<MailBoxItem>>& messages) {
    mailboxId = id;
    Clear(0);
    for (const Shared<MailBoxItem>& message : messages) {
        Add(message);
    }
    _mailList.Sort(OlderFirst);
    _battleList.Sort(OlderFirst);
    ScrollToBottom();
    MailManager::MarkAsRead(id);
}

bool MailList::Holds(const UITemplateList<BaseMailItem>& list, const std::optional<std::string>& id) {
    // A mail without an id never counts as held, so two such mails both get a row. Each Add scans
    // its list: loading 100 different mails of one kind takes up to 4,950 comparisons.
    return id && std::ranges::any_of(list.All(), [&](const Ref<BaseMailItem>& row) { return row->Item()->_id == id; });
}

void MailList::Add(const Shared<MailBoxItem>& message) {
    const bool alignRight = message->sender_id == ClientManager::Username();
    UITemplateList<BaseMailItem>& list = message->battleReport ? _battleList : _mailList;
    if (Holds(list, message->_id)) {
        return;
    }
    // A battle report takes precedence over items. A mail with items alone uses the inventory
    // template but still joins _mailList, so it is sorted among the plain mails.
    const Ref<BaseMailItem> row = message->battleReport ? list.Add()
                                  : message->items      ? list.Add(*inventoryTemplate)
                                                        : list.Add();
    row->Set(message, alignRight);
    row->Object().SetActive(true);
}

void MailList::Clear(int keepPooled) {
    _mailList.Clear(0);
    _battleList.Clear(keepPooled);
}

// Live mail is added without sorting, and the mailbox is not marked read again.
void MailList::MailManager_OnNewMail(const std::string& id, const Shared<MailBoxItem>& item) {
    if (id == mailboxId) {
        Add(item);
        ScrollToBottom();
    }
}

void ScrollingMailList::LoadMailbox(const std::string& id) {
    // Asking again for the selected mailbox keeps its rows on screen until the answer replaces
    // them.
    if (id != mailboxId) {
        mailList->Clear(0);
    }
    mailboxId = id;
    if (id.empty()) {
        SetNoMail();
        return;
    }
    noMailContainer->SetActive(false);
    mailLoader->SetActive(true);
    MailManager::GetMail(id, IfAlive(this, &ScrollingMailList::OnMailLoad));
}

void ScrollingMailList::SetNoMail() {
    mailboxId.clear();
    noMailContainer->SetActive(true);
    mailLoader->SetActive(false);
    mailList->Clear(0);
    // New mail is matched against this id, so keeping it would let mail for the old conversation
    // appear behind the notice.
    mailList->mailboxId.clear();
}

void ScrollingMailList::OnMailLoad(const std::string& id,
                                   const std::optional<std::vector<Shared<MailBoxItem>>>& messages) {
    // If A is asked for and then B, the answer for A is dropped here and the loader stays on for
    // B.
    if (id != mailboxId) {
        return;
    }
    mailLoader->SetActive(false);
    // Without a list the notice appears as for an empty mailbox, but Load is not called, so
    // nothing is marked read.
    if (!messages) {
        noMailContainer->SetActive(true);
        return;
    }
    noMailContainer->SetActive(messages->empty());
    mailList->Load(id, *messages);
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
