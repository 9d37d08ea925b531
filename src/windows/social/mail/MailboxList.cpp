/*
 * Builds the column of mailboxes and reports which one is clicked. Load fills the two fixed rows
 * and a list sorted by latest message; ReHighlight then marks new mail and the selection, and
 * shows an extra row for a sender without a mailbox. It does nothing until Load has run once.
 * Clicks pass from a row's OnSelect to the list's OnClickItem.
 */
#include "windows/social/mail/MailboxList.h"

#include "client/managers/MailManager.h"
#include "client/managers/MailNotificationCache.h"
#include "client/managers/UserSettingsManager.h"
#include "model/UsernameUtils.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"

namespace Com::Brenmoor::Talvane::Windows::Mail {

namespace {

/// Earlier than this, a mailbox's last message is the unset minimum.
constexpr std::int64_t UnsetTicks = 100;

constexpr int PooledRows = 30;

} // namespace

void MailboxListItem::Set(std::string id, MailBoxInfo mailbox) {
    mailboxId = std::move(id);
    info = std::move(mailbox);
    if (!UsernameUtils::IsSystemName(info.sender_id)) {
        senderText->SetText(UsernameUtils::Pretty(info.sender_id));
    }
    if (info.lastMessage.Ticks() < UnsetTicks) {
        // The timestamp shares its object with the label, so it is switched off before the fixed
        // text is written, and on again below for a row that gets a date later.
        dateText->SetEnabled(false);
        dateText->Object().Get<BaseTextDisplay>()->SetText("{T:Mail_NoMail}");
    } else {
        dateText->SetEnabled(true);
        dateText->Set(info.lastMessage);
    }
}

void MailboxListItem::OnEnable() {
    WhileEnabled(input->OnClick, [this](auto&, auto&) { Input_OnClick(); });
}

void MailboxListItem::Input_OnClick() {
    OnSelect(info.sender_id);
}

void MailBoxList::OnCreate() {
    _mailboxList = UITemplateList(mailboxTemplate);
}

void MailBoxList::OnEnable() {
    WhileEnabled(systemMailbox->OnSelect, &MailBoxList::Item_OnSelect);
    WhileEnabled(battleMailbox->OnSelect, &MailBoxList::Item_OnSelect);
}

void MailBoxList::OnDisable() {
    Clear(0);
}

// A default DateTime lies below UnsetTicks, so the row shows the text for no mail.
void MailBoxList::Reset(MailboxListItem& row, const std::string& senderId) {
    row.Set("", MailBoxInfo{.lastMessage = DateTime(), .sender_id = senderId});
}

void MailBoxList::Clear(int keepPooled) {
    // Load subscribes each row it adds, so a row kept for reuse has to lose its handler first, or
    // one click would be reported twice.
    _mailboxList.ForEach([this](MailboxListItem& row) { row.OnSelect.Remove(this, &MailBoxList::Item_OnSelect); });
    _mailboxList.Clear(keepPooled);
}

void MailBoxList::Load(const MailBoxCollection& collection) {
    Clear(PooledRows);
    // The collection may lack these senders, so the fixed rows are emptied before the loop and
    // keep nothing from the last load.
    Reset(*systemMailbox, "_system");
    Reset(*battleMailbox, "_battle");
    Reset(*newMailbox, "");
    inited = true;
    for (const auto& [id, mailbox] : collection.mailboxes) {
        if (UserSettingsManager::IsPlayerBlocked(mailbox.sender_id)) {
            continue;
        }
        if (mailbox.sender_id == "_battle") {
            battleMailbox->Set(id, mailbox);
        } else if (mailbox.sender_id == "_system") {
            systemMailbox->Set(id, mailbox);
        } else {
            const Ref<MailboxListItem> row = _mailboxList.Add();
            row->OnSelect.Add(this, &MailBoxList::Item_OnSelect);
            row->Set(id, mailbox);
            row->Object().SetActive(true);
        }
    }
    _mailboxList.Sort([](const MailboxListItem& left, const MailboxListItem& right) {
        return left.info.lastMessage > right.info.lastMessage;
    });
}

void MailBoxList::ReHighlight(const std::string& senderId) {
    if (!IsActiveAndEnabled() || !inited) {
        return;
    }
    const auto mark = [&](MailboxListItem& row) {
        row.highlight->SetActive(MailNotificationCache::HasNew(row.mailboxId));
        row.selection->SetActive(row.info.sender_id == senderId);
    };
    _mailboxList.ForEach(mark);
    mark(*systemMailbox);
    mark(*battleMailbox);

    const bool isKnown = MailManager::SenderToID(senderId).has_value() || UsernameUtils::IsSystemName(senderId);
    // For a sender "Pilot7" without a mailbox, the row takes that name and shows once the
    // collection is loaded. For a known sender it gets an empty name, which differs from senderId,
    // and hides. With nothing selected both names are empty and match, so the last check is what
    // hides the row.
    Reset(*newMailbox, isKnown ? "" : senderId);
    newMailbox->highlight->SetActive(false);
    newMailbox->selection->SetActive(true);
    newMailbox->Object().SetActive(MailManager::mailCollection && newMailbox->info.sender_id == senderId &&
                                   !senderId.empty());
}

void MailBoxList::Item_OnSelect(const std::string& senderId) {
    OnClickItem(senderId);
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
