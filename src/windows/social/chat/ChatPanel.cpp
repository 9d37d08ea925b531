#include "windows/social/chat/ChatPanel.h"

#include "base/Numbers.h"
#include "base/Uuid.h"
#include "client/ClientManager.h"
#include "client/managers/UserSettingsManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "runtime/GameSettings.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/WindowController.h"
#include "windows/social/chat/ChatList.h"
#include "windows/social/chat/ChatTab.h"

namespace Com::Brenmoor::Talvane::Windows::Chat {
namespace {

using Chats::ChatManager;
using ChannelType = ChatPanel::ChannelType;

/// The share of the remaining way that the drawer covers in a second.
constexpr float SlideRate = 8;

bool IsGroup(ChannelType type) {
    return type >= ChannelType::Group01 && type <= ChannelType::Group03;
}

ChatManager::ChannelId ChannelOf(ChannelType type) {
    switch (type) {
    case ChannelType::Global:
        return ChatManager::GlobalChannelId;
    case ChannelType::Corporation:
        return ChatManager::CorporationChannelId();
    case ChannelType::NewPlayer:
        return ChatManager::NewPlayerChannelId;
    default:
        return ChatManager::GetCustomGroup(ToUnderlying(type) - ToUnderlying(ChannelType::Group01));
    }
}

std::string TitleOf(ChannelType type, const ChatManager::ChannelId& channelId) {
    switch (type) {
    case ChannelType::Global:
        return "{T:Chat_ChannelGlobal}";
    case ChannelType::Corporation:
        return "{T:Chat_ChannelCorporation}";
    case ChannelType::NewPlayer:
        return "{T:Chat_ChannelNewPlayer}";
    default:
        constexpr std::string_view Prefix = ChatMessage::PREFIX_GROUP_CHANNEL;
        return channelId ? "{T:Chat_ChannelGroup}: " + TextTools::AsLiteral(channelId->substr(Prefix.size()))
                         : "{T:Chat_ChannelGroupUnnamed}";
    }
}

} // namespace

void ChatPanel::SelectChannel(ChannelType type) {
    const bool hasChanged = !currentChannelId || type != channel || currentChannelId != ChannelOf(type);
    channel = type;
    currentChannelId = ChannelOf(type);
    channelName->SetText(TitleOf(type, currentChannelId));
    if (hasChanged) {
        ShowHistory();
        messageInput->Reset();
    }
    UpdateNewMessages();
    UpdateTabState();
    ResetScroll();
}

void ChatPanel::OpenDefault() {
    SelectChannel(ChatManager::HasNewPlayerAccess() ? ChannelType::NewPlayer : ChannelType::Global);
}

void ChatPanel::ToggleButton_OnClick() {
    isOpen = !isOpen;
    if (isOpen && std::exchange(isFirstOpen, false)) {
        OpenDefault();
        if (currentChannelId == ChatManager::NewPlayerChannelId) {
            AddWelcome();
        }
    } else if (isOpen) {
        SelectChannel(channel);
    }
    UpdateNewMessages();
    UpdateTabState();
    WindowController::SetPanelOpen(*this, isOpen, IfAlive(this, [this] {
        if (isOpen) {
            ToggleButton_OnClick();
        }
    }));
}

void ChatPanel::OnCreate() {
    toggleRest = toggleButton->Get<UiRect>()->AnchoredPosition();
}

void ChatPanel::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(toggleButton->OnClick, &ChatPanel::ToggleButton_OnClick);
    for (const auto& [type, tab] : Tabs()) {
        WhileEnabled(tab->OnClick, [this, type = type] { SelectChannel(type); });
    }
    WhileEnabled(ChatManager::OnChatMessageReceived, &ChatPanel::OnChatMessageRecieved);
    WhileEnabled(ChatManager::OnHistoryDropped, &ChatPanel::OnHistoryDropped);
    WhileEnabled(messageInput->OnEditEnd, &ChatPanel::MessageInput_OnEditEnd);

    // The panel is hidden during a battle and while signing in again, and the chat goes on meanwhile.
    if (currentChannelId) {
        ShowHistory();
        UpdateTabState();
        ResetScroll();
    }
}

void ChatPanel::OnUpdate() {
    if (currentChannelId != ChannelOf(channel)) {
        // The corporation's tab stays, and follows the player into a corporation and out of it.
        SelectChannel(IsGroup(channel) ? ChannelType::Global : channel);
    }
    UpdateNewMessages();
    Slide();
}

