#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "model/social/MailBoxItem.h"
#include "ui/items/UITemplateListInventory.h"
#include "ui/lists/TemplateList.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ItemDisplay;
class ScrollingArea;
class TimestampText;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Mail {

/// A row of a conversation, which shows one mail.
class BaseMailItem : public Component {
public:
    const Shared<MailBoxItem>& Item() const { return item; }
    /// The player's own mails are aligned right.
    virtual void Set(const Shared<MailBoxItem>& mail, bool alignRight);

protected:
    Shared<MailBoxItem> item;
};

/// A plain mail: who wrote it, when, and what. Another player's text is shown as it was typed.
class MailListItem : public BaseMailItem {
public:
    Ref<UsernameDisplay> senderText;
    Ref<TimestampText> dateText;
    Ref<BaseTextDisplay> messageText;

    void Set(const Shared<MailBoxItem>& mail, bool alignRight) override;
};

/// A mail that came with items, which are shown under its text.
class InventoryMailItem : public BaseMailItem {
public:
    Ref<UsernameDisplay> senderText;
    Ref<BaseTextDisplay> dateText;
    Ref<BaseTextDisplay> messageText;
    /// Copies of its template, the reward tile.
    UITemplateListInventory rewardList;

    void Set(const Shared<MailBoxItem>& mail, bool alignRight) override;
};

/// Shows the text of a mail: the game's own senders may use markup, players may not.
void ShowMailText(BaseTextDisplay& label, const MailBoxItem& mail);
/// Aligns a label's text to the right or the left.
void AlignText(BaseTextDisplay& label, bool alignRight);

/// The mails of one conversation, oldest first, with battle reports in a list of their own. Mail that arrives for it
/// while it is shown is added at the end.
class MailList : public Component {
public:
    std::string mailboxId;
    Ref<ScrollingArea> scrollView;
    Ref<BaseMailItem> mailItemTemplate;
    Ref<BaseMailItem> inventoryTemplate;
    Ref<BaseMailItem> battleReportTemplate;

    const std::vector<Ref<BaseMailItem>>& Mails() const { return _mailList.All(); }
    const std::vector<Ref<BaseMailItem>>& BattleReports() const { return _battleList.All(); }

    /// Marks the mailbox read.
    void Load(const std::string& id, const std::vector<Shared<MailBoxItem>>& messages);
    /// A mail whose id is shown already is skipped.
    void Add(const Shared<MailBoxItem>& message);
    void Clear(int keepPooled);
    void ScrollToBottom();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void MailManager_OnNewMail(const std::string& id, const Shared<MailBoxItem>& item);
    static bool Holds(const UITemplateList<BaseMailItem>& list, const std::optional<std::string>& id);

    UITemplateList<BaseMailItem> _mailList;
    UITemplateList<BaseMailItem> _battleList;
    /// The layout settles in the frames after a change, and the scroll waits for it.
    int scrollFrames = 0;
};

/// A conversation with its loading indicator and the notice for a mailbox without mail.
class ScrollingMailList : public Component {
public:
    /// Nothing reads these.
    static constexpr float MinScrollTrigger = 0.001F;
    static constexpr float MaxScrolTrigger = 0.999F;

    std::string mailboxId;
    Ref<SceneObject> mailLoader;
    Ref<MailList> mailList;
    Ref<SceneObject> noMailContainer;

    /// Asks for the mailbox's mail, unless it is empty.
    void LoadMailbox(const std::string& id);
    /// For a conversation that has no mailbox yet.
    void SetNewMail() { SetNoMail(); }
    void SetNoMail();
    void OnMailLoad(const std::string& id, const std::optional<std::vector<Shared<MailBoxItem>>>& messages);
};

/// A list of item tiles whose hooks do nothing.
class TradeItemsExtra : public TemplateList<ItemDisplay> {};

} // namespace Com::Brenmoor::Talvane::Windows::Mail
