#pragma once

#include "engine/scene/Component.h"
#include "model/social/ChatMessage.h"

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class TimestampText;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Chat {

/// One line of the chat. A tap on a foreign one swaps it with its machine translation.
class ChatItem : public Component {
public:
    /// The text has changed to its translation, or back.
    Event<> OnChatChanged;

    Ref<UsernameDisplay> sender;
    Ref<AllianceNameDisplay> corporation;
    Ref<BaseTextDisplay> body;
    Ref<TimestampText> timeStamp;
    Ref<SceneObject> translationIcon;

    const ChatMessage& Message() const { return message; }
    void Set(const ChatMessage& line, bool showCorp);

protected:
    void OnEnable() override;

private:
    /// Offered on a line in another language than the game's, whenever the line or the game's language changes. A line
    /// that the game's language makes no longer foreign goes back to its original.
    void ShowTranslationIcon();

    ChatMessage message;
};

} // namespace Com::Brenmoor::Talvane::Windows::Chat
