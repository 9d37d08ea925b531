#pragma once

#include "client/ErrorText.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {
class InputElement;
class TextInputElement;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Mail {

class MailBoxList;
class ScrollingMailList;

/// The page of conversations: the mailboxes on one side and the open conversation on the other, with a line to reply
/// on. The game's own mailboxes can be neither answered nor deleted.
class PlayerMailView : public Component {
public:
    Ref<MailBoxList> mailboxList;
    Ref<ScrollingMailList> conversationMailList;
    std::string viewingSenderId;
    /// Empty while the conversation has no mailbox yet.
    std::optional<std::string> viewingMailboxId;
    Ref<SceneObject> chatContainer;
    Ref<TextInputElement> textInput;
    Ref<InputElement> sendButton;
    Ref<SceneObject> deleteContainer;
    Ref<InputElement> deleteButton;

    void LoadMailbox(const std::string& senderId);
    /// The battle reports.
    void ViewDefault() { LoadMailbox("_battle"); }
    void ReloadMailboxStates();

protected:
    void OnEnable() override;
    void OnUpdate() override { ReloadMailboxStates(); }

private:
    void DeleteButton_OnClick();
    /// The text is gone from the field as soon as it is sent, whatever the answer.
    void SendButton_OnClick();
    void OnMailSendResponse(const ErrorText& error);
    void MailManager_OnMailboxReload();
    void MailboxList_OnClickItem(const std::string& senderId) { LoadMailbox(senderId); }
};

} // namespace Com::Brenmoor::Talvane::Windows::Mail
