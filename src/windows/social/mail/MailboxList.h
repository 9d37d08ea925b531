#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "model/social/MailBoxCollection.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class InputElement;
class TimestampText;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Mail {

/// One conversation in the list: who it is with and when they last wrote. A tap names its sender.
class MailboxListItem : public Component {
public:
    using HandleSelect = Event<const std::string&>;

    HandleSelect OnSelect;

    std::string mailboxId;
    MailBoxInfo info;

    Ref<BaseTextDisplay> senderText;
    Ref<TimestampText> dateText;
    /// Shown on the row of the open conversation.
    Ref<SceneObject> selection;
    /// Shown while the mailbox holds mail the player has not seen.
    Ref<SceneObject> highlight;
    Ref<InputElement> input;

    /// The rows of the game's own mailboxes keep the caption they were built with.
    void Set(std::string id, MailBoxInfo mailbox);

protected:
    void OnEnable() override;

private:
    void Input_OnClick();
};

/// The player's conversations, newest first, under the fixed rows of system messages and battle reports. A last row
/// stands for a conversation that is being started with a player who has no mailbox yet.
class MailBoxList : public Component {
public:
    /// The sender of the row that was tapped.
    MailboxListItem::HandleSelect OnClickItem;

    Ref<MailboxListItem> mailboxTemplate;
    Ref<MailboxListItem> systemMailbox;
    Ref<MailboxListItem> battleMailbox;
    Ref<MailboxListItem> newMailbox;

    bool inited = false;

    const std::vector<Ref<MailboxListItem>>& Rows() const { return _mailboxList.All(); }

    /// Mailboxes of blocked players are left out.
    void Load(const MailBoxCollection& collection);
    void Clear(int keepPooled);
    /// Marks the rows with unseen mail and the row of that sender, and shows the placeholder row for a sender who has
    /// no mailbox.
    void ReHighlight(const std::string& senderId);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Item_OnSelect(const std::string& senderId);
    static void Reset(MailboxListItem& row, const std::string& senderId);

    UITemplateList<MailboxListItem> _mailboxList;
};

} // namespace Com::Brenmoor::Talvane::Windows::Mail
