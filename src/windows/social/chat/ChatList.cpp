/*
 * Appends chat lines as rows, drops the oldest beyond the limit, and switches the canvas along
 * with the component.
 */
#include "windows/social/chat/ChatList.h"

#include "engine/canvas/Canvas.h"
#include "ui/layout/BehaviourExtensions.h"

namespace Com::Brenmoor::Talvane::Windows::Chat {

void ChatList::Add(const ChatMessage& message, bool showCorp) {
    const Ref<ChatItem> row = chatList.Add();
    row->Set(message, showCorp);
    row->Object().SetActive(true);
    // Checked after adding, so the 31st row pushes out the first and 30 remain.
    if (chatList.Count() > MaxRows) {
        chatList.RemoveAt(0);
    }
}

void ChatList::ScrollToBottom() {
    BehaviourExtensions::ScrollToBottom(*scrollRect);
}

void ChatList::OnEnable() {
    canvas->SetEnabled(true);
}

void ChatList::OnDisable() {
    canvas->SetEnabled(false);
}

} // namespace Com::Brenmoor::Talvane::Windows::Chat
