#pragma once

#include "ui/lists/UITemplateList.h"
#include "windows/social/chat/ChatItem.h"

namespace Com::Brenmoor {
class Canvas;
class ScrollView;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane::Windows::Chat {

/// The newest lines of one channel. It draws only while it is enabled.
class ChatList : public Component {
public:
    static constexpr int MaxRows = 30;

    Ref<ChatItem> chatItemTemplate;
    Ref<ScrollView> scrollRect;
    Ref<Canvas> canvas;

    const std::vector<Ref<ChatItem>>& ChatItems() const { return chatList.All(); }

    void Add(const ChatMessage& message, bool showCorp);
    void Clear() { chatList.Clear(MaxRows); }
    void ScrollToBottom();

protected:
    void OnCreate() override { chatList = UITemplateList(chatItemTemplate); }
    void OnEnable() override;
    void OnDisable() override;

private:
    UITemplateList<ChatItem> chatList;
};

} // namespace Com::Brenmoor::Talvane::Windows::Chat
