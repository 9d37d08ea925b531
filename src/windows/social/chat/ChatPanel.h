#pragma once

#include "client/GameEventBehaviour.h"
#include "windows/social/chat/ChatManager.h"

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class TextInputElement;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Chat {

class ChatList;
class ChatTab;

/// The drawer that slides in from the left edge with a tab for each channel. It keeps only what it shows; the state is
/// the `ChatManager`'s.
class ChatPanel : public GameEventBehaviour {
public:
    enum class ChannelType { Global, Corporation, Group01, Group02, Group03, NewPlayer };

    Ref<GenericButton> toggleButton;
    Ref<UiRect> container;
    Ref<ChatList> chatList;
    Ref<TextInputElement> messageInput;
    Ref<SceneObject> inputArea;
    Ref<BaseTextDisplay> channelName;
    Ref<ChatTab> globalButton;
    Ref<ChatTab> corpButton;
    Ref<ChatTab> newPlayerButton;
    Ref<ChatTab> groupAButton;
    Ref<ChatTab> groupBButton;
    Ref<ChatTab> groupCButton;
    Ref<SceneObject> joinCorpContainer;
    Ref<SceneObject> joinCustomContainer;
    /// How far the toggle, which hangs outside the drawer, rises while the drawer is out, so that it keeps clear of the
    /// buttons along the bottom of a narrow screen. In canvas pixels.
    float toggleLift = 0;

    bool IsOpen() const { return isOpen; }
    bool IsFirstOpen() const { return isFirstOpen; }
    /// None while the chosen tab has no channel.
    const Chats::ChatManager::ChannelId& CurrentChannelID() const { return currentChannelId; }

    void SelectChannel(ChannelType type);
    /// The new players' channel for those who have it, and the global one for the rest.
    void OpenDefault();
    void ToggleButton_OnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OpenDefault(); }
    void OnUpdate() override;

private:
    std::array<std::pair<ChannelType, Ref<ChatTab>>, 6> Tabs() const;

    void OnChatMessageRecieved(const ChatMessage& message);
    void OnHistoryDropped(const std::string& channelId);
    void MessageInput_OnEditEnd(TextInputElement& element, bool wasSubmitted);

    void ShowHistory();
    void ShowLine(const ChatMessage& message);
    void AddWelcome();
    void UpdateNewMessages();
    void UpdateTabState();
    void ResetScroll();
    void Slide();

    /// Where the toggle rests while the drawer is in.
    Vector2 toggleRest;
    bool isOpen = false;
    bool isFirstOpen = true;
    ChannelType channel = ChannelType::Global;
    Chats::ChatManager::ChannelId currentChannelId;
};

} // namespace Com::Brenmoor::Talvane::Windows::Chat