std::array<std::pair<ChannelType, Ref<ChatTab>>, 6> ChatPanel::Tabs() const {
    return {{
        {ChannelType::Global, globalButton},
        {ChannelType::Corporation, corpButton},
        {ChannelType::NewPlayer, newPlayerButton},
        {ChannelType::Group01, groupAButton},
        {ChannelType::Group02, groupBButton},
        {ChannelType::Group03, groupCButton},
    }};
}

void ChatPanel::OnChatMessageRecieved(const ChatMessage& message) {
    if (UserSettingsManager::IsPlayerBlocked(message.sender_id)) {
        return;
    }
    if (message.channel_id == currentChannelId) {
        ShowLine(message);
        ResetScroll();
    }
    UpdateNewMessages();
    UpdateTabState();
}

void ChatPanel::OnHistoryDropped(const std::string& channelId) {
    if (channelId == currentChannelId) {
        chatList->Clear();
    }
}

void ChatPanel::MessageInput_OnEditEnd(TextInputElement&, bool wasSubmitted) {
    if (!ClientManager::IsConnectedAndLoggedIn() || messageInput->IsEditing() || messageInput->IsDefault() ||
        !messageInput->Validate() || (!wasSubmitted && !GameSettings::AutoSendChat())) {
        return;
    }
    const std::string text = messageInput->GetText();
    messageInput->Reset();
    if (!text.empty() && currentChannelId) {
        ChatManager::SendMessage(*currentChannelId, text);
    }
}

void ChatPanel::ShowHistory() {
    chatList->Clear();
    for (const ChatMessage& message : ChatManager::GetHistory(currentChannelId)) {
        if (!UserSettingsManager::IsPlayerBlocked(message.sender_id)) {
            ShowLine(message);
        }
    }
}

void ChatPanel::ShowLine(const ChatMessage& message) {
    chatList->Add(message, currentChannelId != ChatManager::CorporationChannelId());
}

void ChatPanel::AddWelcome() {
    ChatManager::AddMessage({
        ._id = NewUuid(),
        .sender_id = "_system",
        .channel_id = *currentChannelId,
        // Kept as its tag, so that it reads in whatever language the player has chosen, now or later; so it has no
        // language of its own to be translated from either.
        .message = TranslationConsts::Chat_NewPlayerWelcome,
        .moderationLevel = ModerationLevel::Bot,
    });
}

void ChatPanel::UpdateNewMessages() {
    if (isOpen) {
        ChatManager::ClearNewMessageCount(currentChannelId);
    }
}

void ChatPanel::UpdateTabState() {
    const bool hasNewPlayerAccess = ChatManager::HasNewPlayerAccess();
    if (currentChannelId == ChatManager::NewPlayerChannelId && !hasNewPlayerAccess) {
        SelectChannel(ChannelType::Global);
        return;
    }
    newPlayerButton->Object().SetActive(hasNewPlayerAccess);

    const bool hasChannel = ChannelOf(channel).has_value();
    joinCorpContainer->SetActive(!hasChannel && channel == ChannelType::Corporation);
    joinCustomContainer->SetActive(!hasChannel && IsGroup(channel));
    chatList->Object().SetActive(hasChannel);
    inputArea->SetActive(hasChannel);

    for (const auto& [type, tab] : Tabs()) {
        const ChatManager::ChannelId channelId = ChannelOf(type);
        if (ChatManager::GetChannelInfo(channelId)) {
            tab->SetHighlightOrEnabled(channelId == currentChannelId);
        } else {
            tab->SetDisabled();
        }
        tab->SetPip(ChatManager::NewMessageCount(channelId));
    }
    toggleButton->SetHighlightOrEnabled(!isOpen && ChatManager::HasNewMessages());
}

void ChatPanel::ResetScroll() {
    chatList->SetEnabled(true);
    chatList->ScrollToBottom();
}

void ChatPanel::Slide() {
    const Vector2 position = container->AnchoredPosition();
    const bool isFullyClosed = std::abs(container->Width() + position.x) < 0.1F;
    chatList->SetEnabled(!isFullyClosed);
    if (isOpen || !isFullyClosed) {
        const float target = isOpen ? 0 : -container->Width();
        container->SetAnchoredPosition({Lerp(position.x, target, SlideRate * Time::UnscaledDelta()), position.y});
    }
    const float openShare = InverseLerp(-container->Width(), 0, container->AnchoredPosition().x);
    toggleButton->Get<UiRect>()->SetAnchoredPosition(toggleRest + Vector2(0, toggleLift * openShare));
}

} // namespace Com::Brenmoor::Talvane::Windows::Chat
